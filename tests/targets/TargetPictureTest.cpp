// The target shows what the board shows: each creature as a still of the very animation the
// board plays for it, and the spinning chick as the board's spin centre, which stays upright
// while its cluster turns.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "GameSceneFixture.h"
#include "board/CellCode.h"
#include "engine/armature/Armature.h"
#include "engine/armature/ArmatureAnimation.h"
#include "engine/assets/SpriteFrameCache.h"
#include "targets/TaskManager.h"

namespace game::testing {
namespace {

// Compares the target's icon with what the board uses for the same creature. Creature targets are
// checked through the icon's children, which must be stopped armatures with the expected names.
// The spin target is checked in an opened level, where the centre cell's sprite is found by its
// cell code and then watched while the board is rotated.
class TargetPictureTest : public GameSceneFixture {};

TEST_F(TargetPictureTest, ACreatureTargetShowsTheBoardsOwnFigures) {
    struct Case {
        int chapter;
        std::vector<std::string> figures;  // the animations shown, in drawing order
    };
    // The lists are compared whole, so order and number matter: for chapter 9 the rhombus must
    // come first and the rabbit last, and an extra or repeated figure fails too.
    const Case cases[] = {
        {1, {"rabbit_sprite"}},
        {6, {"hexagon_sprite"}},
        {9, {"rhombus_sprite", "triangle_sprite", "rabbit_sprite"}},
        {14, {"triangle_sprite"}},
        {21, {"rhombus_sprite"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.chapter);
        TaskManager* task = TaskManager::create(c.chapter);
        ASSERT_NE(task, nullptr);
        scene->addChild(task);
        const engine::Sprite* icon = task->getTaskIcon();
        ASSERT_NE(icon, nullptr);
        std::vector<std::string> shown;
        for (const engine::Node* child : icon->getChildren()) {
            // A child that is not an armature gives nullptr here, and the assertion then ends the
            // test before the pointer is used.
            const auto* figure = dynamic_cast<const engine::Armature*>(child);
            ASSERT_NE(figure, nullptr);
            shown.push_back(figure->getName());
            EXPECT_FALSE(figure->getAnimation()->isPlaying()) << "a still";
            const engine::Rect box = figure->getBoundingBox();
            EXPECT_LE(std::max(box.size.width, box.size.height), 73) << "fits the target's frame";
            EXPECT_NEAR(box.getMidX(), 0, 40);
            EXPECT_NEAR(box.getMidY(), 0, 40);
        }
        EXPECT_EQ(shown, c.figures);
        task->removeFromParent();
    }
}

TEST_F(TargetPictureTest, TheSpinTargetIsTheChickAtTheBoardsCentreWhichStaysUpright) {
    GameScene* game = openReadyLevel(3, 1, 3);
    ASSERT_NE(game, nullptr);
    const engine::SpriteFrame* spinCentre = engine::SpriteFrameCache::getInstance()->getSpriteFrameByName(
        CellCode::frameName(CellCode::kSpinCentre));
    ASSERT_NE(spinCentre, nullptr);
    EXPECT_EQ(game->getTaskManager()->getTaskIcon()->getSpriteFrame(),
              engine::SpriteFrameCache::getInstance()->getSpriteFrameByName("task_tag7.png"));
    BubbleClear* board = game->getBoard();
    engine::Sprite* chick = nullptr;
    // The search goes by cell code, not by picture, so the frame comparison after it is a real
    // check of what that cell shows.
    for (int row = 0; row < board->getRowCount() && !chick; ++row) {
        for (int col = 0; col < board->getColumnCount(); ++col) {
            if (board->getCellCode(row, col) == CellCode::kSpinCentre)
                chick = board->getCellSprite(row, col);
        }
    }
    ASSERT_NE(chick, nullptr);
    EXPECT_EQ(chick->getSpriteFrame(), spinCentre);
    board->setRotation(47);
    // The chick's angle is read only after a frame has run, which leaves room for a correction
    // made during the frame. With the board at 47 the chick must stand at -47, so that the two add
    // up to 0.
    stepFrames(1);
    EXPECT_NEAR(chick->getRotation() + board->getRotation(), 0, 1e-3) << "upright on the screen";
}

}  // namespace
}  // namespace game::testing
