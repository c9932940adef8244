/*
 * Turns text notation into lists of NoteEvent timed in beats, and edits such lists. parseNotes
 * splits its text into tokens and passes the pieces to parsePitch and parseLength, which return
 * nullopt on bad text so that the caller can log it and carry on. parsePattern reads one character
 * per step instead, while chordPattern takes a bar's pitches from parseNotes and picks among them
 * step by step. The functions at the end work on finished lists, or on text before it is parsed.
 * Nothing is kept between calls.
 */
#include "synth/Score.h"

#include <charconv>
#include <cmath>
#include <optional>

#include "engine/core/Log.h"
#include "synth/Oscillator.h"

namespace audiogen {

namespace {
constexpr float kNormalVelocity = 0.8f;
constexpr float kAccentVelocity = 1.0f;
constexpr float kSoftVelocity = 0.5f;

std::optional<double> parseNumber(std::string_view text) {
    double value = 0.0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars stops at the first character it can't use, so "2x" yields 2 but leaves `end`
    // short of the text's end and is rejected. Empty text is reported as an error.
    if (error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

// "2", "0.5" or "1/3".
std::optional<double> parseLength(std::string_view text) {
    std::size_t slash = text.find('/');
    if (slash == std::string_view::npos)
        return parseNumber(text);
    std::optional<double> top = parseNumber(text.substr(0, slash));
    // A second slash lands in this part, where parseNumber refuses it, so "1/2/3" is a bad length.
    std::optional<double> bottom = parseNumber(text.substr(slash + 1));
    if (!top || !bottom || *bottom == 0.0)
        return std::nullopt;
    return *top / *bottom;
}

// "C4", "F#3", "Bb5" to Hz.
std::optional<double> parsePitch(std::string_view text) {
    static constexpr int kSemitones[] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
    if (text.size() < 2 || text[0] < 'A' || text[0] > 'G')
        return std::nullopt;
    int semitone = kSemitones[text[0] - 'A'];
    std::size_t at = 1;
    // The size check above makes text[1] readable. In "F#" the sign uses up the last character, so
    // the octave text is empty and parseNumber fails.
    if (text[at] == '#' || text[at] == 'b')
        semitone += text[at++] == '#' ? 1 : -1;
    std::optional<double> octave = parseNumber(text.substr(at));
    if (!octave || *octave < 0 || *octave > 9)
        return std::nullopt;
    // MIDI note 0 is the C of octave −1, hence the + 1: "A4" gives 12 × 5 + 9 = 69 and "Bb5" gives
    // 12 × 6 + 10 = 82.
    return midiToHz(12.0 * (*octave + 1.0) + semitone);
}

// The words are views into `text`, which must outlive them. Empty pieces are dropped, so a run of
// separators counts as one.
std::vector<std::string_view> splitWords(std::string_view text, char separator) {
    std::vector<std::string_view> words;
    std::size_t start = 0;
    while (start <= text.size()) {
        std::size_t end = text.find(separator, start);
        if (end == std::string_view::npos)
            end = text.size();
        if (end > start)
            words.push_back(text.substr(start, end - start));
        // After the last word `end` is the text's size, so this steps past it and ends the loop.
        start = end + 1;
    }
    return words;
}
}  // namespace

// The length carries over from token to token while the velocity starts afresh: "C4 E4:0.5 G4"
// from beat 0 puts notes at 0, 1 and 1.5, the last two half a beat long.
std::vector<NoteEvent> parseNotes(std::string_view text, double startBeat) {
    std::vector<NoteEvent> events;
    double beat = startBeat;
    double length = 1.0;
    // The tokens are views into this copy, so it has to live until the loop over them is done.
    std::string spaced(text);
    for (char& c : spaced) {
        if (c == '\n' || c == '\t' || c == '|')
            c = ' ';  // bar lines are only for the reader
    }
    for (std::string_view token : splitWords(spaced, ' ')) {
        float velocity = kNormalVelocity;
        // An accent mark may stand after the note or after its length: "A4!:0.5", "A4:0.5!".
        auto takeAccent = [&velocity](std::string_view& part) {
            if (!part.empty() && (part.back() == '!' || part.back() == '~')) {
                velocity = part.back() == '!' ? kAccentVelocity : kSoftVelocity;
                part.remove_suffix(1);
            }
        };
        // Runs before the colon search so that the mark in "A4:0.5!" doesn't reach parseLength.
        // The second call, after the cut, finds the mark in "A4!:0.5" and wins if both are given.
        takeAccent(token);
        std::size_t colon = token.find(':');
        if (colon != std::string_view::npos) {
            std::string_view lengthText = token.substr(colon + 1);
            token = token.substr(0, colon);
            takeAccent(token);
            std::optional<double> newLength = parseLength(lengthText);
            // A bad length leaves the previous one in force, and the token still plays.
            if (!newLength || *newLength <= 0.0) {
                engine::log("audiogen: bad note length ':%.*s'; write it as :2, :0.5 or :1/3",
                            static_cast<int>(lengthText.size()), lengthText.data());
            } else {
                length = *newLength;
            }
        }
        if (token != "r") {
            // Notes of a chord share beat, length and velocity. A bad name drops that note alone.
            for (std::string_view name : splitWords(token, '+')) {
                std::optional<double> hz = parsePitch(name);
                if (!hz) {
                    engine::log("audiogen: bad note '%.*s'; write notes as C4, F#3 or Bb5",
                                static_cast<int>(name.size()), name.data());
                    continue;
                }
                events.push_back({beat, length, *hz, velocity});
            }
        }
        // Rests and bad notes take up their time too, so what follows stays on its beat.
        beat += length;
    }
    return events;
}

std::vector<NoteEvent> parsePattern(std::string_view steps, double stepBeats, double startBeat) {
    std::vector<NoteEvent> events;
    double beat = startBeat;
    for (char step : steps) {
        if (step == ' ' || step == '|')
            continue;
        if (step == 'X' || step == 'x' || step == 'o') {
            float velocity = step == 'X' ? kAccentVelocity : step == 'x' ? kNormalVelocity : kSoftVelocity;
            events.push_back({beat, stepBeats, 0.0, velocity});
        } else if (step != '.') {
            engine::log("audiogen: bad drum step '%c'; use X, x, o or .", step);
        }
        // An unknown character is logged but still takes a step, so later hits keep their place.
        // With steps of 0.5 beats, "x.x" hits at beats 0 and 1.
        beat += stepBeats;
    }
    return events;
}

std::vector<NoteEvent> chordPattern(const std::vector<std::string>& voicings, std::string_view pattern,
                                    double stepBeats, double beatsPerBar) {
    std::vector<NoteEvent> events;
    // An empty pattern would make the modulo below divide by zero, and so would a zero step the
    // division.
    if (pattern.empty() || stepBeats <= 0.0)
        return events;
    // Rounding absorbs the error of steps such as 1/3: a bar of 4 beats gets 12 steps.
    const auto stepsPerBar = static_cast<std::size_t>(std::lround(beatsPerBar / stepBeats));
    for (std::size_t bar = 0; bar < voicings.size(); ++bar) {
        // Just the pitches of these events are used. A voice's number is its place in the written
        // text, and rests take no number.
        std::vector<NoteEvent> voices = parseNotes(voicings[bar]);
        for (std::size_t step = 0; step < stepsPerBar; ++step) {
            // The step counts from the bar's start, so the pattern restarts there: 3 characters
            // over 8 steps run 0 1 2 0 1 2 0 1, then begin again at 0.
            char what = pattern[step % pattern.size()];
            double beat = static_cast<double>(bar) * beatsPerBar + static_cast<double>(step) * stepBeats;
            for (std::size_t voice = 0; voice < voices.size(); ++voice) {
                bool plays = what == 'x' ||
                             (what >= '0' && what <= '9' && static_cast<std::size_t>(what - '0') == voice);
                if (plays)
                    events.push_back({beat, stepBeats, voices[voice].hz, kNormalVelocity});
            }
            if (what >= '0' && what <= '9' && static_cast<std::size_t>(what - '0') >= voices.size()) {
                engine::log("audiogen: chord '%s' has no voice %c", voicings[bar].c_str(), what);
            }
        }
    }
    return events;
}

void transpose(std::vector<NoteEvent>& events, double semitones) {
    // Twelve semitones give a ratio of 2. Drum hits hold 0 Hz, which multiplying leaves at 0.
    const double ratio = std::pow(2.0, semitones / 12.0);
    for (NoteEvent& event : events)
        event.hz *= ratio;
}

std::string repeated(std::string_view text, int times) {
    std::string out;
    for (int i = 0; i < times; ++i) {
        // The space keeps the last token of one copy from merging with the first of the next. A
        // count of zero or less gives an empty string.
        if (i > 0)
            out += ' ';
        out += text;
    }
    return out;
}

// `more` must be a different vector from `events`, since push_back can move the storage that the
// loop reads.
void appendShifted(std::vector<NoteEvent>& events, const std::vector<NoteEvent>& more, double beatOffset) {
    for (NoteEvent event : more) {
        event.beat += beatOffset;
        events.push_back(event);
    }
}

}  // namespace audiogen
