#pragma once

#include <optional>
#include <vector>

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
/// the platform to sell it; the peas are credited when the platform reports that sale as a
/// success, once. One purchase waits at a time; a reply for any other purchase, a second
/// reply, and a declined, cancelled or unreadable one credit nothing.
class ShopLayer : public engine::LayerColor, public QuorvelUtil {
public:
    /// The packs on sale, in the order of their product ids (0 … 4).
    struct PeasPack {
        const char* button;  ///< the pack's button in the layout
        int peas;            ///< peas credited
        int price;           ///< the price value handed to buyPeas (the platform sets the real price)
    };
    static constexpr int kPackCount = 5;
    /// The pack of a product id, or nullptr outside 0 … 4.
    static const PeasPack* packOf(int productId);

    /// The shop; `peasWidget` (may be absent) shows the player's peas and counts the
    /// credit. Yields nothing when its layout cannot be built.
    static ShopLayer* create(FunnyNumber* peasWidget);
    using LayerColor::init;
    /// Builds the popup, writes each pack's peas, starts its animation, listens and sends
    /// its user actions.
    bool init(FunnyNumber* peasWidget);
    /// The opener's flag, cleared when the popup closes.
    void setPtrSelf(bool* openFlag) { opener.set(openFlag); }

    /// A purchase reply from the platform: credits the waiting pack when `result` is 1.
    void getBuyResult(int sku, int result) override;
    /// Credits `peas` to the stored balance, counts the display there and plays the coin.
    bool buyPeas(int peas, int price);

    /// Presses the close button or a pack, or closes when the touch is beside the frame.
    void onTouchBegan(engine::Touch* touch);
    /// Releases the pressed button: close closes, a pack asks the platform to sell it.
    void onTouchEnded(engine::Touch* touch);
    /// Clears the opener's flag and takes the shop away; one with a purchase waiting stays,
    /// unseen and deaf, until the reply arrives, so a sale approved later is still credited.
    void close();

    /// The product id of the purchase waiting for its reply, if any.
    std::optional<int> getPendingProduct() const { return pendingProduct; }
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
    /// Shows the packs waiting (dimmed) or on sale.
    void showPacksWaiting(bool waiting);
    void addPackNumbers();

    engine::RefPtr<FunnyNumber> peasWidget;  // the bar's, kept alive for a late credit
    PopupLayout layout;
    engine::Node* popFrame = nullptr;
    engine::Node* closeButton = nullptr;
    std::vector<engine::Node*> packButtons;
    std::vector<engine::Node*> packRows;
    std::vector<FunnyNumber*> packNumbers;
    std::optional<int> pendingProduct;
    bool closed = false;
    OpenerFlag opener;
    PopupButtons buttons{kPressScale, kReleaseThreshold};
};

/// Opens the shop over `parent` at z-order `z`, showing `peasWidget`; it clears `*openFlag`
/// when it closes. Returns the shop, or nullptr (logged, and the flag cleared at once so a
/// later press asks again) when it cannot be made.
ShopLayer* openShopOver(engine::Node* parent, FunnyNumber* peasWidget, bool* openFlag, int z);
