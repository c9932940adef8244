#pragma once

#include <string>
#include <variant>
#include <vector>

/// The player's profile as a whole: the values a new player starts with.
/// Single keys are read and written where they are used (see ProfileKeys.h).
class Profile {
public:
    /// One first-run value: a key and the integer or boolean it starts with.
    struct StartValue {
        const std::string& key;
        std::variant<int, bool> value;
    };

    /// The first-run values in the order they are written; the first-run flag comes last.
    static const std::vector<StartValue>& firstRunValues();
    /// True once a first run has written every start value.
    static bool isFirstRunDone();
    /// Writes the start values on a first run and does nothing afterwards. The flag is
    /// written last, so a first run that was cut short is repeated in full.
    static void initializeFirstRun();
};
