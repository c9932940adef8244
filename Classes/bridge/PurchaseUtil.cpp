/*
 * Sells packs of peas through the platform and credits each recorded purchase once. buy stores a
 * numbered purchase before it sends the request; the answer comes back through onBuyCallBack to
 * getBuyResult, which matches it to a record, credits a sale, removes the record and tells the
 * listeners. The stored records outlive the process, while latestId and waitingId belong to the
 * current run: the first matches answers that name no purchase, the second holds back a further
 * buy until an answer comes.
 */
#include "bridge/PurchaseUtil.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <climits>
#include <string_view>
#include <utility>

#include "bridge/QuorvelUtil.h"
#include "bridge/ReplyJson.h"
#include "engine/bridge/MessageBridge.h"
#include "engine/core/Log.h"
#include "engine/store/SettingsStore.h"
#include "utility/AudioMgr.h"
#include "utility/ProfileKeys.h"
#include "utility/Rewards.h"

namespace {

// The position in this table is the product id, which is also stored in purchase records, so
// reordering the rows would change what a recorded purchase credits.
constexpr std::array<PurchaseUtil::PeasPack, PurchaseUtil::kPackCount> kPacks = {{
    {1000, 199},
    {5000, 899},
    {10000, 1599},
    {25000, 3499},
    {50000, 4999},
}};

constexpr const char* kBuyEvent = "buyGoods";
constexpr const char* kBuyCallback = "BuyCallBack";
constexpr const char* kPurchaseIdParam = "purchase_id";  // answered as "purchaseId"
constexpr int kSold = 1;
constexpr char kRecordEnd = ';';
constexpr char kFieldSeparator = ':';

/// A whole non-negative decimal number, or nothing.
std::optional<int> wholeNumber(std::string_view text) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars stops at the first character that is no digit, so the end is compared too: "12a"
    // is refused, as are an empty text and a number too large for int.
    if (error != std::errc() || end != text.data() + text.size() || value < 0)
        return std::nullopt;
    return value;
}

/// One stored "id:product" record, or nothing when it is damaged.
std::optional<PurchaseUtil::Purchase> readRecord(std::string_view text) {
    const std::size_t separator = text.find(kFieldSeparator);
    if (separator == std::string_view::npos)
        return std::nullopt;
    const std::optional<int> id = wholeNumber(text.substr(0, separator));
    const std::optional<int> product = wholeNumber(text.substr(separator + 1));
    // Id 0 is refused because an answer carrying 0 counts as naming no purchase. The pack check
    // lets getBuyResult use the pack of a recorded purchase without testing for null.
    if (!id || *id == 0 || !product || !PurchaseUtil::packOf(*product))
        return std::nullopt;
    return PurchaseUtil::Purchase{*id, *product};
}

}  // namespace

const PurchaseUtil::PeasPack* PurchaseUtil::packOf(int productId) {
    if (productId < 0 || productId >= kPackCount)
        return nullptr;
    return &kPacks[static_cast<std::size_t>(productId)];
}

PurchaseUtil* PurchaseUtil::getInstance() {
    // Never destroyed: an answer may still arrive while the process ends.
    static PurchaseUtil* instance = new PurchaseUtil();
    return instance;
}

PurchaseUtil::PurchaseUtil() {
    // The callback holds this, which stays valid because the instance is never destroyed.
    engine::MessageBridge::get().registerCallback(kGroupName, kBuyCallback,
                                                  [this](const std::string& text) { onBuyCallBack(text); });
}

// Clears this run's ids and leaves the stored records alone, so a late answer that names its
// purchase is still credited.
void PurchaseUtil::restart() {
    latestId.reset();
    waitingId.reset();
}

