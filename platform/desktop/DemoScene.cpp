/*
 * Builds a board of bubbles with a launcher below it and lets the player aim and shoot by touch.
 * After init has set everything up, touches drive aimAt and shootAt, while update fills the charge
 * ring frame by frame. A shot flies as an action and ends in pop, which takes a bubble out of
 * bubbles_ at once and leaves its sprite to remove itself after the animation. loaded_ is the
 * bubble waiting to be shot; firing hands it to the flight and puts a new one in its place.
 */
#include "DemoScene.h"

#include <algorithm>
#include <cmath>

#include "DemoTextures.h"
#include "engine/actions/Actions.h"
#include "engine/core/Director.h"
#include "engine/core/Random.h"
#include "engine/input/EventDispatcher.h"

using namespace engine;

namespace {

constexpr float kBubbleRadius = 36.5f;
constexpr int kRows = 7;
constexpr int kAimDots = 9;
constexpr float kShotSpeed = 1400;  // design units a second
constexpr float kChargeSeconds = 3;
constexpr Color3B kPalette[] = {{230, 159, 0}, {86, 180, 233}, {0, 158, 115},  {240, 228, 66},
                                {0, 114, 178}, {213, 94, 0},   {204, 121, 167}};

Color3B randomColor() {
    // The count comes from the array, so a colour added to the palette is picked up without
    // another change.
    return kPalette[Random::nextInt(static_cast<int>(std::size(kPalette)))];
}

}  // namespace

Scene* DemoScene::createScene() {
    Scene* scene = Scene::create();
    DemoScene* demo = DemoScene::create();
    if (!scene || !demo)
        return nullptr;
    scene->addChild(demo);
    return scene;
}

DemoScene* DemoScene::create() {
    return createAndInit<DemoScene>();
}

bool DemoScene::init() {
    if (!Layer::init())
        return false;
    // The textures must exist before the rows and the launcher are added, because those build
    // their sprites from them.
    ball_ = demo_textures::makeBall(64);
    ring_ = demo_textures::makeRing(64, 52);
    glow_ = demo_textures::makeGlow(64);
    const Size visible = Director::getInstance()->getVisibleSize();
    addChild(LayerColor::create({26, 34, 70, 255}));
    addChild(LayerColor::create({40, 54, 104, 255}, visible.width, 300));
    addBubbleRows();
    addLauncher();
    listenForTouchesAndKeys();
    scheduleUpdate();
    return true;
}

Sprite* DemoScene::makeBubble(Color3B color, float radius) {
    Sprite* bubble = Sprite::createWithTexture(ball_);
    bubble->setColor(color);
    // Scale 1 stands for a radius of 64, the size given to makeBall, so a radius of 36.5 gives
    // about 0.57.
    bubble->setScale(radius / 64);
    return bubble;
}

void DemoScene::addBubbleRows() {
    const Size visible = Director::getInstance()->getVisibleSize();
    // One radius of the width is held back before dividing into whole bubbles. A width of 640
    // gives 603.5 / 73, so 8 columns.
    const int columns = static_cast<int>((visible.width - kBubbleRadius) / (2 * kBubbleRadius));
    // The centre of the first bubble, with the spare width split evenly: for 640 and 8 columns
    // that is 28 + 36.5 = 64.5.
    const float left = (visible.width - static_cast<float>(columns) * 2 * kBubbleRadius) / 2 + kBubbleRadius;
    for (int row = 0; row < kRows; ++row) {
        // Rows are 1.732 radii apart and every other one is shifted by one radius, which puts
        // neighbouring centres two radii apart, so the bubbles just touch.
        const float y = visible.height - 90 - static_cast<float>(row) * kBubbleRadius * 1.732f;
        const float shift = row % 2 ? kBubbleRadius : 0;
        // A shifted row has one bubble fewer, so it sits in the gaps of its neighbours and does
        // not stick out on the right.
        for (int column = 0; column < columns - row % 2; ++column) {
            Sprite* bubble = makeBubble(randomColor(), kBubbleRadius);
            bubble->setPosition(left + shift + static_cast<float>(column) * 2 * kBubbleRadius, y);
            // Each row bobs at its own pace, so the board breathes.
            const float period = 1.1f + 0.13f * static_cast<float>(row);
            // The two moves cancel out, so a bubble comes back to its place each cycle and does
            // not drift.
            bubble->runAction(RepeatForever::create(
                Sequence::create(EaseSineInOut::create(MoveBy::create(period, {0, 7})),
                                 EaseSineInOut::create(MoveBy::create(period, {0, -7})))));
            addChild(bubble, 1);
            bubbles_.push_back(bubble);
        }
    }
    // A frozen bubble: greyed and slowly turning.
    if (bubbles_.size() > 10) {
        Sprite* frozen = bubbles_[bubbles_.size() / 2];
        frozen->setGreyed(true);
        frozen->runAction(RepeatForever::create(RotateBy::create(4, 360)));
    }
}

