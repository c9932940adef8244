// The application object: what it starts at launch, and the order in which frames, music
// and the saved profile are handled when the player leaves and comes back.
#include "AppDelegate.h"
#include "GameFixture.h"
#include "scenes/LoadingScene.h"
#include "utility/ProfileKeys.h"

namespace game::testing {
namespace {

/// Notes each music pause and resume with whether frames were still running at that moment.
class LifeCycleAudio : public engine::NullAudioPlayer {
public:
    // The note is taken before the call is passed on, so it describes the frames as they stood
    // when the pause was asked for.
    void pauseBackgroundMusic() override {
        calls.push_back(std::string("pause, frames ") + framesState());
        NullAudioPlayer::pauseBackgroundMusic();
    }
    void resumeBackgroundMusic() override {
        calls.push_back(std::string("resume, frames ") + framesState());
        NullAudioPlayer::resumeBackgroundMusic();
    }
    std::vector<std::string> calls;

private:
    // Read from the shared director at the moment of each call, which turns an order of calls into
    // plain text: "pause, frames stopped" can only be noted if the frames were halted before the
    // music.
    static const char* framesState() {
        return engine::Director::getInstance()->isAnimating() ? "running" : "stopped";
    }
};

class AppDelegateTest : public GameFixture {
protected:
    // The base set-up has to come first, since the director is used right after it.
    void SetUp() override {
        GameFixture::SetUp();
        director->reset();  // the application runs the first scene
        engine::AudioPlayer::install(&lifeCycleAudio);
    }

    AppDelegate application;
    // Installed by address, so it has to live as long as the test object and not just for a call.
    LifeCycleAudio lifeCycleAudio;
};

TEST_F(AppDelegateTest, LaunchRunsTheLoadingSceneAtSixtyFramesASecond) {
    // Half a second is far from the expected rate, so the check below passes only if launching
    // sets the interval itself.
    director->setAnimationInterval(0.5);
    ASSERT_TRUE(application.applicationDidFinishLaunching());
    EXPECT_DOUBLE_EQ(director->getAnimationInterval(), 1.0 / 60.0);
    director->step(0);
    ASSERT_NE(director->getRunningScene(), nullptr);
    ASSERT_EQ(director->getRunningScene()->getChildrenCount(), 1u);
    EXPECT_NE(dynamic_cast<LoadingScene*>(director->getRunningScene()->getChildren()[0]), nullptr);
    EXPECT_EQ(director->getSceneCount(), 1u);
}

TEST_F(AppDelegateTest, LeavingStopsFramesThenMusicAndSavesComingBackRestartsFramesThenMusic) {
    // The music switch decides whether a resume is due on return; the test after this one turns it
    // off and expects none.
    store.setBoolForKey(profile::kMusicOn, true);
    ASSERT_TRUE(application.applicationDidFinishLaunching());
    director->step(0);

    application.applicationDidEnterBackground();
    EXPECT_FALSE(director->isAnimating());
    // The whole list is compared, so a second pause or an early resume would fail as well.
    EXPECT_EQ(lifeCycleAudio.calls, std::vector<std::string>{"pause, frames stopped"});
    EXPECT_EQ(store.getFlushCount(), 1);

    application.applicationWillEnterForeground();
    EXPECT_TRUE(director->isAnimating());
    EXPECT_EQ(lifeCycleAudio.calls,
              (std::vector<std::string>{"pause, frames stopped", "resume, frames running"}));
    // Still one: the profile is written on leaving, and coming back adds no further write.
    EXPECT_EQ(store.getFlushCount(), 1);
}

TEST_F(AppDelegateTest, ComingBackLeavesSwitchedOffMusicSilent) {
    store.setBoolForKey(profile::kMusicOn, false);
    ASSERT_TRUE(application.applicationDidFinishLaunching());
    director->step(0);
    application.applicationDidEnterBackground();
    application.applicationWillEnterForeground();
    EXPECT_TRUE(director->isAnimating());
    // The pause is noted even with the music off; only the resume depends on the switch.
    EXPECT_EQ(lifeCycleAudio.calls, std::vector<std::string>{"pause, frames stopped"});
}

}  // namespace
}  // namespace game::testing
