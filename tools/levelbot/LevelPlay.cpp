/*
 * Drives the scripted player through one opened level until a popup shows or the frame cap is
 * reached, and packs what happened into a result. The same frame counter is advanced by the
 * player's step callback and by the wait for the popup, so a single cap bounds the whole play. The
 * counters are not reset, so each object is good for one playToEnd. The rest turns a result into a
 * line of text and back, so that another process can read it.
 */
#include "tools/levelbot/LevelPlay.h"

#include <sstream>
#include <utility>

#include "board/BubbleClear.h"
#include "layers/FailureLayer.h"
#include "layers/SuccessLayer.h"
#include "scenes/GameScene.h"
#include "targets/TaskManager.h"
#include "utility/FunnyNumber.h"

namespace {

// Looks through the scene's direct children by their dynamic type and returns the first match, or
// null; a popup nested deeper is not found.
template <class Popup>
const Popup* popupOf(const GameScene* game) {
    for (const engine::Node* child : game->getChildren()) {
        if (const auto* popup = dynamic_cast<const Popup*>(child))
            return popup;
    }
    return nullptr;
}

}  // namespace

LevelPlay::LevelPlay(GameScene* game, ScriptedPlayer::StepFrame step, int frameCap,
                     std::optional<ScriptedPlayer::Noise> noise)
    : game(game), step(std::move(step)), frameCap(frameCap), noise(noise) {}

bool LevelPlay::successShown(const GameScene* game) {
    return popupOf<SuccessLayer>(game) != nullptr;
}

bool LevelPlay::failureShown(const GameScene* game) {
    return popupOf<FailureLayer>(game) != nullptr;
}

int LevelPlay::starsShown(const GameScene* game) {
    const SuccessLayer* popup = popupOf<SuccessLayer>(game);
    return popup ? popup->getStars() : 0;
}

PlayResult LevelPlay::playToEnd() {
    // The player's frames are counted here, so the cap holds inside its waits too: once it is
    // reached every further frame is refused and the waits run out at once.
    ScriptedPlayer player(
        game,
        [this](float dt) {
            if (capReached())
                return;
            ++frames;
            step(dt);
        },
        noise);
    // Each continue comes back to this condition, so a refused frame or the end of the level is
    // noticed before anything else is tried.
    while (!capReached() && game->isShootingEnabled()) {
        // The bubbles the level gives are used up: more are not bought, the level is lost.
        if (player.declineOffer())
            continue;
        if (!player.waitUntilReady())
            continue;  // the level ended, the offer came, or the shooter is slow: looked at above
        if (!player.playShot())
            continue;
        // Counted only after playShot reports success, so a failed try does not use up a bubble in
        // the result.
        ++fired;
        player.waitForRoundOver();
    }
    // Shooting can end before the popup opens, so frames go on until it does. The popup is looked
    // for before the cap: with a cap of 100, one that opens in frame 100 still decides the game.
    if (!waitForPopup())
        return finish(PlayResult::Outcome::TooLong);
    return finish(successShown(game) ? PlayResult::Outcome::Won : PlayResult::Outcome::Lost);
}

bool LevelPlay::waitForPopup() {
    while (!successShown(game) && !failureShown(game)) {
        if (capReached())
            return false;
        // These frames bypass the player's callback, so they are counted here.
        ++frames;
        step(ScriptedPlayer::kFrame);
    }
    return true;
}

PlayResult LevelPlay::finish(PlayResult::Outcome outcome) const {
    PlayResult result;
    result.outcome = outcome;
    result.shotsFired = fired;
    // Without a board, a task manager or its two displays the figures stay 0.
    result.shotsGiven = game->getBoard() ? game->getBoard()->getTotalBubbles() : 0;
    result.stars = outcome == PlayResult::Outcome::Won ? starsShown(game) : 0;
    result.frames = frames;
    if (const TaskManager* task = game->getTaskManager()) {
        result.counted = task->getCurShow() ? task->getCurShow()->getNumber() : 0;
        result.needed = task->getTarShow() ? task->getTarShow()->getNumber() : 0;
    }
    return result;
}

std::string outcomeName(PlayResult::Outcome outcome) {
    switch (outcome) {
        case PlayResult::Outcome::Won:
            return "won";
        case PlayResult::Outcome::Lost:
            return "lost";
        case PlayResult::Outcome::TooLong:
            break;
    }
    // Reached through the break above, and by a value outside the enum.
    return "too long";
}

namespace {

constexpr const char* kGameWord = "game";
// Hyphenated because readGameLine splits at whitespace: "too long" would make two fields and shift
// every number after it.
constexpr const char* kTooLongWord = "too-long";

}  // namespace

// Seed 7, won with 12 of 20 shots, 3 stars, 1800 frames and a count of 3 out of 3 gives "game 7
// won 12 20 3 1800 3 3".
std::string gameLine(int seed, const PlayResult& result) {
    const std::string outcome =
        result.outcome == PlayResult::Outcome::TooLong ? kTooLongWord : outcomeName(result.outcome);
    std::ostringstream line;
    line << kGameWord << ' ' << seed << ' ' << outcome << ' ' << result.shotsFired << ' ' << result.shotsGiven
         << ' ' << result.stars << ' ' << result.frames << ' ' << result.counted << ' ' << result.needed;
    return line.str();
}

std::optional<std::pair<int, PlayResult>> readGameLine(const std::string& line) {
    std::istringstream in(line);
    std::string word, outcome;
    int seed = 0;
    PlayResult result;
    // The extraction fails as a whole when a field is missing or a number does not parse, so no
    // half-read result gets out.
    if (!(in >> word >> seed >> outcome >> result.shotsFired >> result.shotsGiven >> result.stars >>
          result.frames >> result.counted >> result.needed) ||
        word != kGameWord)
        return std::nullopt;
    // One more word makes it a different line; trailing blanks are accepted.
    std::string rest;
    if (in >> rest)
        return std::nullopt;
    // Compared with the same words gameLine writes, so a changed word stays in step on both sides.
    if (outcome == outcomeName(PlayResult::Outcome::Won))
        result.outcome = PlayResult::Outcome::Won;
    else if (outcome == outcomeName(PlayResult::Outcome::Lost))
        result.outcome = PlayResult::Outcome::Lost;
    else if (outcome == kTooLongWord)
        result.outcome = PlayResult::Outcome::TooLong;
    else
        return std::nullopt;
    return std::make_pair(seed, result);
}
