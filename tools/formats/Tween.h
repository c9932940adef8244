#pragma once

namespace formats {

/// How a value moves from one key to the next, named in the files as "linear", "none",
/// "sineIn", "sineOut" and "sineInOut".
enum class Tween { Linear, None, SineIn, SineOut, SineInOut };

/// The name a file uses for a tween.
const char* tweenName(Tween tween);

}  // namespace formats
