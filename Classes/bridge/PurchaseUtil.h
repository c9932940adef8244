#pragma once

#include <cstddef>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

/// The process-wide owner of the peas bought for real money. It asks the platform to sell a
/// pack, records the purchase in the profile before the request leaves ("pending_purchases"),
/// hears the platform's answers under a group of its own for as long as the process runs,
/// and credits a sale the platform reports as a success once, whatever screen is up, also
/// after a restart when the answer comes only then. The shop asks through it and shows its
/// state; the peas displays hear its credits.
///
/// One purchase waits at a time in a run. Purchases of earlier runs that were never answered
/// stay recorded (the platform may still answer them) without keeping the player from buying.
/// The request names the purchase ("purchase_id") and the platform's answer names it back
/// ("purchaseId"): such an answer goes to the recorded purchase of that id and takes it off the
/// record, so each purchase is credited once however often the platform repeats itself. An
/// answer that names no purchase can only be meant for this run's latest purchase: it answers
/// it when it names its pack, and never an older purchase, which may be the one just answered,
/// said again. Any answer without a purchase named ends this run's wait, so a cancel without a
/// pack or a malformed one never locks the shop; a purchase it did not answer stays recorded.
///
/// Created on first use and never destroyed. Main thread only, like the bridge.
class PurchaseUtil {
public:
    /// A pack of peas on sale.
    struct PeasPack {
        int peas;   ///< peas credited
        int price;  ///< the price value handed to buyPeas (the platform sets the real price)
    };
    static constexpr int kPackCount = 5;
    /// The pack of a product id, or nullptr outside 0 … 4.
    static const PeasPack* packOf(int productId);

    /// A purchase asked for and not yet answered.
    struct Purchase {
        int id;         ///< numbers the purchases of this device, 1, 2, …
        int productId;  ///< the pack, 0 … 4
        bool operator==(const Purchase&) const = default;
    };
    /// What an answer did, as the listeners hear it.
    struct Answer {
        Purchase purchase;  ///< the purchase it answered
        bool credited;      ///< a success: its peas were added
        int total;          ///< the stored peas balance afterwards
    };
    using Listener = std::function<void(const Answer&)>;

    /// The group the requests are sent from and the answers come back to: the same in every
    /// run, so an answer the platform gives after a restart still arrives.
    static constexpr const char* kGroupName = "PurchaseGroup";
    /// The most purchases kept recorded; a new one beyond them pushes the oldest out.
    static constexpr std::size_t kMaxRecorded = 10;

    /// Hears every answer for as long as it lives.
    class Listening {
    public:
        Listening() = default;
        ~Listening();
        Listening(Listening&& other) noexcept;
        Listening& operator=(Listening&& other) noexcept;
        Listening(const Listening&) = delete;
        Listening& operator=(const Listening&) = delete;

    private:
        friend class PurchaseUtil;
        explicit Listening(int id) : id(id) {}
        int id = 0;
    };

    /// The one owner; the first call starts hearing the platform's answers.
    static PurchaseUtil* getInstance();

    PurchaseUtil(const PurchaseUtil&) = delete;
    PurchaseUtil& operator=(const PurchaseUtil&) = delete;

    /// Records a purchase of a pack and asks the platform to sell it ("buyGoods" with the
    /// product id). Nothing (logged) while a purchase of this run waits or for an unknown pack.
    std::optional<Purchase> buy(int productId);
    /// The purchase of this run waiting for its answer, if any.
    std::optional<Purchase> getWaiting() const;
    /// Every purchase recorded as unanswered, oldest first, as the profile holds them.
    std::vector<Purchase> getRecorded() const;
    /// An answer of the platform (resultCode 1 is a sale; −1 marks a missing value): the
    /// purchase it names, or this run's waiting one, is answered, and credited when sold. An
    /// answer no recorded purchase waits for changes nothing.
    void getBuyResult(int sku, int resultCode, int purchaseId = -1);
    /// Adds `peas` to the stored balance with the coin sound; returns the new balance.
    int buyPeas(int peas, int price);

    /// Calls `listener` with every answer until the returned value goes.
    [[nodiscard]] Listening listen(Listener listener);

    /// Forgets this run's waiting purchase (it stays recorded), as a new process does: the
    /// hosts start the game again in the same process, and tests.
    void restart();

private:
    PurchaseUtil();
    /// The "BuyCallBack" answer of the platform.
    void onBuyCallBack(const std::string& text);
    /// The recorded purchase an answer belongs to, as an index, if any.
    std::optional<std::size_t> answeredBy(const std::vector<Purchase>& recorded, int sku,
                                          int purchaseId) const;
    /// Writes the recorded purchases to the profile.
    static void record(const std::vector<Purchase>& purchases);
    void tellListeners(const Answer& answer);

    std::optional<int> latestId;   // this run's latest purchase, until it is answered
    std::optional<int> waitingId;  // the same while the shop waits for its answer
    std::map<int, Listener> listeners;
    int nextListenerId = 1;
};
