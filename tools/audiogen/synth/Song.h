#pragma once

#include <vector>

#include "synth/Reverb.h"
#include "synth/Score.h"
#include "synth/Sound.h"
#include "synth/Voices.h"

namespace audiogen {

/// One instrument's part of a tune.
struct Track {
    Voice voice;
    std::vector<NoteEvent> notes;
    float gain = 1.0f;
    float pan = 0.0f;         ///< −1 left … 1 right
    float reverbSend = 0.2f;  ///< how much of it goes into the room
    double legato = 0.9;      ///< share of each note's length that it is held
};

/// A looping tune: its tempo, its length and its parts.
struct Song {
    double bpm = 120.0;
    double beats = 64.0;  ///< the length of one turn of the loop
    double swing = 0.0;   ///< 0 … 0.25: how far (in beats) the off-beat eighth is pushed late
    ReverbSettings room;
    std::vector<Track> tracks;
};

/// Renders one turn of the loop in stereo so that its last sample flows into its first:
/// note tails that run past the end ring on at the start, and the room's tail does too.
Sound renderLoop(const Song& song);

/// When a beat falls, in seconds, with the song's swing applied.
double secondsAt(const Song& song, double beat);

}  // namespace audiogen
