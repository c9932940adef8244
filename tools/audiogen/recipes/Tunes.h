#pragma once

#include "synth/Song.h"

namespace audiogen {

// One score per tune, each in its own file under recipes/tunes/.

/// The level map: cheerful and relaxed, guitar and marimba in F major.
Song mapMusic();
/// Game background 1: light and bouncy, glockenspiel over a little band in C major.
Song bgMusic1();
/// Game background 2: playful and swinging, marimba and walking bass in G major.
Song bgMusic2();
/// Game background 3: a music-box waltz in A minor with a harp.
Song bgMusic3();

}  // namespace audiogen
