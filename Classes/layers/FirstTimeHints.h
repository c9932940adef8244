#pragma once

#include <string>
#include <vector>

/// The hints a newcomer gets the first time they meet something: how their cat aims and
/// shoots, each board kind, each special bubble and each booster. A hint is shown once per
/// player, ever: its "hint_%s_seen" key in the profile keeps it. Hints show only where the
/// host switches them on; a repeatable run (a fixed seed) leaves them off unless asked, so
/// its recordings and pictures stay the same.
namespace first_time_hints {

/// One hint: its name in the profile, the picture of its words, and what it is about (a
/// sprite frame, or a target picture number when the subject is a creature).
struct Hint {
    const char* name;
    const char* words;      ///< the picture of the hint's words, "hint_NAME.png"
    const char* picture;    ///< the subject's frame, or nullptr
    int targetPicture = 0;  ///< 1 … 8: the subject is drawn as the target shows it
};

/// Hints show from now on (true) or never (false, the start value).
void setShown(bool shown);
/// True when hints show.
bool areShown();

/// True once the hint was shown to this player.
bool seen(const Hint& hint);
/// Keeps in the profile that the hint was shown.
void markSeen(const Hint& hint);

/// The hint of how cat 1 … 3 aims and shoots (any other number: the pink cat's).
const Hint& catHint(int cat);
/// The hints a level holds, in the order they show, seen or not: its board kind (mode), then
/// the specials among `codes` (the cells of its board, any order, repeats allowed), then the
/// boosters among `items` (1 … 4) it offers.
std::vector<const Hint*> forLevel(int mode, const std::vector<char>& codes, const std::vector<int>& items);
/// Every hint there is (for the content checks).
std::vector<const Hint*> all();

}  // namespace first_time_hints
