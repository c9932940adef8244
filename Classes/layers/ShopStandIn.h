#pragma once

#include "engine/core/Scene.h"
#include "layers/PopupButtons.h"
#include "layers/PopupLayout.h"

class FunnyNumber;

/// What opens when the player wants more peas, until the shop sells them: the shop's frame
/// with its five packs shown greyed (they cannot be bought yet) and a close button. It has
/// the shop's interface (created with the peas display, told the opener's flag), so the shop
/// takes its place in openShopOver without its openers changing.
class ShopStandIn : public engine::LayerColor {
public:
    /// The stand-in; yields nothing when the shop's layout cannot be built.
    static ShopStandIn* create(FunnyNumber* peasWidget);

    using LayerColor::init;
    /// Builds the layout, greys the packs and listens for the close button.
    bool init(FunnyNumber* peasWidget);
    /// The opener's "shop is showing" flag, cleared when the stand-in closes; nullptr for none
    /// (an opener that goes first takes its flag back this way).
    void setPtrSelf(bool* flag) { openFlag = flag; }
    /// Clears the opener's flag and removes the stand-in.
    void closeShop();

    /// The layout the stand-in shows.
    const PopupLayout& getLayout() const { return layout; }

private:
    PopupLayout layout;
    engine::Node* btnClose = nullptr;
    bool* openFlag = nullptr;
    PopupButtons buttons{0.9f, 0.95f};
};

/// Opens the shop over `parent` at z-order `z`, showing `peasWidget`; it clears
/// `*closedFlag` when it closes. Returns the shop, or nullptr (logged, and the flag cleared
/// at once so a later press asks again) when it cannot be made.
ShopStandIn* openShopOver(engine::Node* parent, FunnyNumber* peasWidget, bool* closedFlag, int z);
