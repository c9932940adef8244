// The text form of a recording: everything a recording holds survives writing and reading,
// and a damaged or hostile file is refused with the line and what is wrong with it.
#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "engine/input/InputRecording.h"

namespace engine::testing {
namespace {

using Kind = InputEvent::Kind;

// A recording that the parser must accept although many values sit at the edge of what is allowed.
// Its events also keep the order rules: frames never go back, a finger moves or lifts only after
// touching down, and no finger is down when the app goes to the background.
InputRecording sample() {
    InputRecording recording;
    // The largest seed, 2^32 - 1; the table of refused files has 4294967296, one more.
    recording.seed = 4294967295u;
    // A day that exists only in leap years, so a check of the date must know that 2024 is one.
    recording.clock = {2024, 2, 29, 23, 59, 58};
    recording.screenWidth = 600;
    recording.screenHeight = 800;
    // A file name with a space and a letter outside ASCII is written quoted.
    recording.options = {{"level", "1,2,3"}, {"decline-purchases", ""}, {"edit", "my levels/Zo\xC3\xAB.xml"}};
    // Includes the zero byte, the quote, the backslash and the line break, which must be escaped
    // for the text to stay plain ASCII. The counter is an int because a char could not count to
    // 256.
    std::string everyByte;
    for (int i = 0; i < 256; ++i)
        everyByte.push_back(static_cast<char>(i));
    // One entry or more for each type a profile holds, with the smallest int, and an empty key
    // with an empty text, which must not be lost as if absent.
    recording.profile = {{"current_peas", INT_MIN},
                         {"SoundOn", false},
                         {"loadMsg", std::string("a \"quoted\" line\\\nand the next")},
                         {"every byte", everyByte},
                         {"", std::string()}};
    // Coordinates reach 65536 either way and pointers reach 9, the last values accepted. The app
    // leaves and returns within frame 5, with only the clock jump between, as no frame may pass
    // while it is away. Finger 1 touches down at frame 9 and again at 12 without lifting; that is
    // legal only because the launch between them ends its touch.
    recording.events = {
        {.frame = 0, .kind = Kind::TouchDown, .pointer = 0, .x = -5, .y = 700},
        {.frame = 0, .kind = Kind::TouchDown, .pointer = 9, .x = 10, .y = 20},
        {.frame = 3, .kind = Kind::TouchMove, .pointer = 0, .x = 65536, .y = -65536},
        {.frame = 3, .kind = Kind::TouchUp, .pointer = 0, .x = 1, .y = 2},
        {.frame = 4, .kind = Kind::TouchCancel, .pointer = 9, .x = 3, .y = 4},
        {.frame = 4, .kind = Kind::BackDown},
        {.frame = 5, .kind = Kind::BackUp},
        {.frame = 5, .kind = Kind::Background},
        {.frame = 5, .kind = Kind::Clock, .seconds = 86400},
        {.frame = 5, .kind = Kind::Foreground},
        {.frame = 9, .kind = Kind::Screen, .x = 1080, .y = 1920},
        {.frame = 9, .kind = Kind::TouchDown, .pointer = 1, .x = 5, .y = 5},
        {.frame = 12, .kind = Kind::Launch},
        {.frame = 12, .kind = Kind::TouchDown, .pointer = 1, .x = 5, .y = 5},
    };
    // Later than the last input, at frame 12, so the length has to be written by itself and cannot
    // be taken from the events.
    recording.frames = 40;
    return recording;
}

TEST(InputRecordingTest, EverythingARecordingHoldsSurvivesItsTextForm) {
    const InputRecording recording = sample();
    const std::string text = recording.write();
    // Bytes above 0x7E fail this whether char is signed or not: as negative numbers they fall
    // below 0x20, otherwise they lie above 0x7E.
    for (const char c : text)
        ASSERT_TRUE(c == '\n' || (c >= 0x20 && c <= 0x7E)) << "the text is plain ASCII";

    const InputRecordingParse parsed = InputRecording::parse(text);
    // Must stop the test here on failure, since the next line dereferences the optional.
    ASSERT_TRUE(parsed.recording) << parsed.error;
    const InputRecording& read = *parsed.recording;
    EXPECT_EQ(read.seed, recording.seed);
    EXPECT_EQ(read.clock, recording.clock);
    EXPECT_EQ(read.screenWidth, 600);
    EXPECT_EQ(read.screenHeight, 800);
    EXPECT_EQ(read.options, recording.options);
    // Compared inside EXPECT_TRUE, so a mismatch is reported without the two profiles' values.
    EXPECT_TRUE(read.profile == recording.profile);
    EXPECT_EQ(read.events, recording.events);
    EXPECT_EQ(read.frames, 40);
    // Writing what was read gives the same text again, which also covers anything written that the
    // checks above do not compare.
    EXPECT_EQ(read.write(), text);
}

TEST(InputRecordingTest, HandWrittenRecordingsMayCarryCommentsBlankLinesAndWindowsLineEnds) {
    // The literals join into one text. Comments may stand before the header line, after the end
    // line and behind leading spaces, and words may be parted by several spaces or a tab.
    const std::string text =
        "# a tap on the title\r\n"
        "pawpop-recording 1\r\n"
        "\r\n"
        "seed 7\r\n"
        "clock 2025-06-01 12:00:00\r\n"
        "screen   720\t1280\r\n"
        "  # the finger\r\n"
        "60 down 0 360 640\r\n"
        "61 up 0 360 640\r\n"
        "end 120\r\n"
        "# done\r\n";
    const InputRecordingParse parsed = InputRecording::parse(text);
    ASSERT_TRUE(parsed.recording) << parsed.error;
    // The touch down at frame 60 and the one up at 61; the comments and the blank line add no
    // events.
    EXPECT_EQ(parsed.recording->events.size(), 2u);
    EXPECT_EQ(parsed.recording->frames, 120);
}

TEST(InputRecordingTest, DamagedAndHostileRecordingsAreRefusedWithTheLineAndTheReason) {
    const std::string head = "pawpop-recording 1\nseed 1\nclock 2025-06-01 12:00:00\nscreen 720 1280\n";
    // The text is a std::string because some cases are put together at run time and one holds a
    // zero byte, where a plain C string would end.
    struct Case {
        const char* name;
        std::string text;
        const char* error;  // a part of the reason
    };
    const Case cases[] = {
        {"empty", "", "the file is empty"},
        {"another file", std::string("PPST\x01\x00", 6), "line 1: not a recording"},
        {"a newer version", "pawpop-recording 2\n", "line 1: version 2"},
        {"cut short", head + "5 down 0 1 1\n", "cut short"},
        {"no seed", "pawpop-recording 1\nclock 2025-06-01 12:00:00\nscreen 720 1280\nend 1\n",
         "line 4: a recording needs its seed"},
        {"a second seed", head + "seed 2\nend 1\n", "line 5: a second seed"},
        {"a seed too large", "pawpop-recording 1\nseed 4294967296\n", "line 2: the seed"},
        {"a seed with a sign", "pawpop-recording 1\nseed +4\n", "line 2: the seed"},
        {"the 30th of February", "pawpop-recording 1\nclock 2025-02-30 12:00:00\n", "line 2: the clock"},
        {"a clock of 25 hours", "pawpop-recording 1\nclock 2025-02-03 25:00:00\n", "line 2: the clock"},
        {"a screen too small", "pawpop-recording 1\nscreen 15 1280\n", "line 2: a screen"},
        {"a screen too large", "pawpop-recording 1\nscreen 720 16385\n", "line 2: a screen"},
        {"an unknown start line", "pawpop-recording 1\ncolour blue\n", "line 2: unknown line"},
        {"an option with dashes", head + "option --level 1,1,1\n", "line 5: an option"},
        {"an option in capitals", head + "option Level\n", "line 5: an option"},
        {"an option's value too long", head + "option edit " + std::string(4097, 'a') + "\n",
         "line 5: an option's value"},
        {"too many options",
         head +
             [] {
                 std::string lines;
                 for (int i = 0; i < 17; ++i)
                     lines += "option o" + std::to_string(i) + "\n";
                 return lines;
             }(),
         "line 21: more than 16 options"},
        {"a profile key without quotes", head + "profile int current_peas 50\n", "line 5: a profile key"},
        {"a key too long", head + "profile int \"" + std::string(1025, 'k') + "\" 1\n",
         "longer than the limit"},
        {"an int too large", head + "profile int \"a\" 2147483648\n", "line 5: an int profile value"},
        {"a bool of 1", head + "profile bool \"a\" 1\n", "line 5: a bool profile value"},
        {"an unknown type", head + "profile float \"a\" 1\n", "none of int, bool and text"},
        {"a key twice", head + "profile int \"a\" 1\nprofile bool \"a\" true\n", "line 6: the profile key"},
        {"a profile past the store's limit",
         head + "profile text \"a\" \"" + std::string(600000, 'x') + "\"\nprofile text \"b\" \"" +
             std::string(600000, 'x') + "\"\n",
         "line 6: the profile grows past"},
        {"a quote that does not end", head + "profile text \"a\" \"open\n", "does not end"},
        {"an unknown escape", head + "profile text \"a\" \"\\n\"\n", "unknown escape"},
        {"a bad hex escape", head + "profile text \"a\" \"\\xZZ\"\n", "unknown escape"},
        {"a raw byte in quotes", head + "profile text \"a\" \"\x01\"\n", "not printable ASCII"},
        {"a quote in a bare word", head + "option le\"vel\n", "a quote inside a bare word"},
        {"a start line after an input", head + "1 back down\nseed 3\n",
         "line 6: \"seed\" after the first input"},
        {"an input before the screen", "pawpop-recording 1\nseed 1\nclock 2025-06-01 12:00:00\n1 back down\n",
         "line 4: the seed, the clock and the screen come before"},
        {"a negative frame", head + "-1 back down\n", "line 5: an input starts with its frame"},
        {"a frame too large", head + "100000001 back down\n", "line 5: an input starts with its frame"},
        {"frames going back", head + "5 back down\n4 back up\n", "line 6: frame 4 comes after frame 5"},
        {"an unknown input", head + "1 jump\n", "line 5: unknown input"},
        {"a finger too many", head + "1 down 10 5 5\n", "line 5: a touch is"},
        {"a touch far outside", head + "1 down 0 65537 5\n", "line 5: a touch is"},
        {"a touch missing its point", head + "1 down 0 5\n", "line 5: a touch is"},
        {"a finger down twice", head + "1 down 0 5 5\n2 down 0 6 6\n", "line 6: finger 0 touches down while"},
        {"a move without a touch", head + "1 move 0 5 5\n", "line 5: finger 0 move without touching down"},
        {"an end without a touch", head + "1 up 3 5 5\n", "line 5: finger 3 up without touching down"},
        {"a finger lifted twice", head + "1 down 0 5 5\n2 up 0 5 5\n3 up 0 5 5\n", "line 7: finger 0 up"},
        {"leaving with a finger down", head + "1 down 0 5 5\n2 background\n", "line 6: the app goes to the"},
        {"a touch while away", head + "1 background\n1 down 0 5 5\n", "line 6: a finger touches the screen"},
        {"a frame passing while away", head + "1 background\n2 foreground\nend 2\n",
         "line 6: frame 2 while the app is in the background since frame 1"},
        {"an end while away, frames later", head + "1 background\nend 5\n",
         "line 6: frame 5 while the app is in the background"},
        {"a carriage return inside a line", head + "option level 1,1,1\r\r\nend 1\n",
         "line 5: a byte that is not printable ASCII in a bare word"},
        {"a back key sideways", head + "1 back left\n", "line 5: the back key"},
        {"a clock jump of nothing", head + "1 clock 0\n", "line 5: a clock jump"},
        {"a clock jump of a century", head + "1 clock 3162240001\n", "line 5: a clock jump"},
        {"a background with words", head + "1 background now\n", "takes nothing after it"},
        {"an end before the last input", head + "9 back down\nend 8\n", "ends at frame 8, before"},
        {"an end of words", head + "end many\n", "the end line"},
        {"a line after the end", head + "end 5\n6 back down\n", "line 6: nothing may follow the end line"},
        {"too large", std::string(InputRecording::kMaxFileSize + 1, '#'), "larger than the limit"},
    };
    for (const Case& c : cases) {
        // Names the case in each failure below. The checks are EXPECTs, so one failing case does
        // not keep the rest from running.
        SCOPED_TRACE(c.name);
        const InputRecordingParse parsed = InputRecording::parse(c.text);
        // A refused file must give no recording at all, not the part read before the fault.
        EXPECT_FALSE(parsed.recording);
        // Only a part of the reason is compared, so the rest of its wording may change; an empty
        // reason fails here too.
        EXPECT_NE(parsed.error.find(c.error), std::string::npos) << parsed.error;
        EXPECT_EQ(parsed.error.find('\n'), std::string::npos) << "one line";
    }
}

}  // namespace
}  // namespace engine::testing
