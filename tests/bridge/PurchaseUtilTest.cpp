// The owner of the purchases of peas: what it records and asks, every kind of answer the
// platform may give, answers after a restart, and a damaged or overfull record.
#include <algorithm>
#include <optional>

#include "BridgeFixture.h"
#include "bridge/PurchaseUtil.h"
#include "bridge/QuorvelUtil.h"
#include "engine/audio/AudioPlayer.h"
#include "engine/backends/null/NullAudioPlayer.h"

namespace bridge_testing {
namespace {

/// A peer that also notes what the profile recorded when each request arrived.
class RecordingWhatWasStoredPeer : public RecordingPeer {
public:
    void receive(const std::string& jsonText) override {
        RecordingPeer::receive(jsonText);
        storedAtRequest.push_back(engine::SettingsStore::get().getStringForKey("pending_purchases", ""));
    }
    std::vector<std::string> storedAtRequest;
};

class PurchaseUtilTest : public BridgeFixture {
protected:
    using Purchase = PurchaseUtil::Purchase;

    void SetUp() override {
        BridgeFixture::SetUp();
        engine::MessageBridge::get().setPeer(&storingPeer);
        engine::AudioPlayer::install(&audio);
        owner().restart();
        store.setIntegerForKey("current_peas", 120);
        store.setBoolForKey("SoundOn", true);
        heard = owner().listen([this](const PurchaseUtil::Answer& answer) { answers.push_back(answer); });
    }
    void TearDown() override {
        heard = {};
        owner().restart();
        engine::AudioPlayer::install(nullptr);
        BridgeFixture::TearDown();
    }

    static PurchaseUtil& owner() { return *PurchaseUtil::getInstance(); }
    /// The platform's answer to the owner's group; `params` is the JSON of its parameters.
    static void answer(const std::string& params) { deliver(reply("PurchaseGroup", "BuyCallBack", params)); }
    static std::string result(int resultCode, int sku) {
        return R"({"buyCallBack":{"resultCode":)" + std::to_string(resultCode) + R"(,"sku":)" +
               std::to_string(sku) + "}}";
    }
    /// An answer that names the purchase it answers, as the request named it.
    static std::string resultFor(int purchaseId, int resultCode, int sku) {
        return R"({"buyCallBack":{"resultCode":)" + std::to_string(resultCode) + R"(,"sku":)" +
               std::to_string(sku) + R"(,"purchaseId":)" + std::to_string(purchaseId) + "}}";
    }
    int peas() const { return store.getIntegerForKey("current_peas", 0); }
    long coins() const {
        const auto played = audio.getPlayedEffects();
        return std::count(played.begin(), played.end(), "audio/rewardcoin.mp3");
    }
    /// Starts the game again on the same profile, as a new process would.
    void restartTheGame() {
        owner().restart();
        storingPeer.clear();
    }

