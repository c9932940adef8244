/*
 * Shows a two-button popup whose touches go straight to the shared press and release logic. init
 * must load the layout before it looks up the buttons and starts listening. Yes sends its event
 * and then takes the same way out as close and the back key.
 */
#include "layers/RateLayer.h"

#include "engine/core/Director.h"
#include "engine/core/Log.h"
#include "engine/input/Touch.h"
#include "utility/AudioMgr.h"
#include "utility/LayoutNames.h"

namespace {

namespace names = layout_names::rate;

}  // namespace

RateLayer* RateLayer::create() {
    return engine::createAndInit<RateLayer>();
}

bool RateLayer::init() {
    const engine::Size visible = engine::Director::getInstance()->getVisibleSize();
    if (!LayerColor::init(PopupLayout::kDimColor, visible.width, visible.height))
        return false;
    if (!layout.loadSmall(this, names::kFile))
        return false;
    yesButton = layout.find(names::kYes);
    closeButton = layout.find(names::kClose);

    buttons.setPressOrder({yesButton, closeButton});
    buttons.setReleaseOrder(
        {{yesButton, [this] { yesCallback(); }}, {closeButton, [this] { clickBtnClose(); }}});
    buttons.listenFor(
        this, [this](engine::Touch* touch) { onTouchBegan(touch); },
        [this](engine::Touch* touch) { onTouchEnded(touch); }, [this] { clickBtnClose(); });
    return true;
}

void RateLayer::yesCallback() {
    engine::logDetail("this write rate 5 star codes!!");
    // Sent before closing, because removing the popup can drop the last reference to this layer.
    addScreenEvents(UserMoment::RateYes);
    clickBtnClose();
}

void RateLayer::clickBtnClose() {
    buttons.setEnabled(false);  // a second tap before the popup is gone does nothing
    removeFromParent();
}

void RateLayer::onTouchBegan(engine::Touch* touch) {
    // The returned button is ignored, so a touch beside the buttons leaves the popup open.
    buttons.press(touch->getLocation());
}

void RateLayer::onTouchEnded(engine::Touch* touch) {
    if (buttons.release(touch->getLocation()) == PopupButtons::Release::Cancelled)
        AudioMgr::resumeBgMusic();
}
