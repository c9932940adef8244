#pragma once

#include <string>
#include <vector>

#include "BoardFixture.h"
#include "targets/TaskManager.h"
#include "utility/FunnyNumber.h"
#include "utility/ProfileKeys.h"

namespace game::testing {

/// Boards whose fragile bubbles break and whose fish refill as in play, with a level target,
/// a score display, a physics world and the creatures' stand-in animations; sound is on.
class CreatureFixture : public BoardFixture {
protected:
    /// Target kinds as the target file numbers them.
    static constexpr int kSaveAnimals = 1;
    static constexpr int kBeatMonsters = 5;
    static constexpr int kGetFish = 6;
    /// Animal kinds of a save-animals target.
    static constexpr int kRabbit = 1;
    static constexpr int kRhombus = 2;
    static constexpr int kTriangle = 3;
    static constexpr int kAnyAnimal = 4;

    void SetUp() override {
        BoardFixture::SetUp();
        loadBoardAnimations();
        store.setBoolForKey(profile::kSoundOn, true);
    }

    /// A placed base board of these rows that breaks, refills with fish and drops for real;
    /// it counts towards `task` when one is given.
    PlayBoard* liveBoard(const std::vector<std::string>& levelRows, TaskManager* task = nullptr,
                         int columns = 11) {
        PlayBoard* board = playBoard(levelRows, columns);
        board->liveBreaks = true;
        board->liveFish = true;
        attachWorld(board);
        score = FunnyNumber::create(NumberType::White, false, 0, 0);
        scene->addChild(score);
        board->setScorePointer(score);
        board->setGameTask(task);
        return board;
    }

    /// The target of chapter 1: `kind` counting to `count`, for `animal` in a save-animals level.
    TaskManager* target(int kind, int count, int animal = kAnyAnimal) {
        writeAsset("targetinfo.xml", "<targets><target chapter=\"1\" kind=\"" + std::to_string(kind) +
                                         "\" count=\"" + std::to_string(count) + "\" star=\"100\" animal=\"" +
                                         std::to_string(animal) + "\"/></targets>");
        TaskManager* task = TaskManager::create(1);
        scene->addChild(task);
        return task;
    }

    /// The count a target panel shows.
    static int counted(const TaskManager* task) { return task->getCurShow()->getNumber(); }

    /// The children of the board that show the animation `name`.
    static std::vector<engine::Node*> animationsShown(const BubbleClear* board, const std::string& name) {
        std::vector<engine::Node*> shown;
        for (engine::Node* child : board->getChildren()) {
            if (child->getName() == name)
                shown.push_back(child);
        }
        return shown;
    }

    /// How often the effect `file` was played.
    int timesPlayed(const std::string& file) const {
        int count = 0;
        for (const std::string& played : audio.getPlayedEffects())
            count += played == file ? 1 : 0;
        return count;
    }

    /// A point of the board in world coordinates, `dropRadii` radii straight below a cell's centre.
    static engine::Vec2 below(const BubbleClear* board, int row, int col, float dropRadii) {
        return board->convertToWorldSpace(board->getCellPosition(row, col) -
                                          engine::Vec2{0, dropRadii * board->getBubbleRadius()});
    }

    /// Runs the flying shot's collision test at a world point; true when the shot docks there.
    static bool shotPasses(BubbleClear* board, engine::Vec2 world) {
        float vx = 0;
        float vy = 1;
        return board->touchedBubble(world, vx, vy, false);
    }

    FunnyNumber* score = nullptr;
};

}  // namespace game::testing
