#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Sprite.h"

namespace engine {
class Armature;
class BezierTo;
class Touch;
}  // namespace engine

class FunnyNumber;

/// The shooter at the bottom of the game scene: it holds the two bubbles waiting to be shot
/// (the prepared one at the launch point and the reserved one beside it), counts the bubbles
/// left in the level, swaps the waiting pair on request, turns touches into an aiming
/// direction and hands the game scene the bubble to fire. Everything it shows is its child,
/// so the scene moves the whole shooter by moving this node.
///
/// The scene creates one of the cats derived from it; they add the body animation, the
/// launcher, their own touch rules and the skill through the virtual operations below. The
/// shooter does not listen to touches itself: the scene forwards its own. Every delay runs
/// as an action or a one-shot schedule on the shooter's own nodes, so nothing outlives it.
class Cats : public engine::Sprite {
public:
    /// A shooter with no body; yields nothing when set-up fails.
    static Cats* create();

    using Sprite::init;
    /// Runs the sprite set-up, then initCat.
    bool init() override;

    /// Sets the start values, builds the swap button, runs the three set-up hooks and
    /// builds the hidden bubble counter.
    virtual bool initCat();
    /// The cat's reaction to a shot leaving; nothing here.
    virtual void shootEffect() {}
    /// Fills the queue with `first` then `second` and sets the count of bubbles left to
    /// `count`; returns the seconds after which the shooter is ready.
    virtual float catReady(char first, char second, int count);
    /// Swaps the prepared and reserved bubbles; nothing unless both exist and it is ready.
    virtual void exchangeBubble();
    /// Builds the cat's body animation; nothing here.
    virtual void initCatAnimation() {}
    /// Builds the cat's launcher or prop; nothing here.
    virtual void initOthers() {}
    /// Final touches to the layout; nothing here.
    virtual void initLayout() {}
    /// Creates a new reserved bubble of `code` with its pop-in; returns the seconds after
    /// which the shooter may be marked ready (0 when no bubble was made).
    virtual float createNewBubble(char code);
    /// Fires the prepared bubble and queues `nextCode` behind; returns the code fired, or
    /// 0 when no shot happens.
    virtual char shootBubble(char nextCode);
    /// Turns the prepared bubble into the bomb item; the shot costs no bubble.
    virtual void useBomb();
    /// Turns the prepared bubble into the hammer item, flying in from near `point`.
    virtual void useFishItem(engine::Vec2 point);
    /// Loads the cat's skill bubble; true when it did. Here it only says whether bubbles
    /// are left.
    virtual bool useCatSkill();
    /// The shot direction in degrees, counter-clockwise from the positive x axis.
    virtual float getAimingDirection() const { return aimingDirection; }
    /// True while the game scene should show the aiming line.
    virtual bool getShowAimingFlag() const { return showAimingFlag; }
    /// The launch point in world coordinates.
    virtual engine::Vec2 getPreparedBubbleWorldVec() const;
    /// The flight-speed factor of this cat's shots.
    virtual float getPaceRatio() const { return paceRatio; }
    /// The prepared bubble's code, or the first colour when there is none.
    virtual char getPreparedBubbleColor() const;
    /// Updates the direction and the aiming-line flag from a touch; returns the direction.
    virtual float calculateAimingAngle(engine::Touch* touch);
    /// Timer callback: creates the reserved bubble whose code is the node's tag, then
    /// marks the shooter ready once the new bubble has appeared.
    virtual void delayToCreateNewBubble(engine::Node* node);
    /// Marks the shooter ready to shoot or swap (a one-shot schedule; `dt` is ignored).
    virtual void setBubbleReadyFlag(float dt);
    /// A touch began; false (not taken) once no bubble is left.
    virtual bool onTouchBegan(engine::Touch* touch);
    /// A taken touch moved: aims.
    virtual void onTouchMoved(engine::Touch* touch);
    /// A taken touch ended; nothing here (the scene asks touchToShoot).
    virtual void onTouchEnded(engine::Touch* touch) {}
    /// A touch was released: swaps when it began and ended on the swap button; true when
    /// the release fires a shot. `busy` is true while the previous shot is not finished.
    virtual bool touchToShoot(engine::Touch* touch, bool busy);
    /// The cat's shot sound; nothing here. The scene calls it after a launch.
    virtual void playShootSound() {}
    /// The on-screen counter of bubbles left; its number is the count the level reads.
    virtual FunnyNumber* getRemainderBubbleCount() const { return remainderNumber; }
    /// True when the prepared bubble is an item or a skill bubble, or when there is no
    /// prepared bubble at all: either way no item or skill may be loaded now.
    virtual bool isGameItem() const;
    /// Turns each waiting colour bubble whose colour `onBoard` no longer finds into a colour
    /// `draw` gives, so the player never holds a colour nothing on the board can match.
    void refreshWaitingColours(const std::function<bool(char)>& onBoard, const std::function<char()>& draw);
    /// A short glow behind the prepared bubble, after an item was loaded.
    virtual void shineLightAtCat();
    /// A glow behind the whole shooter that fades in and out twice, after it was refilled.
    void glowBehindShooter();
    /// The bubble counter swells and settles, after bubbles were added.
    void pulseRemainderCount();
    /// The bubble the next shot fires, or nullptr.
    virtual engine::Sprite* getPreparedBubble() const { return preparedBubble; }
    /// The bubble after the prepared one, or nullptr.
    virtual engine::Sprite* getReservedBubble() const { return reservedBubble; }

