/*
 * Shows a small popup over the dimmed screen and turns touches and the back key into either an
 * exit request or a close. init loads the layout first, since the frame and buttons are looked up
 * in it, then hands the buttons their orders and starts listening. Yes leaves the popup standing;
 * no, close, the back key and a touch beside the frame end in clickBtnClose.
 */
#include "layers/QuitLayer.h"

#include "engine/core/Director.h"
#include "engine/core/Log.h"
#include "engine/input/Touch.h"
#include "engine/ui/ActionTimeline.h"
#include "utility/AudioMgr.h"
#include "utility/LayoutNames.h"

namespace {

namespace names = layout_names::quit;

// The frame pops in once.
constexpr int kOpeningFirstFrame = 0;
constexpr int kOpeningLastFrame = 32;

}  // namespace

QuitLayer* QuitLayer::create() {
    return engine::createAndInit<QuitLayer>();
}

bool QuitLayer::init() {
    const engine::Size visible = engine::Director::getInstance()->getVisibleSize();
    if (!LayerColor::init(PopupLayout::kDimColor, visible.width, visible.height))
        return false;
    if (!layout.loadSmall(this, names::kFile))
        return false;
    popFrame = layout.find(names::kFrame);
    yesButton = layout.find(names::kYes);
    closeButton = layout.find(names::kClose);
    noButton = layout.find(names::kNo);
    if (engine::ActionTimeline* timeline = layout.getTimeline())
        timeline->gotoFrameAndPlay(kOpeningFirstFrame, kOpeningLastFrame, false);

    buttons.setPressOrder({yesButton, closeButton, noButton});
    buttons.setReleaseOrder({{yesButton, [this] { yesCallback(); }},
                             {closeButton, [this] { clickBtnClose(); }},
                             {noButton, [this] { clickBtnClose(); }}});
    buttons.listenFor(
        this, [this](engine::Touch* touch) { onTouchBegan(touch); },
        [this](engine::Touch* touch) { onTouchEnded(touch); }, [this] { clickBtnClose(); });
    return true;
}

void QuitLayer::yesCallback() {
    engine::log("this write rate 5 star codes!!");
    // With the buttons off, press finds nothing, so a touch beside the frame still closes the
    // popup.
    buttons.setEnabled(false);  // the exit flow is asked for once
    addScreenEvents(UserMoment::QuitYes);
}

void QuitLayer::clickBtnClose() {
    // The flag is cleared before the removal, which can drop the last reference to this layer.
    opener.clear();
    removeFromParent();
}

void QuitLayer::onTouchBegan(engine::Touch* touch) {
    if (buttons.press(touch->getLocation()))
        return;
    if (!popFrame || !PopupButtons::contains(popFrame, touch->getLocation())) {
        AudioMgr::playBubbleDockSound();
        clickBtnClose();
    }
}

void QuitLayer::onTouchEnded(engine::Touch* touch) {
    // Only a press that ends off its button resumes the music; None and Acted leave it alone.
    if (buttons.release(touch->getLocation()) == PopupButtons::Release::Cancelled)
        AudioMgr::resumeBgMusic();
}
