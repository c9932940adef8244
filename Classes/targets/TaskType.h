#pragma once

/// The kind of a chapter's target, by the code the board and the popups compare with.
/// `None` is a chapter without a target entry.
enum class TaskType : int {
    None = 0,
    SpiderSwing = 100,
    AnimalSpin = 101,
    TimeLimited = 102,
    GetFish = 103,
    SaveAnimal = 104,
    BeatMonster = 105,
    FallingBubble = 106,
    CatBonus = 107,
};

/// The animal kind of a save-animals target that counts every rescued animal.
inline constexpr int kAnyAnimal = 4;
