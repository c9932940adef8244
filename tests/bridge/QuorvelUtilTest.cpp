// The bridge mixin: group names, the JSON of every request, the screens' moments, and the
// replies routed back by group and name.
#include <algorithm>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "BridgeFixture.h"
#include "bridge/QuorvelUtil.h"
#include "engine/bridge/ReplyParser.h"

namespace {

using bridge_testing::BridgeFixture;
using bridge_testing::Request;

/// A screen that writes down every reply the bridge hands it.
class RecordingScreen : public QuorvelUtil {
public:
    // The base class's reply handlers parse the JSON and then call these hooks with plain values.
    // Pairs are kept as sku first and result code second, the opposite of the order in the
    // replies' JSON.
    void getBuyResult(int sku, int resultCode) override { buys.emplace_back(sku, resultCode); }
    void getFbState(int state) override { states.push_back(state); }
    void setUserPic() override { ++userPictures; }
    void getMsgResult() override { ++messageResults; }

    std::vector<std::pair<int, int>> buys;
    std::vector<int> states;
    int userPictures = 0;
    int messageResults = 0;
};

class QuorvelUtilTest : public BridgeFixture {};

TEST_F(QuorvelUtilTest, EveryAdCodeSendsItsEventInItsForm) {
    struct Case {
        int code;
        const char* event;
        bool ownGroup;  // sent from the screen's group with its info, else from the ad group without
    };
    // The codes have a gap from 13 to 27. They are a separate numbering from the codes of
    // addFaceBookEvent: 28 is um_starlvel here and fb_delMsg there.
    const Case cases[] = {
        {1, "showAdmobB", false},
        {2, "showAdmobI", false},
        {3, "showFull", false},
        {4, "showExit", false},
        {5, "hideAdmobB", false},
        {6, "hideAdmobI", false},
        {7, "More", false},
        {8, "Rating", false},
        {9, "ShowStar", false},
        {10, "GoogleJia", false},
        {11, "GoogleSbLeader", true},
        {12, "showChartboostI", false},
        {28, "um_starlvel", true},
        {29, "um_faillevel", true},
        {30, "um_finishlevel", true},
        {31, "hideAdmobBM", false},
        {32, "showAdmobBM", false},
        {33, "showAdmobIWIN", false},
        {34, "showAdmobIFAIL", false},
        {35, "showAdmobIPAUSE", false},
        {36, "hideAdmobBP", false},
        {37, "showAdmobBP", false},
    };
    QuorvelUtil screen;
    for (const Case& c : cases) {
        peer.clear();
        // Every code gets the same info, so a form that should leave it out is caught when "17"
        // turns up in its text.
        screen.addAdEvent(c.code, "17");
        ASSERT_EQ(peer.texts.size(), 1u) << c.code;
        // The raw text is compared, not the parsed Request, because Request reads an absent key as
        // empty and would hide an info that was sent without need. It also fixes the order of the
        // keys.
        const std::string expected =
            c.ownGroup ? R"({"calling_method_name":"userActions","calling_method_params":{"to_group":")" +
                             screen.getGroupName() + R"(","eventcode":")" + c.event + R"(","info":"17"}})"
                       : std::string(R"({"calling_method_name":"userActions","calling_method_params":)"
                                     R"({"to_group":"AdsNormalGroup","eventcode":")") +
                             c.event + R"("}})";
        EXPECT_EQ(peer.texts[0], expected) << c.code;
    }
    peer.clear();
    // These are the neighbours of the table's two ranges, codes inside the gap that
    // addFaceBookEvent uses, and a negative one.
    for (int code : {0, 13, 20, 21, 27, 38, 39, -1})
        screen.addAdEvent(code, "17");
    EXPECT_TRUE(peer.texts.empty()) << "codes outside the table send nothing";
}

