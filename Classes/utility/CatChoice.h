#pragma once

#include "utility/CatTable.h"

/// Which cats the player may choose and which one plays. The pink cat is open from the
/// start; the blue and the purple cat open when the player first wins a chapter each
/// ("cat2_open", "cat3_open"), and the level-start popup's slots choose among the open ones
/// ("current_cat").
namespace cat_choice {

/// The chapter whose first win opens `cat`; 0 for the pink cat and for numbers of no cat.
int openingChapter(int cat);
/// True when `cat` may be chosen (the pink cat always; the others once their flag is set).
bool isOpen(int cat);
/// Opens the cat that a win of `chapter` opens, if any and not yet open; true when one opened.
bool openCatsForWin(int chapter);
/// The cat a "current_cat" value plays, 1 … 3: any value but 1 and 2 plays the purple cat.
int catPlayedBy(int currentCatValue);
/// The cat "current_cat" names, as a slot number 1 … 3 (any other value plays the purple cat).
int currentCat();
/// Makes an open cat the one that plays; a closed cat or another number changes nothing.
bool chooseCat(int cat);
/// Opens `cat` without its chapter's win and makes it the one that plays (the desktop's
/// --cat); false for a number that is no cat.
bool openAndChooseCat(int cat);

}  // namespace cat_choice
