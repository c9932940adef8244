// The stand-in title: its background, the title layout and the sparkles when the asset tree
// has them (and no complaint when it does not), and a tap that goes on to the map.
#include "GameFixture.h"
#include "engine/bridge/MessageBridge.h"
#include "engine/input/EventDispatcher.h"
#include "engine/particles/ParticleSystem.h"
#include "scenes/MapScene.h"
#include "scenes/StartScene.h"
#include "tools/formats/LayoutWriter.h"
#include "tools/formats/ParticleWriter.h"

namespace game::testing {
namespace {

// Drives the title screen through a real director: each test prepares the assets or the stored
// progress, shows a title, then looks at its children or sends it a touch. A pushed scene becomes
// the running one only at the next director step, so the helper steps once before it reads the
// layer, and tests step again after a tap. The kind lookup searches direct children only and gives
// null when there is none, which lets the same helper prove both presence and absence.
class StartSceneTest : public GameFixture {
protected:
    /// Shows a new title and returns its layer.
    StartScene* showTitle() {
        director->pushScene(StartScene::createScene());
        director->step(0);
        auto* title = dynamic_cast<StartScene*>(director->getRunningScene()->getChildren().at(0));
        // An EXPECT, because gtest's ASSERT macros return without a value and so cannot be used in
        // a function that returns one.
        EXPECT_NE(title, nullptr);
        return title;
    }

    template <class T>
    static T* childOfKind(engine::Node* parent) {
        for (engine::Node* child : parent->getChildren()) {
            if (auto* found = dynamic_cast<T*>(child))
                return found;
        }
        return nullptr;
    }
};

TEST_F(StartSceneTest, ShowsTheTitleLayoutAndSparklesWhenTheAssetTreeHasThem) {
    formats::LayoutDesc layout;
    layout.root.name = "title";
    layout.root.children = {{.name = "startmenu_start_9", .x = 400, .y = 300}};
    layout.tracks = {{"startmenu_start_9",
                      formats::TimelineProperty::Scale,
                      {{.frame = 0, .value = 1.0f}, {.frame = 45, .value = 1.2f}}}};
    // Both files must be written before the title is shown, since the test looks for what the
    // title made of them.
    writeAsset("csb/MainScene.csb", formats::writeLayout(layout));
    writeAsset("plist/bombfire_1.plist", formats::writeParticles(engine::ParticleConfig{}));

    StartScene* title = showTitle();
    engine::Node* root = title->getChildByName("title");
    ASSERT_NE(root, nullptr);
    EXPECT_FLOAT_EQ(root->getAnchorPoint().x, 0.5f);
    EXPECT_FLOAT_EQ(root->getPositionX(), 360);  // the middle of a 720 × 1280 screen
    EXPECT_FLOAT_EQ(root->getPositionY(), 640);
    // The layout's own animation plays its 45 frames and starts again.
    engine::Node* button = root->getChildByName("startmenu_start_9");
    ASSERT_NE(button, nullptr);
    stepFrames(22);
    // The scale runs from 1.0 to 1.2 over 45 frames, so after 22 it is 1 + 0.2 × 22 / 45 ≈ 1.098,
    // within the tolerance.
    EXPECT_NEAR(button->getScale(), 1.1f, 0.01f);
    stepFrames(45);
    // Frame 67 is frame 22 of the second round. An animation that stopped at its end would show
    // 1.2 here.
    EXPECT_NEAR(button->getScale(), 1.1f, 0.01f);

    engine::ParticleSystem* sparkles = childOfKind<engine::ParticleSystem>(title);
    ASSERT_NE(sparkles, nullptr);
    EXPECT_GT(sparkles->getParticleCount(), 0u);
}

TEST_F(StartSceneTest, WithoutTitleFilesItShowsItsBackgroundAndComplainsOfNothing) {
    StartScene* title = showTitle();
    EXPECT_NE(childOfKind<engine::LayerColor>(title), nullptr);
    EXPECT_EQ(childOfKind<engine::ParticleSystem>(title), nullptr);
    EXPECT_EQ(title->getChildrenCount(), 1u);
    // The streamed message is evaluated only on failure, so front() is never called on an empty
    // list.
    EXPECT_TRUE(logLines.empty()) << logLines.front();
}

TEST_F(StartSceneTest, ATapGoesOnToTheMap) {
    showTitle();
    engine::EventDispatcher* input = director->getEventDispatcher();
    input->dispatchTouchBegan(0, {100, 200});
    input->dispatchTouchEnded(0, {100, 200});
    // The count rises during the tap itself, while the running scene changes only with the step
    // below.
    EXPECT_EQ(director->getSceneCount(), 3u);  // the fixture's scene, the title and the map over it
    director->step(0);
    ASSERT_NE(director->getRunningScene(), nullptr);
    ASSERT_EQ(director->getRunningScene()->getChildrenCount(), 1u);
    EXPECT_NE(dynamic_cast<MapScene*>(director->getRunningScene()->getChildren()[0]), nullptr);
}

TEST_F(StartSceneTest, StartOnTheFirstLevelTellsThePlatformThatPlayBegins) {
    class Recorder : public engine::BridgePeer {
    public:
        void receive(const std::string& jsonText) override { sent.push_back(jsonText); }
        std::vector<std::string> sent;
    };
    // The same tap is made with stored progress 1 and then 2, so the stored value alone decides
    // whether a message is sent.
    for (int high : {1, 2}) {
        Recorder recorder;
        engine::MessageBridge::get().setPeer(&recorder);
        store.setIntegerForKey("high_played_chapter", high);
        StartScene* title = showTitle();
        director->getEventDispatcher()->dispatchTouchBegan(0, {100, 200});
        director->getEventDispatcher()->dispatchTouchEnded(0, {100, 200});
        if (high == 1) {
            // Stops the test before sent[0] is read if nothing arrived.
            ASSERT_EQ(recorder.sent.size(), 1u);
            EXPECT_EQ(recorder.sent[0],
                      R"({"calling_method_name":"userActions","calling_method_params":{"to_group":")" +
                          title->getGroupName() + R"(","eventcode":"um_starlvel","info":"0"}})");
        } else {
            EXPECT_TRUE(recorder.sent.empty()) << "only the first level's start is told";
        }
        // The recorder lives for one turn of the loop, so the bridge must drop its pointer before
        // the turn ends.
        engine::MessageBridge::get().setPeer(nullptr);
        director->step(0);
    }
}

}  // namespace
}  // namespace game::testing