TEST_F(QuorvelUtilTest, TextsAreEscapedInTheJsonAndReadBackWhole) {
    QuorvelUtil screen;
    // Holds a quote, a backslash, control characters with and without a short escape, multi-byte
    // characters and a NUL. The NUL is added as a char, since a literal would be cut there.
    const std::string info = std::string("say \"hi\" \\ now\n\t\x01 é 😺 ") + '\0' + "end";
    screen.sendUserActionsOpt("ev", "cb", info);
    ASSERT_EQ(peer.texts.size(), 1u);
    EXPECT_EQ(
        peer.texts[0],
        R"({"calling_method_name":"userActions","calling_method_params":{"to_group":")" +
            screen.getGroupName() +
            R"(","eventcode":"ev","to_be_called":"cb","info":"say \"hi\" \\ now\n\t\u0001 é 😺 \u0000end"}})");
    EXPECT_EQ(peer.requests[0].info, info);

    peer.clear();
    screen.sendUserActionsOpt("ev", "", "");
    EXPECT_EQ(peer.requests, (std::vector<Request>{{"userActions", screen.getGroupName(), "ev", "", ""}}))
        << "an empty callback name or info is left out";
    // The comparison above cannot tell a missing key from an empty value, so the text itself is
    // searched for the keys.
    EXPECT_EQ(peer.texts[0].find("to_be_called"), std::string::npos);
    EXPECT_EQ(peer.texts[0].find("info"), std::string::npos);
}

TEST_F(QuorvelUtilTest, EachMomentSendsItsCodesInOrder) {
    struct Sent {
        const char* event;
        const char* info;
    };
    struct Case {
        UserMoment moment;
        std::vector<Sent> sent;  // every moment is raised with the info "12"
    };
    // The info "12" shows up only with the events that carry one. The two first-level moments send
    // "0" whatever they are given. Where a screen shows one of the B, BM and BP banners, the hides
    // come before the show, and the order is part of what is compared.
    const std::vector<Case> cases = {
        {UserMoment::LoadingEntry, {{"hideAdmobBM", ""}, {"hideAdmobBP", ""}, {"showAdmobB", ""}}},
        {UserMoment::TitleStartOnFirstLevel, {{"um_starlvel", "0"}}},
        {UserMoment::TitleMore, {{"Rating", ""}}},
        {UserMoment::TitleRate, {{"Rating", ""}}},
        {UserMoment::TitleRank, {{"GoogleSbLeader", "12"}, {"GoogleJia", ""}}},
        {UserMoment::MapFirstLevelTap, {{"um_finishlevel", "0"}}},
        {UserMoment::MapBackKey, {{"showAdmobI", ""}}},
        {UserMoment::GameEntry,
         {{"um_starlvel", "12"}, {"hideAdmobB", ""}, {"hideAdmobBM", ""}, {"hideAdmobBP", ""}}},
        {UserMoment::LevelStartEntry, {{"hideAdmobB", ""}, {"hideAdmobBP", ""}, {"showAdmobBM", ""}}},
        {UserMoment::ShopEntry, {{"hideAdmobB", ""}, {"hideAdmobBP", ""}, {"showAdmobBM", ""}}},
        {UserMoment::SpinEntry, {{"hideAdmobB", ""}, {"hideAdmobBP", ""}, {"showAdmobBM", ""}}},
        {UserMoment::SuccessEntry,
         {{"showAdmobIWIN", ""},
          {"um_finishlevel", "12"},
          {"hideAdmobB", ""},
          {"hideAdmobBP", ""},
          {"showAdmobBM", ""}}},
        {UserMoment::SuccessShare, {{"GoogleSbLeader", "12"}, {"GoogleJia", ""}}},
        {UserMoment::FailureEntry,
         {{"showAdmobIFAIL", ""},
          {"um_faillevel", "12"},
          {"hideAdmobB", ""},
          {"hideAdmobBM", ""},
          {"showAdmobBP", ""}}},
        {UserMoment::PauseEntry,
         {{"showAdmobIPAUSE", ""}, {"hideAdmobB", ""}, {"hideAdmobBM", ""}, {"showAdmobBP", ""}}},
        {UserMoment::QuitYes, {{"showExit", ""}}},
        {UserMoment::RateYes, {{"Rating", ""}}},
    };
    QuorvelUtil screen;
    for (const Case& c : cases) {
        peer.clear();
        screen.addScreenEvents(c.moment, "12");
        // Both sides become pairs of std::string, because comparing the const char* members of
        // Sent would compare addresses and not texts.
        std::vector<std::pair<std::string, std::string>> expected;
        std::vector<std::pair<std::string, std::string>> actual;
        for (const Sent& s : c.sent)
            expected.emplace_back(s.event, s.info);
        for (const Request& r : peer.requests)
            actual.emplace_back(r.event, r.info);
        EXPECT_EQ(actual, expected) << "moment " << static_cast<int>(c.moment);
    }
}

