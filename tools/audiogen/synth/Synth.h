#pragma once

// The whole synthesiser toolkit, for recipes.
#include "synth/Envelope.h"
#include "synth/Filter.h"
#include "synth/Noise.h"
#include "synth/Oscillator.h"
#include "synth/Percussion.h"
#include "synth/SampleOps.h"
#include "synth/Score.h"
#include "synth/Song.h"
#include "synth/Sound.h"
#include "synth/Sweep.h"
#include "synth/Voices.h"