    /// The points a finger passes to fire at `degrees` with this cat: where it touches down,
    /// where it moves (in order) and where it lifts (the last point), in world coordinates.
    /// Here it presses towards the target and moves on along the same line.
    virtual std::vector<engine::Vec2> touchPathToAim(float degrees) const;

    /// Bubbles left in the level, the two waiting ones included.
    int getRemainderCount() const { return remainderCount; }
    /// True while the prepared bubble may be shot or swapped.
    bool isBubbleReady() const { return bubbleReady; }
    /// The swap button, or nullptr when its animation is missing.
    engine::Armature* getExchangeArmature() const { return exchangeArmature; }
    /// The cat's body, or nullptr (the base shooter and a cat whose animation is missing).
    engine::Armature* getCatArmature() const { return catArmature; }

protected:
    /// A touch's location in the shooter's own space, relative to the launch point.
    engine::Vec2 touchInShooterSpace(const engine::Touch* touch) const;
    /// Counts `delta` more bubbles left (an item or skill shot costs none) and shows it.
    void addToRemainderCount(int delta);
    /// Keeps the prepared bubble's colour in the queue as the reserved bubble when there is
    /// none, before the prepared bubble turns into an item or skill bubble.
    void keepPreparedColourInQueue();
    /// Turns the prepared bubble into an item bubble that flies from `start` to the launch point.
    void loadItemBubble(char code, const std::string& frameName, engine::Vec2 start);
    /// Replaces the prepared bubble by an empty node of `code` holding the animation
    /// `animation`; false when no bubble is left.
    bool loadSkillBubble(char code, const std::string& animation);
    /// Plays the body's shot movement, and its idle movement again after `seconds`.
    void playShotMovement(float seconds);
    /// Plays the body's idle movement, when there is a body.
    void playIdleMovement();
    /// The body animation `name` at `position`, playing its idle movement; nothing (logged by
    /// the engine) when the animation is missing.
    void addCatArmature(const char* name, engine::Vec2 position);
    /// The unit vector of a direction in degrees.
    static engine::Vec2 directionOf(float degrees);
    /// The direction of a vector in degrees, counter-clockwise from the positive x axis.
    static float degreesOf(engine::Vec2 v);
    /// The release rule of the cats that throw where the finger points: the base rule fires,
    /// nothing is busy, and the release lies above the launch point.
    bool firesAboveLaunchPoint(engine::Touch* touch, bool busy);

    engine::Armature* catArmature = nullptr;
    engine::Sprite* preparedBubble = nullptr;
    engine::Vec2 preparedPos;
    engine::Sprite* reservedBubble = nullptr;
    engine::Vec2 reservedPos;
    engine::Armature* exchangeArmature = nullptr;
    int remainderCount = 0;
    bool bubbleReady = false;
    bool exchangeTouched = false;
    float paceRatio = 1.0f;
    float aimingDirection = 90;
    bool showAimingFlag = false;
    FunnyNumber* remainderNumber = nullptr;

private:
    /// A waiting bubble of `code` at the reserved place, popping in; never nullptr.
    engine::Sprite* addWaitingBubble(char code);
    /// The arc from the reserved place up and down into the launch point.
    engine::BezierTo* arcIntoLaunchPoint(float seconds) const;
    /// An empty node tagged `code` that creates the reserved bubble after `delay`.
    void addBubbleTimer(char code, float delay);
    /// Takes away both waiting bubbles and their pending timers (a refill replaces them).
    void removeWaitingBubbles();
};