TEST_F(QuorvelUtilTest, FaceBookRequestsWaitForALoginExceptTheLoginAndTheStateQuery) {
    // 22 is left out because it has no event; it is tried on its own at the end.
    const std::pair<int, const char*> codes[] = {
        {20, "fb_login"},      {21, "fb_logout"},   {23, "fb_sendSheart"}, {24, "fb_askLives"},
        {25, "fb_getMsgInfo"}, {26, "fb_inviteFb"}, {27, "fb_getState"},   {28, "fb_delMsg"}};
    QuorvelUtil screen;
    // The logged-out pass comes first, and the logged-in state of the second pass is still in
    // force after the loop.
    for (bool loggedIn : {false, true}) {
        social().setIsFbLogin(loggedIn);
        for (auto [code, event] : codes) {
            peer.clear();
            // Without this, the NO LOGIN line of an earlier code would satisfy the check for a
            // later one.
            logLines.clear();
            screen.addFaceBookEvent(code, "FbMsgCallBack", "r7");
            // The login cannot wait for itself, and the state query has to work before it, as the
            // automatic login asks for the state first.
            const bool sent = loggedIn || code == 20 || code == 27;
            if (sent) {
                EXPECT_EQ(peer.requests, (std::vector<Request>{{"userActions", screen.getGroupName(), event,
                                                                "FbMsgCallBack", "r7"}}))
                    << code;
            } else {
                EXPECT_TRUE(peer.requests.empty()) << code;
                EXPECT_TRUE(logged("QuorvelUtil::addFaceBookEvent,NO LOGIN")) << code;
            }
        }
    }
    peer.clear();
    // The user counts as logged in here, so the code is refused for being unknown and not for a
    // missing login.
    screen.addFaceBookEvent(22, "", "");
    EXPECT_TRUE(peer.requests.empty());
    EXPECT_TRUE(logged("---->>>>>> addFaceBookEvent err"));
}

TEST_F(QuorvelUtilTest, AnAutomaticLoginAsksForTheStateAndLogsInOnceItArrives) {
    RecordingScreen screen;
    screen.autoLoginFaceBook();
    EXPECT_TRUE(peer.requests.empty()) << "never logged in on this device: nothing to do";

    // The flag alone makes the login due: the profile has seen a login, and this run has none yet.
    social().setFaceBookEverLogin(true);
    screen.autoLoginFaceBook();
    // Only the state is asked for at this point. The login waits for the reply, so that it is sent
    // in answer to a known state.
    EXPECT_EQ(peer.events(), std::vector<std::string>{"fb_getState"});

    const std::string status =
        reply(screen.getGroupName(), "FbStatusCallBack", R"({"callBack":{"mState":2}})");
    // One reply does three things: it stores the state in the social record, hands it to the
    // screen, and sends the login that was held back.
    deliver(status);
    EXPECT_EQ(peer.events(), (std::vector<std::string>{"fb_getState", "fb_login"}));
    EXPECT_EQ(social().getFaceBookState(), 2);
    EXPECT_EQ(screen.states, std::vector<int>{2});
    // The held-back login was used up by the first reply. The second still reaches the screen, so
    // states grows while the requests do not.
    deliver(status);
    EXPECT_EQ(peer.events().size(), 2u) << "the login is sent once";
    EXPECT_EQ(screen.states, (std::vector<int>{2, 2}));
}

TEST_F(QuorvelUtilTest, MalformedStatusRepliesChangeNothing) {
    RecordingScreen screen;
    // No reply below holds a 5, so any write to the state would show.
    social().setFaceBookState(5);
    // The state must be an integer that fits an int. Tried in turn are a missing object, a number
    // in its place, a missing member, a text, a fraction and a value beyond 32 bits.
    for (const char* params :
         {R"({})", R"({"callBack":3})", R"({"callBack":{}})", R"({"callBack":{"mState":"1"}})",
          R"({"callBack":{"mState":1.5}})", R"({"callBack":{"mState":99999999999}})"}) {
        deliver(reply(screen.getGroupName(), "FbStatusCallBack", params));
    }
    // The outer object is never closed, so the bridge cannot read which group the reply is for.
    deliver(R"({"to_group":")" + screen.getGroupName() + R"(","calling_method_name":"FbStatusCallBack")");
    // The handler is called directly, since the bridge drops text that is not JSON before any
    // handler sees it. The handler has its own checks for empty and broken text.
    screen.FbStatusCallBack("");
    screen.FbStatusCallBack("[1,2");
    EXPECT_EQ(social().getFaceBookState(), 5);
    EXPECT_TRUE(screen.states.empty());
    EXPECT_TRUE(logged("QuorvelUtil::FbStatusCallBack------data size is 0======="));
    EXPECT_TRUE(logged("GetParseError"));
}

