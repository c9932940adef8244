// The bridge mixin: group names, the messages it sends, and replies routed back by group.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "bridge/QuorvelUtil.h"
#include "engine/bridge/MessageBridge.h"
#include "engine/core/Log.h"

namespace {

class RecordingPeer : public engine::BridgePeer {
public:
    void receive(const std::string& jsonText) override { sent.push_back(jsonText); }
    std::vector<std::string> sent;
};

class BuyerScreen : public QuorvelUtil {
public:
    void getBuyResult(int sku, int resultCode) override { results.emplace_back(sku, resultCode); }
    std::vector<std::pair<int, int>> results;
};

class QuorvelUtilTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::setLogSink([this](const std::string& line) { logLines.push_back(line); });
        engine::MessageBridge::get().setPeer(&peer);
    }
    void TearDown() override {
        engine::MessageBridge::get().setPeer(nullptr);
        engine::setLogSink({});
    }

    std::string buyReply(const std::string& group, const std::string& params) {
        return R"({"to_group":")" + group +
               R"(","calling_method_name":"BuyCallBack","calling_method_params":)" + params + "}";
    }

    RecordingPeer peer;
    std::vector<std::string> logLines;
};

TEST_F(QuorvelUtilTest, LoadingSceneEventsGoToTheAdGroupWithoutInfo) {
    QuorvelUtil screen;
    screen.addAdEvent(HIDE_ADMOB_BM, "ignored");
    screen.addAdEvent(HIDE_ADMOB_BP);
    screen.addAdEvent(SHOW_ADMOB_B);
    screen.addAdEvent(38);  // not in the table: nothing is sent
    ASSERT_EQ(peer.sent.size(), 3u);
    EXPECT_EQ(peer.sent[0],
              R"({"calling_method_name":"userActions","calling_method_params":{"to_group":"AdsNormalGroup",)"
              R"("eventcode":"hideAdmobBM"}})");
    EXPECT_NE(peer.sent[1].find(R"("eventcode":"hideAdmobBP")"), std::string::npos);
    EXPECT_NE(peer.sent[2].find(R"("eventcode":"showAdmobB")"), std::string::npos);
}

TEST_F(QuorvelUtilTest, AnalyticsEventsCarryTheOwnGroupAndInfo) {
    QuorvelUtil screen;
    screen.addAdEvent(UM_FINISH_LEVEL, "12");
    ASSERT_EQ(peer.sent.size(), 1u);
    EXPECT_EQ(peer.sent[0], R"({"calling_method_name":"userActions","calling_method_params":{"to_group":")" +
                                screen.getGroupName() + R"(","eventcode":"um_finishlevel","info":"12"}})");
}

TEST_F(QuorvelUtilTest, EachInstanceHasItsOwnGroupAndRepliesReachOnlyIt) {
    auto first = std::make_unique<BuyerScreen>();
    auto second = std::make_unique<BuyerScreen>();
    auto third = std::make_unique<BuyerScreen>();
    EXPECT_NE(first->getGroupName(), second->getGroupName());
    EXPECT_NE(second->getGroupName(), third->getGroupName());

    engine::MessageBridge::get().deliver(
        buyReply(third->getGroupName(), R"({"buyCallBack":{"resultCode":1,"sku":4}})"));
    EXPECT_TRUE(first->results.empty());
    EXPECT_TRUE(second->results.empty());
    ASSERT_EQ(third->results.size(), 1u);
    EXPECT_EQ(third->results[0], std::make_pair(4, 1));
}

TEST_F(QuorvelUtilTest, MalformedOrEmptyBuyRepliesReportMinusOne) {
    BuyerScreen shop;
    const std::string group = shop.getGroupName();
    auto& bridge = engine::MessageBridge::get();
    bridge.deliver(buyReply(group, R"({})"));
    bridge.deliver(buyReply(group, R"({"buyCallBack":{"resultCode":"1"}})"));
    bridge.deliver(buyReply(group, R"({"buyCallBack":{"sku":7}})"));
    ASSERT_EQ(shop.results.size(), 3u);
    EXPECT_EQ(shop.results[0], std::make_pair(-1, -1));
    EXPECT_EQ(shop.results[1], std::make_pair(-1, -1));
    EXPECT_EQ(shop.results[2], std::make_pair(7, -1));
}

TEST_F(QuorvelUtilTest, DestroyedInstanceLeavesNoCallbacksAndLaterRepliesAreDropped) {
    std::string group;
    {
        BuyerScreen popup;
        group = popup.getGroupName();
        EXPECT_EQ(engine::MessageBridge::get().callbackCount(group), 6u);
    }
    EXPECT_EQ(engine::MessageBridge::get().callbackCount(group), 0u);
    EXPECT_EQ(logLines.back(), "QuorvelUtil::RemoveSelector,Group Name is " + group);
    engine::MessageBridge::get().deliver(buyReply(group, "{}"));  // no crash, just dropped
    engine::MessageBridge::get().deliver("not json at all");
}

TEST_F(QuorvelUtilTest, BuyEventAsksForTheBuyCallBack) {
    QuorvelUtil shop;
    shop.addBuyEvent(3);
    ASSERT_EQ(peer.sent.size(), 1u);
    EXPECT_NE(peer.sent[0].find(R"("eventcode":"buyGoods","to_be_called":"BuyCallBack","info":"3")"),
              std::string::npos);
}

}  // namespace
