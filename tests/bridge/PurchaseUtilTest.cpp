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
    EXPECT_EQ(storingPeer.storedAtRequest, (std::vector<std::string>{"1:3;"}));
    EXPECT_EQ(owner().getWaiting(), bought);

    // While it waits, and for packs that do not exist, nothing more is asked or recorded.
    for (int product : {3, 0, 5, -1})
        EXPECT_FALSE(owner().buy(product)) << product;
    EXPECT_EQ(storingPeer.requests.size(), 1u);
    EXPECT_EQ(owner().getRecorded(), (std::vector<Purchase>{{1, 3}}));
    EXPECT_EQ(store.getIntegerForKey("last_purchase_id", 0), 1);
}

// Only the platform's success for a purchase that was asked credits it, once; any answer for
// it ends the wait, and an answer for no waiting purchase changes nothing.
TEST_F(PurchaseUtilTest, OnlyASuccessForAPurchaseAskedForCreditsItOnce) {
    struct Case {
        const char* what;
        bool asked;                        // pack 3 was bought first
        std::vector<std::string> answers;  // parameters of the answers, in order
        int peas;                          // stored afterwards
        bool stillWaiting;
    };
    const Case cases[] = {
        {"approved", true, {result(1, 3)}, 120 + 25000, false},
        {"declined", true, {result(0, 3)}, 120, false},
        {"cancelled", true, {result(-1005, 3)}, 120, false},
        {"approved twice", true, {result(1, 3), result(1, 3)}, 120 + 25000, false},
        {"declined, then approved", true, {result(0, 3), result(1, 3)}, 120, false},
        {"another pack", true, {result(1, 4)}, 120, true},
        {"unknown product", true, {result(1, 9)}, 120, true},
        {"no product", true, {R"({"buyCallBack":{"resultCode":1}})"}, 120, true},
        {"no result", true, {"{}"}, 120, true},
        {"not an object", true, {R"("sold")"}, 120, true},
        {"malformed, then approved",
         true,
         {R"({"buyCallBack":{"resultCode":"1","sku":"3"}})", result(1, 3)},
         120 + 25000,
         false},
        {"never asked", false, {result(1, 3), result(1, 0)}, 120, false},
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
        EXPECT_EQ(owner().getRecorded().empty(), !c.stillWaiting);
        EXPECT_EQ(coins(), c.peas > 120 ? 1 : 0);
        // The listeners hear each answer that ended a wait, with what it did.
        ASSERT_EQ(answers.size(), c.asked && !c.stillWaiting ? 1u : 0u);
        if (!answers.empty()) {
            EXPECT_EQ(answers[0].purchase, (Purchase{1, 3}));
            EXPECT_EQ(answers[0].credited, c.peas > 120);
            EXPECT_EQ(answers[0].total, c.peas);
        }
    }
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

    answer(result(1, 2));
    answer(result(1, 2));  // the same answer again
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

// The answer names only the pack: of two purchases of one pack, this run's is answered
// first, then the oldest.
TEST_F(PurchaseUtilTest, AnAnswerGoesToThisRunsPurchaseOfItsPackFirst) {
    store.setStringForKey("pending_purchases", "1:4;2:3;");
    store.setIntegerForKey("last_purchase_id", 2);
    ASSERT_TRUE(owner().buy(4));
    answer(result(1, 4));
    EXPECT_FALSE(owner().getWaiting());
    EXPECT_EQ(owner().getRecorded(), (std::vector<Purchase>{{1, 4}, {2, 3}}));
    answer(result(1, 4));
    EXPECT_EQ(owner().getRecorded(), (std::vector<Purchase>{{2, 3}}));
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
