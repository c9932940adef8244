/*
 * Gives the name written in files for each tween; a value the switch does not name falls back to
 * "linear".
 */
#include "tools/formats/Tween.h"

namespace formats {

const char* tweenName(Tween tween) {
    switch (tween) {
        case Tween::Linear:
            return "linear";
        case Tween::None:
            return "none";
        case Tween::SineIn:
            return "sineIn";
        case Tween::SineOut:
            return "sineOut";
        case Tween::SineInOut:
            return "sineInOut";
    }
    return "linear";
}

}  // namespace formats
