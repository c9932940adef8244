// Which special family answers each code at the board's hooks. The effects themselves live
// in the family files beside this one.
#include "board/specials/SpecialEffects.h"

#include <array>
#include <utility>

#include "board/BubbleClear.h"

const SpecialEffects& BubbleClear::specialEffectsOf(char code) {
    using B = BubbleClear;
    using C = CellCode;
    static const std::array<SpecialEffects, 256> kEffects = [] {
        const std::pair<char, SpecialEffects> rows[] = {
            // Bombs (Bombs.cpp), light bubbles and rockets (LightBubbles.cpp, Rockets.cpp).
            {C::kBomb, {.touched = &B::lightBomb}},
            {C::kLitBomb, {.touched = &B::bombBubbleTransform}},
            {C::kLightBubble, {.build = &B::initLightBubble, .released = &B::breakLightBubble}},
            {C::kRocketLeft,
             {.build = &B::initRocket, .touched = &B::rocketLaunching1, .released = &B::breakRocket}},
            {C::kRocketUpLeft,
             {.build = &B::initRocket, .touched = &B::rocketLaunching2, .released = &B::breakRocket}},
            {C::kRocketUpRight,
             {.build = &B::initRocket, .touched = &B::rocketLaunching3, .released = &B::breakRocket}},
            {C::kRocketRight,
             {.build = &B::initRocket, .touched = &B::rocketLaunching4, .released = &B::breakRocket}},
            // Eggs and ice cakes (Eggs.cpp, IceCakes.cpp).
            {C::kEgg, {.touched = &B::eggBubbleTransform}},
            {C::kIceCake, {.touched = &B::crackIceCake}},
            {C::kCrackedIceCake, {.touched = &B::icecakeBubbleTransform}},
            // The colourful bubble (Colourful.cpp).
            {C::kColourful, {.popped = &B::recolourAroundColourful}},
            // Collectibles under glass (Collectibles.cpp).
            {C::kPeas, {.released = &B::gotPeas}},
            {C::kClock, {.released = &B::gotClock}},
            {C::kFish, {.released = &B::gotFish}},
            // Creatures (Creatures.cpp) and what the spin and swing boards hang from (Anchors.cpp).
            {C::kMonster1, {.build = &B::initMonster1, .released = &B::gotMonster1}},
            {C::kMonster3, {.build = &B::initMonster3}},
            {C::kMonster4, {.build = &B::initMonster4}},
            {C::kMonster7, {.build = &B::initMonster7}},
            {C::kSpider, {.build = &B::initSpider}},
            {C::kSpinCentre, {.build = &B::initSpinCenters}},
            // The item and skill shots (DestructiveShots.cpp).
            {C::kBombItem, {.shot = &B::specialClear1}},
            {C::kPinkSkill, {.shot = &B::specialClear2}},
            {C::kPurpleSkill, {.shot = &B::specialClear3}},
            {C::kHammerItem, {.shot = &B::specialClear4}},
        };
        std::array<SpecialEffects, 256> effects{};
        for (const auto& [rowCode, rowEffects] : rows)
            effects[static_cast<unsigned char>(rowCode)] = rowEffects;
        return effects;
    }();
    return kEffects[static_cast<unsigned char>(code)];
}
