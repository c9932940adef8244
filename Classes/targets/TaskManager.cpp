/*
 * Builds the panel that shows a chapter's target and counts progress towards it. Creation adds the
 * background first, because the numbers are later attached to it, and then reads the target file.
 * The entry found there is copied into the panel's fields, and the collecting kinds go on to build
 * a picture and a "current / target" pair. During play the get methods report events to one shared
 * counting step. The running count lives only in the displayed current number, so replacing the
 * numbers also restarts the count.
 */
#include "targets/TaskManager.h"

#include <cstdio>
#include <string_view>

#include "engine/assets/FileUtils.h"
#include "engine/core/Log.h"
#include "targets/TargetPicture.h"
#include "targets/TaskLayout.h"
#include "utility/FunnyNumber.h"

using namespace task_layout;

TaskManager* TaskManager::create(int chapter) {
    return engine::createAndInit<TaskManager>(chapter);
}

bool TaskManager::init(int chapterNumber) {
    if (!Sprite::init())
        return false;
    initTask(chapterNumber);
    return true;
}

void TaskManager::initTask(int chapterNumber) {
    chapter = chapterNumber;
    initTaskBg();
    initFromXml();
}

void TaskManager::initTaskBg() {
    // Without its picture the panel stays, since the numbers still need a parent.
    taskBg = engine::Sprite::createWithSpriteFrameNameOrEmpty(kPanelBackground);
    taskBg->setAnchorPoint(kPanelBackgroundAnchor);
    taskBg->setPosition(kPanelBackgroundPosition);
    addChild(taskBg);
}

void TaskManager::initTaskFrame() {
    taskFrame = engine::Sprite::createWithSpriteFrameName(kPictureFrame);
    // A missing frame picture costs only the frame; addCounter still adds the target picture and
    // the numbers.
    if (!taskFrame)
        return;
    taskFrame->setAnchorPoint(kPictureFrameAnchor);
    taskFrame->setPosition(kPictureFramePosition);
    addChild(taskFrame);
}

void TaskManager::initSpiderSwing() {
    addCounter(kSpiderPicture, 1);
}

void TaskManager::initAnimalSpin() {
    addCounter(kSpinAnimalPicture, 1);
}

void TaskManager::initGetFish() {
    addCounter(kFishPicture, fishTarget);
}

void TaskManager::initSaveAnimal() {
    // The animal kind doubles as the picture number: kinds 1 to 4 match pictures 1 to 4.
    addCounter(animalKind, animalTarget);
}

void TaskManager::initBeatMonster() {
    addCounter(kMonsterPicture, monsterTarget);
}

// Each early return here leaves the panel with its background alone, and init still succeeds.
void TaskManager::initFromXml() {
    auto* files = engine::FileUtils::getInstance();
    if (!files->isFileExist(TaskInfo::kFileName)) {
        engine::log("TaskManager: %s not found; chapter %d has no target", TaskInfo::kFileName, chapter);
        return;
    }
    const auto bytes = files->getDataFromFile(TaskInfo::kFileName);
    if (!bytes)
        return;  // FileUtils has logged why
    // The view does not own the text, so bytes must stay alive until fromXml returns; the TaskInfo
    // it yields holds no pointers into it.
    const std::string_view text(reinterpret_cast<const char*>(bytes->data()), bytes->size());
    if (const auto info = TaskInfo::fromXml(text, chapter))
        applyTarget(*info);
}

