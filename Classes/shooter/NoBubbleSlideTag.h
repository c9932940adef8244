#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Sprite.h"

class BubbleClear;
class Cats;
class FunnyNumber;
class ShopLayer;

namespace engine {
class Touch;
}

/// The offer that drops in when the shooter has fired its last bubble and the level is
/// neither won nor lost: a panel saying the bubbles are used up, with a button that buys
/// five more for 100 peas (play goes on) and a close button (the level is lost). Too few
/// peas opens the shop and leaves the offer up. It is modal: it takes every touch while it
/// is up. Once the player has chosen, or the level was won meanwhile, it shrinks away and
/// takes no more presses; when it has gone it tells the game scene it may come again.
class NoBubbleSlideTag : public engine::Sprite {
public:
    /// Name the offer carries in the scene, so the scene can find it.
    static constexpr const char* kName = "NoBubbleSlideTag";

    /// The offer for the level's `board` and `shooter`, paying from what `peasNumber` shows;
    /// yields nothing when set-up fails.
    static NoBubbleSlideTag* create(BubbleClear* board, Cats* shooter, FunnyNumber* peasNumber);
    ~NoBubbleSlideTag() override;

    using Sprite::init;
    /// Runs the sprite set-up, then initSlider.
    bool init(BubbleClear* board, Cats* shooter, FunnyNumber* peasNumber);
    /// Stores the three, builds the panel and listens for every touch.
    bool initSlider(BubbleClear* board, Cats* shooter, FunnyNumber* peasNumber);
    /// The game scene's flag that lets the offer be shown; set to true once the offer has gone.
    void setPtrSelf(bool* flag) { ptrSelf = flag; }

    /// Presses the close or the buy button; every touch is taken.
    bool onTouchBegan(engine::Touch* touch);
    /// Releases the pressed button; a release on it closes (and loses) or buys.
    void onTouchEnded(engine::Touch* touch);

    /// Five more bubbles for 100 peas, or the shop when the peas do not reach.
    void buyBubbles();
    /// Closes the offer and loses the level.
    void gameLose();
    /// Closes the offer without a choice (the level was won while it was up).
    void withdrawOffer();
    /// The panel swells, shrinks away and the offer goes 0.6 s later.
    void closeFrame();
    /// Lets the scene show the offer again and removes it (a one-shot schedule).
    void frameClosed(float dt);

    /// The panel and its buttons.
    engine::Sprite* getFrame() const { return frame; }
    engine::Sprite* getCloseButton() const { return closeButton; }
    engine::Sprite* getBuyButton() const { return buyButton; }
    /// True while the shop opened from here is showing.
    bool isShopOpen() const { return shopOpen; }
    /// True once the offer is on its way out.
    bool isClosing() const { return closing; }

private:
    /// A sprite of `frameName` (an empty one when it is missing) in the panel.
    engine::Sprite* addToPanel(const char* frameName, engine::Vec2 position);
    /// A world point lies on a button of the panel.
    static bool onButton(const engine::Sprite* button, engine::Vec2 worldPoint);
    /// Restores a pressed button; true when it was pressed.
    static bool restore(engine::Sprite* button);

    BubbleClear* board = nullptr;
    Cats* shooter = nullptr;
    FunnyNumber* peasNumber = nullptr;
    engine::Sprite* frame = nullptr;
    engine::Sprite* closeButton = nullptr;
    engine::Sprite* buyButton = nullptr;
    bool shopOpen = false;
    bool closing = false;
    bool* ptrSelf = nullptr;
    // The shop opened from here; it is told to forget shopOpen should the offer go first.
    engine::RefPtr<ShopLayer> shop;
};
