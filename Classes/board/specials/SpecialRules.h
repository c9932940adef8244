#pragma once

#include "engine/core/Geometry.h"

/// The numbers the special bubbles are built from: their delays, scores, pictures, animations
/// and particle files. Lengths are in bubble radii unless said, times in seconds.
class SpecialRules {
public:
    // ---- bombs -------------------------------------------------------------------------

    /// A lit bomb's neighbours pop this long after it goes off, each worth this much.
    static constexpr float kBombSeconds = 0.35f;
    static constexpr int kBombPoints = 50;
    /// The burning fuse: a particle emitter on the lit bomb, at a fraction of its picture.
    static constexpr const char* kFuseParticles = "plist/bombfire_1.plist";
    static constexpr int kFuseZOrder = 10;
    static constexpr float kFuseScale = 0.5f;
    static constexpr engine::Vec2 kFuseAt{0.7f, 0.8f};
    /// The explosion over the bomb's cell.
    static constexpr const char* kExplosionAnimation = "fire_bomb";
    static constexpr int kExplosionZOrder = 10;
    static constexpr float kExplosionSeconds = 1.0f;

    // ---- rockets and row clears --------------------------------------------------------

    /// A line clear reaches one more cell every this many seconds.
    static constexpr float kLineSecondsPerCell = 0.05f;
    /// Child tags of a rocket's node: the arrow, and the glass over it.
    static constexpr int kArrowTag = 15;
    static constexpr int kRocketGlassTag = 20;
    /// The exhaust behind a flying arrow.
    static constexpr const char* kExhaustParticles = "plist/evengn.plist";
    static constexpr int kExhaustZOrder = -1;
    /// A rocket flies this many screen widths away (sideways, or up a diagonal of 60°).
    static constexpr float kSidewaysFlightWidths = 2.0f;
    static constexpr float kDiagonalRise = 1.732f;
    /// A flying rocket goes over the bubbles.
    static constexpr int kFlyingRocketZOrder = 20;

    // ---- light bubbles and the hammer's row --------------------------------------------

    static constexpr const char* kLightBubbleAnimation = "light_bubble";
    /// A broken light bubble clears its row this long after the break.
    static constexpr float kLightWaitSeconds = 0.15f;
    /// The flash along a cleared row, over its middle cell.
    static constexpr const char* kRowFlashAnimation = "light_effect";
    static constexpr int kRowFlashZOrder = 5;
    static constexpr float kRowFlashSeconds = 1.0f;
    /// A connection check due while a light bubble's row is still to clear waits this long
    /// and looks again.
    static constexpr float kLineClearRecheckSeconds = 0.05f;

    // ---- the area shots ----------------------------------------------------------------

    /// The bomb item drops what lies closer than this to the impact.
    static constexpr float kBombItemReachRadii = 5.0f;
    /// The pink cat's skill drops what lies within this along both axes.
    static constexpr float kPinkSkillReachRadii = 3.0f;
    /// Every cell an area shot reaches starts to fall at this place of the falling order.
    static constexpr int kAreaFallOrder = 4;
    static constexpr const char* kBlastAnimation = "lightbombeffect";
    static constexpr int kBlastZOrder = 10;
    static constexpr float kBlastSeconds = 1.0f;
    static constexpr float kPinkBlastScale = 0.8f;
    /// The purple cat's star drops the bubbles of the colour it strikes, spreading outwards
    /// at this many seconds per bubble diameter; it strikes the nearest colour within this reach.
    static constexpr float kStarSecondsPerDiameter = 0.03f;
    static constexpr float kStarStrikeRadii = 2.4f;

    // ---- eggs --------------------------------------------------------------------------

    static constexpr float kEggSeconds = 0.2f;
    static constexpr const char* kEggFlashFrame = "egglight.png";
    static constexpr int kEggFlashZOrder = 10;
    static constexpr float kEggFlashStartScale = 0.1f;
    static constexpr float kEggFlashGrowSeconds = 0.3f;
    static constexpr float kEggFlashEndScale = 1.2f;
    static constexpr float kEggFlashFadeSeconds = 0.7f;
    /// The egg's shell raises itself, shrinks and goes.
    static constexpr int kShellZOrder = 5;
    static constexpr float kShellScale = 0.4f;
    /// A hatched bubble grows from almost nothing after a wait.
    static constexpr float kHatchStartScale = 0.001f;
    static constexpr float kHatchWaitSeconds = 0.2f;
    static constexpr float kHatchGrowSeconds = 0.2f;

    // ---- ice cakes ---------------------------------------------------------------------

    /// A cracked ice cake shatters in this time and scores this much.
    static constexpr float kShatterSeconds = 0.1f;
    static constexpr int kShatterPoints = 50;
    /// A frozen bubble's old picture goes and the ice shows this long after the freeze's delay.
    static constexpr int kFrozenOldZOrder = 5;
    static constexpr float kFreezeExtraSeconds = 0.35f;
    static constexpr float kFreezeGrowSeconds = 0.05f;
    /// A thawing ice cake fades out; its bubble fades in a little later.
    static constexpr float kThawFadeSeconds = 0.3f;
    static constexpr float kThawBubbleExtraSeconds = 0.1f;
    static constexpr float kThawBubbleGrowSeconds = 0.3f;
    /// The two pictures of the ice burst.
    static constexpr const char* kIceFlashFrame = "bluestoneclear01.png";
    static constexpr const char* kFrostRingFrame = "bluestoneclear02.png";
    static constexpr int kIceBurstZOrder = 10;
    static constexpr float kIceBurstStartScale = 0.001f;
    static constexpr float kIceFlashScale = 1.2f;
    static constexpr float kIceFlashSeconds = 0.3f;
    static constexpr float kFrostRingWaitSeconds = 0.3f;
    static constexpr float kFrostRingScale = 4.5f;
    static constexpr float kFrostRingSeconds = 0.3f;
    static constexpr float kFrostRingEndScale = 5.5f;
    static constexpr float kFrostRingFadeSeconds = 0.4f;

    // ---- wood gears --------------------------------------------------------------------

    /// After every shot each gear still hanging turns: its ring dips for this long and comes
    /// back for as long, so a turn takes twice this.
    static constexpr float kGearTurnSeconds = 0.25f;
    /// A gear and the ring around it turn by this much; moving bubbles dip to this scale.
    static constexpr float kGearTurnDegrees = 60.0f;
    static constexpr float kRingDipScale = 0.8f;

    // ---- colourful bubbles -------------------------------------------------------------

    static constexpr int kRecolouredOldZOrder = 5;
    static constexpr float kRecolourStartScale = 0.001f;
    static constexpr float kRecolourGrowSeconds = 0.02f;
    static constexpr const char* kColourfulAnimation = "colorful";
    static constexpr int kColourfulZOrder = 10;
    static constexpr float kColourfulScale = 2.0f;
    static constexpr float kColourfulSeconds = 1.0f;

    // ---- the paint pen -----------------------------------------------------------------

    /// The pen picks a colour bubble whose centre lies within this many board units of its tip.
    static constexpr float kPenReach = 50.0f;
    /// The paint spreads outwards from the pen at this many seconds per column.
    static constexpr float kPaintSecondsPerColumn = 0.12f;
    static constexpr float kPaintShrinkScale = 0.1f;
    static constexpr float kPaintShrinkSeconds = 0.3f;
    static constexpr float kPaintStartScale = 0.01f;
    static constexpr float kPaintGrowScale = 1.2f;
    static constexpr float kPaintGrowSeconds = 0.3f;
    static constexpr float kPaintSettleSeconds = 0.1f;
};
