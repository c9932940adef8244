/*
 * Turns a stored choice into a cat; createCat switches on builtCatNumber's result, so the cat
 * built and the number reported cannot disagree, with purple as the fallback.
 */
#include "shooter/CatFactory.h"

#include "shooter/CatCerulean.h"
#include "shooter/CatPink.h"
#include "shooter/CatPurple.h"
#include "utility/CatChoice.h"

Cats* CatFactory::createCat(int currentCat) {
    switch (builtCatNumber(currentCat)) {
        case cat_table::kPinkCat:
            return CatPink::create();
        case cat_table::kCeruleanCat:
            return CatCerulean::create();
        default:
            return CatPurple::create();
    }
}

int CatFactory::builtCatNumber(int currentCat) {
    return cat_choice::catPlayedBy(currentCat);
}
