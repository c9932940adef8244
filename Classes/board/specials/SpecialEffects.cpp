// The one table of special effects, keyed by cell code: each line of the cell list names the
// effects of its code, which its family's file beside this one defines.
#include "board/specials/SpecialEffects.h"

#include <array>

namespace specials {

const SpecialEffects none{};

}  // namespace specials

const SpecialEffects& SpecialEffects::of(char code) {
    static constexpr std::array<const SpecialEffects*, 256> kTable = [] {
        std::array<const SpecialEffects*, 256> table{};
        table.fill(&specials::none);
#define CELL(name, code, what, picture, effects, traits) \
    table[static_cast<unsigned char>(code)] = &specials::effects;
#define PICTURE(...)
#include "board/CellList.def"
        return table;
    }();
    return *kTable[static_cast<unsigned char>(code)];
}
