// The social record: the messages that replies add, their stored form in the profile, what
// a later start reads back, and the user's picture.
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "BridgeFixture.h"
#include "bridge/FaceBookUtil.h"
#include "engine/assets/FileUtils.h"
#include "engine/assets/TextureCache.h"
#include "engine/assets/TextureContainer.h"
#include "engine/core/Sprite.h"
#include "support/TempFolder.h"
#include "tools/formats/TextureContainerWriter.h"

namespace {

using bridge_testing::BridgeFixture;

/// A message's five texts in the stored order: rid, uid, uname, action, heart.
using Texts = std::vector<std::string>;

// The social record is a singleton, so a list left by one test would show up in the next.
// BridgeFixture::SetUp installs an empty store and restarts the record, and each test here counts
// on starting from nothing.
class FaceBookUtilTest : public BridgeFixture {
protected:
    /// The messages listed now, as texts.
    static std::vector<Texts> listed() {
        std::vector<Texts> all;
        // Entries are dereferenced without a check, which relies on addLMsg refusing null.
        for (const auto& m : social().getMsgLsit())
            all.push_back({m->rid, m->uid, m->uname, m->action, m->heart});
        return all;
    }

    /// Starts again on the same profile, as the next launch does.
    static void relaunch() { social().restart(); }