// Each case stores its fields before calling its init method, because methods such as
// initSaveAnimal read them to build the counter.
void TaskManager::applyTarget(const TaskInfo& info) {
    taskType = info.type;
    starScore = info.starScore;
    switch (info.type) {
        case TaskType::SaveAnimal:
            animalTarget = info.count;
            animalKind = info.animalKind;
            initSaveAnimal();
            break;
        case TaskType::FallingBubble:
            initFallingBubble();
            break;
        case TaskType::AnimalSpin:
            initAnimalSpin();
            break;
        case TaskType::SpiderSwing:
            initSpiderSwing();
            break;
        case TaskType::BeatMonster:
            monsterTarget = info.count;
            initBeatMonster();
            break;
        case TaskType::GetFish:
            fishTarget = info.count;
            initGetFish();
            break;
        case TaskType::TimeLimited:
            timeLimit = info.count;
            initTimeLimited();
            break;
        case TaskType::CatBonus:
            catBonusCount = 0;
            initCatBonus();
            break;
        case TaskType::None:
            break;
    }
}

void TaskManager::addNumbers(int current, int target) {
    // Replacing numbers must not leave the old glyphs showing underneath.
    for (engine::Node* old : {static_cast<engine::Node*>(curShow), static_cast<engine::Node*>(tarShow),
                              static_cast<engine::Node*>(slash)})
        if (old)
            old->removeFromParent();
    // Cleared so that neither a later call nor countOne reaches a removed node.
    curShow = tarShow = nullptr;
    slash = nullptr;

    tarShow = FunnyNumber::create(NumberType::White, false, 0, 0);
    tarShow->setPosition(kTargetNumberPosition);
    tarShow->setScale(kNumberScale);
    tarShow->setNumber(target);
    taskBg->addChild(tarShow);

    slash = engine::Sprite::createWithSpriteFrameName(kSlash);
    if (slash) {
        slash->setPosition(kSlashPosition);
        slash->setScale(kNumberScale);
        taskBg->addChild(slash);
    }

    curShow = FunnyNumber::create(NumberType::White, false, 0, 0);
    curShow->setPosition(kCurrentNumberPosition);
    curShow->setScale(kNumberScale);
    curShow->setNumber(current);
    taskBg->addChild(curShow);
}

bool TaskManager::getAnimal(int kind) {
    // With animalKind 2, a report of kind 3 is refused uncounted; with kAnyAnimal, every kind
    // passes on to countOne.
    if (kind != animalKind && animalKind != kAnyAnimal)
        return false;
    return countOne(TaskType::SaveAnimal, animalTarget);
}

bool TaskManager::getMonster() {
    return countOne(TaskType::BeatMonster, monsterTarget);
}

bool TaskManager::getFish() {
    return countOne(TaskType::GetFish, fishTarget);
}

bool TaskManager::getSpider() {
    if (taskType != TaskType::SpiderSwing)
        return false;
    // The result is dropped: true here means that this level's target is the spider, not that the
    // count was just met.
    countOne(TaskType::SpiderSwing, 1);
    return true;
}

bool TaskManager::getSpinAnimal() {
    if (taskType != TaskType::AnimalSpin)
        return false;
    countOne(TaskType::AnimalSpin, 1);
    return true;
}

// With a starScore of 1000, a score of 1000 gives 3 stars, 700 gives 2 and 600 gives 1; the result
// is never 0.
int TaskManager::getStars(int score) const {
    if (score >= starScore)
        return 3;
    if (static_cast<double>(score) >= kTwoStarShare * starScore)
        return 2;
    return 1;
}

engine::Sprite* TaskManager::createTargetPicture(int number) {
    return target_picture::create(number);
}

void TaskManager::addCounter(int pictureNumber, int target) {
    initTaskFrame();
    targetPicture = pictureNumber;
    taskIcon = createTargetPicture(pictureNumber);
    if (taskIcon) {
        taskIcon->setPosition(kPictureFramePosition);
        addChild(taskIcon);
    }
    addNumbers(0, target);
}

// True only for the report that lands exactly on the target: with a target of 3, four reports
// return false, false, true, false. The target must therefore be at least 1, which
// TaskInfo::fromXml ensures for counted kinds.
bool TaskManager::countOne(TaskType type, int target) {
    if (taskType != type || !curShow)
        return false;
    curShow->setNumber(curShow->getNumber() + 1);
    return curShow->getNumber() == target;
}
