#pragma once

#include <string>

#include "engine/core/Sprite.h"
#include "targets/TaskInfo.h"
#include "targets/TaskType.h"

class FunnyNumber;

/// The target of one chapter, read from "targetinfo.xml": the small panel at the top of the
/// game scene (a picture of what to collect, then "current / target"), the counting the
/// board reports collected creatures to, and the stars a final score earns.
///
/// Kinds without a counter (falling bubbles, time limit, cat bonus) and a chapter without
/// an entry have no current and target numbers: getCurShow and getTarShow yield nullptr.
class TaskManager : public engine::Sprite {
public:
    /// The panel of a chapter's target; yields nothing on failure.
    static TaskManager* create(int chapter);

    using Sprite::init;
    /// Runs the sprite set-up, then initTask.
    bool init(int chapter);

    /// Stores the chapter, builds the background and reads the chapter's target.
    virtual void initTask(int chapter);
    /// Adds the panel's background, which holds the numbers.
    virtual void initTaskBg();
    /// Adds the frame around the target's picture.
    virtual void initTaskFrame();
    /// Builds the counter of a free-the-spider target.
    virtual void initSpiderSwing();
    /// Builds the counter of a free-the-spinning-animal target.
    virtual void initAnimalSpin();
    /// A time-limited target shows nothing.
    virtual void initTimeLimited() {}
    /// Builds the counter of a get-fish target.
    virtual void initGetFish();
    /// Builds the counter of a save-animals target, with the picture of its animal kind.
    virtual void initSaveAnimal();
    /// Builds the counter of a beat-monsters target.
    virtual void initBeatMonster();
    /// A falling-bubbles target shows nothing.
    virtual void initFallingBubble() {}
    /// A cat-bonus target shows nothing.
    virtual void initCatBonus() {}

    /// Reads the chapter's entry of "targetinfo.xml", stores it and runs its kind's operation.
    void initFromXml();
    /// Creates the current and target numbers on the background.
    void addNumbers(int current, int target);

    /// Counts a rescued animal of `kind` in a save-animals level of that kind (or of any
    /// kind); true when the count has just reached the target.
    bool getAnimal(int kind);
    /// Counts a beaten monster in a beat-monsters level; true when the target is just reached.
    bool getMonster();
    /// Counts a fish in a get-fish level; true when the target is just reached.
    bool getFish();
    /// Counts the freed spider in a spider level; true there, false elsewhere.
    bool getSpider();
    /// Counts the freed spinning animal in a spin level; true there, false elsewhere.
    bool getSpinAnimal();

    /// Stars for a final score: 3 from the star score up, 2 from 65 % of it, else 1.
    int getStars(int score) const;

    /// The kind of the target (TaskType::None when the chapter has none).
    TaskType getTaskType() const { return taskType; }
    /// The current count, or nullptr for a kind without a counter.
    FunnyNumber* getCurShow() const { return curShow; }
    /// The picture of what the target asks for (counter kinds only).
    engine::Sprite* getTaskIcon() const { return taskIcon; }
    /// That picture's number for target_picture::create (0 for a kind without a counter).
    int getTargetPicture() const { return targetPicture; }
    /// The target count, or nullptr for a kind without a counter.
    FunnyNumber* getTarShow() const { return tarShow; }
    /// The chapter whose target this is.
    int getChapter() const { return chapter; }
    /// The score that earns three stars (0 when the chapter has no target).
    int getStarScore() const { return starScore; }
    /// Animals to save.
    int getAnimalTarget() const { return animalTarget; }
    /// The animal kind that counts (kAnyAnimal for every kind).
    int getAnimalKind() const { return animalKind; }
    /// Monsters to beat.
    int getMonsterTarget() const { return monsterTarget; }
    /// Fish to get.
    int getFishTarget() const { return fishTarget; }
    /// The stored value of a time-limited target (no rule uses it).
    int getTimeLimit() const { return timeLimit; }

protected:
    /// The target picture of `number` as the board shows it (target_picture::create), or
    /// nullptr (logged) when it is missing.
    static engine::Sprite* createTargetPicture(int number);
    /// Stores one target and runs its kind's operation.
    void applyTarget(const TaskInfo& info);
    /// The frame, the picture `pictureNumber` ("task_tag%d.png") and the numbers 0 / target.
    void addCounter(int pictureNumber, int target);
    /// Adds 1 to the current count when the target is of `type`; true when it now equals `target`.
    bool countOne(TaskType type, int target);

    int chapter = 0;
    TaskType taskType = TaskType::None;
    int starScore = 0;
    int animalTarget = 0;
    int animalKind = 0;
    int monsterTarget = 0;
    int fishTarget = 0;
    int timeLimit = 0;
    int catBonusCount = 0;

    // Children of this node or of taskBg; the scene graph owns them.
    engine::Sprite* taskBg = nullptr;
    engine::Sprite* taskFrame = nullptr;
    engine::Sprite* taskIcon = nullptr;
    int targetPicture = 0;
    engine::Sprite* slash = nullptr;
    FunnyNumber* curShow = nullptr;
    FunnyNumber* tarShow = nullptr;
};
