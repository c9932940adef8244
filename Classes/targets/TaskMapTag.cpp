/*
 * Turns a level's target into a picture, a times sign and a count. initTask stores the level and
 * calls initFromXml, which runs the operation of the target's kind; the counted kinds pass a
 * picture number and a count to addTargetView, which adds the nodes.
 */
#include "targets/TaskMapTag.h"

#include "targets/TaskLayout.h"
#include "utility/FunnyNumber.h"

using namespace task_layout;

TaskMapTag* TaskMapTag::create(int level) {
    return engine::createAndInit<TaskMapTag>(level);
}

void TaskMapTag::initTask(int level) {
    chapter = level;
    initFromXml();
}

void TaskMapTag::initSpiderSwing() {
    addTargetView(kSpiderPicture, 1);
}

void TaskMapTag::initAnimalSpin() {
    addTargetView(kSpinAnimalPicture, 1);
}

void TaskMapTag::initGetFish() {
    addTargetView(kFishPicture, fishTarget);
}

void TaskMapTag::initSaveAnimal() {
    // The animal kind doubles as the number of its picture.
    addTargetView(animalKind, animalTarget);
}

void TaskMapTag::initBeatMonster() {
    // Shown like the other counted targets, so a player sees what a monster level asks.
    addTargetView(kMonsterPicture, monsterTarget);
}

void TaskMapTag::addTargetView(int pictureNumber, int count) {
    taskIcon = createTargetPicture(pictureNumber);
    if (taskIcon) {
        taskIcon->setPosition(kMapPicturePosition);
        addChild(taskIcon);
    }
    if (engine::Sprite* times = engine::Sprite::createWithSpriteFrameName(kTimes)) {
        times->setPosition(kMapTimesPosition);
        addChild(times);
    }
    // With no minimum of digits, a count of 1 shows a single glyph.
    countShow = FunnyNumber::create(NumberType::White, false, 0, 0);
    countShow->setPosition(kMapCountPosition);
    countShow->setNumber(count);
    addChild(countShow);
}
