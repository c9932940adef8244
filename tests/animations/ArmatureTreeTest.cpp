// Every armature the game creates, loaded from the built asset tree through the engine: its
// movements by index, whether each loops, how long the one-shots last against the time the
// game keeps them, the frame events the game listens for, and that every frame it shows is
// in its own frame list.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "AnimationTreeFixture.h"
#include "engine/armature/Armature.h"

namespace engine::testing {
namespace {

/// What the game needs of one movement: whether it loops, and for a one-shot the seconds the
/// game keeps the armature (0: held until the game plays another movement).
struct MovementNeed {
    bool loop;
    float keptSeconds = 0;
};

/// What the game needs of one armature, by movement index, and the events it listens for.
struct ArmatureNeed {
    std::string name;
    std::vector<MovementNeed> movements;
    std::vector<std::string> events;  // sent by movement 0
};

const MovementNeed kLoop{true};
MovementNeed oneShot(float seconds) {
    return {false, seconds};
}

std::vector<ArmatureNeed> armatureNeeds() {
    std::vector<MovementNeed> colourSlots(6, oneShot(1.0f));
    return {
        {"app_loading", {kLoop}, {}},
        {"bubble_break", {oneShot(1.5f)}, {}},
        {"bubble_clear", {oneShot(1.0f)}, {}},
        {"cat_cerulean", {kLoop, oneShot(0)}, {}},
        // The game plays the idle loop again 0.3125 s after the throw starts.
        {"cat_pink", {kLoop, oneShot(0.3125f)}, {"Small", "Big"}},
        {"cat_pink_skill", {kLoop}, {}},
        {"cat_purple", {kLoop, oneShot(0)}, {}},
        {"cat_purple_skill", {kLoop}, {}},
        {"colorful", colourSlots, {}},
        {"exchange_bubble", {kLoop}, {}},
        {"fire_bomb", {oneShot(1.0f)}, {}},
        // The large monsters idle, then play their second movement while they fall.
        {"hexagon_sprite", {kLoop, kLoop}, {}},
        {"light_bubble", {kLoop}, {}},
        {"light_effect", {oneShot(1.0f)}, {}},
        {"lightbombeffect", {oneShot(1.0f)}, {}},
        {"rabbit_sprite", {kLoop}, {}},
        {"rhombus_sprite", {kLoop, kLoop}, {}},
        {"success_failure", {kLoop, kLoop}, {}},
        {"triangle_sprite", {kLoop, kLoop}, {}},
    };
}

class ArmatureTreeTest : public AnimationTreeFixture, public ::testing::WithParamInterface<ArmatureNeed> {
protected:
    void SetUp() override {
        AnimationTreeFixture::SetUp();
        data = loadArmature(GetParam().name);
        loaded = data != nullptr;
    }

    /// How much of a bone shows: its opacity times its parents', 0 when it draws nothing.
    static float shownOpacity(const Bone* bone) {
        if (bone->getDisplayFrameName().empty() || !bone->isVisible())
            return 0;
        float opacity = 1;
        for (const Node* node = bone; node && dynamic_cast<const Bone*>(node); node = node->getParent())
            opacity *= static_cast<float>(node->getOpacity()) / 255.0f;
        return opacity;
    }
    /// The most any bone of the armature shows.
    float mostShown(const Armature* armature) const {
        float most = 0;
        for (std::size_t i = 0; i < data->bones.size(); ++i)
            most = std::max(most, shownOpacity(armature->getBoneAt(static_cast<int>(i))));
        return most;
    }

    bool loaded = false;
    std::shared_ptr<const ArmatureData> data;
};

TEST_P(ArmatureTreeTest, HasTheMovementsTheGamePlays) {
    ASSERT_TRUE(loaded);
    ASSERT_NE(data, nullptr);
    const ArmatureNeed& need = GetParam();
    ASSERT_GE(data->movements.size(), need.movements.size());
    for (std::size_t i = 0; i < need.movements.size(); ++i) {
        const MovementData& movement = data->movements[i];
        SCOPED_TRACE("movement " + std::to_string(i) + " " + movement.name);
        EXPECT_EQ(movement.loop, need.movements[i].loop);
        if (!movement.loop && need.movements[i].keptSeconds > 0) {
            EXPECT_LE(static_cast<float>(movement.duration) / data->frameRate,
                      need.movements[i].keptSeconds + 1e-4f);
        }
    }
}

TEST_P(ArmatureTreeTest, ShowsOnlyFramesOfItsOwnList) {
    ASSERT_TRUE(loaded);
    std::set<std::string> shown;
    for (const BoneData& bone : data->bones) {
        if (!bone.frame.empty())
            shown.insert(bone.frame);
    }
    for (const MovementData& movement : data->movements) {
        for (const BoneTrack& track : movement.tracks) {
            for (const BoneKey& key : track.keys) {
                if (!key.display.empty())
                    shown.insert(key.display);
            }
        }
    }
    ASSERT_FALSE(shown.empty());
    // The cache holds this armature's frame list alone, so a frame of another sheet cannot pass.
    for (const std::string& frame : shown)
        EXPECT_NE(SpriteFrameCache::getInstance()->getSpriteFrameByName(frame), nullptr) << frame;
}

TEST_P(ArmatureTreeTest, EveryMovementShowsSomethingAndOneShotsEndUnseen) {
    ASSERT_TRUE(loaded);
    for (std::size_t i = 0; i < data->movements.size(); ++i) {
        const MovementData& movement = data->movements[i];
        SCOPED_TRACE("movement " + std::to_string(i) + " " + movement.name);
        Armature* armature = Armature::create(GetParam().name);
        scene->addChild(armature);
        armature->getAnimation()->playWithIndex(static_cast<int>(i));
        stepFrames(movement.duration / 3);
        EXPECT_GT(mostShown(armature), 0.2f);
        stepFrames(movement.duration);
        // The game removes a one-shot effect at a fixed time after its end; a leftover
        // picture would vanish with a pop.
        const bool effect = !movement.loop && GetParam().name.find("cat_") != 0;
        if (effect)
            EXPECT_LT(mostShown(armature), 1.0f / 255.0f);
        armature->removeFromParent();
    }
    EXPECT_TRUE(std::none_of(logLines.begin(), logLines.end(), [](const std::string& line) {
        return line.find("Invalid") != std::string::npos;
    }));
}

TEST_P(ArmatureTreeTest, SendsTheFrameEventsTheGameListensFor) {
    ASSERT_TRUE(loaded);
    Armature* armature = Armature::create(GetParam().name);
    scene->addChild(armature);
    std::vector<std::string> heard;
    armature->getAnimation()->setFrameEventCallback(
        [&](const std::string& event) { heard.push_back(event); });
    armature->getAnimation()->playWithIndex(0);
    stepFrames(data->movements[0].duration * 2);
    for (const std::string& event : GetParam().events)
        EXPECT_NE(std::find(heard.begin(), heard.end(), event), heard.end()) << event;
}

INSTANTIATE_TEST_SUITE_P(Game, ArmatureTreeTest, ::testing::ValuesIn(armatureNeeds()),
                         [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace engine::testing
