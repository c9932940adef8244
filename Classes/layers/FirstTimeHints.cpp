/*
 * Holds the fixed catalogue of first-time hints, picks those a level calls for and keeps in the
 * profile which ones were seen. catHint, forLevel and all hand out references or pointers into the
 * constant tables here, so callers can keep them but must not delete them. The switch behind
 * setShown stands apart: the functions that pick hints or read the seen marks do not look at it,
 * so a caller has to ask areShown itself.
 */
#include "layers/FirstTimeHints.h"

#include <algorithm>
#include <array>

#include "board/BoardKinds.h"
#include "board/CellCode.h"
#include "engine/store/SettingsStore.h"
#include "utility/ProfileKeys.h"

namespace first_time_hints {
namespace {

using C = CellCode;

// Lasts for this run only; unlike the seen marks, it is not written to the profile.
bool shownNow = false;

// catHint finds an entry by cat - 1, so the order must follow the cats' numbers.
const std::array<Hint, 3> kCats = {{
    {"cat1", "hint_cat1.png", nullptr},
    {"cat2", "hint_cat2.png", nullptr},
    {"cat3", "hint_cat3.png", nullptr},
}};

const Hint kClassic{"board_classic", "hint_board_classic.png", "hint_match.png"};
// The last value is a targetPicture, which draws the subject, so the frame before it stays
// nullptr.
const Hint kSpin{"board_spin", "hint_board_spin.png", nullptr, 7};
const Hint kSwing{"board_swing", "hint_board_swing.png", nullptr, 8};

/// A special's hint and the codes that show it.
struct Special {
    Hint hint;
    // One character per cell code, ended by a zero, so a code of value 0 could not be listed.
    const char* codes;
};

/// Codes as a text, for the table below.
template <char... codes>
constexpr char kShownBy[] = {codes..., '\0'};

// In the order they show when a level holds several for the first time.
const std::array<Special, 13> kSpecials = {{
    {{"rabbit", "hint_rabbit.png", nullptr, 1}, kShownBy<C::kMonster1>},
    {{"creature", "hint_creature.png", nullptr, 3}, kShownBy<C::kMonster3, C::kMonster4>},
    {{"monster", "hint_monster.png", nullptr, 5}, kShownBy<C::kMonster7>},
    {{"fish", "hint_fish.png", "task_tag6.png"}, kShownBy<C::kFish>},
    {{"glass", "hint_glass.png", C::frameName(C::kEmptyBubble)},
     kShownBy<C::kEmptyBubble, C::kPeas, C::kClock>},
    {{"stone", "hint_stone.png", C::frameName(C::kPlainBubble)}, kShownBy<C::kPlainBubble>},
    {{"rainbow", "hint_rainbow.png", C::frameName(C::kColourful)}, kShownBy<C::kColourful>},
    {{"egg", "hint_egg.png", C::frameName(C::kEgg)}, kShownBy<C::kEgg>},
    {{"bomb", "hint_bomb.png", C::frameName(C::kBomb)}, kShownBy<C::kBomb, C::kLitBomb>},
    {{"rocket", "hint_rocket.png", C::frameName(C::kRocketLeft)},
     kShownBy<C::kRocketLeft, C::kRocketUpLeft, C::kRocketUpRight, C::kRocketRight>},
    {{"light", "hint_light.png", C::frameName(C::kLightBubble)}, kShownBy<C::kLightBubble>},
    {{"ice", "hint_ice.png", C::frameName(C::kIceCake)}, kShownBy<C::kIceCake, C::kCrackedIceCake>},
    {{"gear", "hint_gear.png", C::frameName(C::kWoodGear)}, kShownBy<C::kWoodGear>},
}};

// Entry n - 1 belongs to booster n; forLevel relies on this order.
const std::array<Hint, 4> kBoosters = {{
    {"booster1", "hint_booster1.png", C::frameName(C::kHammerItem)},
    {"booster2", "hint_booster2.png", C::frameName(C::kPaintPen)},
    {"booster3", "hint_booster3.png", "aiming_line.png"},
    {"booster4", "hint_booster4.png", C::frameName(C::kBombItem)},
}};

}  // namespace

void setShown(bool shown) {
    shownNow = shown;
}

bool areShown() {
    return shownNow;
}

bool seen(const Hint& hint) {
    return engine::SettingsStore::get().getBoolForKey(profile::hintSeenKey(hint.name), false);
}

// The key is built from the name alone, so renaming a hint in the tables makes it unseen again.
void markSeen(const Hint& hint) {
    engine::SettingsStore::get().setBoolForKey(profile::hintSeenKey(hint.name), true);
}

const Hint& catHint(int cat) {
    return kCats[static_cast<std::size_t>(cat >= 1 && cat <= 3 ? cat - 1 : 0)];
}

// Walks the specials in table order, not board order, and tests each once, so repeated cells add
// nothing. A spin board with cells fish, rabbit, fish gives board_spin, rabbit, fish. The list is
// never empty, as a board hint always goes in.
std::vector<const Hint*> forLevel(int mode, const std::vector<char>& codes, const std::vector<int>& items) {
    std::vector<const Hint*> hints;
    // A mode that is neither spin nor swing counts as the classic board.
    hints.push_back(mode == BoardKinds::kSpin ? &kSpin : mode == BoardKinds::kSwing ? &kSwing : &kClassic);
    for (const Special& special : kSpecials) {
        const std::string_view shownBy = special.codes;
        if (std::any_of(codes.begin(), codes.end(),
                        [&](char code) { return shownBy.find(code) != std::string_view::npos; }))
            hints.push_back(&special.hint);
    }
    // Numbers outside the table are skipped. The others keep the caller's order, and repeats are
    // kept too: {2, 2} gives booster 2 twice.
    for (int item : items) {
        if (item >= 1 && item <= static_cast<int>(kBoosters.size()))
            hints.push_back(&kBoosters[static_cast<std::size_t>(item - 1)]);
    }
    return hints;
}

std::vector<const Hint*> all() {
    std::vector<const Hint*> every;
    // The loops go by reference because the pointers must lead into the tables; a copy would be
    // gone after each turn.
    for (const Hint& hint : kCats)
        every.push_back(&hint);
    for (const Hint* board : {&kClassic, &kSpin, &kSwing})
        every.push_back(board);
    for (const Special& special : kSpecials)
        every.push_back(&special.hint);
    for (const Hint& hint : kBoosters)
        every.push_back(&hint);
    return every;
}

}  // namespace first_time_hints