TEST_F(QuorvelUtilTest, RepliesNestedTooDeepAreRefusedInOneLineAndTheDeepestAllowedIsRead) {
    RecordingScreen screen;
    // A state reply whose extra member nests `depth` arrays deep: with the reply's own two
    // objects and "callBack", the whole reply nests `depth` + 3 levels.
    const auto stateNested = [&](int depth) {
        // The arrays are opened and closed in equal number, so the text is valid JSON at every
        // depth and only the nesting can get it refused.
        return reply(screen.getGroupName(), "FbStatusCallBack",
                     R"({"callBack":{"mState":4,"more":)" +
                         std::string(static_cast<std::size_t>(depth), '[') +
                         std::string(static_cast<std::size_t>(depth), ']') + "}}");
    };
    const std::string hostile = stateNested(200000);  // 400 KB: deeper than any stack goes
    deliver(hostile);
    // The bridge and the handler each check the depth, which is why two different log lines are
    // expected below.
    screen.FbStatusCallBack(hostile);  // a handler handed the text by other means
    EXPECT_TRUE(screen.states.empty());
    const std::vector<std::string> lines = {
        "MessageBridge: dropped a reply that is not JSON: nested deeper than 32 levels (" +
            std::to_string(hostile.size()) + " bytes)",
        "GetParseError nested deeper than 32 levels"};
    // Whole lines are compared and must occur exactly once, so neither a repeated message nor one
    // that quotes the 400 KB text would pass.
    for (const std::string& line : lines)
        EXPECT_EQ(std::count(logLines.begin(), logLines.end(), line), 1) << line;

    // With a limit of 32 this asks for 29 arrays, and the three outer levels bring it to exactly
    // 32. The next reply has 30 arrays, reaches 33 and is refused, so the states stay at one
    // entry.
    deliver(stateNested(engine::kMaxReplyDepth - 3));
    EXPECT_EQ(screen.states, std::vector<int>{4}) << "as deep as a reply may go";
    deliver(stateNested(engine::kMaxReplyDepth - 2));
    EXPECT_EQ(screen.states, std::vector<int>{4}) << "one level deeper";
}

TEST_F(QuorvelUtilTest, AUserRecordLogsThePlayerInWithEveryCharacterOfTheName) {
    RecordingScreen screen;
    // "Zoë" with a cat face written as a surrogate pair, a NUL, and a name outside the BMP as is.
    deliver(reply(
        screen.getGroupName(), "FbUserCallBack",
        R"({"callBack":{"mUserId":"1001","mUser":"Zo\u00eb \ud83d\ude3a\u0000 𝔄𝔫𝔫𝔞","path":"me.png"}})"));
    UserInfo* user = social().getMyUserInfo();
    ASSERT_NE(user, nullptr);
    EXPECT_EQ(user->userId, "1001");
    // The NUL is inserted as a char to keep the expected text whole. A handler that copied the
    // name as a C string would lose everything after the cat.
    EXPECT_EQ(user->userName, std::string("Zoë 😺") + '\0' + " 𝔄𝔫𝔫𝔞");
    EXPECT_EQ(user->picturePath, "me.png");
    EXPECT_TRUE(user->valid);
    // A user record counts as a login in itself: it sets the state to 1 and both login flags,
    // without a separate status reply.
    EXPECT_EQ(social().getFaceBookState(), 1);
    EXPECT_TRUE(social().getIsFbLogin());
    EXPECT_TRUE(social().getFaceBookEverLogin());
    // Read from the store and not from the record, since the stored value is what a later start
    // uses to decide on an automatic login.
    EXPECT_TRUE(store.getBoolForKey("FaceBookEverLogin", false));
    EXPECT_EQ(screen.userPictures, 1);

    // A second record replaces the first.
    deliver(reply(screen.getGroupName(), "FbUserCallBack", R"({"callBack":{"mUserId":"7"}})"));
    // The user is fetched again, as the pointer taken above belongs to the record that has been
    // replaced.
    ASSERT_NE(social().getMyUserInfo(), nullptr);
    EXPECT_EQ(social().getMyUserInfo()->userId, "7");
    // The missing name reads as empty; nothing is carried over from the first user.
    EXPECT_EQ(social().getMyUserInfo()->userName, "");
}

