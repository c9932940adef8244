#pragma once

#include "engine/core/Sprite.h"

namespace engine {
class ProgressTimer;
}

/// The cat's skill button beside the shooter: a grey picture of the uncharged button with
/// a radial progress timer over it that shows the charge, 0 … 100. The game scene charges
/// it with the score and fires the skill when it is full.
///
/// The timer follows the charge one change behind: each change first moves the shown part
/// by one step towards the previous charge, then aims the next step at the new one.
class SkillButton : public engine::Sprite {
public:
    /// Name of the child that shows the charge (the scene's hit test looks it up).
    static constexpr const char* kProgressBarName = "progressBar";

    /// The button of cat `catNumber` (1 … 3); yields nothing when set-up fails.
    static SkillButton* create(int catNumber);

    using Sprite::init;
    /// Runs the sprite set-up, then initSkillButton.
    bool init(int catNumber);
    /// Builds the grey picture and the progress timer of the cat's button, empty.
    bool initSkillButton(int catNumber);

    /// Sets the charge and shows it at once.
    void setPercentage(float percentage);
    /// Sets the charge (clamped to 0 … 100) to be shown in `steps` steps; nothing when
    /// `steps` is below 1. Shows the step towards the previous charge first.
    void setPercentageDuration(float percentage, int steps);
    using Sprite::update;
    /// Moves the shown part one step towards the charge, unless it is already there.
    void update();
    /// The charge, 0 … 100 (the timer may still show less).
    float getPercentage() const { return percentage; }
    /// What the timer shows now.
    float getShownPercentage() const { return shownPercentage; }

private:
    void show(float value);

    engine::ProgressTimer* progressTimer = nullptr;
    float percentage = 0;
    float shownPercentage = 0;
    float percentageStep = 0;
};
