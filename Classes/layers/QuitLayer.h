#pragma once

#include "bridge/QuorvelUtil.h"
#include "engine/core/Scene.h"
#include "layers/OpenerFlag.h"
#include "layers/PopupButtons.h"
#include "layers/PopupLayout.h"

namespace engine {
class Touch;
}

/// The popup the back key opens on the title: yes asks the platform for its exit flow; no,
/// close, the back key and a touch beside the frame close the popup.
class QuitLayer : public engine::LayerColor, public QuorvelUtil {
public:
    /// The quit popup; yields nothing when its layout cannot be built.
    static QuitLayer* create();
    /// Builds the popup, plays its opening and listens.
    bool init() override;
    /// The opener's flag, cleared when the popup closes.
    void setPtrSelf(bool* openFlag) { opener.set(openFlag); }

    /// Asks the platform for its exit flow; the popup stays open.
    void yesCallback();
    /// Clears the opener's flag and removes the popup.
    void clickBtnClose();

    /// Presses a button, or closes the popup when the touch is beside its frame.
    void onTouchBegan(engine::Touch* touch);
    /// Releases the pressed button; it acts when the touch ends on it.
    void onTouchEnded(engine::Touch* touch);

    /// The layout the popup shows, with its timeline.
    const PopupLayout& getLayout() const { return layout; }

private:
    // The buttons rest at 0.7, shrink to 0.6 when pressed and count as pressed below 0.65.
    static constexpr float kRestScale = 0.7f;
    static constexpr float kPressScale = 0.6f;
    static constexpr float kReleaseThreshold = 0.65f;

    PopupLayout layout;
    engine::Node* popFrame = nullptr;
    engine::Node* yesButton = nullptr;
    engine::Node* closeButton = nullptr;
    engine::Node* noButton = nullptr;
    OpenerFlag opener;
    PopupButtons buttons{kPressScale, kReleaseThreshold, kRestScale};
};
