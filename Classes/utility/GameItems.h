#pragma once

#include <string>

#include "engine/core/Sprite.h"

class FunnyNumber;

/// The button of one item (booster) in the game scene: its picture, and under it either
/// the stock owned or, when none is left, the price in peas of buying one on the spot.
/// A locked item shows greyed and nothing else. The stock lives in the profile.
class GameItems : public engine::Sprite {
public:
    /// Stock shown at most; a larger stock shows this with a plus sign.
    static constexpr int kMaxShownCount = 99;

    /// The button of item `index` (1 … 4) costing `price` peas, from a registered frame;
    /// logs "Invalid spriteFrameName: NAME" and yields nothing when there is none.
    static GameItems* createWithSpriteFrameName(const std::string& name, int index, int price);
    /// The button of item `index` costing `price` peas, from a frame; nothing when it is null.
    static GameItems* createWithSpriteFrame(engine::SpriteFrame* frame, int index, int price);

    using Sprite::init;
    /// Runs the sprite set-up with the frame, then initGameItem.
    bool init(engine::SpriteFrame* frame, int index, int price);
    /// Reads whether the item is unlocked and its stock, and builds what the button shows.
    bool initGameItem(int index, int price);

    /// True when the item is unlocked.
    bool getAvailable() const { return available; }
    /// The stock owned.
    int getItemCount() const { return itemCount; }
    /// Sets the stock in memory only (the profile and the display stay as they are).
    void setItemCount(int count) { itemCount = count; }
    /// The item's index, 1 … 4.
    int getItemIndex() const { return itemIndex; }
    /// The price in peas.
    int getPrice() const { return price; }

    /// Takes one item from the stock and saves it; false when none is left.
    bool useItem();
    /// Pays the price from the peas balance for one item used at once; false when the
    /// balance does not exceed the price. The stock does not change.
    bool buyItem();

    /// The price display, the peas icon, the stock display and the plus sign (any may be
    /// nullptr when its picture is missing).
    FunnyNumber* getPriceNumber() const { return priceNumber; }
    engine::Sprite* getPeasIcon() const { return peasIcon; }
    FunnyNumber* getCountNumber() const { return countNumber; }
    engine::Sprite* getPlusSign() const { return plusSign; }

private:
    /// Shows what the stock calls for: nothing when locked, the price when empty, else the
    /// stock (with the plus sign past 99).
    void showStock();
    /// Shows the price and the icon, or hides them.
    void showPrice(bool shown);
    /// Shows the plus sign, or hides it.
    void showPlus(bool shown);
    /// Puts the plus sign just after the count as it is now shown.
    void placePlusSign();

    int itemIndex = 0;
    int price = 0;
    bool available = false;
    int itemCount = 0;
    FunnyNumber* priceNumber = nullptr;
    engine::Sprite* peasIcon = nullptr;
    FunnyNumber* countNumber = nullptr;
    engine::Sprite* plusSign = nullptr;
};
