// Every step of the economy that writes several keys against power cuts: the step runs on a
// file store whose disk logs each operation, and every state a crash after any of them could
// leave loads the profile from before the step or from after it, never one between (a day
// marked taken without its reward, a chapter opened before the one below it is won).
#include <functional>
#include <string>
#include <vector>

#include "CrashModelFiles.h"
#include "MapFixture.h"
#include "bridge/PurchaseUtil.h"
#include "engine/bridge/MessageBridge.h"
#include "engine/store/FileSettingsStore.h"
#include "engine/store/SettingsCodec.h"
#include "layers/BuyLifeLayer.h"
#include "layers/DailySignLayer.h"
#include "layers/SpinLayer.h"
#include "layers/SuccessLayer.h"
#include "utility/TimeRecorder.h"

namespace game::testing {
namespace {

const std::string kPath = "profile/profile.dat";

class EconomyCrashStatesTest : public MapFixture {
protected:
    /// One step of the economy: `prepare` sets the profile and opens the screens it needs
    /// (on the in-memory profile), `act` takes the step (on the file store).
    struct Step {
        const char* name;
        std::function<void()> prepare;
        std::function<void()> act;
    };

    /// Runs `step` on a file store over `files` and returns the profiles before and after it.
    std::pair<engine::SettingsMap, engine::SettingsMap> record(const Step& step,
                                                               engine::testing::CrashModelFiles& files) {
        store.clear();
        Profile::initializeFirstRun();
        PurchaseUtil::getInstance()->restart();
        director->replaceScene(engine::Scene::create());
        stepFrames(1);
        step.prepare();
        std::string bytes;
        engine::SettingsCodec::encode({store.getValues().begin(), store.getValues().end()}, bytes);
        files.put(kPath, bytes);
        auto disk = engine::FileSettingsStore::open(kPath, files);
        engine::SettingsStore::install(disk.get());
        files.startLog();
        const engine::SettingsMap before = disk->getValues();
        step.act();
        const engine::SettingsMap after = disk->getValues();
        engine::SettingsStore::install(&store);
        return {before, after};
    }

    /// The crash states, after any prefix of the logged operations, that load neither
    /// `before` nor `after`.
    static std::size_t statesBetween(const engine::testing::CrashModelFiles& files,
                                     const engine::SettingsMap& before, const engine::SettingsMap& after) {
        std::size_t between = 0;
        for (std::size_t steps = 0; steps <= files.getLog().size(); ++steps) {
            for (const auto& state : files.crashStates(steps)) {
                engine::testing::CrashModelFiles crashed = engine::testing::CrashModelFiles::fromState(state);
                const engine::SettingsMap loaded =
                    engine::FileSettingsStore::open(kPath, crashed)->getValues();
                between += loaded != before && loaded != after ? 1 : 0;
            }
        }
        return between;
    }

    /// The map, its scroll at rest.
    MapScene* restingMap() {
        MapScene* opened = openMap();
        stepSeconds(2.2f);
        return opened;
    }

    /// The map's lucky wheel, open and at rest.
    void openTheWheel() {
        map = restingMap();
        map->openSpinLayer();
        popup = childOfType<SpinLayer>(map);
        ASSERT_NE(popup.get(), nullptr);
        stepSeconds(0.5f);
    }
    void spin() {
        tap(centreOf(popup->findDescendantByName("btn_spin")));
        ASSERT_TRUE(static_cast<SpinLayer*>(popup.get())->isSpinning());
    }

