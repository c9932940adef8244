/*
 * Turns an input recording into plain line-based text and reads such text back. Writing goes
 * straight through the recording's fields and checks none of them. Parsing hands the text to a
 * one-use reader that cuts it into lines, splits each line into words and picks a handler by the
 * first word. Each handler returns an empty string for success or a reason, and the first reason
 * ends the reading and is returned with its line number. The reader also carries the held fingers,
 * the last frame and the background state from line to line, so it refuses inputs that contradict
 * earlier ones.
 */
#include "engine/input/InputRecording.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdio>
#include <set>

namespace engine {
namespace {

using Kind = InputEvent::Kind;

// The word of each touch kind in the text, in the order of the first four kinds.
constexpr std::array<std::string_view, 4> kTouchWords = {"down", "move", "up", "cancel"};
// These two limits are applied when reading only: the writer puts out a longer name or value as it
// is, and parsing that text then fails.
constexpr std::size_t kMaxOptionName = 32;
constexpr std::size_t kMaxOptionValue = 4096;  // a file name, as --edit takes

// Space to tilde, less the two characters that need a backslash inside quotes. The argument is
// unsigned so that bytes from 0x80 up compare as large values on platforms where char is signed. A
// space counts as plain, so optionValue has to test for it separately.
bool isPlain(unsigned char c) {
    return c >= 0x20 && c <= 0x7E && c != '"' && c != '\\';
}

/// A text as a quoted token: quotes and backslashes escaped, and every byte that is not
/// printable ASCII written as \xHH, so a recording is plain ASCII whatever the profile holds.
std::string quoted(std::string_view text) {
    std::string out = "\"";
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (isPlain(byte)) {
            out.push_back(c);
        } else if (c == '"' || c == '\\') {
            out.push_back('\\');
            out.push_back(c);
        } else {
            // Room for the backslash, the x, two digits and the closing null. The digits are
            // padded to two because the reader takes exactly two: a line feed followed by the
            // letter A becomes \x0AA and reads back as the same two bytes.
            char escape[5];
            std::snprintf(escape, sizeof escape, "\\x%02X", byte);
            out += escape;
        }
    }
    out.push_back('"');
    return out;
}

// The value 0 to 15 of a hex digit, or -1 for another character. The writer puts out upper case
// only; lower case is taken too, for recordings edited by hand.
int hexDigit(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    return -1;
}

bool isSpace(char c) {
    return c == ' ' || c == '\t';
}

/// Reads the quoted text that starts at `line[at]` (its opening quote) into `word`, leaving
/// `at` just past the closing quote. An empty reason means success.
std::string readQuotedWord(std::string_view line, std::size_t& at, std::string& word) {
    // The caller has checked that the opening quote is here; it is stepped over without being
    // looked at.
    ++at;
    while (at < line.size()) {
        // The position moves on before the byte is examined, so when the closing quote returns
        // success it already points past that quote.
        const char c = line[at++];
        if (c == '"')
            return {};
        if (c != '\\') {
            if (!isPlain(static_cast<unsigned char>(c)))
                return "a byte that is not printable ASCII inside quotes (write it as \\xHH)";
            word.push_back(c);
            continue;
        }
        if (at >= line.size())
            return "a backslash at the end of the line";
        const char escaped = line[at++];
        // The length is tested before the two digits are looked at, so an escape cut off by the
        // line's end, such as \x4, is refused without reading past the view.
        if (escaped == '"' || escaped == '\\') {
            word.push_back(escaped);
        } else if (escaped == 'x' && at + 2 <= line.size() && hexDigit(line[at]) >= 0 &&
                   hexDigit(line[at + 1]) >= 0) {
            // The first digit is the high half: \x41 gives 4 * 16 + 1 = 65, the letter A. Any byte
            // value can come in this way, zero included.
            word.push_back(static_cast<char>(hexDigit(line[at]) * 16 + hexDigit(line[at + 1])));
            at += 2;
        } else {
            return "an unknown escape in a quoted text (use \\\\, \\\" or \\xHH)";
        }
    }
    return "a quoted text that does not end";
}

/// Splits one line into words: bare words end at a space, quoted ones at their closing
/// quote. An empty reason means success.
std::string splitWords(std::string_view line, std::vector<std::string>& words) {
    // The reader passes the same vector for each line, so the previous line's words must go first.
    // On failure the words split before the fault stay in it.
    words.clear();
    std::size_t at = 0;
    while (at < line.size()) {
        if (isSpace(line[at])) {
            ++at;
            continue;
        }
        std::string word;
        if (line[at] != '"') {
            while (at < line.size() && !isSpace(line[at])) {
                if (line[at] == '"')
                    return "a quote inside a bare word";
                // What the writer writes is printable ASCII: a stray byte (a second carriage
                // return before the line end, say) would not survive writing the word again.
                if (const auto byte = static_cast<unsigned char>(line[at]); byte < 0x20 || byte > 0x7E)
                    return "a byte that is not printable ASCII in a bare word";
                word.push_back(line[at++]);
            }
            words.push_back(std::move(word));
            continue;
        }
        if (std::string reason = readQuotedWord(line, at, word); !reason.empty())
            return reason;
        // Without this test, a quoted text with letters right behind it would quietly become two
        // words.
        if (at < line.size() && !isSpace(line[at]))
            return "no space after a quoted text";
        // A bare word cannot contain a quote, so the mark is unambiguous: a quoted "12" is stored
        // with its leading quote and fails as a number. Even an empty quoted text leaves one
        // character, so no word in the list is ever empty.
        words.push_back("\"" + word);  // the leading quote marks the word as quoted
    }
    return {};
}

/// A whole number in [low, high] in plain decimal (a leading minus allowed), or nothing.
std::optional<long long> number(std::string_view word, long long low, long long high) {
    // Twenty characters are enough for the longest 64-bit value, -9223372036854775808. Leading
    // zeros pass within that length: 007 is 7.
    if (word.empty() || word.size() > 20 || word[0] == '+')
        return std::nullopt;
    long long value = 0;
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
    // from_chars stops at the first character that is not part of the number, so comparing the end
    // refuses 12a, which would otherwise read as 12. A value too large for long long comes back as
    // an error and is refused as well.
    if (error != std::errc() || end != word.data() + word.size() || value < low || value > high)
        return std::nullopt;
    return value;
}

/// The text of a quoted word, or nothing for a bare one.
std::optional<std::string> quotedText(const std::string& word) {
    if (word.empty() || word[0] != '"')
        return std::nullopt;
    // An empty quoted text gives an empty string here, which is not the same as the nothing
    // returned for a bare word.
    return word.substr(1);
}

// The month must already be 1 to 12, as it indexes the table. February has 29 days in 2024
// (divisible by 4, not by 100) and in 2000 (divisible by 400), but 28 in 2100.
bool daysFit(int year, int month, int day) {
    static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    const int days = kDays[month - 1] + (month == 2 && leap ? 1 : 0);
    return day >= 1 && day <= days;
}

/// "YYYY-MM-DD" and "HH:MM:SS" as a clock start, or nothing.
std::optional<ClockStart> clockStart(const std::string& date, const std::string& time) {
    int values[6] = {};
    char tail = 0;
    // The trailing %c matches only if something is left after the third number, which makes the
    // count 4 instead of 3. So 2025-06-1x has the right length but is refused.
    if (date.size() != 10 || time.size() != 8 ||
        std::sscanf(date.c_str(), "%4d-%2d-%2d%c", &values[0], &values[1], &values[2], &tail) != 3 ||
        std::sscanf(time.c_str(), "%2d:%2d:%2d%c", &values[3], &values[4], &values[5], &tail) != 3) {
        return std::nullopt;
    }
    const ClockStart start{values[0], values[1], values[2], values[3], values[4], values[5]};
    // A minus sign can get through sscanf: 12:00:-5 has eight characters and gives -5 seconds,
    // hence the lower bounds. The month is tested before daysFit is called, since the conditions
    // run left to right and daysFit relies on it.
    if (start.year < 1970 || start.year > 9999 || start.month < 1 || start.month > 12 ||
        !daysFit(start.year, start.month, start.day) || start.hour > 23 || start.minute > 59 ||
        start.second > 59 || start.hour < 0 || start.minute < 0 || start.second < 0) {
        return std::nullopt;
    }
    return start;
}

// A quoted word still carries its leading quote and so fails here: option names are written bare.
bool isOptionName(const std::string& name) {
    if (name.empty() || name.size() > kMaxOptionName || name[0] == '-')
        return false;
    for (const char c : name) {
        if (!((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-'))
            return false;
    }
    return true;
}

/// Reads a recording line by line, keeping what it has read and what it expects next.
class RecordingReader {
public:
    // Call this once per reader: nothing resets the state between calls, and success moves the
    // recording out. The size is checked before any line is read, which bounds the work done on an
    // oversized text.
    InputRecordingParse read(std::string_view text) {
        if (text.size() > InputRecording::kMaxFileSize) {
            return {std::nullopt, "the file is " + std::to_string(text.size()) +
                                      " bytes, larger than the limit of " +
                                      std::to_string(InputRecording::kMaxFileSize)};
        }
        std::size_t start = 0;
        while (start < text.size()) {
            // A last line without a line feed runs to the end of the text. A text that does end in
            // one leaves start equal to the size, so no extra empty line is read.
            std::size_t end = text.find('\n', start);
            if (end == std::string_view::npos)
                end = text.size();
            std::string_view line = text.substr(start, end - start);
            // Takes off one carriage return, so text with CR LF line ends reads the same as text
            // with LF alone.
            if (!line.empty() && line.back() == '\r')
                line.remove_suffix(1);
            // Counted before the line is read, blank and comment lines included, so the number in
            // a refusal is the one a text editor shows, from 1.
            ++lineNumber_;
            if (std::string reason = readLine(line); !reason.empty())
                return refuse(reason);
            start = end + 1;
        }
        // Also reached when the text holds nothing but blank lines and comments, as those never
        // count as the first line.
        if (!sawMagic_)
            return {std::nullopt, "the file is empty; a recording starts with \"pawpop-recording 1\""};
        if (!ended_)
            return {std::nullopt, "the recording is cut short: it has no end line"};
        return {std::move(recording_), {}};
    }

private:
    InputRecordingParse refuse(const std::string& reason) const {
        return {std::nullopt, "line " + std::to_string(lineNumber_) + ": " + reason};
    }

    // Handles one line, testing in a fixed order: blank or comment, after the end, the magic line,
    // then the end, input and start lines. An empty result means the line was taken or skipped.
    std::string readLine(std::string_view line) {
        // Skipped before all other tests, so comments may stand ahead of the magic line and after
        // the end line. A # further along a line is an ordinary character.
        const std::size_t first = line.find_first_not_of(" \t");
        if (first == std::string_view::npos || line[first] == '#')
            return {};
        if (ended_)
            return "nothing may follow the end line";
        // The reason is held back until the magic line has been seen: a file of another sort
        // should be told that it is not a recording, not that one of its quotes is wrong.
        std::string unreadable = splitWords(line, words_);
        if (!sawMagic_) {
            if (!unreadable.empty() || words_.size() != 2 || words_[0] != InputRecording::kMagic)
                return "not a recording: it must start with \"pawpop-recording 1\"";
            // Compared as text, so 01 does not pass for 1.
            if (words_[1] != std::to_string(InputRecording::kVersion))
                return "version " + words_[1] + " is not one this game reads";
            sawMagic_ = true;
            return {};
        }
        if (!unreadable.empty())
            return unreadable;
        if (words_[0] == "end")
            return readEnd();
        // A leading minus also goes to readEvent, so that -5 is refused with the message about the
        // frame range instead of as an unknown line.
        if (!words_[0].empty() && (words_[0][0] == '-' || (words_[0][0] >= '0' && words_[0][0] <= '9')))
            return readEvent();
        // Start lines may come in any order among themselves, but none may follow an input.
        if (sawEvent_)
            return "\"" + words_[0] + "\" after the first input; the start lines come first";
        return readStartLine();
    }

    std::string readStartLine() {
        const std::string& what = words_[0];
        if (what == "seed") {
            if (sawSeed_)
                return "a second seed";
            // The word count is tested first, so words_[1] is read only when it exists. The value
            // travels as long long, and the upper bound makes the later cast to 32 bits lossless.
            const auto seed = words_.size() == 2 ? number(words_[1], 0, 0xFFFFFFFFLL) : std::nullopt;
            if (!seed)
                return "the seed must be a whole number from 0 to 4294967295";
            recording_.seed = static_cast<std::uint32_t>(*seed);
            sawSeed_ = true;
        } else if (what == "clock") {
            if (sawClock_)
                return "a second clock";
            const auto start = words_.size() == 3 ? clockStart(words_[1], words_[2]) : std::nullopt;
            if (!start)
                return "the clock must be a date and time from 1970 on, as 2025-06-01 12:00:00";
            recording_.clock = *start;
            sawClock_ = true;
        } else if (what == "screen") {
            if (sawScreen_)
                return "a second screen";
            if (std::string reason = readScreen(1, recording_.screenWidth, recording_.screenHeight);
                !reason.empty()) {
                return reason;
            }
            sawScreen_ = true;
        } else if (what == "option") {
            return readOption();
        } else if (what == "profile") {
            return readProfileValue();
        } else {
            return "unknown line \"" + what + "\"";
        }
        return {};
    }

    /// No frame is stepped while the app is in the background, so a replay could never reach
    /// a later one there: everything up to the foreground shares the frame the app left at.
    std::string awayFrameReason(const std::string& frame) const {
        return "frame " + frame + " while the app is in the background since frame " +
               std::to_string(lastFrame_) + "; no frame passes there (come to the foreground first)";
    }

    // The index at is where the width stands: 1 in the start line and 2 in an input, where the
    // frame and the verb come first. Demanding exactly at + 2 words refuses extra ones. Width and
    // height are set only when both numbers are good.
    std::string readScreen(std::size_t at, int& width, int& height) const {
        const auto w = words_.size() == at + 2 ? number(words_[at], InputRecording::kMinScreenSide,
                                                        InputRecording::kMaxScreenSide)
                                               : std::nullopt;
        const auto h = words_.size() == at + 2 ? number(words_[at + 1], InputRecording::kMinScreenSide,
                                                        InputRecording::kMaxScreenSide)
                                               : std::nullopt;
        if (!w || !h)
            return "a screen is a width and a height in pixels, 16 to 16384 each";
        width = static_cast<int>(*w);
        height = static_cast<int>(*h);
        return {};
    }

    std::string readOption() {
        if (words_.size() < 2 || words_.size() > 3 || !isOptionName(words_[1]))
            return "an option is a name of lower-case letters, digits and dashes, and at most one value";
        // Tested before adding, so the list never grows past the limit. Options keep their order,
        // and a repeated name is kept as another entry, unlike a repeated profile key.
        if (recording_.options.size() >= InputRecording::kMaxOptions)
            return "more than " + std::to_string(InputRecording::kMaxOptions) + " options";
        // A missing value and an empty quoted one both become an empty string, and write() then
        // puts out the name alone.
        std::string value = words_.size() == 3 ? quotedText(words_[2]).value_or(words_[2]) : std::string();
        if (value.size() > kMaxOptionValue)
            return "an option's value is one word, bare or quoted, of at most " +
                   std::to_string(kMaxOptionValue) + " bytes";
        recording_.options.emplace_back(words_[1], std::move(value));
        return {};
    }

    std::string readProfileValue() {
        if (words_.size() != 4)
            return "a profile line is: profile int|bool|text \"KEY\" VALUE";
        const auto key = quotedText(words_[2]);
        if (!key)
            return "a profile key is written in quotes";
        // Measured after the escapes are undone: \x41 counts as one byte, not four.
        if (key->size() > SettingsCodec::kMaxKeyLength) {
            return "a profile key of " + std::to_string(key->size()) + " bytes, longer than the limit of " +
                   std::to_string(SettingsCodec::kMaxKeyLength);
        }
        SettingsValue value;
        const std::string& type = words_[1];
        if (type == "int") {
            const auto n = number(words_[3], INT32_MIN, INT32_MAX);
            if (!n)
                return "an int profile value must be a whole number that fits 32 bits";
            value = static_cast<int>(*n);
        } else if (type == "bool") {
            if (words_[3] != "true" && words_[3] != "false")
                return "a bool profile value is true or false";
            value = words_[3] == "true";
        } else if (type == "text") {
            auto text = quotedText(words_[3]);
            if (!text)
                return "a text profile value is written in quotes";
            value = std::move(*text);
        } else {
            return "the profile type \"" + type + "\" is none of int, bool and text";
        }
        // The size has to be taken before the value is moved into the map below.
        profileBytes_ += SettingsCodec::entrySize(*key, value);
        // emplace leaves the first entry in place when the key exists and reports it through
        // second. The key itself is copied, not moved, because the message still needs it.
        if (!recording_.profile.emplace(*key, std::move(value)).second)
            return "the profile key " + quoted(*key) + " appears twice";
        // Tested after each entry, so the refusal names the line that crossed the limit.
        if (profileBytes_ > SettingsCodec::kMaxFileSize)
            return "the profile grows past the store's limit of " +
                   std::to_string(SettingsCodec::kMaxFileSize) + " bytes";
        return {};
    }

    std::string readEvent() {
        const auto frame = number(words_[0], 0, InputRecording::kMaxFrames);
        if (!frame)
            return "an input starts with its frame, a whole number from 0 to " +
                   std::to_string(InputRecording::kMaxFrames);
        if (!sawSeed_ || !sawClock_ || !sawScreen_)
            return "the seed, the clock and the screen come before the first input";
        // An equal frame is fine: several inputs may share one, and they keep the order of their
        // lines. After frame 12, another 12 passes and 11 is refused.
        if (*frame < lastFrame_)
            return "frame " + words_[0] + " comes after frame " + std::to_string(lastFrame_);
        // While in the background, lastFrame_ is still the frame the app left at. This test must
        // come before the assignment below, after which the two would always be equal.
        if (inBackground_ && *frame != lastFrame_)
            return awayFrameReason(words_[0]);
        lastFrame_ = static_cast<int>(*frame);
        sawEvent_ = true;
        if (words_.size() < 2)
            return "an input names what happened after its frame";

        InputEvent event;
        event.frame = lastFrame_;
        if (std::string reason = readEventBody(event); !reason.empty())
            return reason;
        // Added only once the whole line has been accepted.
        recording_.events.push_back(event);
        return {};
    }

    std::string readEventBody(InputEvent& event) {
        const std::string& verb = words_[1];
        for (std::size_t k = 0; k < kTouchWords.size(); ++k) {
            if (verb == kTouchWords[k]) {
                // The index in kTouchWords is the kind's value, and eventLine makes the same cast
                // the other way. Reordering the first four kinds means reordering the words with
                // them.
                event.kind = static_cast<Kind>(k);
                return readTouch(event);
            }
        }
        if (verb == "back") {
            if (words_.size() != 3 || (words_[2] != "down" && words_[2] != "up"))
                return "the back key goes \"down\" or \"up\"";
            event.kind = words_[2] == "down" ? Kind::BackDown : Kind::BackUp;
        } else if (verb == "background" || verb == "foreground") {
            if (words_.size() != 2)
                return "\"" + verb + "\" takes nothing after it";
            event.kind = verb == "background" ? Kind::Background : Kind::Foreground;
            // Each held finger needs its own up or cancel line first. Together with the refusal of
            // a touch down in the background, this means no finger is ever held there.
            if (event.kind == Kind::Background && !held_.empty())
                return "the app goes to the background while a finger is held (cancel it first)";
            inBackground_ = event.kind == Kind::Background;
        } else if (verb == "launch") {
            if (words_.size() != 2)
                return "\"launch\" takes nothing after it";
            event.kind = Kind::Launch;
            held_.clear();  // a new start: no finger is down, and the game is in front
            inBackground_ = false;
        } else if (verb == "screen") {
            event.kind = Kind::Screen;
            // The event has no size fields of its own: x carries the width and y the height, and
            // eventLine writes them back from there.
            return readScreen(2, event.x, event.y);
        } else if (verb == "clock") {
            // The least jump is 1, so the clock can only be moved forward.
            const auto seconds =
                words_.size() == 3 ? number(words_[2], 1, InputRecording::kMaxClockJump) : std::nullopt;
            if (!seconds)
                return "a clock jump is a whole number of seconds, 1 to " +
                       std::to_string(InputRecording::kMaxClockJump);
            event.kind = Kind::Clock;
            event.seconds = *seconds;
        } else {
            return "unknown input \"" + verb + "\"";
        }
        return {};
    }

    // Checks the numbers, then the finger's history: down needs a free finger, and move, up and
    // cancel need a held one. So down, up, move for finger 0 is refused at the move.
    std::string readTouch(InputEvent& event) {
        const auto pointer =
            words_.size() == 5 ? number(words_[2], 0, InputRecording::kMaxPointers - 1) : std::nullopt;
        const auto x = words_.size() == 5 ? number(words_[3], -InputRecording::kMaxCoordinate,
                                                   InputRecording::kMaxCoordinate)
                                          : std::nullopt;
        const auto y = words_.size() == 5 ? number(words_[4], -InputRecording::kMaxCoordinate,
                                                   InputRecording::kMaxCoordinate)
                                          : std::nullopt;
        if (!pointer || !x || !y) {
            return "a touch is: FRAME " + words_[1] + " FINGER X Y, with a finger 0 to " +
                   std::to_string(InputRecording::kMaxPointers - 1) + " and a point within " +
                   std::to_string(InputRecording::kMaxCoordinate) + " pixels";
        }
        event.pointer = static_cast<int>(*pointer);
        event.x = static_cast<int>(*x);
        event.y = static_cast<int>(*y);
        const bool held = held_.count(event.pointer) > 0;
        if (event.kind == Kind::TouchDown) {
            // Only a touch down needs this test: no finger is held in the background, so a move,
            // up or cancel there already fails as not touched down.
            if (inBackground_)
                return "a finger touches the screen while the app is in the background";
            if (held)
                return "finger " + words_[2] + " touches down while it is already held";
            held_.insert(event.pointer);
        } else if (!held) {
            return "finger " + words_[2] + " " + words_[1] + " without touching down first";
        } else if (event.kind != Kind::TouchMove) {
            // An up and a cancel both free the finger, which may then touch down again.
            held_.erase(event.pointer);
        }
        return {};
    }

    // Checks the recording as a whole. The frames played may equal the last input's frame but not
    // be less, and a recording that ends in the background must end at the frame it left at. A
    // finger still held is accepted.
    std::string readEnd() {
        const auto frames =
            words_.size() == 2 ? number(words_[1], 0, InputRecording::kMaxFrames) : std::nullopt;
        if (!frames)
            return "the end line gives the frames played, a whole number from 0 to " +
                   std::to_string(InputRecording::kMaxFrames);
        if (!sawSeed_ || !sawClock_ || !sawScreen_)
            return "a recording needs its seed, clock and screen";
        if (*frames < lastFrame_)
            return "the recording ends at frame " + words_[1] + ", before its last input at frame " +
                   std::to_string(lastFrame_);
        if (inBackground_ && *frames != lastFrame_)
            return awayFrameReason(words_[1]);
        recording_.frames = static_cast<int>(*frames);
        ended_ = true;
        return {};
    }

    // Filled in as lines are read and handed out only on success; a refusal returns the reason
    // without it.
    InputRecording recording_;
    // The words of the current line; a quoted one still has its leading quote, which quotedText
    // takes off.
    std::vector<std::string> words_;
    // The fingers now down: added by a touch down, removed by up or cancel, and emptied by a
    // launch.
    std::set<int> held_;
    // What the profile read so far takes in the store's file, kept as it grows: worked out
    // afresh after each line, reading a large profile would take time quadratic in its lines.
    std::size_t profileBytes_ = SettingsCodec::kHeaderSize + SettingsCodec::kTrailerSize;
    int lineNumber_ = 0;
    // The frame of the latest input. It starts at the lowest frame allowed, so the first input
    // always passes the order test.
    int lastFrame_ = 0;
    bool sawMagic_ = false;
    bool sawSeed_ = false;
    bool sawClock_ = false;
    bool sawScreen_ = false;
    bool sawEvent_ = false;
    bool inBackground_ = false;
    bool ended_ = false;
};

/// An option's value as a word: bare when it is printable ASCII without a space, else quoted
/// (a file name with a space or a letter outside ASCII).
std::string optionValue(const std::string& value) {
    // A quote or a backslash is not plain, so a value holding one is quoted too, and a bare value
    // never needs escapes undone.
    const bool bare = std::all_of(value.begin(), value.end(),
                                  [](char c) { return c != ' ' && isPlain(static_cast<unsigned char>(c)); });
    return bare ? value : quoted(value);
}

// The type word must match the value's form, as the reader picks the parser by it. The last line
// takes what is neither int nor bool as text; std::get would throw on a further type, so one added
// to SettingsValue needs its own branch.
std::string profileLine(const std::string& key, const SettingsValue& value) {
    if (const int* n = std::get_if<int>(&value))
        return "profile int " + quoted(key) + " " + std::to_string(*n) + "\n";
    if (const bool* flag = std::get_if<bool>(&value))
        return "profile bool " + quoted(key) + (*flag ? " true\n" : " false\n");
    return "profile text " + quoted(key) + " " + quoted(std::get<std::string>(value)) + "\n";
}

// The mirror of readEventBody: a verb changed in one must change in the other. A touch down of
// finger 0 at 300, 450 in frame 120 becomes "120 down 0 300 450".
std::string eventLine(const InputEvent& event) {
    std::string line = std::to_string(event.frame) + " ";
    switch (event.kind) {
        case Kind::TouchDown:
        case Kind::TouchMove:
        case Kind::TouchUp:
        case Kind::TouchCancel:
            line += std::string(kTouchWords[static_cast<std::size_t>(event.kind)]) + " " +
                    std::to_string(event.pointer) + " " + std::to_string(event.x) + " " +
                    std::to_string(event.y);
            break;
        case Kind::BackDown:
            line += "back down";
            break;
        case Kind::BackUp:
            line += "back up";
            break;
        case Kind::Background:
            line += "background";
            break;
        case Kind::Foreground:
            line += "foreground";
            break;
        case Kind::Screen:
            line += "screen " + std::to_string(event.x) + " " + std::to_string(event.y);
            break;
        case Kind::Clock:
            line += "clock " + std::to_string(event.seconds);
            break;
        case Kind::Launch:
            line += "launch";
            break;
    }
    return line + "\n";
}

}  // namespace

// The order matters to the reader: the magic line first, the start lines before the inputs, and
// the end line last, without which the text counts as cut short.
std::string InputRecording::write() const {
    char clockText[32];
    // The zero padding is needed: clockStart takes only a date of ten characters and a time of
    // eight, so June must be written 06.
    std::snprintf(clockText, sizeof clockText, "%04d-%02d-%02d %02d:%02d:%02d", clock.year, clock.month,
                  clock.day, clock.hour, clock.minute, clock.second);
    std::string text = std::string(kMagic) + " " + std::to_string(kVersion) + "\n";
    text += "seed " + std::to_string(seed) + "\n";
    text += "clock " + std::string(clockText) + "\n";
    text += "screen " + std::to_string(screenWidth) + " " + std::to_string(screenHeight) + "\n";
    for (const auto& [name, value] : options)
        text += "option " + name + (value.empty() ? "" : " " + optionValue(value)) + "\n";
    for (const auto& [key, value] : profile)
        text += profileLine(key, value);
    for (const InputEvent& event : events)
        text += eventLine(event);
    text += "end " + std::to_string(frames) + "\n";
    return text;
}

// Each call gets a fresh reader, since a used one keeps the state of its text.
InputRecordingParse InputRecording::parse(std::string_view text) {
    return RecordingReader().read(text);
}

}  // namespace engine
