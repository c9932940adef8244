#include "shooter/CatFactory.h"

#include "engine/core/Log.h"
#include "shooter/CatPink.h"

namespace {

constexpr int kPinkCat = 1;

}  // namespace

Cats* CatFactory::createCat(int currentCat) {
    if (builtCatNumber(currentCat) != currentCat)
        engine::log("CatFactory: cat %d is not in the game yet; the pink cat plays instead", currentCat);
    return CatPink::create();
}

int CatFactory::builtCatNumber(int) {
    return kPinkCat;
}
