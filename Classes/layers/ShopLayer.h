#pragma once

#include <vector>

#include "bridge/PurchaseUtil.h"
#include "bridge/QuorvelUtil.h"
#include "engine/core/Ref.h"
#include "engine/core/Scene.h"
#include "layers/OpenerFlag.h"
#include "layers/PopupButtons.h"
#include "layers/PopupLayout.h"

class FunnyNumber;
namespace engine {
class Touch;
}

/// The peas shop: five packs sold for real money through the platform. A tap on a pack asks
/// the purchase owner (`PurchaseUtil`) to sell it; the owner credits the sale when the
/// platform reports it, whether the shop is still up or not. While a purchase waits the packs
/// show dimmed and take no tap; when the credit comes while the shop is up, its peas display
/// counts there.
class ShopLayer : public engine::LayerColor, public QuorvelUtil {
public:
    static constexpr int kPackCount = PurchaseUtil::kPackCount;
    /// The button of a product id's pack in the layout, or nullptr outside 0 … 4.
    static const char* packButtonName(int productId);

    /// The shop; `peasWidget` (may be absent) shows the player's peas and counts the
    /// credit. Yields nothing when its layout cannot be built.
    static ShopLayer* create(FunnyNumber* peasWidget);
    using LayerColor::init;
    /// Builds the popup, writes each pack's peas, starts its animation, listens and sends
    /// its user actions.
    bool init(FunnyNumber* peasWidget);
    /// The opener's flag, cleared when the popup closes.
    void setPtrSelf(bool* openFlag) { opener.set(openFlag); }

    /// Presses the close button or a pack, or closes when the touch is beside the frame.
    void onTouchBegan(engine::Touch* touch);
    /// Releases the pressed button: close closes, a pack asks the platform to sell it.
    void onTouchEnded(engine::Touch* touch);
    /// Clears the opener's flag and takes the shop away; a purchase waiting goes on waiting.
    void close();

    /// True while the packs show a purchase waiting for its answer.
    bool showsPurchaseWaiting() const { return packsWaiting; }
    /// The layout the popup shows, with its timeline.
    const PopupLayout& getLayout() const { return layout; }
    /// The pack numbers the shop shows, top to bottom.
    const std::vector<FunnyNumber*>& getPackNumbers() const { return packNumbers; }

private:
    // Buttons shrink to 0.9 when pressed and count as pressed below 0.98.
    static constexpr float kPressScale = 0.9f;
    static constexpr float kReleaseThreshold = 0.98f;

    /// Asks the platform to sell a pack, unless a purchase is waiting.
    void buyPack(int productId);
    /// An answer of the platform, heard from the purchase owner: the packs are for sale
    /// again, and a credit counts on the peas display.
    void onPurchaseAnswered(const PurchaseUtil::Answer& answer);
    /// Shows the packs waiting (dimmed) or on sale.
    void showPacksWaiting(bool waiting);
    /// Shows a credit on its pack's row: the row swells, its peas rise from it, a coin sound.
    void showCredit(int productId);
    void addPackNumbers();

    engine::RefPtr<FunnyNumber> peasWidget;
    PopupLayout layout;
    engine::Node* popFrame = nullptr;
    engine::Node* closeButton = nullptr;
    std::vector<engine::Node*> packButtons;
    std::vector<engine::Node*> packRows;
    std::vector<FunnyNumber*> packNumbers;
    bool packsWaiting = false;
    bool closed = false;
    OpenerFlag opener;
    PopupButtons buttons{kPressScale, kReleaseThreshold};
    PurchaseUtil::Listening purchases;
};

/// Opens the shop over `parent` at z-order `z`, showing `peasWidget`; it clears `*openFlag`
/// when it closes. Returns the shop, or nullptr (logged, and the flag cleared at once so a
/// later press asks again) when it cannot be made.
ShopLayer* openShopOver(engine::Node* parent, FunnyNumber* peasWidget, bool* openFlag, int z);
