// Memory over many trips between the title and the map: the built game started headless, its
// title's play button and the map's home button tapped in turn. The counters give the resident
// memory after the first 10 trips and after all of them, and the scenes on the stack at the
// end; a stack that only grows shows as memory that climbs with the trips.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>
#include <string>

#include "AppDelegate.h"
#include "engine/core/Director.h"
#include "engine/core/Scene.h"
#include "engine/input/EventDispatcher.h"
#include "scenes/MapScene.h"
#include "scenes/StartScene.h"
#include "tools/levelbot/HeadlessGame.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;
constexpr int kFirstTrips = 10;
constexpr int kAllTrips = 100;
constexpr int kSettleFrames = 40;  // the map's and the title's openings are over by then

/// Resident memory of this process in MiB, from /proc/self/statm.
double residentMiB() {
    std::FILE* file = std::fopen("/proc/self/statm", "r");
    if (!file)
        return 0;
    long pages = 0;
    long resident = 0;
    const int read = std::fscanf(file, "%ld %ld", &pages, &resident);
    std::fclose(file);
    if (read != 2)
        return 0;
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

template <class T>
T* shown() {
    const engine::Scene* running = engine::Director::getInstance()->getRunningScene();
    if (!running)
        return nullptr;
    for (engine::Node* child : running->getChildren()) {
        if (auto* layer = dynamic_cast<T*>(child))
            return layer;
    }
    return nullptr;
}

class Trips {
public:
    explicit Trips(HeadlessGame& game) : game(game) {}

    void run(int frames) {
        for (int i = 0; i < frames; ++i)
            game.step(kFrame);
    }

    void tap(const engine::Node* node) {
        const engine::Rect box = node->getBoundingBox();
        const engine::Vec2 point = node->getParent()->convertToWorldSpace({box.getMidX(), box.getMidY()});
        engine::EventDispatcher* dispatcher = engine::Director::getInstance()->getEventDispatcher();
        dispatcher->dispatchTouchBegan(touchId, point);
        game.step(kFrame);
        dispatcher->dispatchTouchEnded(touchId, point);
        ++touchId;
    }

    /// One trip from the title to the map and back; false when a screen never showed.
    bool trip() {
        StartScene* title = shown<StartScene>();
        if (!title)
            return false;
        tap(title->findDescendantByName("startmenu_start_9"));
        run(kSettleFrames);
        MapScene* map = shown<MapScene>();
        if (!map)
            return false;
        tap(map->getBackButton());
        run(kSettleFrames);
        return shown<StartScene>() != nullptr;
    }

private:
    HeadlessGame& game;
    int touchId = 1;
};

void BM_TitleMapRoundTrips(benchmark::State& state) {
    HeadlessGame game(PAWPOP_ASSET_TREE);
    AppDelegate application;
    if (!application.applicationDidFinishLaunching()) {
        state.SkipWithError("the game did not start");
        return;
    }
    Trips trips(game);
    for (int frame = 0; frame < 900 && !shown<StartScene>(); ++frame)
        game.step(kFrame);
    double afterFirst = 0;
    double afterAll = 0;
    for (auto _ : state) {
        for (int trip = 1; trip <= kAllTrips; ++trip) {
            if (!trips.trip()) {
                state.SkipWithError(("trip " + std::to_string(trip) + " did not reach its screen").c_str());
                return;
            }
            if (trip == kFirstTrips)
                afterFirst = residentMiB();
        }
        afterAll = residentMiB();
    }
    state.counters["rss_after_10_MiB"] = afterFirst;
    state.counters["rss_after_100_MiB"] = afterAll;
    state.counters["scenes"] = static_cast<double>(engine::Director::getInstance()->getSceneCount());
}
BENCHMARK(BM_TitleMapRoundTrips)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