std::optional<PurchaseUtil::Purchase> PurchaseUtil::buy(int productId) {
    if (!packOf(productId)) {
        engine::log("PurchaseUtil: there is no product %d; nothing asked", productId);
        return std::nullopt;
    }
    if (const std::optional<Purchase> waiting = getWaiting()) {
        engine::log(
            "PurchaseUtil: purchase %d of product %d waits for its answer; product %d is not asked for",
            waiting->id, waiting->productId, productId);
        return std::nullopt;
    }
    engine::SettingsStore& store = engine::SettingsStore::get();
    std::vector<Purchase> recorded = getRecorded();
    // The new id must exceed both the stored counter and each recorded id: with a counter of 4 and
    // a record 6, the next purchase is 7. A negative counter counts as 0.
    int last = std::max(store.getIntegerForKey(profile::kLastPurchaseId, 0), 0);
    for (const Purchase& p : recorded)
        last = std::max(last, p.id);
    // Past INT_MAX the numbering starts again at 1, since adding one would overflow and 0 is not a
    // valid id.
    const Purchase purchase{last < INT_MAX ? last + 1 : 1, productId};
    recorded.push_back(purchase);
    if (recorded.size() > kMaxRecorded) {
        engine::log("PurchaseUtil: purchase %d of product %d was never answered and is no longer awaited",
                    recorded.front().id, recorded.front().productId);
        // Records are kept in the order they were asked, so the first one is the oldest.
        recorded.erase(recorded.begin());
    }
    {
        // Recorded with its id, in one save, before it is asked for: whatever happens to the
        // game, the answer finds it.
        const engine::SettingsBatch together(store);
        store.setIntegerForKey(profile::kLastPurchaseId, purchase.id);
        record(recorded);
    }
    // Both are set before the request goes out, so that an answer arriving during the send would
    // already find them.
    latestId = waitingId = purchase.id;
    engine::log("PurchaseUtil: purchase %d of product %d asked", purchase.id, productId);
    QuorvelUtil::sendFromGroup(kGroupName, kBuyEvent, kBuyCallback, std::to_string(productId),
                               {{kPurchaseIdParam, std::to_string(purchase.id)}});
    return purchase;
}

std::optional<PurchaseUtil::Purchase> PurchaseUtil::getWaiting() const {
    // A purchase counts as waiting when this run asked for it and its record still exists; records
    // left from an earlier run do not block a new buy.
    if (!waitingId)
        return std::nullopt;
    for (const Purchase& purchase : getRecorded()) {
        if (purchase.id == *waitingId)
            return purchase;
    }
    return std::nullopt;
}

std::vector<PurchaseUtil::Purchase> PurchaseUtil::getRecorded() const {
    const std::string stored = engine::SettingsStore::get().getStringForKey(profile::kPendingPurchases, "");
    std::vector<Purchase> purchases;
    int damaged = 0;
    std::string_view rest = stored;
    while (!rest.empty()) {
        const std::size_t end = rest.find(kRecordEnd);
        const std::string_view text = rest.substr(0, end);
        // Moves past the record before it is judged, so a damaged one is skipped and the loop
        // still advances.
        rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
        const std::optional<Purchase> purchase = readRecord(text);
        // The first record of an id wins. A later one with the same id is counted as damaged,
        // which keeps one id from being credited twice.
        bool seen = false;
        for (const Purchase& p : purchases)
            seen = seen || (purchase && p.id == purchase->id);
        if (purchase && !seen)
            purchases.push_back(*purchase);
        else
            ++damaged;
    }
    if (damaged > 0)
        engine::log("PurchaseUtil: %d damaged or repeated purchase records ignored", damaged);
    // Drops from the front, so the newest kMaxRecorded purchases stay.
    if (purchases.size() > kMaxRecorded)
        purchases.erase(purchases.begin(), purchases.end() - static_cast<std::ptrdiff_t>(kMaxRecorded));
    return purchases;
}

// Replaces the whole stored list, in the form getRecorded reads: purchase 7 of product 2 and
// purchase 8 of product 0 become "7:2;8:0;".
void PurchaseUtil::record(const std::vector<Purchase>& purchases) {
    std::string stored;
    for (const Purchase& purchase : purchases)
        stored +=
            std::to_string(purchase.id) + kFieldSeparator + std::to_string(purchase.productId) + kRecordEnd;
    engine::SettingsStore::get().setStringForKey(profile::kPendingPurchases, stored);
}

std::optional<std::size_t> PurchaseUtil::answeredBy(const std::vector<Purchase>& recorded, int sku,
                                                    int purchaseId) const {
    // An answer without a positive id is taken to mean the latest purchase of this run. If there
    // is none, meant is empty and the loop below does not start.
    const std::optional<int> meant = purchaseId > 0 ? std::optional<int>(purchaseId) : latestId;
    for (std::size_t i = 0; meant && i < recorded.size(); ++i) {
        if (recorded[i].id != *meant)
            continue;
        // An answer that names its purchase may leave the pack out; one that names neither
        // answers only a purchase of the pack it names.
        if (sku == recorded[i].productId || (purchaseId > 0 && !packOf(sku)))
            return i;
        // With purchase 7 of product 2, an answer naming 7 fits with sku 2 or with a sku that is
        // no pack, but not with sku 3. Without an id, only sku 2 fits.
        engine::log("PurchaseUtil: an answer for product %d does not fit purchase %d of product %d", sku,
                    recorded[i].id, recorded[i].productId);
        return std::nullopt;
    }
    return std::nullopt;
}

void PurchaseUtil::onBuyCallBack(const std::string& text) {
    engine::logDetail("PurchaseUtil :: BuyCallBack");
    const reply_json::BuyResult result = reply_json::buyResult(text);
    getBuyResult(result.sku, result.resultCode, result.purchaseId);
}