void DemoScene::addLauncher() {
    const Size visible = Director::getInstance()->getVisibleSize();
    // Set before anything else here, since the parts below are placed on it; aiming and shooting
    // later measure from it too.
    launcherAt_ = {visible.width / 2, 170};

    charge_ = ProgressTimer::create(Sprite::createWithTexture(ring_));
    charge_->getSprite()->setColor({255, 214, 90});
    charge_->setScale(1.45f);
    charge_->setPosition(launcherAt_);
    addChild(charge_, 2);

    flash_ = Sprite::createWithTexture(glow_);
    flash_->setBlendMode(BlendMode::Additive);
    flash_->setColor({255, 220, 140});
    flash_->setScale(2.4f);
    // Invisible until update runs the flash on a full ring.
    flash_->setOpacity(0);
    flash_->setPosition(launcherAt_);
    addChild(flash_, 3);

    launcher_ = makeBubble({250, 250, 255}, 62);
    launcher_->setPosition(launcherAt_);
    // ScaleTo sets absolute scales, so the pulse runs between 0.93 and 0.99 whatever makeBubble
    // set (62 / 64, about 0.97).
    launcher_->runAction(
        RepeatForever::create(Sequence::create(EaseSineInOut::create(ScaleTo::create(0.9f, 0.99f)),
                                               EaseSineInOut::create(ScaleTo::create(0.9f, 0.93f)))));
    addChild(launcher_, 2);

    loaded_ = makeBubble(randomColor(), kBubbleRadius);
    loaded_->setPosition(launcherAt_);
    addChild(loaded_, 4);

    // The dots are made once and kept hidden; aimAt only moves and shows them, and it expects
    // exactly kAimDots of them.
    for (int i = 0; i < kAimDots; ++i) {
        Sprite* dot = makeBubble({255, 255, 255}, 7);
        dot->setVisible(false);
        addChild(dot, 4);
        aimDots_.push_back(dot);
    }
}

void DemoScene::listenForTouchesAndKeys() {
    auto* touches = EventListenerTouchOneByOne::create();
    touches->setSwallowTouches(true);
    touches->onTouchBegan = [this](Touch* touch) {
        aimAt(touch->getLocation());
        return true;
    };
    touches->onTouchMoved = [this](Touch* touch) { aimAt(touch->getLocation()); };
    touches->onTouchEnded = [this](Touch* touch) { shootAt(touch->getLocation()); };
    // A cancelled touch puts the aim away without firing.
    touches->onTouchCancelled = [this](Touch*) {
        for (Sprite* dot : aimDots_)
            dot->setVisible(false);
    };
    EventDispatcher* events = Director::getInstance()->getEventDispatcher();
    events->addEventListenerWithSceneGraphPriority(touches, this);

    auto* keys = EventListenerKeyboard::create();
    keys->onKeyReleased = [](KeyCode key) {
        if (key == KeyCode::Back)
            Director::getInstance()->popScene();
    };
    events->addEventListenerWithSceneGraphPriority(keys, this);
}

void DemoScene::update(float dt) {
    // The charge ring fills in three seconds, flashes, and starts again.
    const float next = charge_->getPercentage() + dt / kChargeSeconds * 100;
    if (next >= 100) {
        // A flash still running is stopped first, so that two do not fight over the opacity.
        flash_->stopAllActions();
        flash_->runAction(Sequence::create(FadeTo::create(0.12f, 200), FadeOut::create(0.6f)));
    }
    // Whatever goes past 100 is dropped: a step from 99.8 to 100.3 restarts the ring at 0, not at
    // 0.3.
    charge_->setPercentage(next >= 100 ? 0 : next);
}