    void answerPurchase(int purchaseId, int product) {
        engine::MessageBridge::get().deliver(
            std::string(R"({"to_group":")") + PurchaseUtil::kGroupName +
            R"(","calling_method_name":"BuyCallBack","calling_method_params":{"buyCallBack":{"resultCode":1,"sku":)" +
            std::to_string(product) + R"(,"purchaseId":)" + std::to_string(purchaseId) + "}}}");
    }

    MapScene* map = nullptr;
    engine::RefPtr<engine::Node> popup;
};

TEST_F(EconomyCrashStatesTest, EveryCrashDuringAStepLoadsTheProfileBeforeOrAfterIt) {
    const Step steps[] = {
        {"a claw spent to start a level",
         [&] {
             store.setIntegerForKey(profile::kCurrentClaws, 3);
             map = restingMap();
         },
         [&] { ASSERT_TRUE(map->getStatusBar()->deductClaw()); }},
        {"a claw back on the map",
         [&] {
             store.setIntegerForKey(profile::kCurrentClaws, 3);
             store.setIntegerForKey(profile::kClawRemainderTime, 2);
             TimeRecorder::recordCurrentInstant(profile::kLastQuitInstant);
             map = restingMap();
         },
         [&] {
             for (int tick = 0; tick < 4 && map->getStatusBar()->getCurrentClaws() == 3; ++tick)
                 stepSeconds(1);
             ASSERT_EQ(map->getStatusBar()->getCurrentClaws(), 4);
         }},
        {"lives bought",
         [&] {
             store.setIntegerForKey(profile::kCurrentClaws, 2);
             store.setIntegerForKey(profile::kCurrentPeas, 500);
             map = restingMap();
             map->openBuyLifeLayer();
             popup = childOfType<BuyLifeLayer>(map);
             ASSERT_NE(popup.get(), nullptr);
             stepSeconds(0.5f);
         },
         [&] {
             tap(centreOf(popup->findDescendantByName("btn_bg_green_1")));
             ASSERT_EQ(engine::SettingsStore::get().getIntegerForKey(profile::kCurrentClaws), 5);
         }},
        {"the seventh day's reward",
         [&] {
             store.setIntegerForKey(profile::kDailyRewardSerialDay, 6);
             clock.advance(-24 * 3600);
             TimeRecorder::recordCurrentDate(profile::kDailyRewardLastDate);
             clock.advance(24 * 3600);
             map = restingMap();
             map->openDailyLayer();
             popup = childOfType<DailySignLayer>(map);
             ASSERT_NE(popup.get(), nullptr);
         },
         [&] { static_cast<DailySignLayer*>(popup.get())->getReward(); }},
        {"the free spin", [&] { openTheWheel(); }, [&] { spin(); }},
        {"a paid spin",
         [&] {
             store.setIntegerForKey(profile::kCurrentPeas, 1500);
             TimeRecorder::recordCurrentDate(profile::kLastSpinDate);
             openTheWheel();
         },
         [&] { spin(); }},
        {"a booster opened on the map", [&] { map = restingMap(); }, [&] { map->itemUnlock(5); }},
        {"a win",
         [&] {
             profileAt(5);
             store.setIntegerForKey(profile::kCurrentClaws, 5);
         },
         [&] {
             popup = SuccessLayer::create(5, 2, 30000);
             ASSERT_NE(popup.get(), nullptr);
             director->getRunningScene()->addChild(popup.get());
         }},
        {"next after a win",
         [&] {
             profileAt(6);
             popup = SuccessLayer::create(5, 2, 30000);
             ASSERT_NE(popup.get(), nullptr);
             director->getRunningScene()->addChild(popup.get());
         },
         [&] { static_cast<SuccessLayer*>(popup.get())->clickBtnNext(); }},
        {"a purchase asked", [] {}, [] { ASSERT_TRUE(PurchaseUtil::getInstance()->buy(2)); }},
        {"a purchase credited", [] { ASSERT_TRUE(PurchaseUtil::getInstance()->buy(2)); },
         [&] { answerPurchase(1, 2); }},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        engine::testing::CrashModelFiles files;
        const auto [before, after] = record(step, files);
        EXPECT_NE(before, after) << "the step changed the profile";
        EXPECT_EQ(statesBetween(files, before, after), 0u);
        map = nullptr;
        popup = nullptr;
        engine::MessageBridge::get().setPeer(nullptr);
    }
}

}  // namespace
}  // namespace game::testing
