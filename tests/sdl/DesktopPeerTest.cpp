// The desktop's stand-in for the phone's platform: what it answers and when.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "DesktopPeer.h"
#include "bridge/PurchaseUtil.h"
#include "bridge/QuorvelUtil.h"
#include "engine/core/Director.h"
#include "engine/core/Log.h"
#include "engine/core/MainThreadQueue.h"
#include "engine/store/MemorySettingsStore.h"

namespace {

// Keeps each answer as a (sku, resultCode) pair in order of arrival, so a test can check how many
// answers came as well as what they said.
class Shop : public QuorvelUtil {
public:
    void getBuyResult(int sku, int resultCode) override { results.emplace_back(sku, resultCode); }
    std::vector<std::pair<int, int>> results;
};

class DesktopPeerTest : public ::testing::Test {
protected:
    // The sink captures this fixture, so it has to be replaced before the fixture goes; TearDown
    // does that as its last step.
    void SetUp() override {
        engine::setLogSink([this](const std::string& line) { logLines.push_back(line); });
        engine::Director::getInstance()->reset();
    }
    // The bridge was given the address of a peer local to the test body, which is already
    // destroyed here, so that pointer is dropped first. Queued tasks are cleared next, so none of
    // them runs in a later test.
    void TearDown() override {
        engine::MessageBridge::get().setPeer(nullptr);
        engine::MainThreadQueue::getInstance()->clear();
        engine::Director::getInstance()->reset();
        engine::setLogSink({});
    }
    void use(DesktopPeer& peer) { engine::MessageBridge::get().setPeer(&peer); }

    std::vector<std::string> logLines;
};

TEST_F(DesktopPeerTest, PurchasesAreApprovedOnTheNextFrameOrDeclinedWhenAsked) {
    for (bool decline : {false, true}) {
        SCOPED_TRACE(decline ? "declining" : "approving");
        DesktopPeer peer(decline);
        use(peer);
        Shop shop;
        shop.addBuyEvent(2);
        EXPECT_TRUE(shop.results.empty());  // not inside the request
        // A single frame has to be enough for the answer to arrive.
        engine::Director::getInstance()->step(1.0f / 60);
        ASSERT_EQ(shop.results.size(), 1u);
        // Sku 2 comes back as (2, 1) when approved and (2, 0) when declined.
        EXPECT_EQ(shop.results[0], std::make_pair(2, decline ? 0 : 1));
    }
}

// The answer names the purchase the request named, so the sale reaches its purchase even
// when the game no longer remembers which one it asked last (a restart in between).
TEST_F(DesktopPeerTest, APurchasesAnswerNamesThePurchaseItAnswers) {
    engine::MemorySettingsStore profile;
    // The installed store is a local of this test, so it is uninstalled again at the end, before
    // it is destroyed.
    engine::SettingsStore::install(&profile);
    DesktopPeer peer(false);
    use(peer);
    PurchaseUtil* purchases = PurchaseUtil::getInstance();
    purchases->restart();
    ASSERT_TRUE(purchases->buy(1));
    // The request is out but no frame has run yet, so this restart falls between the question and
    // its answer.
    purchases->restart();
    engine::Director::getInstance()->step(1.0f / 60);
    // The 0 is only the fallback for a missing key; a sale that reached the profile reads 5050.
    EXPECT_EQ(profile.getIntegerForKey("current_peas", 0), 50 + 5000);
    EXPECT_TRUE(purchases->getRecorded().empty());
    engine::SettingsStore::install(nullptr);
}

TEST_F(DesktopPeerTest, AdsAndAnalyticsAreLoggedAndTheExitFlowEndsTheGame) {
    DesktopPeer peer(false);
    use(peer);
    QuorvelUtil screen;
    screen.addAdEvent(UM_FINISH_LEVEL, "7");
    EXPECT_EQ(logLines.back(), "desktop peer: um_finishlevel 7");
    EXPECT_FALSE(engine::Director::getInstance()->hasEnded());
    screen.addAdEvent(SHOW_EXIT);
    EXPECT_TRUE(engine::Director::getInstance()->hasEnded());
}

TEST_F(DesktopPeerTest, MalformedRequestIsIgnored) {
    DesktopPeer peer(false);
    peer.receive("{");
    peer.receive(R"({"calling_method_name":"userActions"})");
    // The first text is not complete JSON and the second has nothing but a method name. Each costs
    // one log line and queues no answer.
    EXPECT_EQ(engine::MainThreadQueue::getInstance()->pendingCount(), 0u);
    EXPECT_EQ(logLines.size(), 2u);
}

}  // namespace