void DemoScene::aimAt(Vec2 target) {
    const Vec2 path = target - launcherAt_;
    for (int i = 0; i < kAimDots; ++i) {
        Sprite* dot = aimDots_[static_cast<std::size_t>(i)];
        // Runs from 0.1 to 0.9, so the dots lie between the launcher and the target and cover
        // neither.
        const float share = static_cast<float>(i + 1) / (kAimDots + 1);
        dot->setPosition(launcherAt_ + path * share);
        // Fades from 230 at the first dot to 86 at the ninth. With more than 13 dots the value
        // would drop below zero and no longer fit the byte.
        dot->setOpacity(static_cast<std::uint8_t>(230 - 18 * i));
        // The aim shows only for targets above the launcher, the same ones shootAt accepts.
        dot->setVisible(path.y > 0);
    }
}

void DemoScene::shootAt(Vec2 target) {
    for (Sprite* dot : aimDots_)
        dot->setVisible(false);
    // A target level with the launcher or below it fires nothing, and the loaded bubble stays.
    if (target.y <= launcherAt_.y)
        return;

    // The nearest bubble close to the target is hit; otherwise the shot pops where it lands.
    Sprite* hit = nullptr;
    // A bubble counts only if its centre is less than one diameter, 73 units, from the target.
    // Starting from that limit makes the loop find the nearest and apply the limit in one pass.
    float nearest = 2 * kBubbleRadius;
    for (Sprite* bubble : bubbles_) {
        const float distance = bubble->getPosition().distance(target);
        if (distance < nearest) {
            nearest = distance;
            hit = bubble;
        }
    }
    const Vec2 end = hit ? hit->getPosition() : target;
    Sprite* shot = loaded_;
    // Dividing by the speed keeps shots equally fast at any range: 700 units take half a second.
    // The end point is fixed at firing, even if the bubble bobs on meanwhile.
    shot->runAction(Sequence::create(MoveTo::create(end.distance(launcherAt_) / kShotSpeed, end),
                                     CallFuncN::create([this, hit](Node* node) {
                                         if (hit)
                                             pop(hit);
                                         pop(static_cast<Sprite*>(node));
                                     })));
    // The replacement is ready at once, while the old bubble is still in flight, so the player
    // need not wait to shoot again.
    loaded_ = makeBubble(randomColor(), kBubbleRadius);
    loaded_->setPosition(launcherAt_);
    // Overrides the scale from makeBubble, so that the new bubble can grow from nothing to that
    // same size.
    loaded_->setScale(0);
    loaded_->runAction(EaseElasticOut::create(ScaleTo::create(0.5f, kBubbleRadius / 64)));
    addChild(loaded_, 4);
}

void DemoScene::pop(Sprite* bubble) {
    // Taken out before the animation, so a new shot cannot pick a bubble that is already fading.
    // The shot itself was never in the list, and for it this removes nothing.
    bubbles_.erase(std::remove(bubbles_.begin(), bubbles_.end(), bubble), bubbles_.end());
    // Ends the bobbing and turning, which repeat forever and would otherwise run on during the
    // pop.
    bubble->stopAllActions();
    bubble->runAction(Sequence::create(Spawn::create(ScaleBy::create(0.18f, 1.5f), FadeOut::create(0.18f)),
                                       RemoveSelf::create()));
    // A ring of sparks flies out of the pop.
    for (int i = 0; i < 8; ++i) {
        // An eighth of a full turn in radians for each step, so eight sparks spread evenly: the
        // one with i = 2 flies 70 units straight up.
        const float angle = static_cast<float>(i) * 0.785398f;
        Sprite* spark = Sprite::createWithTexture(glow_);
        spark->setBlendMode(BlendMode::Additive);
        spark->setColor(bubble->getColor());
        spark->setScale(0.35f);
        spark->setPosition(bubble->getPosition());
        spark->runAction(Sequence::create(
            Spawn::create(
                EaseSineOut::create(MoveBy::create(0.4f, {std::cos(angle) * 70, std::sin(angle) * 70})),
                FadeOut::create(0.4f), ScaleTo::create(0.4f, 0.1f)),
            RemoveSelf::create()));
        // Sparks belong to the layer and not to the bubble, so they finish their 0.4 seconds
        // although the bubble is gone after 0.18.
        addChild(spark, 5);
    }
}
