#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Scene.h"
#include "layers/OpenerFlag.h"
#include "layers/PopupButtons.h"
#include "layers/PopupLayout.h"

class FunnyNumber;
class StatusBarLayer;
namespace engine {
class Touch;
}

/// The popup that refills the claws for peas: 50 peas for every claw missing. A player who
/// cannot pay is taken to the shop instead.
class BuyLifeLayer : public engine::LayerColor {
public:
    /// Peas for each missing claw.
    static constexpr int kPeasPerClaw = 50;

    /// The popup for the claws and peas of `statusBar`; yields nothing when its layout cannot
    /// be built or there is no bar.
    static BuyLifeLayer* create(StatusBarLayer* statusBar);
    using LayerColor::init;
    /// Builds the popup, turns its light, shows the price and listens.
    bool init(StatusBarLayer* statusBar);
    /// The opener's flag, cleared when the popup closes.
    void setPtrSelf(bool* openFlag) { opener.set(openFlag); }

    /// Pays for the claws missing; false, and nothing paid, when the peas do not reach.
    bool buyFullLife();
    /// Hands over to the shop and closes.
    void showShop();
    /// Clears the opener's flag and removes the popup.
    void close();

    /// Presses close or buy; every touch is claimed.
    void onTouchBegan(engine::Touch* touch);
    /// Releases the pressed button: close closes; buy refills the claws or opens the shop.
    void onTouchEnded(engine::Touch* touch);
    /// Keeps the price in step with claws that come back while the popup is up.
    void update(float dt) override;

    /// What the claws missing now cost.
    int getPrice() const;
    /// The price the buy button shows.
    FunnyNumber* getPriceNumber() const { return priceNumber; }

private:
    // Buttons shrink to 0.9 when pressed and count as pressed below 0.95.
    static constexpr float kPressScale = 0.9f;
    static constexpr float kReleaseThreshold = 0.95f;

    void buyClicked();

    engine::RefPtr<StatusBarLayer> statusBar;
    PopupLayout layout;
    engine::Node* closeButton = nullptr;
    engine::Node* buyButton = nullptr;
    FunnyNumber* priceNumber = nullptr;
    OpenerFlag opener;
    PopupButtons buttons{kPressScale, kReleaseThreshold};
};
