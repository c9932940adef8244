// What the three popups share: they claim and swallow every touch, and their buttons keep
// the press convention of their popup (press scale, release threshold).
#include <functional>

#include "PopupFixture.h"
#include "engine/input/EventListener.h"
#include "layers/FailureLayer.h"
#include "layers/PauseLayer.h"
#include "layers/SuccessLayer.h"

namespace popups::testing {
namespace {

struct PopupCase {
    const char* name;
    std::function<engine::Node*()> create;
};

const PopupCase kPopups[] = {
    {"success", [] { return SuccessLayer::create(3, 2, 1000); }},
    {"failure", [] { return FailureLayer::create(3); }},
    {"pause", [] { return PauseLayer::create(); }},
};

using PopupTouchTest = PopupFixture;

TEST_F(PopupTouchTest, NothingUnderAPopupHearsATouch) {
    // The level underneath: a full-screen node that would claim every touch.
    engine::Node* level = engine::Node::create();
    level->setContentSize(director->getVisibleSize());
    scene->addChild(level);
    int heard = 0;
    auto* listener = engine::EventListenerTouchOneByOne::create();
    listener->onTouchBegan = [&heard](engine::Touch*) {
        ++heard;
        return true;
    };
    director->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, level);

    for (const PopupCase& popupCase : kPopups) {
        SCOPED_TRACE(popupCase.name);
        engine::Node* popup = popupCase.create();
        ASSERT_NE(popup, nullptr);
        scene->addChild(popup, 200);
        heard = 0;
        touch({10, 10}, {10, 10});      // on no button
        touch({360, 640}, {360, 640});  // the middle of the screen
        tap(popup->findDescendantByName("btn_menu") ? popup->findDescendantByName("btn_menu")
                                                    : popup->findDescendantByName("btn_sound"));
        EXPECT_EQ(heard, 0);
        popup->removeFromParent();
        touch({10, 10}, {10, 10});
        EXPECT_EQ(heard, 1);  // the popup gone, the level hears again
    }
}

// A release counts a button as pressed while its scale is below the popup's threshold,
// whatever made it small.
TEST_F(PopupTouchTest, ReleaseThresholdIsThePopupsOwn) {
    struct Case {
        int popup;  // index into kPopups
        const char* button;
        float scale;
        bool acts;
    };
    const Case cases[] = {
        {0, "btn_next", 0.94f, true},   {0, "btn_next", 0.96f, false}, {1, "btn_retry", 0.94f, true},
        {1, "btn_retry", 0.96f, false}, {2, "btn_sound", 0.97f, true}, {2, "btn_sound", 0.99f, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << kPopups[c.popup].name << " " << c.scale);
        store.setBoolForKey("pop_last_played_chapter", false);
        store.setBoolForKey("SoundOn", true);
        engine::Node* popup = kPopups[c.popup].create();
        scene->addChild(popup, 200);
        engine::Node* button = nodeOf(popup, c.button);
        engine::EventDispatcher* dispatcher = director->getEventDispatcher();
        dispatcher->dispatchTouchBegan(1, {10, 10});
        button->setScale(c.scale);
        dispatcher->dispatchTouchEnded(1, centreOf(button));
        const bool acted =
            c.popup == 2 ? !store.getBoolForKey("SoundOn") : store.getBoolForKey("pop_last_played_chapter");
        EXPECT_EQ(acted, c.acts);
        EXPECT_FLOAT_EQ(button->getScale(), c.acts ? 1.0f : c.scale);
        popup->removeFromParent();
        runNewLevelScene();
    }
}

}  // namespace
}  // namespace popups::testing
