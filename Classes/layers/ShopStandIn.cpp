/*
 * Shows the shop's layout with its pack rows greyed and only the close button working. `init`
 * greys the rows, then gives the press and release orders that single button; a release on it runs
 * `closeShop`. Touches elsewhere are swallowed and change nothing. The opener's flag is a plain
 * pointer, so it must stay valid until the popup closes or `setPtrSelf` takes it back.
 */
#include "layers/ShopStandIn.h"

#include <string>

#include "engine/core/Director.h"
#include "engine/core/Log.h"
#include "engine/input/Touch.h"
#include "utility/AudioMgr.h"

namespace {

constexpr const char* kLayoutFile = "csb/shoplayer.csb";
constexpr const char* kCloseName = "btn_close";
constexpr int kPacks = 5;
constexpr const char* kPackRowFormat = "shoplist";

/// Greys a node and everything it holds.
void greyTree(engine::Node* node) {
    // Each descendant gets its own call, parent first, so that pictures and labels nested in a row
    // are reached too.
    AudioMgr::spriteToGrey2(node);
    for (engine::Node* child : node->getChildren())
        greyTree(child);
}

}  // namespace

ShopStandIn* ShopStandIn::create(FunnyNumber* peasWidget) {
    return engine::createAndInit<ShopStandIn>(peasWidget);
}

bool ShopStandIn::init(FunnyNumber*) {
    const engine::Size visible = engine::Director::getInstance()->getVisibleSize();
    if (!LayerColor::init(PopupLayout::kDimColor, visible.width, visible.height))
        return false;
    if (!layout.load(this, kLayoutFile, PopupLayout::heightScale()))
        return false;
    for (int pack = 1; pack <= kPacks; ++pack) {
        // Rows are numbered from 1, "shoplist1" to "shoplist5". A missing one is logged by `find`
        // and skipped, and the rest are still greyed.
        if (engine::Node* row = layout.find(kPackRowFormat + std::to_string(pack)))
            greyTree(row);
    }
    btnClose = layout.find(kCloseName);
    buttons.setPressOrder({btnClose});
    buttons.setReleaseOrder({{btnClose, [this] { closeShop(); }}});
    // `listen` is static and knows no buttons, so the handler for a touch taken away must restore
    // them itself; without it the close button would stay shrunk.
    PopupButtons::listen(
        this, [this](engine::Touch* touch) { buttons.press(touch->getLocation()); },
        [this](engine::Touch* touch) { buttons.release(touch->getLocation()); },
        [this](engine::Touch*) { buttons.restoreAll(); });
    engine::log("ShopStandIn: the shop shows its packs; buying peas comes with the shop itself");
    return true;
}

void ShopStandIn::closeShop() {
    buttons.setEnabled(false);
    if (openFlag)
        *openFlag = false;
    // Forgetting the pointer keeps a second call from writing to a flag that its opener may have
    // set again or destroyed.
    openFlag = nullptr;
    removeFromParent();
}

ShopStandIn* openShopOver(engine::Node* parent, FunnyNumber* peasWidget, bool* closedFlag, int z) {
    ShopStandIn* shop = ShopStandIn::create(peasWidget);
    if (!shop) {
        engine::log("openShopOver: the shop could not be made");
        if (closedFlag)
            *closedFlag = false;
        return nullptr;
    }
    // The flag is set after creation because `init` does not receive it; from here on `closeShop`
    // clears it.
    shop->setPtrSelf(closedFlag);
    parent->addChild(shop, z);
    return shop;
}