void PurchaseUtil::getBuyResult(int sku, int resultCode, int purchaseId) {
    engine::logDetail("sku : %d , result : %d", sku, resultCode);
    // The index found below refers to this copy, and the same copy is written back after the
    // erase, so nothing may reload the list in between.
    std::vector<Purchase> recorded = getRecorded();
    const std::optional<std::size_t> index = answeredBy(recorded, sku, purchaseId);
    if (!index) {
        if (purchaseId > 0) {
            engine::log(
                "PurchaseUtil: an answer for purchase %d, which no record waits for; nothing credited",
                purchaseId);
        } else {
            engine::log("PurchaseUtil: an answer for product %d that no purchase waits for; nothing credited",
                        sku);
        }
        // Without a purchase named it can only be meant for this run's: whatever it says, the
        // shop sells again, and the purchase stays recorded for an answer that names it.
        if (const std::optional<Purchase> waiting = getWaiting(); waiting && purchaseId <= 0) {
            // waitingId alone is cleared. latestId stays, so a later answer without an id can
            // still match this purchase by its pack.
            waitingId.reset();
            tellListeners({*waiting, false, Rewards::getPeas()});
        }
        return;
    }
    // Copied out first, because the erase below shifts or destroys the element.
    const Purchase purchase = recorded[*index];
    recorded.erase(recorded.begin() + static_cast<std::ptrdiff_t>(*index));
    const bool sold = resultCode == kSold;
    int total = 0;
    {
        // The credit and the record's end in one save: a game ended in between neither loses
        // the sale nor credits it again when the platform says it again.
        const engine::SettingsBatch together;
        if (sold) {
            // The pack comes from the record and not from the answer, whose sku may be missing. It
            // is not null, as getRecorded drops records of unknown products.
            const PeasPack* pack = packOf(purchase.productId);
            total = buyPeas(pack->peas, pack->price);
            engine::log("PurchaseUtil: purchase %d of product %d sold; %d peas credited", purchase.id,
                        purchase.productId, pack->peas);
        } else {
            total = Rewards::getPeas();
            engine::log("PurchaseUtil: purchase %d of product %d was not sold (result %d); nothing credited",
                        purchase.id, purchase.productId, resultCode);
        }
        // Also written when nothing was sold, so a refused purchase is closed and a repeated
        // answer finds no record.
        record(recorded);
    }
    if (latestId == purchase.id)
        latestId.reset();
    // An answer naming older purchase 5 while 8 is waiting leaves 8 waiting; one that names no
    // purchase ends the wait.
    if (waitingId == purchase.id || purchaseId <= 0)
        waitingId.reset();
    // Told last, after the save and the clearing of the ids, so a listener that calls buy at once
    // is not held back by the purchase just answered.
    tellListeners({purchase, sold, total});
}

int PurchaseUtil::buyPeas(int peas, int) {
    const int total = Rewards::addPeas(peas, profile::kCurrentPeasDefault);
    AudioMgr::coinSound();
    return total;
}

// The returned object owns the registration: when it is destroyed the listener is removed, so the
// caller has to keep it for as long as it wants answers.
PurchaseUtil::Listening PurchaseUtil::listen(Listener listener) {
    const int id = nextListenerId++;
    listeners.emplace(id, std::move(listener));
    return Listening(id);
}

void PurchaseUtil::tellListeners(const Answer& answer) {
    // A listener may go (its screen closes) or another come while they are told.
    std::vector<int> ids;
    // The ids are collected first because a listener that registers or leaves during the calls
    // changes the map. One that joins now is not told this answer.
    for (const auto& [id, listener] : listeners)
        ids.push_back(id);
    for (int id : ids) {
        // Looked up again for each id, since an earlier listener may have removed this one.
        auto found = listeners.find(id);
        if (found == listeners.end())
            continue;
        // Called through a copy, so a listener that ends its own registration does not destroy the
        // function while it runs.
        Listener listener = found->second;
        listener(answer);
    }
}

PurchaseUtil::Listening::~Listening() {
    // Id 0 marks an object that has been moved from and has nothing to remove.
    if (id != 0)
        getInstance()->listeners.erase(id);
}

// Leaves 0 in the source, so its destructor does not remove the listener that now belongs to the
// new object.
PurchaseUtil::Listening::Listening(Listening&& other) noexcept : id(std::exchange(other.id, 0)) {}

PurchaseUtil::Listening& PurchaseUtil::Listening::operator=(Listening&& other) noexcept {
    // Without this test, assigning an object to itself would remove its own listener.
    if (this != &other) {
        // The listener held so far is removed before the new id is taken over; otherwise it would
        // stay registered with no owner.
        if (id != 0)
            getInstance()->listeners.erase(id);
        id = std::exchange(other.id, 0);
    }
    return *this;
}