TEST_F(QuorvelUtilTest, AReplyWithoutAUserLogsNobodyIn) {
    RecordingScreen screen;
    // The user id is what makes a record, and it must be a text: a name alone is not enough, and
    // the number 1001 is refused as well.
    for (const char* params : {R"({})", R"({"callBack":[]})", R"({"callBack":{"mUser":"x"}})",
                               R"({"callBack":{"mUserId":1001}})"}) {
        deliver(reply(screen.getGroupName(), "FbUserCallBack", params));
    }
    // Broken and empty text is given to the handler itself, because the bridge would not pass it
    // on.
    screen.FbUserCallBack("{not json");
    screen.FbUserCallBack("");
    EXPECT_EQ(social().getMyUserInfo(), nullptr);
    EXPECT_FALSE(social().getIsFbLogin());
    EXPECT_FALSE(store.getBoolForKey("FaceBookEverLogin", false));
    EXPECT_EQ(screen.userPictures, 0);
}

TEST_F(QuorvelUtilTest, MessageRepliesReachTheSocialRecordAndTheScreen) {
    RecordingScreen screen;
    // The handler lets the social record parse the reply and then tells the screen, so a screen
    // that reads the list in getMsgResult finds the new message there.
    deliver(reply(screen.getGroupName(), "FbMsgCallBack",
                  R"({"list":[{"rid":"r1","uid":"u1","uname":"Ann","action":"askLives","heart":"1"}]})"));
    ASSERT_EQ(social().getMsgLsit().size(), 1u);
    EXPECT_EQ(social().getMsgLsit()[0]->uname, "Ann");
    EXPECT_EQ(screen.messageResults, 1);
    screen.FbMsgCallBack("");
    EXPECT_EQ(screen.messageResults, 1) << "an empty reply is ignored";
}

TEST_F(QuorvelUtilTest, EachInstanceHasItsOwnGroupAndRepliesReachOnlyIt) {
    // All three are alive at once, so a name derived from the class alone would clash.
    auto first = std::make_unique<RecordingScreen>();
    auto second = std::make_unique<RecordingScreen>();
    auto third = std::make_unique<RecordingScreen>();
    EXPECT_NE(first->getGroupName(), second->getGroupName());
    EXPECT_NE(second->getGroupName(), third->getGroupName());

    deliver(reply(third->getGroupName(), "BuyCallBack", R"({"buyCallBack":{"resultCode":1,"sku":4}})"));
    EXPECT_TRUE(first->buys.empty());
    EXPECT_TRUE(second->buys.empty());
    // The expected pair is sku 4 and result 1, although the reply names the result code first.
    EXPECT_EQ(third->buys, (std::vector<std::pair<int, int>>{{4, 1}}));
    EXPECT_TRUE(logged("购买成功"));
}

TEST_F(QuorvelUtilTest, MalformedOrEmptyBuyRepliesReportMinusOne) {
    RecordingScreen shop;
    const std::string group = shop.getGroupName();
    // A member that is missing or not an integer becomes -1 on its own, without spoiling the
    // other: sku 7 survives a missing result. A result code of 0 is a real answer and stays 0.
    const std::pair<const char*, std::pair<int, int>> cases[] = {
        {R"({})", {-1, -1}},
        {R"({"buyCallBack":{"resultCode":"1"}})", {-1, -1}},
        {R"({"buyCallBack":{"sku":7}})", {7, -1}},
        {R"({"buyCallBack":{"sku":2,"resultCode":0}})", {2, 0}},
        {R"({"buyCallBack":[1,2]})", {-1, -1}},
        {R"("text")", {-1, -1}},
    };
    for (const auto& [params, result] : cases) {
        shop.buys.clear();
        deliver(reply(group, "BuyCallBack", params));
        // Even an unreadable answer calls getBuyResult exactly once, so a screen waiting for its
        // purchase hears that the wait is over.
        EXPECT_EQ(shop.buys, (std::vector<std::pair<int, int>>{result})) << params;
    }
    shop.buys.clear();
    // Written out by hand because reply() always adds the parameters.
    engine::MessageBridge::get().deliver(R"({"to_group":")" + group +
                                         R"(","calling_method_name":"BuyCallBack"})");
    EXPECT_EQ(shop.buys, (std::vector<std::pair<int, int>>{{-1, -1}})) << "no params at all";
}