    // The list goes in as raw JSON, so a case can hold elements of any type. The text is handed to
    // parseMsg directly and not through the bridge, so the group "g" needs no registration.
    static std::string msgReply(const std::string& list) {
        return R"({"to_group":"g","calling_method_name":"FbMsgCallBack","calling_method_params":{"list":)" +
               list + "}}";
    }
};

TEST_F(FaceBookUtilTest, ARequestIsListedOnceByItsId) {
    // The second r1 differs from the first in every other field, so the expected list shows that
    // the first one wins. The heart of r2 is a number and is kept as the text "3".
    social().parseMsg(msgReply(R"([{"rid":"r1","uid":"u1","uname":"Ann","action":"askLives","heart":"1"},
                                   {"rid":"r1","uid":"u2","uname":"Bob","action":"sendLives","heart":"2"},
                                   {"rid":"r2","uid":"u3","uname":"Cy","action":"sendLives","heart":3}])"));
    // An id already listed by an earlier reply is refused too, so r2 keeps Cy and does not become
    // Dee.
    social().parseMsg(msgReply(R"([{"rid":"r2","uid":"u9","uname":"Dee","action":"askLives"}])"));
    EXPECT_EQ(listed(), (std::vector<Texts>{{"r1", "u1", "Ann", "askLives", "1"},
                                            {"r2", "u3", "Cy", "sendLives", "3"}}));
    // Five fields are joined by '|' and every record ends with ';'. The field order is the one
    // later starts read, so changing it would misread existing profiles.
    EXPECT_EQ(store.getStringForKey("loadMsg"), "r1|u1|Ann|askLives|1;r2|u3|Cy|sendLives|3;");
}

TEST_F(FaceBookUtilTest, ElementsWithoutWhatAMessageNeedsAreSkipped) {
    // The first four elements hold no fields at all. Then uname, uid, action and rid are missing
    // in turn, and one rid is empty. Only "e", whose members have the wrong types, and "f", which
    // lacks just the optional heart, get in.
    social().parseMsg(msgReply(R"([7, "text", [], {},
                                   {"rid":"a","uid":"u","action":"x"},
                                   {"rid":"b","uname":"n","action":"x"},
                                   {"rid":"c","uid":"u","uname":"n"},
                                   {"uid":"u","uname":"n","action":"x"},
                                   {"rid":"","uid":"u","uname":"n","action":"x"},
                                   {"rid":"e","uid":true,"uname":null,"action":{}},
                                   {"rid":"f","uid":"u","uname":"n","action":"x"}])"));
    EXPECT_EQ(listed(), (std::vector<Texts>{{"e", "", "", "", ""}, {"f", "u", "n", "x", ""}}))
        << "the three members must be there; values that are not texts read as empty; no request id, no "
           "message";
    // One byte over the limit is the smallest text that must be refused.
    const std::string tooLong(FaceBookUtil::kMaxFieldBytes + 1, 'x');
    social().parseMsg(msgReply(R"([{"rid":"g","uid":"u","uname":")" + tooLong + R"(","action":"x"}])"));
    EXPECT_EQ(listed().size(), 2u);
    EXPECT_TRUE(logged("FaceBookUtil::parseMsg: a message was refused"));
}

TEST_F(FaceBookUtilTest, RepliesThatAreNoMessageListChangeNothing) {
    // The texts fail at different depths: nothing to parse, broken JSON, a root that is an array,
    // a list that is an object, parameters that are an array, and a list outside the parameters.
    for (const std::string& text :
         {std::string(), std::string("{"), std::string("[]"),
          std::string(R"({"calling_method_params":{"list":{}}})"),
          std::string(R"({"calling_method_params":[]})"), std::string(R"({"list":[]})")}) {
        social().parseMsg(text);
    }
    EXPECT_TRUE(listed().empty());
    // The default "absent" tells a key that was never written from one written as an empty string.
    EXPECT_EQ(store.getStringForKey("loadMsg", "absent"), "absent") << "nothing added, nothing written";
    EXPECT_TRUE(logged("FaceBookUtil::parseMsg 0"));
}

TEST_F(FaceBookUtilTest, TheStoredListIsReadBackOnTheNextStartWithEveryCharacter) {
    // A NUL inside a literal would end the text when it is appended as a C string, so it is made
    // as a string of length one.
    const std::string nul(1, '\0');
    social().addLMsg(MsgInfo::create("r1", "u1", "𝔄𝔫𝔫𝔞 🐱", "askLives", "1"));
    social().addLMsg(MsgInfo::create("r|2", "u;2", "50% off | a;b" + nul + "c", "send%7CLives", ""));
    // Only the separators and the escape sign are encoded: '|' as %7C, ';' as %3B and '%' as %25.
    // Escaping '%' keeps texts that look encoded intact: "send%7CLives" is stored as
    // "send%257CLives" and reads back unchanged, not as "send|Lives". NUL and UTF-8 bytes are
    // stored as they are.
    EXPECT_EQ(store.getStringForKey("loadMsg"),
              "r1|u1|𝔄𝔫𝔫𝔞 🐱|askLives|1;r%7C2|u%3B2|50%25 off %7C a%3Bb" + nul + "c|send%257CLives|;");
    relaunch();
    EXPECT_EQ(listed(),
              (std::vector<Texts>{{"r1", "u1", "𝔄𝔫𝔫𝔞 🐱", "askLives", "1"},
                                  {"r|2", "u;2", "50% off | a;b" + nul + "c", "send%7CLives", ""}}));
}

TEST_F(FaceBookUtilTest, StoredRecordsAreCutAtTheSeparators) {
    struct Case {
        const char* stored;
        std::vector<Texts> messages;
    };
    // Surplus separators stay in the last field, so "a|b|c|d|e|f" ends in "e|f". With too few, the
    // last piece fills the remaining fields, so "a|b" gives b four times. The final ';' may be
    // missing. Escapes are read in either case, and incomplete ones such as "%2" stay as text.
    const Case cases[] = {
        {"a|b|c|d|e;", {{"a", "b", "c", "d", "e"}}},
        {"a|b|c|d|e|f;", {{"a", "b", "c", "d", "e|f"}}},
        {"a|b;", {{"a", "b", "b", "b", "b"}}},
        {"a", {{"a", "a", "a", "a", "a"}}},
        {"a|b|c|d|e;x|y|z|w|v", {{"a", "b", "c", "d", "e"}, {"x", "y", "z", "w", "v"}}},
        {"a%7cb|%3B|100%|%2|%", {{"a|b", ";", "100%", "%2", "%"}}},
        {"", {}},
    };
    for (const Case& c : cases) {
        // Parsing adds to the list already there, so it is emptied to keep the cases apart.
        social().setMsgLsit({});
        social().parseMsgCountInfoString(c.stored);
        EXPECT_EQ(listed(), c.messages) << c.stored;
    }
}

TEST_F(FaceBookUtilTest, ADamagedOrHostileStoredListIsLoggedAndDropped) {
    // Cut at ';' this gives two empty records and "|||", three without an id. The oversized name
    // below makes the fourth unreadable record of the expected log line.
    std::string hostile = ";;|||;";  // records without a request id
    hostile += "big|u|" + std::string(FaceBookUtil::kMaxFieldBytes + 1, 'n') + "|a|h;";
    // These are 250 good records, r0 to r249, of which 200 fit and 50 are counted as past the
    // limit.
    for (std::size_t i = 0; i < FaceBookUtil::kMaxMessages + 50; ++i)
        hostile += "r" + std::to_string(i) + "|u|n|a|h;";
    store.setStringForKey("loadMsg", hostile);
    relaunch();
    ASSERT_EQ(social().getMsgLsit().size(), FaceBookUtil::kMaxMessages);
    // Loading keeps the first records and drops the rest, unlike addLMsg, which drops the oldest
    // to make room.
    EXPECT_EQ(social().getMsgLsit().front()->rid, "r0");
    EXPECT_TRUE(logged("the stored message list is damaged: 4 records unreadable, 50 past the 200 kept"));

    // Far more than a profile could hold: still read in one pass and cut to size.
    store.setStringForKey("loadMsg", std::string(1'100'000, ';'));
    relaunch();
    EXPECT_TRUE(listed().empty());
}

TEST_F(FaceBookUtilTest, TheListKeepsTheNewestMessagesAndDeletesById) {
    // The bound is inclusive, so 201 messages, r0 to r200, are added and exactly one has to go.
    for (std::size_t i = 0; i <= FaceBookUtil::kMaxMessages; ++i)
        social().addLMsg(MsgInfo::create("r" + std::to_string(i), "u", "n", "a", "h"));
    ASSERT_EQ(social().getMsgLsit().size(), FaceBookUtil::kMaxMessages);
    EXPECT_EQ(social().getMsgLsit().front()->rid, "r1") << "the oldest made room";
    EXPECT_EQ(social().getMsgLsit().back()->rid, "r200");

    social().setMsgLsit({});
    social().addLMsg(MsgInfo::create("x", "u1", "n", "a", "h"));
    social().addLMsg(MsgInfo::create("y", "u2", "n", "a", "h"));
    social().parseMsgCountInfoString("x|u3|n|a|h;");  // a stored duplicate is kept as it is
    // Deletion removes every message with the id, both the one of u1 and the stored duplicate of
    // u3, and writes the profile again.
    social().delLMsg("x");
    EXPECT_EQ(listed(), (std::vector<Texts>{{"y", "u2", "n", "a", "h"}}));
    EXPECT_EQ(store.getStringForKey("loadMsg"), "y|u2|n|a|h;");
    // Neither a null message nor one without an id is added, so y stays alone.
    social().addLMsg(nullptr);
    social().addLMsg(MsgInfo::create("", "u", "n", "a", "h"));
    EXPECT_EQ(listed().size(), 1u);
}

TEST_F(FaceBookUtilTest, ALaterStartAfterALoginWantsAnAutomaticLoginUntilTheUserArrives) {
    EXPECT_FALSE(social().IsFbNeedToAutoLogin());
    social().setIsFbLogin(true);
    // This flag is kept in the profile, while the login flag above lasts only for the run. An
    // automatic login is wanted when the first is set and the second is not.
    social().setFaceBookEverLogin(true);
    EXPECT_FALSE(social().IsFbNeedToAutoLogin()) << "logged in during this run";
    relaunch();
    EXPECT_TRUE(social().getFaceBookEverLogin());
    EXPECT_FALSE(social().getIsFbLogin());
    EXPECT_TRUE(social().IsFbNeedToAutoLogin());
    social().setIsFbLogin(true);
    EXPECT_FALSE(social().IsFbNeedToAutoLogin());
}

// The writable path and the decoders belong to engine singletons, so the path is saved in SetUp
// and put back in TearDown for the tests that follow.
class UserPictureTest : public FaceBookUtilTest {
protected:
    void SetUp() override {
        FaceBookUtilTest::SetUp();
        std::filesystem::create_directories(folder);
        previousWritable = engine::FileUtils::getInstance()->getWritablePath();
        engine::FileUtils::getInstance()->setWritablePath(folder.string());
        // Files named .png are decoded as texture containers here, so the tests can write their
        // pictures with the container writer.
        engine::TextureCache::getInstance()->registerDecoder(
            ".png", [](const std::string& name, const auto& bytes) {
                return engine::TextureContainer::decode(name, bytes);
            });
    }
    void TearDown() override {
        engine::FileUtils::getInstance()->setWritablePath(previousWritable);
        FaceBookUtilTest::TearDown();
    }
    // Missing parent folders are made first, which is why "sub" needs no separate set-up.
    void write(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes) {
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }

