#pragma once

#include "targets/TaskManager.h"

/// The compact view of a level's target, "picture × count", for the level-start popup and
/// the banner at the start of a level. It reads the same target file as the panel but has
/// no background and counts nothing.
class TaskMapTag : public TaskManager {
public:
    /// The view of a level's target; yields nothing on failure.
    static TaskMapTag* create(int level);

    /// Stores the level and reads its target, without the panel's background.
    void initTask(int level) override;
    /// Shows the spider × 1.
    void initSpiderSwing() override;
    /// Shows the spinning animal × 1.
    void initAnimalSpin() override;
    /// The time of a time-limited target is not shown.
    void initTimeLimited() override {}
    /// Shows the fish × their number.
    void initGetFish() override;
    /// Shows the animal of the target × the animals to save.
    void initSaveAnimal() override;
    /// Shows the monster × the monsters to beat.
    void initBeatMonster() override;
    /// Nothing to show.
    void initFallingBubble() override {}
    /// Nothing to show.
    void initCatBonus() override {}

    /// The number after "×", or nullptr when the target shows none.
    FunnyNumber* getCountShow() const { return countShow; }

private:
    /// Shows the picture `pictureNumber` ("task_tag%d.png"), "×" and `count`.
    void addTargetView(int pictureNumber, int count);

    FunnyNumber* countShow = nullptr;
};
