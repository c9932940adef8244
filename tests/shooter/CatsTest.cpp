// What the three cats share and where they differ: which cat a choice builds, the skill
// bubbles of the pink and purple cats (and none in the base shooter), and the finger's path
// that aims each cat, which the scripted player follows.
#include <functional>
#include <string>

#include "ShooterFixture.h"
#include "shooter/CatCerulean.h"
#include "shooter/CatFactory.h"
#include "shooter/CatPink.h"
#include "shooter/CatPurple.h"

namespace game::testing {
namespace {

using CatsTest = ShooterFixture;

// createCat() and builtCatNumber() must agree on each choice: 0 and 7 both give a purple cat and
// the number 3. The cats are only checked for their type, so they are not added to the scene.
TEST_F(CatsTest, EachChoiceBuildsItsCatAndAnyOtherValueThePurpleOne) {
    const struct {
        int choice;
        int built;
        std::function<bool(Cats*)> isKind;
    } cases[] = {
        {1, 1, [](Cats* cat) { return dynamic_cast<CatPink*>(cat) != nullptr; }},
        {2, 2, [](Cats* cat) { return dynamic_cast<CatCerulean*>(cat) != nullptr; }},
        {3, 3, [](Cats* cat) { return dynamic_cast<CatPurple*>(cat) != nullptr; }},
        {0, 3, [](Cats* cat) { return dynamic_cast<CatPurple*>(cat) != nullptr; }},
        {7, 3, [](Cats* cat) { return dynamic_cast<CatPurple*>(cat) != nullptr; }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.choice);
        Cats* cat = CatFactory::createCat(c.choice);
        ASSERT_NE(cat, nullptr);
        EXPECT_TRUE(c.isKind(cat));
        EXPECT_EQ(CatFactory::builtCatNumber(c.choice), c.built);
    }
}

// The count runs 2, 1 after the red shot, 2 with the skill loaded, 1 after the skill shot and 0
// after the blue one. With no reserved bubble to start from, the blue one has to move back from
// the launch point to make room, and it returns there once the skill bubble is gone.
TEST_F(CatsTest, ASkillWithOneBubbleLeftKeepsItAsTheReservedBubbleShowsTwoAndShootsFree) {
    struct SkillCase {
        const char* name;
        std::function<Cats*()> add;
        char code;
        int energySounds;
        const char* ball;  // the animation its shot flies as
    };
    // The cerulean cat has no row because its skill adds three bubbles to the queue and loads
    // nothing. The animation names run crosswise to the cats: the pink one expects
    // "cat_purple_skill" and the purple one "cat_pink_skill".
    const SkillCase cases[] = {
        {"pink", [this]() -> Cats* { return addCat<CatPink>(); }, '(', 1, "cat_purple_skill"},
        {"purple", [this]() -> Cats* { return addCat<CatPurple>(); }, ')', 0, "cat_pink_skill"},
    };
    for (const SkillCase& c : cases) {
        SCOPED_TRACE(c.name);
        Cats* cat = c.add();
        fillAndSettle(cat, kRed, kBlue, 2);
        shootAndSettle(cat, kGreen);
        ASSERT_EQ(cat->getRemainderCount(), 1);
        ASSERT_EQ(cat->getReservedBubble(), nullptr);
        // Sounds of the shot above are dropped, so the energy sound is counted for the skill
        // alone.
        audio.clear();

        ASSERT_TRUE(cat->useCatSkill());
        EXPECT_EQ(cat->getRemainderCount(), 2);
        EXPECT_EQ(shownCount(cat), 2);
        EXPECT_EQ(timesPlayed("audio/energy.ogg"), c.energySounds);
        EXPECT_EQ(codeOf(cat->getReservedBubble()), kBlue) << "the replaced colour stays in the queue";
        expectNear(cat->getReservedBubble()->getPosition(), {-250, -30});

        // Each cat holds the ball its shot flies as.
        engine::Sprite* skill = cat->getPreparedBubble();
        ASSERT_NE(skill, nullptr);
        EXPECT_EQ(skill->getTag(), static_cast<int>(c.code));
        EXPECT_EQ(skill->getLocalZOrder(), 10);
        expectNear(skill->getPosition(), {0, 0});
        ASSERT_EQ(skill->getChildrenCount(), 1u);
        auto* ball = dynamic_cast<engine::Armature*>(skill->getChildren()[0]);
        ASSERT_NE(ball, nullptr);
        EXPECT_EQ(ball->getArmatureData().name, c.ball);
        EXPECT_TRUE(cat->isGameItem());
        // Exactly the skill bubble and the blue one wait; a third would mean that the replaced
        // bubble was left behind or made twice.
        EXPECT_EQ(waitingBubbles(cat).size(), 2u);

        // The skill shot is free: after it the blue bubble is the last one again.
        stepSeconds(0.3f);
        EXPECT_EQ(shootAndSettle(cat, kRed), c.code);
        EXPECT_EQ(cat->getRemainderCount(), 1);
        EXPECT_EQ(codeOf(cat->getPreparedBubble()), kBlue);
        // The red bubble offered with the skill shot never joins the queue, as blue is the last
        // one counted.
        EXPECT_EQ(shootAndSettle(cat, kRed), kBlue);
        EXPECT_FALSE(cat->useCatSkill()) << "nothing left to load it on";
        EXPECT_EQ(cat->getRemainderCount(), 0);
        cat->removeFromParent();
    }
}

// A return of true does not mean that a bubble was loaded: here the red one stays at the launch
// point and the count stays 10.
TEST_F(CatsTest, TheBaseShooterHasNoSkillToLoad) {
    Cats* cat = addCat<Cats>();
    fillAndSettle(cat, kRed, kBlue, 10);
    EXPECT_TRUE(cat->useCatSkill());
    EXPECT_EQ(codeOf(cat->getPreparedBubble()), kRed);
    EXPECT_EQ(cat->getRemainderCount(), 10);
}

// The first point of the path begins the touch, the others are moves, and the release happens at
// the last one. The path differs by cat, since the cerulean one is pulled opposite to its aim: a
// shot at 45 degrees needs the finger at -135.
TEST_F(CatsTest, TheFingersPathToAnAimFiresEachCatAlongIt) {
    const struct {
        const char* name;
        std::function<Cats*()> add;
    } cats[] = {
        {"pink", [this]() -> Cats* { return addCat<CatPink>(); }},
        {"cerulean", [this]() -> Cats* { return addCat<CatCerulean>(); }},
        {"purple", [this]() -> Cats* { return addCat<CatPurple>(); }},
    };
    for (const auto& kind : cats) {
        // The outer angles lie one degree inside the limits of 15 and 165, where a clamped aim
        // would no longer match the angle asked for.
        for (float degrees : {16.0f, 45.0f, 90.0f, 131.5f, 164.0f}) {
            SCOPED_TRACE(std::string(kind.name) + " at " + std::to_string(degrees));
            Cats* cat = kind.add();
            fillAndSettle(cat, kRed, kBlue, 10);
            const std::vector<engine::Vec2> path = cat->touchPathToAim(degrees);
            ASSERT_GE(path.size(), 2u);
            engine::Touch touch(1, path.front());
            cat->onTouchBegan(&touch);
            for (std::size_t i = 1; i < path.size(); ++i) {
                // Points must be played one by one, even if two are equal. The cerulean cat arms a
                // pull by how far the bubble was before the current move, so a single long move
                // would not fire.
                touch.moveTo(path[i]);
                cat->onTouchMoved(&touch);
            }
            EXPECT_TRUE(cat->touchToShoot(&touch, false));
            EXPECT_NEAR(cat->getAimingDirection(), degrees, 0.01f);
            cat->removeFromParent();
        }
    }
}

}  // namespace
}  // namespace game::testing