    // Must stay declared before the folder below, which is built from it: members are initialised
    // in the order of their declaration.
    engine::testing::TempFolder outer;
    const std::filesystem::path folder{outer / "writable"};  // a picture beside it is outside
    std::string previousWritable;
};

TEST_F(UserPictureTest, OnlyAPictureOfTheWritableFolderIsShown) {
    // Four bytes for each pixel of a 6 by 4 picture, 96 bytes in all.
    const std::vector<std::uint8_t> picture =
        formats::writeTextureContainer(std::vector<std::uint8_t>(6 * 4 * 4, 255), 6, 4);
    write(folder / "me.png", picture);
    write(folder / "sub" / "deep.png", picture);
    write(outer / "outside.png", picture);
    write(folder / "broken.png", {1, 2, 3});

    engine::RefPtr<engine::Sprite> sprite = engine::Sprite::create();
    // The pictures in "sub" and beside the folder do exist and are valid, so they can only be
    // refused for their names. The last name would match me.png if it were cut at its NUL.
    for (const std::string& name : {std::string("missing.png"), std::string("broken.png"),
                                    std::string("sub/deep.png"), std::string("../outside.png"),
                                    std::string(""), std::string(".."), std::string("me.png") + '\0' + "x"}) {
        EXPECT_FALSE(social().setUserPic(sprite, name)) << name;
        EXPECT_EQ(sprite->getTexture(), nullptr) << name;
    }
    EXPECT_FALSE(social().setUserPic(nullptr, "me.png"));
    EXPECT_TRUE(social().setUserPic(sprite, "me.png"));
    // The sprite takes its size from the picture, which proves that the 6 by 4 file was the one
    // loaded.
    EXPECT_EQ(sprite->getContentSize().width, 6);
    EXPECT_EQ(sprite->getContentSize().height, 4);
}

}  // namespace
