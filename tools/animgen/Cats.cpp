// The three shooter cats. The pink cat ("cat_pink") stands under the launch point and holds
// the bubble about to fly above its head; the cerulean and purple cats ("cat_cerulean",
// "cat_purple") stand at the waiting bubble's place and hold it in front of their bellies.
// Movement 0 is the idle loop (breathing, a blink, a swaying tail); movement 1 the shot.
#include <string>

#include "tools/animgen/CatArt.h"
#include "tools/animgen/Recipes.h"

namespace animgen {
namespace {

/// Breathing, a blink and a tail sway over `length` frames, `breaths` breaths long.
void idleLoop(Movement& idle, int length, int breaths, int blinkAt, float hipsY, bool above) {
    std::vector<K> body, head, armL, armR;
    const int breath = length / breaths;
    for (int b = 0; b < breaths; ++b) {
        const int start = b * breath, mid = start + breath / 2;
        body.push_back(K(start).scale(1, 1).y(hipsY).ease(Tween::SineInOut));
        body.push_back(K(mid).scale(1.03, 1.05).y(hipsY).ease(Tween::SineInOut));
        head.push_back(K(start).y(72).rot(0).ease(Tween::SineInOut));
        head.push_back(K(mid).y(76).rot(b % 2 ? 3.0f : -3.0f).ease(Tween::SineInOut));
        const float lift = above ? 4.0f : 6.0f;
        armL.push_back(K(start).rot(above ? 170 : 18).ease(Tween::SineInOut));
        armL.push_back(K(mid).rot(above ? 170 - lift : 18 + lift).ease(Tween::SineInOut));
        armR.push_back(K(start).rot(above ? 190 : -18).ease(Tween::SineInOut));
        armR.push_back(K(mid).rot(above ? 190 + lift : -18 - lift).ease(Tween::SineInOut));
    }
    body.push_back(K(length).scale(1, 1).y(hipsY));
    head.push_back(K(length).y(72).rot(0));
    armL.push_back(K(length).rot(above ? 170 : 18));
    armR.push_back(K(length).rot(above ? 190 : -18));
    idle.track("body", body).track("head", head).track("armL", armL).track("armR", armR);
    idle.track("eyes", {K(blinkAt).scale(1, 1).ease(Tween::SineIn),
                        K(blinkAt + 3).scale(1.05, 0.1).ease(Tween::SineOut), K(blinkAt + 7).scale(1, 1)});
    idle.track("tail", {K(0).rot(20).ease(Tween::SineInOut), K(length / 2).rot(-8).ease(Tween::SineInOut),
                        K(length).rot(20)});
}

void catPink(Rig& rig) {
    const CatLook look = pinkCat();
    addCatPictures(rig, look);
    constexpr float kHips = -212;
    addCatBones(rig, look, true, kHips);
    // Two breaths in about three seconds. The bubble in the paws breathes with the cat:
    // "Small" starts its 0.75 s grow as the cat breathes in, "Big" its 0.75 s shrink as it
    // breathes out; 46 frames apart, so each scale has its whole time even though the first
    // step of the movement already sends the frame-0 event.
    constexpr int kIdle = 184, kHalf = kIdle / 4;
    Movement& idle = rig.movement("idle", kIdle, true);
    idleLoop(idle, kIdle, 2, 120, kHips, true);
    idle.track("bow", {K(0).rot(0).ease(Tween::SineInOut), K(kHalf).rot(7).ease(Tween::SineInOut),
                       K(2 * kHalf).rot(0).ease(Tween::SineInOut), K(3 * kHalf).rot(7).ease(Tween::SineInOut),
                       K(kIdle).rot(0)});
    idle.event(0, "Small").event(kHalf, "Big").event(2 * kHalf, "Small").event(3 * kHalf, "Big");
    // The throw, 0.3 s: crouch, push the arms up hard, settle, done before the game plays the
    // idle again 0.3125 s after the shot.
    Movement& shoot = rig.movement("shoot", 18, false);
    shoot.track("body",
                {K(0).scale(1.08, 0.9).y(kHips).ease(Tween::SineOut),
                 K(5).scale(0.95, 1.1).y(kHips + 8).ease(Tween::SineInOut), K(18).scale(1, 1).y(kHips)});
    shoot.track("head",
                {K(0).y(66).rot(0).ease(Tween::SineOut), K(5).y(80).ease(Tween::SineInOut), K(18).y(72)});
    shoot.track("armL", {K(0).rot(158).scale(1, 0.9).ease(Tween::SineOut),
                         K(5).rot(176).scale(1, 1.15).ease(Tween::SineInOut), K(18).rot(170).scale(1, 1)});
    shoot.track("armR", {K(0).rot(202).scale(1, 0.9).ease(Tween::SineOut),
                         K(5).rot(184).scale(1, 1.15).ease(Tween::SineInOut), K(18).rot(190).scale(1, 1)});
    shoot.track("eyes", {K(0).show("eyes_happy"), K(16).show("eyes")});
    shoot.track("mouth",
                {K(0).alpha(0).ease(Tween::None), K(4).alpha(255).ease(Tween::None), K(16).alpha(0)});
}

/// The cerulean and purple cats: idle with the next bubble held before the belly; at the
/// shot they toss it towards the launcher on their right.
void frontHolder(Rig& rig, const CatLook& look) {
    addCatPictures(rig, look);
    constexpr float kHips = -42;
    addCatBones(rig, look, false, kHips);
    Movement& idle = rig.movement("idle", 120, true);
    idleLoop(idle, 120, 2, 80, kHips, false);
    if (look.extra == CatLook::Extra::Hat) {
        idle.track("hat",
                   {K(0).rot(0).ease(Tween::SineInOut), K(60).rot(4).ease(Tween::SineInOut), K(120).rot(0)});
    }
    Movement& toss = rig.movement("toss", 30, false);
    toss.track("body", {K(0).scale(1.08, 0.92).y(kHips).ease(Tween::SineOut),
                        K(8).scale(0.95, 1.08).y(kHips + 12).ease(Tween::SineIn),
                        K(18).scale(1.05, 0.95).y(kHips).ease(Tween::SineOut), K(30).scale(1, 1).y(kHips)});
    toss.track("head", {K(0).y(70).rot(0).ease(Tween::SineOut), K(8).y(76).rot(12).ease(Tween::SineInOut),
                        K(30).y(72).rot(0)});
    toss.track("armL",
               {K(0).rot(10).ease(Tween::SineOut), K(8).rot(120).ease(Tween::SineInOut), K(30).rot(18)});
    toss.track("armR",
               {K(0).rot(-10).ease(Tween::SineOut), K(8).rot(-150).ease(Tween::SineInOut), K(30).rot(-18)});
    toss.track("eyes", {K(0).show("eyes_happy"), K(24).show("eyes")});
    toss.track("mouth", {K(0).alpha(0).ease(Tween::None), K(4).alpha(255).ease(Tween::None), K(24).alpha(0)});
    toss.track("tail",
               {K(0).rot(20).ease(Tween::SineOut), K(10).rot(40).ease(Tween::SineInOut), K(30).rot(20)});
}

void catCerulean(Rig& rig) {
    frontHolder(rig, ceruleanCat());
}

void catPurple(Rig& rig) {
    frontHolder(rig, purpleCat());
}

}  // namespace

std::vector<ArmatureRecipe> catRecipes() {
    return {{"cat_cerulean", catCerulean}, {"cat_pink", catPink}, {"cat_purple", catPurple}};
}

}  // namespace animgen
