#pragma once

#include "engine/core/Tween.h"

namespace formats {

/// How a value moves from one key to the next (the engine's tweens, named as in the files).
using Tween = engine::Tween;
using engine::tweenName;

}  // namespace formats
