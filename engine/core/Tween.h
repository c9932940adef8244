#pragma once

#include <optional>
#include <string>

namespace engine {

/// How an animated value moves from one key to the next.
enum class Tween { Linear, None, SineIn, SineOut, SineInOut };

/// The name files use for a tween: "linear", "none", "sineIn", "sineOut", "sineInOut".
const char* tweenName(Tween tween);
/// The tween of a name, or nothing when the name is unknown.
std::optional<Tween> tweenFromName(const std::string& name);
/// Shapes a fraction 0 … 1 of the way between two keys (None holds the earlier key: 0).
float applyTween(Tween tween, float t);

}  // namespace engine
