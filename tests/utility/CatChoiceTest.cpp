// Choosing a cat on the desktop: --cat opens the cat it names and makes it the one that plays,
// so the level-start popup offers the same cat; a number that is no cat changes nothing.
#include "GameFixture.h"
#include "utility/CatChoice.h"
#include "utility/ProfileKeys.h"

namespace game::testing {
namespace {

using CatChoiceTest = GameFixture;

TEST_F(CatChoiceTest, OpeningAndChoosingACatMakesItTheOneThatPlays) {
    for (int cat : {2, 3, 1}) {
        SCOPED_TRACE(cat);
        EXPECT_TRUE(cat_choice::openAndChooseCat(cat));
        EXPECT_TRUE(cat_choice::isOpen(cat));
        EXPECT_EQ(cat_choice::currentCat(), cat);
        EXPECT_EQ(store.getIntegerForKey(profile::kCurrentCat, 0), cat);
    }
    for (int notACat : {0, 4, -1}) {
        SCOPED_TRACE(notACat);
        EXPECT_FALSE(cat_choice::openAndChooseCat(notACat));
        EXPECT_EQ(store.getIntegerForKey(profile::kCurrentCat, 0), 1);
    }
}

}  // namespace
}  // namespace game::testing
