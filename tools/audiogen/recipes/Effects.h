#pragma once

#include "synth/Sound.h"

namespace audiogen {

// One recipe per effect, each in its own file under recipes/effects/. Each renders a dry
// mono sound; mastering (loudness, fades) is applied afterwards for all alike.

/// A cleared bubble pops: a quick rising bloop with a tiny click.
Sound renderBreak();
/// A shot docks, and buttons click: a soft wooden tock.
Sound renderDockOver();
/// A bubble whooshes through the air or a frangible bubble breaks: a swept breath of noise.
Sound renderThrought();
/// A plain shot: a short falling "thwip".
Sound renderShoot();
/// One of the cat's three slingshot releases (variant 0, 1 or 2): a rubber twang.
Sound renderCatShoot(int variant);
/// The slingshot is pulled back: a rubber band stretching.
Sound renderPullSlingshot();
/// A rocket launches: a rising roar.
Sound renderRocket();
/// A bomb explodes: a round, friendly boom.
Sound renderBubbleBomb();
/// A lit fuse fizzes.
Sound renderMist();
/// A light bubble flashes: a bright zap with a sparkle.
Sound renderBubbleLight();
/// An egg hatches: crack, crack, ding.
Sound renderEgg();
/// A wood gear turns: a ratchet of wooden clicks.
Sound renderWoodGear();
/// A colourful bubble shines: a fast glittering arpeggio.
Sound renderWinBom();
/// The level is won: a short bright fanfare.
Sound renderSuccess();
/// The level is lost: a sad falling "wah wah wah waah".
Sound renderFail();
/// The rabbit celebrates: two springy boings.
Sound renderRabbit();
/// A little sad whimper.
Sound renderCry();
/// A power-up starts: a warbling rising sweep.
Sound renderEnergy();
/// Fully charged: a sweep into a shining chord.
Sound renderEnergyFull();
/// The shooter swaps its two bubbles: a quick up-down blip.
Sound renderExchange();
/// The cat meows as the shooter is filled.
Sound renderCat();
/// A hopeful two-note chime that offers help.
Sound renderSo();
/// A little animal squeaks.
Sound renderAnimal();
/// A coin: a two-tone "ka-ching".
Sound renderRewardCoin();

}  // namespace audiogen
