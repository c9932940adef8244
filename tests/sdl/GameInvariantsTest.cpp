// The checks the monkey and a replay make after every frame, each on a profile that breaks it,
// and none on a profile that keeps them all.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "GameInvariants.h"
#include "engine/core/Log.h"
#include "engine/store/FileSettingsStore.h"
#include "support/TempFolder.h"
#include "utility/ProfileKeys.h"

namespace engine::testing {
namespace {

// Each test starts from a valid profile in a folder of its own and a GameInvariants that has seen
// nothing yet. The tests then change the store, the file beneath it or the log lines, and ask
// check() for its verdict: nullopt when all is well, otherwise a sentence naming what broke.
class GameInvariantsTest : public ::testing::Test {
protected:
    void SetUp() override {
        setLogSink([](const std::string&) {});
        startPlayer();
    }
    void TearDown() override { setLogSink({}); }

    /// A fresh folder and a fresh check, with a player two chapters in.
    void startPlayer() {
        // The old store is closed before its folder is replaced, so it never outlives the file it
        // was opened on.
        store.reset();
        folderHolder = std::make_unique<TempFolder>();
        // The check remembers star counts from one call to the next. Kept across cases, it would
        // compare a new player with the previous one's progress.
        invariants = GameInvariants();
        store = FileSettingsStore::open(folder().file(FileSettingsStore::kFileName));
        // A player two chapters in: chapter 1 won with 2 stars, chapter 2 open.
        store->setIntegerForKey(profile::kCurrentPeas, 80);
        // Four claws are fine under the usual limit of 5, yet too many once a case lowers the
        // limit to 2, where 3 is the most allowed.
        store->setIntegerForKey(profile::kCurrentClaws, 4);
        store->setIntegerForKey(profile::chapterStarsKey(1), 2);
        store->setIntegerForKey(profile::chapterStarsKey(2), 0);
    }
    const TempFolder& folder() const { return *folderHolder; }

    // Declared before the store, so the folder is destroyed after it.
    std::unique_ptr<TempFolder> folderHolder;
    std::unique_ptr<FileSettingsStore> store;
    GameInvariants invariants;
};

TEST_F(GameInvariantsTest, EachBrokenInvariantIsNamed) {
    // `breakIt` makes one change to a valid profile, and `said` is a part of the message that
    // change must bring about.
    struct Case {
        const char* name;
        std::function<void(FileSettingsStore&)> breakIt;
        const char* said;
    };
    const Case cases[] = {
        {"negative peas", [](FileSettingsStore& s) { s.setIntegerForKey(profile::kCurrentPeas, -1); },
         "the peas went negative (-1)"},
        {"negative claws", [](FileSettingsStore& s) { s.setIntegerForKey(profile::kCurrentClaws, -1); },
         "the claws are -1, outside 0 ... 6 (the limit of 5 and the claw a win gives back)"},
        {"claws past the claw a win gives back",
         [](FileSettingsStore& s) { s.setIntegerForKey(profile::kCurrentClaws, 7); },
         "the claws are 7, outside 0 ... 6 (the limit of 5 and the claw a win gives back)"},
        {"claws past a lower limit",
         [](FileSettingsStore& s) { s.setIntegerForKey(profile::kClawUpperLimit, 2); },
         "the claws are 4, outside 0 ... 3 (the limit of 2 and the claw a win gives back)"},
        {"stars going down", [](FileSettingsStore& s) { s.setIntegerForKey(profile::chapterStarsKey(1), 1); },
         "chapter 1 went down from 2 to 1 stars"},
        {"a chapter locked again",
         [](FileSettingsStore& s) { s.setIntegerForKey(profile::chapterStarsKey(2), -1); },
         "chapter 2 went down from 0 to -1 stars"},
        {"a chapter opened too far",
         [](FileSettingsStore& s) { s.setIntegerForKey(profile::chapterStarsKey(4), 0); },
         "chapter 4 is open while chapter 3 is not won"},
        {"a failed lookup",
         [this](FileSettingsStore&) { invariants.noteLogLine("Invalid spriteFrameName: x.png"); },
         "the game logged a failed lookup: Invalid spriteFrameName: x.png"},
        {"a damaged profile on disk",
         [this](FileSettingsStore&) {
             // Only the file is overwritten, with five bytes; the open store still holds good
             // values. The case passes only if the check reads the file on disk too.
             folder().write(FileSettingsStore::kFileName, {'P', 'P', 'S', 'T', 1});
         },
         "cannot be loaded: the file is truncated"},
        {"a profile on disk that is not the game's",
         [this](FileSettingsStore&) {
             // This file is well formed but holds 81 peas where the open store holds 80, so
             // loading succeeds and the comparison has to catch the difference.
             auto other = FileSettingsStore::open(folder().file("other.dat"));
             other->setIntegerForKey(profile::kCurrentPeas, 81);
             std::filesystem::copy_file(folder().file("other.dat"),
                                        folder().file(FileSettingsStore::kFileName),
                                        std::filesystem::copy_options::overwrite_existing);
         },
         "does not load as the game holds it"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        startPlayer();
        // This first check does two jobs: it proves the profile valid before the change, and it
        // gives the check the star counts to compare with. Without it, chapter 1 going from 2 to 1
        // stars would have nothing to go down from.
        ASSERT_EQ(invariants.check(*store), std::nullopt);
        c.breakIt(*store);
        const std::optional<std::string> broken = invariants.check(*store);
        ASSERT_TRUE(broken);
        // A search rather than an equality, since the message may carry more around the expected
        // words.
        EXPECT_NE(broken->find(c.said), std::string::npos) << *broken;
    }
}

TEST_F(GameInvariantsTest, ProgressAndAFreshProfileBreakNothing) {
    // Sets the star counts against which the progress below is measured.
    EXPECT_EQ(invariants.check(*store), std::nullopt);
    // Chapter 2 goes from 0 to 3 stars and chapter 3 opens at 0. Both happen between two checks,
    // so chapter 3 is judged with its predecessor already won.
    store->setIntegerForKey(profile::chapterStarsKey(2), 3);
    store->setIntegerForKey(profile::chapterStarsKey(3), 0);
    store->setIntegerForKey(profile::kCurrentClaws, 0);
    store->setIntegerForKey(profile::kCurrentPeas, 0);
    // An ordinary log line must not count as a failed lookup.
    invariants.noteLogLine("MapScene: map opened at chapter 3");
    EXPECT_EQ(invariants.check(*store), std::nullopt);
    // A win on a full bar gives its claw back with no cap, as the game's rules say.
    store->setIntegerForKey(profile::kCurrentClaws, 6);
    // With the limit at 5, 6 is the highest count that passes; 7 is among the broken cases above.
    EXPECT_EQ(invariants.check(*store), std::nullopt);

    TempFolder empty;
    auto fresh = FileSettingsStore::open(empty.file(FileSettingsStore::kFileName));
    // A new GameInvariants is used because the fixture's own has already seen stars in another
    // profile, and would be comparing two different players.
    EXPECT_EQ(GameInvariants().check(*fresh), std::nullopt) << "nothing written yet is no fault";
}

}  // namespace
}  // namespace engine::testing
