#pragma once

#include <string_view>

namespace engine {

/// True when a log line tells of something the game asked for and did not get: a frame, a
/// file, an animation or one of its movements, a picture, a layout, a scene or popup that
/// could not be made, or a platform request that went nowhere. A game that runs clean logs
/// none; the scenario tests and the monkey watch for them.
bool tellsOfFailedLookup(std::string_view line);

}  // namespace engine
