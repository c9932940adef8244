#pragma once

#include "synth/Sound.h"

namespace audiogen {

/// The buckets' notes: "piano0" … "piano21".
constexpr int kPianoNoteCount = 22;

/// The pitch of bucket note `index`: the C major pentatonic scale rising from G3 to A7, so
/// any notes that land together sound well with each other and with every tune.
double pianoNoteHz(int index);
/// Bucket note `index`: a soft marimba with a touch of bell.
Sound renderPianoNote(int index);

}  // namespace audiogen
