#pragma once

#include <functional>
#include <string>
#include <vector>

#include "tools/assetgen/Picture.h"

namespace assetgen {

/// One picture the game asks for, and how to draw it. In a sheet group the name is the
/// sprite frame's name ("bubble051.png"); in a picture group it is the file's path under the
/// asset root ("map/bj1.jpg").
struct Recipe {
    std::string name;
    std::function<Picture()> draw;
};

/// A sheet is packed into one texture with its frame list; a picture group writes one file
/// per recipe.
enum class GroupKind { Sheet, Pictures };

/// A group of recipes built by one run of `assetgen --only NAME` (the build runs one such
/// command per group, so a change to one group's recipes rebuilds only that group).
struct Group {
    std::string name;
    GroupKind kind;
    std::function<std::vector<Recipe>()> recipes;
};

/// Every group, sheets first in the order the game loads them.
const std::vector<Group>& catalogGroups();
/// The group of this name, or nullptr.
const Group* findGroup(const std::string& name);

// The recipes of each group (catalog/*.cpp).
std::vector<Recipe> layoutsSheet();
std::vector<Recipe> bubblesSheet();
std::vector<Recipe> selectsSheet();
std::vector<Recipe> signsSheet();
/// The first-time hints' card, hand and words (part of the signs sheet).
std::vector<Recipe> hintPictures();
std::vector<Recipe> othersSheet();
std::vector<Recipe> numbersSheet();
std::vector<Recipe> backgroundPictures();
std::vector<Recipe> framePictures();
std::vector<Recipe> coverPictures();

}  // namespace assetgen
