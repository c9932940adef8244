// A landing on the spin and swing boards checks whether the shooter has run dry while the
// animal or the spider is still caught.
#include <gtest/gtest.h>

#include "PhysicsFixture.h"
#include "targets/TaskManager.h"

namespace game::testing {
namespace {

// One row of the table: the state at the moment of landing, and how many times the board must then
// call the offer callback.
struct OutOfBubblesCase {
    const char* name;
    int kind;  // target kind in the target file; 0 leaves the chapter without a target
    int bubblesLeft;
    bool targetMet;
    int offers;
};

// Joins the physics world of the fixture with the table, so each row gets a fresh world, board and
// score.
class BucketTargetTest : public PhysicsFixture, public ::testing::WithParamInterface<OutOfBubblesCase> {};

TEST_P(BucketTargetTest, LandingOffersBubblesOnlyWhenTheSpinOrSwingTargetIsStillOpen) {
    const OutOfBubblesCase& c = GetParam();
    // The target file is written before the task is made, so it is in place by then. Kind 3, for
    // example, gives a single entry with b="3", while kind 0 gives an empty list.
    writeAsset("targetinfo.xml", c.kind == 0 ? "<targets/>"
                                             : "<targets><t a=\"1\" b=\"" + std::to_string(c.kind) +
                                                   "\" c=\"1\" d=\"1000\" e=\"4\"/></targets>");
    TaskManager* task = TaskManager::create(1);
    root->addChild(task);
    // Both are marked whatever the kind, so a row needs only the one flag for the animal and the
    // spider alike.
    if (c.targetMet) {
        task->getSpinAnimal();
        task->getSpider();
    }
    FunnyNumber* left = FunnyNumber::create(NumberType::White, false, 0, 0);
    left->setNumber(c.bubblesLeft);
    root->addChild(left);
    int offers = 0;
    board->setGameTask(task);
    // The lambda holds a reference to the local counter, so the board must not call it after this
    // test body ends.
    board->registerCallBackFunctions(left, root, {}, {}, [&offers] { ++offers; });

    moveTo(bodyOf(dropBubble({0, 0})), inBucket(2));
    stepFrame();
    // Proves that the landing took place; without it, a row expecting no offers would also pass
    // when the bubble missed.
    ASSERT_EQ(score->getNumber(), 100);
    EXPECT_EQ(offers, c.offers);
}

// The rows fix the limit from both sides: 0 and -1 bubbles bring one offer, 1 brings none. The
// last four have no bubbles left, yet expect none because the target is met, of another kind or
// absent.
INSTANTIATE_TEST_SUITE_P(Targets, BucketTargetTest,
                         ::testing::Values(OutOfBubblesCase{"SpinWithNoBubblesLeft", 3, 0, false, 1},
                                           OutOfBubblesCase{"SwingWithNoBubblesLeft", 4, 0, false, 1},
                                           OutOfBubblesCase{"SwingBelowZero", 4, -1, false, 1},
                                           OutOfBubblesCase{"SpinWithOneBubbleLeft", 3, 1, false, 0},
                                           OutOfBubblesCase{"SpinAnimalFreed", 3, 0, true, 0},
                                           OutOfBubblesCase{"SpiderFreed", 4, 0, true, 0},
                                           OutOfBubblesCase{"SaveAnimalsWithNoBubblesLeft", 1, 0, false, 0},
                                           OutOfBubblesCase{"ChapterWithoutTarget", 0, 0, false, 0}),
                         [](const ::testing::TestParamInfo<OutOfBubblesCase>& info) {
                             // The name becomes part of the test's name, so it must be unique and
                             // free of spaces and punctuation.
                             return std::string(info.param.name);
                         });

}  // namespace
}  // namespace game::testing