    RecordingWhatWasStoredPeer storingPeer;
    engine::NullAudioPlayer audio;
    std::vector<PurchaseUtil::Answer> answers;
    PurchaseUtil::Listening heard;
};

TEST_F(PurchaseUtilTest, APurchaseIsRecordedBeforeItIsAskedForAndOneWaitsAtATime) {
    const std::optional<Purchase> bought = owner().buy(3);
    ASSERT_TRUE(bought);
    EXPECT_EQ(*bought, (Purchase{1, 3}));
    EXPECT_EQ(storingPeer.requests,
              (std::vector<Request>{{"userActions", "PurchaseGroup", "buyGoods", "BuyCallBack", "3"}}));
    EXPECT_EQ(storingPeer.lastParam("purchase_id"), "1") << "the request names the purchase";
    EXPECT_EQ(storingPeer.storedAtRequest, (std::vector<std::string>{"1:3;"}));
    EXPECT_EQ(owner().getWaiting(), bought);

    // While it waits, and for packs that do not exist, nothing more is asked or recorded.
    for (int product : {3, 0, 5, -1})
        EXPECT_FALSE(owner().buy(product)) << product;
    EXPECT_EQ(storingPeer.requests.size(), 1u);
    EXPECT_EQ(owner().getRecorded(), (std::vector<Purchase>{{1, 3}}));
    EXPECT_EQ(store.getIntegerForKey("last_purchase_id", 0), 1);
}

// Only the platform's success for a purchase that was asked credits it, once. Any answer ends
// the wait, so the shop sells again; only one that names the purchase, by its id or by its
// pack, takes it off the record, and one that fits nothing changes nothing else.
TEST_F(PurchaseUtilTest, OnlyASuccessForAPurchaseAskedForCreditsItOnce) {
    struct Case {
        const char* what;
        bool asked;                        // pack 3 was bought first
        std::vector<std::string> answers;  // parameters of the answers, in order
        int peas;                          // stored afterwards
        bool stillWaiting;
        bool stillRecorded;
    };
    const Case cases[] = {
        {"approved", true, {result(1, 3)}, 120 + 25000, false, false},
        {"declined", true, {result(0, 3)}, 120, false, false},
        {"cancelled", true, {result(-1005, 3)}, 120, false, false},
        {"approved twice", true, {result(1, 3), result(1, 3)}, 120 + 25000, false, false},
        {"declined, then approved", true, {result(0, 3), result(1, 3)}, 120, false, false},
        {"approved by its id", true, {resultFor(1, 1, 3)}, 120 + 25000, false, false},
        {"approved by its id twice",
         true,
         {resultFor(1, 1, 3), resultFor(1, 1, 3)},
         120 + 25000,
         false,
         false},
        {"approved by its id without the pack",
         true,
         {R"({"buyCallBack":{"resultCode":1,"purchaseId":1}})"},
         120 + 25000,
         false,
         false},
        {"its id with another pack", true, {resultFor(1, 1, 4)}, 120, true, true},
        {"another purchase's id", true, {resultFor(7, 1, 3)}, 120, true, true},
        {"another pack", true, {result(1, 4)}, 120, false, true},
        {"unknown product", true, {result(1, 9)}, 120, false, true},
        {"a cancel without a product", true, {R"({"buyCallBack":{"resultCode":0}})"}, 120, false, true},
        {"no product", true, {R"({"buyCallBack":{"resultCode":1}})"}, 120, false, true},
        {"no result", true, {"{}"}, 120, false, true},
        {"not an object", true, {R"("sold")"}, 120, false, true},
        {"malformed, then approved",
         true,
         {R"({"buyCallBack":{"resultCode":"1","sku":"3"}})", result(1, 3)},
         120 + 25000,
         false,
         false},
        {"never asked", false, {result(1, 3), result(1, 0), resultFor(1, 1, 3)}, 120, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        store.clear();
        store.setIntegerForKey("current_peas", 120);
        store.setBoolForKey("SoundOn", true);
        owner().restart();
        audio.clear();
        answers.clear();
        if (c.asked)
            ASSERT_TRUE(owner().buy(3));
        for (const std::string& params : c.answers)
            answer(params);
        EXPECT_EQ(peas(), c.peas);
        EXPECT_EQ(owner().getWaiting().has_value(), c.stillWaiting);
        EXPECT_EQ(owner().getRecorded().empty(), !c.stillRecorded);
        EXPECT_EQ(coins(), c.peas > 120 ? 1 : 0);
        // The listeners hear each answer that ended the wait or answered the purchase, the
        // last with what it came to.
        ASSERT_EQ(answers.empty(), !c.asked || c.stillWaiting);
        if (!answers.empty()) {
            EXPECT_EQ(answers.back().purchase, (Purchase{1, 3}));
            EXPECT_EQ(answers.back().credited, c.peas > 120);
            EXPECT_EQ(answers.back().total, c.peas);
        }
        if (!c.stillWaiting && c.asked) {
            storingPeer.clear();
            EXPECT_TRUE(owner().buy(0)) << "the shop sells again";
        }
    }
}

// A cancel that names no pack ends the wait for good: every later tap asks, in this shop's
// life and after.
TEST_F(PurchaseUtilTest, AnAnswerWithoutItsPackNeverLocksTheShop) {
    ASSERT_TRUE(owner().buy(2));
    answer(R"({"buyCallBack":{"resultCode":-1005}})");
    for (int product : {0, 1, 4}) {
        ASSERT_TRUE(owner().buy(product)) << product;
        answer(R"({"buyCallBack":{"resultCode":0,"sku":"x"}})");
    }
    EXPECT_EQ(storingPeer.requests.size(), 4u);
    EXPECT_EQ(peas(), 120);
}

// The platform answers to the group it was asked from; a screen's own group is not the
// purchases'.
TEST_F(PurchaseUtilTest, AnAnswerToAScreensGroupCreditsNothing) {
    QuorvelUtil screen;
    ASSERT_TRUE(owner().buy(1));
    deliver(reply(screen.getGroupName(), "BuyCallBack", result(1, 1)));
    EXPECT_EQ(peas(), 120);
    EXPECT_TRUE(owner().getWaiting());
    answer(result(1, 1));
    EXPECT_EQ(peas(), 120 + 5000);
    EXPECT_TRUE(logged("sku : 1 , result : 1"));
}

// A purchase outlives the run that asked it: answered after a restart it is credited once,
// and it keeps no one from buying in the new run.
TEST_F(PurchaseUtilTest, APurchaseAnsweredAfterARestartIsCreditedOnce) {
    ASSERT_TRUE(owner().buy(2));
    restartTheGame();
    EXPECT_FALSE(owner().getWaiting());
    EXPECT_EQ(owner().getRecorded(), (std::vector<Purchase>{{1, 2}}));

    const std::optional<Purchase> again = owner().buy(0);
    ASSERT_TRUE(again) << "a purchase of an earlier run does not hold the shop";
    EXPECT_EQ(*again, (Purchase{2, 0}));
    EXPECT_EQ(owner().getRecorded(), (std::vector<Purchase>{{1, 2}, {2, 0}}));

    answer(resultFor(1, 1, 2));  // the platform names the purchase it answers
    answer(resultFor(1, 1, 2));  // the same answer again
    EXPECT_EQ(peas(), 120 + 10000);
    EXPECT_EQ(owner().getWaiting(), again) << "this run's purchase still waits";
    answer(result(0, 0));
    EXPECT_EQ(peas(), 120 + 10000);
    EXPECT_TRUE(owner().getRecorded().empty());
    EXPECT_EQ(store.getStringForKey("pending_purchases", "?"), "");
    ASSERT_EQ(answers.size(), 2u);
    EXPECT_EQ(answers[0].purchase, (Purchase{1, 2}));
    EXPECT_EQ(answers[1].purchase, (Purchase{2, 0}));
}

// Of two purchases of one pack, an answer without an id goes to this run's, once; said again
// it credits nothing, since the older purchase may be the one answered. The older one is
// credited only by an answer that names it.
TEST_F(PurchaseUtilTest, EachPurchaseIsCreditedOnceMatchedByItsOwnId) {
    store.setStringForKey("pending_purchases", "1:4;2:3;");
    store.setIntegerForKey("last_purchase_id", 2);
    ASSERT_TRUE(owner().buy(4));
    EXPECT_EQ(storingPeer.lastParam("purchase_id"), "3");
    answer(result(1, 4));
    answer(result(1, 4));
    EXPECT_FALSE(owner().getWaiting());
    EXPECT_EQ(owner().getRecorded(), (std::vector<Purchase>{{1, 4}, {2, 3}}));
    EXPECT_EQ(peas(), 120 + 50000) << "one purchase, credited once";

    answer(resultFor(3, 1, 4));  // this run's, again, by its id
    EXPECT_EQ(peas(), 120 + 50000);
    answer(resultFor(1, 1, 4));
    answer(resultFor(2, 0, 3));
    EXPECT_TRUE(owner().getRecorded().empty());
    EXPECT_EQ(peas(), 120 + 2 * 50000);
}

TEST_F(PurchaseUtilTest, DamagedRecordsAreDroppedAndTheOldestGoBeyondTheMost) {
    store.setStringForKey("pending_purchases", "1:3;x;0:2;4:9;5:1:1;2:-1;;6:0;6:1;7:2");
    EXPECT_EQ(owner().getRecorded(), (std::vector<Purchase>{{1, 3}, {6, 0}, {7, 2}}));
    EXPECT_TRUE(logged("7 damaged or repeated purchase records ignored"));
    // A new purchase takes an id after every one recorded, and writes the clean form.
    ASSERT_TRUE(owner().buy(1));
    EXPECT_EQ(store.getStringForKey("pending_purchases", ""), "1:3;6:0;7:2;8:1;");

    // Ten purchases never answered: the eleventh pushes the oldest out.
    std::string full;
    for (int id = 1; id <= 10; ++id)
        full += std::to_string(id) + ":" + std::to_string(id % 5) + ";";
    store.setStringForKey("pending_purchases", full);
    restartTheGame();
    ASSERT_TRUE(owner().buy(4));
    const std::vector<Purchase> recorded = owner().getRecorded();
    ASSERT_EQ(recorded.size(), PurchaseUtil::kMaxRecorded);
    EXPECT_EQ(recorded.front(), (Purchase{2, 2}));
    EXPECT_EQ(recorded.back(), (Purchase{11, 4}));
    EXPECT_TRUE(logged("purchase 1 of product 1 was never answered and is no longer awaited"));
}

// A listener whose screen goes while the answer is told is not called again, nor after.
TEST_F(PurchaseUtilTest, AListenerThatGoesWhileAnAnswerIsToldHearsNoMore) {
    int later = 0;
    std::optional<PurchaseUtil::Listening> second;
    PurchaseUtil::Listening first = owner().listen([&](const PurchaseUtil::Answer&) { second.reset(); });
    second = owner().listen([&](const PurchaseUtil::Answer&) { ++later; });
    ASSERT_TRUE(owner().buy(0));
    answer(result(1, 0));
    EXPECT_EQ(later, 0);
    EXPECT_EQ(answers.size(), 1u);
    first = {};
    ASSERT_TRUE(owner().buy(0));
    answer(result(1, 0));
    EXPECT_EQ(answers.size(), 2u);
    EXPECT_EQ(peas(), 120 + 2000);
}

}  // namespace
}  // namespace bridge_testing
