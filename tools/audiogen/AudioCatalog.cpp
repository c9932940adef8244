/*
 * Holds the table of sounds: each entry pairs a file name and its group with a function that
 * renders it. Building the table renders nothing; the work happens when a caller invokes an
 * entry's render function. The table is built on the first request and shared from then on, and
 * its order is the order in which callers walk the sounds.
 */
#include "AudioCatalog.h"

#include "recipes/Effects.h"
#include "recipes/Notes.h"
#include "recipes/Tunes.h"

namespace audiogen {

namespace {
std::vector<AudioRecipe> buildCatalog() {
    std::vector<AudioRecipe> catalog;
    auto effect = [&catalog](std::string file, std::function<Sound()> render) {
        catalog.push_back({std::move(file), "effects", AudioKind::Effect, std::move(render)});
    };
    effect("throught.ogg", renderThrought);
    effect("break.ogg", renderBreak);
    effect("dockover.ogg", renderDockOver);
    effect("cat.wav", renderCat);
    effect("rocket.ogg", renderRocket);
    effect("egg.ogg", renderEgg);
    effect("woodgear.ogg", renderWoodGear);
    effect("bubblelight.ogg", renderBubbleLight);
    effect("bubblebomb.ogg", renderBubbleBomb);
    effect("winbom.ogg", renderWinBom);
    // The three shots share one renderer and differ only in the number passed. The lambda is
    // needed because a recipe's render function takes no arguments.
    effect("catshoot1a.ogg", [] { return renderCatShoot(0); });
    effect("catshoot1b.ogg", [] { return renderCatShoot(1); });
    effect("catshoot1c.ogg", [] { return renderCatShoot(2); });
    effect("shoot.ogg", renderShoot);
    effect("pullslingshot.ogg", renderPullSlingshot);
    effect("fail.ogg", renderFail);
    effect("success.ogg", renderSuccess);
    effect("rabbit.ogg", renderRabbit);
    effect("cry.ogg", renderCry);
    effect("energy.ogg", renderEnergy);
    effect("energyfull.ogg", renderEnergyFull);
    effect("exchange.ogg", renderExchange);
    effect("mist.ogg", renderMist);
    effect("so.wav", renderSo);
    effect("animal.mp3", renderAnimal);
    effect("rewardcoin.mp3", renderRewardCoin);

    for (int index = 0; index < kPianoNoteCount; ++index) {
        // The index is captured by value, as the loop has long ended when the note is rendered.
        // Index 0 gives "piano0.ogg", and the last file is numbered kPianoNoteCount - 1.
        catalog.push_back({"piano" + std::to_string(index) + ".ogg", "notes", AudioKind::Note,
                           [index] { return renderPianoNote(index); }});
    }

    auto tune = [&catalog](const std::string& name, const std::function<Song()>& score) {
        // The name serves as both stem and group, so "mapmusic" makes "mapmusic.ogg" in a group of
        // its own. The score is copied into the lambda and composed only at render time.
        catalog.push_back({name + ".ogg", name, AudioKind::Tune, [score] { return renderLoop(score()); }});
    };
    tune("mapmusic", mapMusic);
    tune("bgmusic1", bgMusic1);
    tune("bgmusic2", bgMusic2);
    tune("bgmusic3", bgMusic3);
    return catalog;
}
}  // namespace

const std::vector<AudioRecipe>& audioCatalog() {
    // A local static is initialised once, even if several threads ask first together, and lives
    // until the program ends. Callers may therefore keep pointers to its entries.
    static const std::vector<AudioRecipe> catalog = buildCatalog();
    return catalog;
}

std::string stemOf(const std::string& file) {
    // Only the last extension goes: "a.b.ogg" gives "a.b". Without a dot the search returns npos
    // and the whole name comes back.
    return file.substr(0, file.find_last_of('.'));
}

}  // namespace audiogen
