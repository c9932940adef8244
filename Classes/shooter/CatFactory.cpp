#include "shooter/CatFactory.h"

#include "shooter/CatCerulean.h"
#include "shooter/CatPink.h"
#include "shooter/CatPurple.h"

namespace {

constexpr int kPinkCat = 1;
constexpr int kCeruleanCat = 2;
constexpr int kPurpleCat = 3;

}  // namespace

Cats* CatFactory::createCat(int currentCat) {
    switch (builtCatNumber(currentCat)) {
        case kPinkCat:
            return CatPink::create();
        case kCeruleanCat:
            return CatCerulean::create();
        default:
            return CatPurple::create();
    }
}

int CatFactory::builtCatNumber(int currentCat) {
    if (currentCat == kPinkCat || currentCat == kCeruleanCat)
        return currentCat;
    return kPurpleCat;
}
