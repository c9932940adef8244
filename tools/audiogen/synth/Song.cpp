/*
 * Mixes a song's tracks into one stereo turn of its loop. renderLoop has renderTrack lay each
 * track's notes into a mono buffer of the loop's length, pans that into the two outputs and adds a
 * share to a common reverb send. The room runs once, after the last track, because it needs the
 * complete send. secondsAt is the one place that turns a note's beat into time, so swing affects
 * where notes start but not how long they are held.
 */
#include "synth/Song.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <numbers>
#include <tuple>

#include "synth/SampleOps.h"

namespace audiogen {

double secondsAt(const Song& song, double beat) {
    double whole = std::floor(beat);
    double part = beat - whole;
    double late = std::clamp(song.swing, 0.0, 0.25);
    // Stretch the first half of each beat and squeeze the second, so off-beats come late.
    double swung = part < 0.5 ? part * (0.5 + late) / 0.5 : 0.5 + late + (part - 0.5) * (0.5 - late) / 0.5;
    return (whole + swung) * 60.0 / song.bpm;
}

namespace {
// Renders a track's notes into one mono turn of the loop; repeated notes are rendered once.
Samples renderTrack(const Song& song, const Track& track, std::size_t loopFrames) {
    Samples dry(loopFrames, 0.0f);
    // The key holds the three arguments the voice receives, compared exactly. The map belongs to
    // one track, since another may have a different voice.
    std::map<std::tuple<double, double, float>, Samples> rendered;
    double secondsPerBeat = 60.0 / song.bpm;
    for (const NoteEvent& note : track.notes) {
        // One beat at 120 bpm with a legato of 0.9 is held for 0.45 s.
        double held = note.beats * track.legato * secondsPerBeat;
        auto key = std::make_tuple(note.hz, held, note.velocity);
        auto found = rendered.find(key);
        if (found == rendered.end())
            found = rendered.emplace(key, track.voice(note.hz, held, note.velocity)).first;
        mixWrapped(dry, found->second, samplesFor(secondsAt(song, note.beat)));
    }
    return dry;
}
}  // namespace

Sound renderLoop(const Song& song) {
    // 64 beats at 120 bpm make 32 s, or 1,411,200 frames.
    std::size_t frames = samplesFor(song.beats * 60.0 / song.bpm);
    Sound out{{Samples(frames, 0.0f), Samples(frames, 0.0f)}};
    Samples send(frames, 0.0f);
    for (const Track& track : song.tracks) {
        Samples dry = renderTrack(song, track, frames);
        // Pan −1 … 1 becomes an angle of 0 … π/2, and the squares of its cosine and sine add up to
        // 1. In the centre both sides get about 0.707.
        double angle = (std::clamp(track.pan, -1.0f, 1.0f) + 1.0) * std::numbers::pi / 4.0;  // constant power
        mixInto(out.channels[0], dry, 0, track.gain * static_cast<float>(std::cos(angle)));
        mixInto(out.channels[1], dry, 0, track.gain * static_cast<float>(std::sin(angle)));
        // The send follows the track's gain but not its pan.
        mixInto(send, dry, 0, track.gain * track.reverbSend);
    }
    Reverb room(song.room);
    room.processLoop(send, out.channels[0], out.channels[1]);
    return out;
}

}  // namespace audiogen
