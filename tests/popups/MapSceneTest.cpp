// The map the popups lead to: it takes the request to reopen the last played chapter once.
#include "PopupFixture.h"

namespace popups::testing {
namespace {

using MapSceneTest = PopupFixture;

// The waits of 0.9 s and 0.2 s fall on either side of the one-second delay, so the flag is seen
// both before and after it is taken. It must be cleared even for chapter 61, where no popup
// follows, or the request would come back on the next map.
TEST_F(MapSceneTest, ReopensTheLastPlayedChapterOnceAfterASecond) {
    struct Case {
        bool requested;
        int lastPlayed;
        const char* logged;  // nullptr: nothing about a level-start popup
    };
    const Case cases[] = {
        {true, 12, "MapScene: would open the level-start popup of chapter 12"},
        {true, 61, "MapScene: chapter 61 is past the last one; no level-start popup"},
        {false, 12, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lastPlayed);
        store.setBoolForKey("pop_last_played_chapter", c.requested);
        store.setIntegerForKey("last_played_chapter", c.lastPlayed);
        director->replaceScene(MapScene::createScene());
        stepFrames(1);
        // Cleared once the map runs, so that the lines searched below come from the waiting time.
        clearLog();
        stepSeconds(0.9f);
        EXPECT_EQ(store.getBoolForKey("pop_last_played_chapter"), c.requested);  // not yet
        stepSeconds(0.2f);
        EXPECT_FALSE(store.getBoolForKey("pop_last_played_chapter"));
        // The search is for the shared phrase, so a message of either wording breaks the case that
        // requests nothing.
        const bool mentioned = std::any_of(logLines.begin(), logLines.end(), [](const std::string& line) {
            return line.find("level-start popup") != std::string::npos;
        });
        if (c.logged)
            EXPECT_NE(std::find(logLines.begin(), logLines.end(), c.logged), logLines.end());
        else
            EXPECT_FALSE(mentioned);
    }
}

TEST_F(MapSceneTest, PlaysTheMapTune) {
    audio.clear();
    director->replaceScene(MapScene::createScene());
    // No frame is stepped first: the tune must already be requested when replaceScene returns, and
    // be the only request.
    EXPECT_EQ(audio.getRequests(), std::vector<std::string>{"music:audio/mapmusic.ogg"});
}

}  // namespace
}  // namespace popups::testing
