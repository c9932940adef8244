#pragma once

/// The numbers a shot's play on the board is built from: docking, shaking, matching and
/// clearing, the connection check and the fall of what is cut off. Lengths are in bubble
/// radii, times in seconds.
class BoardRules {
public:
    // ---- collision and docking ---------------------------------------------------------

    /// Cells farther than this in x are not looked at; a frangible bubble closer is broken.
    static constexpr float kTouchReachRadii = 2.4f;
    /// A shot sticks when its centre comes closer than this to a magnetic bubble.
    static constexpr float kStickRadii = 1.6f;
    /// A free cell is a docking candidate when its centre is at most this far from the shot.
    static constexpr float kDockRadii = 2.0f;
    /// The docking search starts with this best distance, beyond every candidate.
    static constexpr float kDockSearchStartRadii = 3.0f;
    /// Rows of candidate cells the collision test looks at below the first one.
    static constexpr int kTouchExtraRows = 3;
    /// On kick-back boards a shot that came back below this fraction of the screen docks at once.
    static constexpr float kKickBackDockHeightFraction = 0.2f;
    /// Each full step of the shooter's pace shakes one more ring of cells.
    static constexpr float kPacePerShakeCell = 0.4f;
    /// The docked bubble fades in and slides from the contact point into its cell.
    static constexpr float kDockSlideSeconds = 0.3f;
    /// The connection check follows the shot's animations after this pause.
    static constexpr float kConnectionCheckPause = 0.02f;
    /// The board's schedule key of the pending connection check.
    static constexpr const char* kConnectionCheckKey = "checkBubbleConnection";
    /// The pop of a bubble and the burst of a shot that found no cell.
    static constexpr const char* kBurstAnimation = "bubble_clear";
    static constexpr float kBurstSeconds = 1.0f;

    // ---- shaking -----------------------------------------------------------------------

    static constexpr int kShakeActionTag = 150;
    /// Each half of a shake (out, then back).
    static constexpr float kShakeStepSeconds = 0.15f;
    /// A shaken bubble moves (n − d ÷ 2r) × kShakePerRing + kShakeBase radii out and back.
    static constexpr float kShakePerRing = 0.15f;
    static constexpr float kShakeBase = 0.15f;

    // ---- matching and clearing ---------------------------------------------------------

    /// Bubbles of one colour that a docking shot must join to clear them.
    static constexpr int kMatchThreshold = 3;
    /// Pops spread outwards from the docking cell at this many seconds per bubble diameter.
    static constexpr float kClearSecondsPerDiameter = 0.15f;
    /// A cleared bubble scores this much per whole radius of distance from the docking cell.
    static constexpr int kPointsPerRadius = 10;
    /// Counting whole radii forgives this fraction, since the row pitch (1.732) is a little
    /// short of the true hexagonal one: the diagonal neighbours of a cell lie 1.99995 radii away.
    static constexpr float kWholeRadiusSlack = 1e-4f;
    static constexpr float kScorePopupScale = 0.75f;
    static constexpr float kScorePopupWaitSeconds = 0.4f;
    static constexpr float kScorePopupFadeSeconds = 0.5f;
    /// The level score counts up to its new value over this many frames.
    static constexpr int kScoreCountFrames = 5;
    /// The second connection check, this long after the after-shot effects (the gears' turn) start.
    static constexpr float kAfterShotRecheckSeconds = 0.5f;

    // ---- marks of the match and connection searches ------------------------------------

    static constexpr char kMarkUnvisited = 0;  ///< not visited; for the connection search: cut off
    static constexpr char kMarkInGroup = 1;    ///< in the group, or connected to the anchor
    static constexpr char kMarkVisited = 2;    ///< visited, not in the group; or an empty place
    static constexpr char kMarkIceCake = 3;    ///< an ice cake next to the group

    // ---- the connection check and falling ----------------------------------------------

    /// The step after the connection check (the gear turn or the scroll) waits this long.
    static constexpr float kAfterCheckPause = 0.15f;
    /// Cut-off bubbles leave one after another, this far apart, in row-major order.
    static constexpr float kFallSpacingSeconds = 0.01f;
    /// A bubble's grow-in action, stopped when it starts to fall.
    static constexpr int kGrowInActionTag = 105;
    /// A falling bubble's tag is its point value, raised by the pegs it hits.
    static constexpr int kFallingPoints = 100;
    static constexpr float kFallingShrinkScale = 0.6f;
    static constexpr float kFallingShrinkSeconds = 2.0f;
    static constexpr float kFallDensity = 5.0f;
    static constexpr float kFallFriction = 0.0f;
    static constexpr float kFallRestitution = 0.1f;
    /// The start impulse: x = (2.5 − k) × step with k one of 0 … 4, y = step × (1 or 2).
    static constexpr float kImpulseStep = 0.05f;
    static constexpr int kImpulseSidewaysCases = 5;
    static constexpr float kImpulseSidewaysCentre = 2.5f;
    static constexpr int kImpulseUpwardsCases = 2;
    /// A fish takes the place of a top-row bubble this long after it started to fall.
    static constexpr float kFishRefillSeconds = 0.1f;
    /// A dropped creature: its animation (child tag 1) grows and fades, its frame (tag 2) fades.
    static constexpr int kCreatureAnimationTag = 1;
    static constexpr int kCreatureFrameTag = 2;
    static constexpr int kCreatureFallMovement = 1;
    static constexpr float kCreatureGrowScale = 2.0f;
    static constexpr float kCreatureGrowSeconds = 0.75f;
    static constexpr float kCreatureFadeSeconds = 0.75f;
    static constexpr float kCreatureFrameFadeSeconds = 0.4f;
    static constexpr float kCreatureRemoveSeconds = 1.5f;

    // ---- breaking fragile bubbles ------------------------------------------------------

    /// Every break scores this, whatever the bubble held.
    static constexpr int kBreakPoints = 20;
    /// The shards of a broken bubble, over the cells around it.
    static constexpr const char* kBreakAnimation = "bubble_break";
    static constexpr int kBreakAnimationZOrder = 5;
    static constexpr float kBreakAnimationSeconds = 1.5f;

    // ---- creatures and collectibles ----------------------------------------------------

    // The creatures' animations are the targets' (targets/CreatureAnimations.h).
    /// A freed rabbit rises over the board, grows and goes.
    static constexpr int kFreedRabbitZOrder = 100;
    static constexpr float kFreedRabbitScale = 2.0f;
    static constexpr float kFreedRabbitSeconds = 1.0f;
    /// The last rabbit freed: the board comes down, and the level is won this much later.
    static constexpr float kRabbitWinSeconds = 2.0f;
    /// Peas, a clock or a fish set free: the content grows and fades out.
    static constexpr float kCollectScale = 2.0f;
    static constexpr float kCollectSeconds = 1.0f;
    /// A new fish in the top row grows in from almost nothing.
    static constexpr float kFishStartScale = 0.01f;
    static constexpr float kFishGrowSeconds = 0.3f;
};
