#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Director.h"
#include "engine/core/FailedLookup.h"
#include "engine/core/Scene.h"
#include "engine/input/EventDispatcher.h"
#include "layers/ChapterTargetLayer.h"
#include "scenes/GameScene.h"
#include "scenes/MapScene.h"
#include "scenes/StartScene.h"
#include "tools/levelbot/HeadlessGame.h"

/// What a player's finger and patience do to the launched game: frames of 1/60 s, taps on
/// nodes, and the way from the title through the map and a level's start popup into the level.
class ScenarioSteps {
public:
    static constexpr float kFrame = 1.0f / 60.0f;

    explicit ScenarioSteps(HeadlessGame& game) : step([&game](float dt) { game.step(dt); }) {}
    /// Steps that pass each frame through `stepFrame` (which steps the game, and may do more).
    explicit ScenarioSteps(std::function<void(float)> stepFrame) : step(std::move(stepFrame)) {}

    /// Steps frames until `done` holds, for at most `seconds`; true when it came to hold.
    bool runUntil(const std::function<bool()>& done, float seconds) {
        for (float t = 0; t < seconds; t += kFrame) {
            if (done())
                return true;
            step(kFrame);
        }
        return done();
    }
    void runFor(float seconds) {
        runUntil([] { return false; }, seconds);
    }

    /// The layer of type T that the running scene shows, or nullptr.
    template <class T>
    static T* shown() {
        engine::Scene* running = engine::Director::getInstance()->getRunningScene();
        return running ? childOf<T>(running) : nullptr;
    }
    /// The first child of type T of a node, or nullptr.
    template <class T>
    static T* childOf(const engine::Node* parent) {
        for (engine::Node* child : parent->getChildren()) {
            if (auto* found = dynamic_cast<T*>(child))
                return found;
        }
        return nullptr;
    }

    /// A finger's tap at a world point.
    void tap(engine::Vec2 point) {
        engine::EventDispatcher* dispatcher = engine::Director::getInstance()->getEventDispatcher();
        dispatcher->dispatchTouchBegan(nextTouchId, point);
        step(kFrame);
        dispatcher->dispatchTouchEnded(nextTouchId, point);
        ++nextTouchId;
    }
    /// A tap on the middle of a node; false when there is no node.
    bool tapNode(const engine::Node* node) {
        if (!node)
            return false;
        const engine::Rect box = node->getBoundingBox();
        tap(node->getParent()->convertToWorldSpace({box.getMidX(), box.getMidY()}));
        return true;
    }

    /// From launch to the map, by the title's start button; nullptr when it never shows.
    MapScene* reachTheMap() {
        if (!runUntil([] { return shown<StartScene>() != nullptr; }, 30))
            return nullptr;
        tapNode(shown<StartScene>()->findDescendantByName("startmenu_start_9"));
        runUntil([] { return shown<MapScene>() != nullptr; }, 2);
        return shown<MapScene>();
    }

    /// The level-start popup of `level`, by a tap on its button once the map has scrolled
    /// there; nullptr when none opens.
    ChapterTargetLayer* openLevel(MapScene* map, int level) {
        runFor(2.2f);
        if (!map || !tapNode(map->getLevelButton(level)))
            return nullptr;
        return childOf<ChapterTargetLayer>(map);
    }

    /// The start popup that opens by itself on the map (after retry or next), or nullptr.
    ChapterTargetLayer* waitForReopenedPopup(MapScene* map) {
        runUntil([map] { return childOf<ChapterTargetLayer>(map) != nullptr; }, 1.5f);
        return childOf<ChapterTargetLayer>(map);
    }

    /// Play on a start popup once it has opened: a claw flies and the level replaces the map.
    /// The level, or nullptr when it never starts.
    GameScene* play(ChapterTargetLayer* popup) {
        runFor(0.7f);
        if (!popup || !tapNode(popup->getLayout().find("btn_bg_green")))
            return nullptr;
        runUntil([] { return shown<GameScene>() != nullptr; }, 2);
        return shown<GameScene>();
    }

    /// The lines of `log` that tell of a failed lookup.
    static std::vector<std::string> failedLookups(const std::vector<std::string>& log) {
        std::vector<std::string> failed;
        for (const std::string& line : log) {
            if (engine::tellsOfFailedLookup(line))
                failed.push_back(line);
        }
        return failed;
    }

private:
    std::function<void(float)> step;
    int nextTouchId = 1;
};
