// The first-run values of a new profile, and the profile's formatted keys.
#include <variant>

#include "GameFixture.h"
#include "utility/Profile.h"
#include "utility/ProfileKeys.h"

namespace game::testing {
namespace {

using StartValue = std::variant<int, bool>;

// The alternative held by the value matters as much as the value: it says whether the key must be
// stored as an integer or as a flag.
struct Expected {
    const char* key;
    StartValue value;
};

// What a new player starts with, in the order it is written.
const std::vector<Expected> kFirstRun = {
    {"total_chapter", 60},     {"last_played_chapter", 1}, {"current_peas", 50},
    {"current_cat", 1},        {"high_played_chapter", 1}, {"cat2_open", false},
    {"cat3_open", false},      {"gameitem1_open", false},  {"gameitem2_open", false},
    {"gameitem3_open", false}, {"gameitem4_open", false},  {"ad_open", true},
    {"SoundOn", true},         {"MusicOn", true},          {"5starlevel", 0},
    {"velmora_settings", 1},
};

class ProfileTest : public GameFixture {
protected:
    // Works only on a store whose log holds nothing but the first run, since it compares from
    // entry 0. The size check comes first so that the indexing below stays within the log.
    void expectFirstRunWrittenInOrder() {
        ASSERT_EQ(store.getWriteLog().size(), kFirstRun.size());
        for (std::size_t i = 0; i < kFirstRun.size(); ++i) {
            SCOPED_TRACE(kFirstRun[i].key);
            EXPECT_EQ(store.getWriteLog()[i], kFirstRun[i].key);
            // A missing key makes at() throw, which fails the test.
            const auto& stored = store.getValues().at(kFirstRun[i].key);
            if (const int* number = std::get_if<int>(&kFirstRun[i].value)) {
                // std::get throws when the stored type differs, so a flag written as the integer 1
                // fails here even though it would read as true.
                EXPECT_EQ(std::get<int>(stored), *number);
            } else {
                EXPECT_EQ(std::get<bool>(stored), std::get<bool>(kFirstRun[i].value));
            }
        }
    }
};

TEST_F(ProfileTest, FirstRunWritesEveryStartValueInOrderWithTheFlagLast) {
    EXPECT_FALSE(Profile::isFirstRunDone());
    Profile::initializeFirstRun();
    expectFirstRunWrittenInOrder();
    EXPECT_TRUE(Profile::isFirstRunDone());
}

TEST_F(ProfileTest, SecondLaunchChangesNothing) {
    Profile::initializeFirstRun();
    // Both values differ from their start values of 50 and true, so a second initialization that
    // wrote them again would show up.
    store.setIntegerForKey("current_peas", 1234);
    store.setBoolForKey("SoundOn", false);
    // This is a copy, not a reference, so it keeps the state from before the second call.
    const auto valuesBefore = store.getValues();
    const std::size_t writesBefore = store.getWriteLog().size();

    Profile::initializeFirstRun();

    // Counting writes catches a key rewritten with the value it already had, which comparing the
    // values alone would miss.
    EXPECT_EQ(store.getWriteLog().size(), writesBefore);
    EXPECT_EQ(store.getValues(), valuesBefore);
}

TEST_F(ProfileTest, InterruptedFirstRunIsRepeatedInFull) {
    // A first run cut short after a few writes, then some play: the flag is still 0.
    store.setIntegerForKey("total_chapter", 60);
    store.setIntegerForKey("current_peas", 7);
    store.setBoolForKey("MusicOn", false);
    store.setIntegerForKey("velmora_settings", 0);
    // The setup above has already filled part of the log; this marks where the repeated run
    // begins.
    const std::size_t writesBefore = store.getWriteLog().size();

    Profile::initializeFirstRun();

    std::vector<std::string> newWrites(
        store.getWriteLog().begin() + static_cast<std::ptrdiff_t>(writesBefore), store.getWriteLog().end());
    ASSERT_EQ(newWrites.size(), kFirstRun.size());
    for (std::size_t i = 0; i < kFirstRun.size(); ++i)
        EXPECT_EQ(newWrites[i], kFirstRun[i].key);
    // The 7 peas are replaced by 50: while the flag is 0, values already present are not kept.
    EXPECT_EQ(store.getIntegerForKey("current_peas"), 50);
    EXPECT_TRUE(store.getBoolForKey("MusicOn"));
    EXPECT_EQ(store.getIntegerForKey("velmora_settings"), 1);
}

TEST_F(ProfileTest, FormattedKeysAndItemDefaults) {
    EXPECT_EQ(profile::chapterStarsKey(1), "c1");
    EXPECT_EQ(profile::chapterStarsKey(61), "c61");
    EXPECT_EQ(profile::itemOpenKey(3), "gameitem3_open");
    EXPECT_EQ(profile::itemCountKey(4), "gameitem4_count");
    // Items are numbered from 1, hence the shift by one below. The array must have an entry for
    // each item up to kItemCount, so it has to grow along with that constant.
    const int shown[] = {3, 3, 5, 1};
    for (int item = 1; item <= profile::kItemCount; ++item)
        EXPECT_EQ(profile::itemCountDefault(item), shown[item - 1]);
    // Numbers just outside the range, on either side, give a stock of 0.
    EXPECT_EQ(profile::itemCountDefault(0), 0);
    EXPECT_EQ(profile::itemCountDefault(5), 0);
}

}  // namespace
}  // namespace game::testing
