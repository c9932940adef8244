#pragma once

#include "bridge/QuorvelUtil.h"
#include "engine/core/Ref.h"
#include "engine/core/Scene.h"
#include "layers/OpenerFlag.h"
#include "layers/PopupLayout.h"

class FunnyNumber;
class ShopLayer;
namespace engine {
class Touch;
}

/// The lucky wheel: eight segments of equal chance, one free spin per calendar day and
/// further spins for 1000 peas; a player with fewer is offered the shop. The result comes
/// from the game's seeded random generator, every prize is stored the moment the spin
/// starts, and the wheel's stop animation shows the segment won.
class SpinLayer : public engine::LayerColor, public QuorvelUtil {
public:
    /// What a segment wins.
    struct Segment {
        const char* picture;  ///< the prize's picture, also shown by the reward display
        int peas;
        int item;  ///< booster 1 … 4, or 0 for none
        int count;
    };
    static constexpr int kSegmentCount = 8;
    /// The segment of result r (0 … 7).
    static const Segment& segmentOf(int result);
    /// The price of a spin once the day's free one is used.
    static constexpr int kSpinPrice = 1000;

    /// The popup; `peasWidget` (may be absent) shows the player's peas. Yields nothing when
    /// its layout cannot be built.
    static SpinLayer* create(FunnyNumber* peasWidget);
    using LayerColor::init;
    /// Builds the popup, shows the price when today's free spin is used, adds the close
    /// button, listens and sends its user actions.
    bool init(FunnyNumber* peasWidget);
    /// The opener's flag, cleared when the popup closes.
    void setPtrSelf(bool* openFlag) { opener.set(openFlag); }
    /// Forgets the shop it opened, which may outlive it.
    void cleanup() override;

    /// Starts a spin: winds the wheel up, draws the result and stores its prize.
    void spinForReward();
    /// The wheel at full speed.
    void spinning(float dt);
    /// The wheel slows down onto the segment won.
    void spinOver(float dt);
    /// The wheel rests and the prize is shown.
    void showReward(float dt);
    /// Shows the price of a spin in place of the free-spin label.
    void changeNotice();
    /// Adds `count` boosters of `item` (1 … 4) to its stock.
    void getGameItem(int item, int count);

    /// Closes on a touch beside the wheel, or presses the close or the spin button.
    void onTouchBegan(engine::Touch* touch);
    /// A release on the spin button that was pressed: a free spin, a paid one, or the shop.
    void onTouchEnded(engine::Touch* touch);
    /// Clears the opener's flag and removes the popup.
    void close();

    /// The result of the last spin (−1 before any).
    int getResult() const { return result; }
    /// True from the start of a spin until its prize is shown.
    bool isSpinning() const { return spinRunning; }
    /// True once the label shows the price instead of the free spin.
    bool isShowingPrice() const { return showingPrice; }
    /// The layout the popup shows, with its timeline.
    const PopupLayout& getLayout() const { return layout; }

private:
    /// True when today's free spin is used (or the clock stands before the last spin).
    static bool freeSpinUsed();
    /// Opens the shop over the map, once.
    void openShop();
    /// Shows the stored balance on the peas display.
    void showStoredPeas(int frames, float popDelay);

    engine::RefPtr<FunnyNumber> peasWidget;
    PopupLayout layout;
    engine::Node* wheelHolder = nullptr;  // keeps the wheel where it stopped while it rests
    engine::Node* wheel = nullptr;
    engine::Node* pointer = nullptr;
    engine::Node* spinButton = nullptr;
    engine::Node* priceLabel = nullptr;
    engine::Node* closeButton = nullptr;
    int result = -1;
    bool spinRunning = false;
    bool spinPressed = false;  // the touch now held began on the spin button of a resting wheel
    bool showingPrice = false;
    bool shopOpen = false;
    engine::RefPtr<ShopLayer> shop;  // the shop this popup opened, handed `shopOpen`
    OpenerFlag opener;
};