TEST_F(QuorvelUtilTest, RepliesThatMatchNoScreenAreDropped) {
    RecordingScreen screen;
    const std::string group = screen.getGroupName();
    const std::string buy = R"({"buyCallBack":{"resultCode":1,"sku":4}})";
    // The group and the callback must both match. The ad group is only a sender's name, with no
    // screen behind it. The group followed by an escaped NUL would match if names were compared as
    // C strings. The rest lack a usable group or are no JSON object.
    for (const std::string& text :
         {reply("group_999999", "BuyCallBack", buy), reply(group, "NoSuchCallBack", buy),
          reply("AdsNormalGroup", "BuyCallBack", buy), reply(group + "\\u0000", "BuyCallBack", buy),
          std::string(R"({"calling_method_name":"BuyCallBack"})"),
          std::string(R"({"to_group":7,"calling_method_name":"BuyCallBack"})"), std::string("[]"),
          std::string(""), std::string("not json at all")}) {
        deliver(text);
    }
    EXPECT_TRUE(screen.buys.empty());
}

TEST_F(QuorvelUtilTest, AGoneScreenLeavesNoCallbacksAndLaterRepliesAreDropped) {
    std::string group;
    {
        RecordingScreen popup;
        group = popup.getGroupName();
        // The constructor registers six callbacks under the new group, so this count changes when
        // a reply handler is added or removed.
        EXPECT_EQ(engine::MessageBridge::get().callbackCount(group), 6u);
    }
    EXPECT_EQ(engine::MessageBridge::get().callbackCount(group), 0u);
    // Checked before the deliveries below, which may log lines of their own. The destructor's
    // removal line has to be the last one so far.
    EXPECT_EQ(logLines.back(), "QuorvelUtil::RemoveSelector,Group Name is " + group);
    // Both replies are well formed and would have worked a moment ago. If a callback were left
    // behind, it would run on a destroyed screen.
    deliver(reply(group, "BuyCallBack", "{}"));
    deliver(reply(group, "FbUserCallBack", R"({"callBack":{"mUserId":"1"}})"));
    EXPECT_FALSE(social().getIsFbLogin());
}

TEST_F(QuorvelUtilTest, AScreenMayGoFromInsideItsOwnReply) {
    // The object is destroyed in the middle of its own handler, so neither BuyCallBack nor the
    // bridge may touch the screen or its callback once getBuyResult returns.
    class ClosingShop : public QuorvelUtil {
    public:
        // The counter lives in the test, outside the shop, so it can still be read when the shop
        // is gone.
        explicit ClosingShop(int* results) : results_(results) {}
        void getBuyResult(int, int) override {
            // Has to come before the delete, since results_ is itself a member of the object.
            ++*results_;
            delete this;  // the shop closes when the purchase is settled
        }

    private:
        int* results_;
    };
    int results = 0;
    // Held by a raw pointer because the shop deletes itself; an owning pointer would delete it a
    // second time.
    auto* shop = new ClosingShop(&results);
    // Copied now, as the shop can no longer be asked for its name after the delivery.
    const std::string group = shop->getGroupName();
    deliver(reply(group, "BuyCallBack", R"({"buyCallBack":{"resultCode":1,"sku":1}})"));
    EXPECT_EQ(results, 1);
    EXPECT_EQ(engine::MessageBridge::get().callbackCount(group), 0u);
    // The second answer finds no callback and is dropped, so the count stays at one.
    deliver(reply(group, "BuyCallBack", "{}"));
    EXPECT_EQ(results, 1);
}

TEST_F(QuorvelUtilTest, BuyEventAsksForTheBuyCallBack) {
    QuorvelUtil shop;
    shop.addBuyEvent(3);
    // The product number travels as text in the info, and the callback named is the one under
    // which the shop's own handler is registered.
    EXPECT_EQ(peer.requests,
              (std::vector<Request>{{"userActions", shop.getGroupName(), "buyGoods", "BuyCallBack", "3"}}));
}

}  // namespace
