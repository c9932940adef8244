#include "utility/SkillButton.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "engine/core/ProgressTimer.h"
#include "utility/CatTable.h"

namespace {

constexpr int kProgressZOrder = 5;
constexpr float kFullCharge = 100;

}  // namespace

SkillButton* SkillButton::create(int catNumber) {
    return engine::createAndInit<SkillButton>(catNumber);
}

bool SkillButton::init(int catNumber) {
    return Sprite::init() && initSkillButton(catNumber);
}

bool SkillButton::initSkillButton(int catNumber) {
    // Without its pictures the button keeps its parts, so the scene's lookups still find them.
    engine::Sprite* grey = engine::Sprite::createWithSpriteFrameNameOrEmpty(
        cat_table::nameOf(cat_table::kChargingSkillButtonPicture, catNumber));
    progressTimer = engine::ProgressTimer::create(engine::Sprite::createWithSpriteFrameNameOrEmpty(
        cat_table::nameOf(cat_table::kSkillButtonPicture, catNumber)));
    if (!progressTimer)
        return false;
    // The button is as big as its picture, with both parts at its centre.
    const engine::Size size = grey->getContentSize();
    setContentSize(size);
    const engine::Vec2 centre{size.width / 2, size.height / 2};
    grey->setPosition(centre);
    addChild(grey);
    progressTimer->setPosition(centre);
    addChild(progressTimer, kProgressZOrder, kProgressBarName);
    setPercentage(0);
    return true;
}

void SkillButton::setPercentage(float value) {
    percentage = value;
    percentageStep = 0;
    show(value);
}

void SkillButton::setPercentageDuration(float value, int steps) {
    if (steps < 1)
        return;
    value = std::clamp(value, 0.0f, kFullCharge);
    update();
    percentage = value;
    percentageStep = (value - shownPercentage) / static_cast<float>(steps);
    // The shown part stays where the step above left it: one change behind the charge.
    show(shownPercentage);
}

void SkillButton::update() {
    const bool falling = percentageStep < 0 && shownPercentage > percentage;
    const bool rising = percentageStep > 0 && shownPercentage < percentage;
    if (falling || rising)
        show(shownPercentage + percentageStep);
}

void SkillButton::show(float value) {
    shownPercentage = value;
    progressTimer->setPercentage(value);
}
