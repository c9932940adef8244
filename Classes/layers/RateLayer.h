#pragma once

#include "bridge/QuorvelUtil.h"
#include "engine/core/Scene.h"
#include "layers/PopupButtons.h"
#include "layers/PopupLayout.h"

namespace engine {
class Touch;
}

/// The popup that asks for a rating: yes asks the platform for the rating page and closes;
/// close and the back key only close.
class RateLayer : public engine::LayerColor, public QuorvelUtil {
public:
    /// The rate popup; yields nothing when its layout cannot be built.
    static RateLayer* create();
    /// Builds the popup and listens.
    bool init() override;

    /// Asks the platform for a rating, then removes the popup.
    void yesCallback();
    /// Removes the popup.
    void clickBtnClose();

    /// Presses the button under the touch; every touch is claimed.
    void onTouchBegan(engine::Touch* touch);
    /// Releases the pressed button; it acts when the touch ends on it.
    void onTouchEnded(engine::Touch* touch);

private:
    // The buttons rest at 1, shrink to 0.9 when pressed and count as pressed below 0.95.
    static constexpr float kPressScale = 0.9f;
    static constexpr float kReleaseThreshold = 0.95f;

    PopupLayout layout;
    engine::Node* yesButton = nullptr;
    engine::Node* closeButton = nullptr;
    PopupButtons buttons{kPressScale, kReleaseThreshold};
};
