// The shots that destroy instead of docking: the bomb item and the pink cat's skill drop
// everything around the impact, the hammer clears the row it strikes, and the purple cat's
// star drops every bubble of the colour it strikes. None of them stays on the board.
#include <cmath>
#include <functional>

#include "board/CellCode.h"
#include "board/specials/LineClears.h"
#include "board/specials/SpecialBoard.h"
#include "board/specials/SpecialEffects.h"
#include "board/specials/SpecialRules.h"
#include "engine/armature/Armature.h"
#include "utility/AudioMgr.h"

namespace {

// Drops every cell of the visible board within `reach` of `point` along both axes that
// `inReach` accepts (given the cell's centre); blast-proof cells stay.
void dropCellsInReach(SpecialBoard& board, engine::Vec2 point, float reach,
                      const std::function<bool(engine::Vec2)>& inReach) {
    int dropped = 0;
    for (int row = board.firstRowOnScreen(); row < board.rowCount(); ++row) {
        if (std::abs(board.positionOf(row, 0).y - point.y) > reach)
            continue;
        for (int col = 0; col < board.columnCount(); ++col) {
            const engine::Vec2 centre = board.positionOf(row, col);
            if (centre.x - point.x > reach)
                break;
            if (point.x - centre.x > reach || board.traitsAt(row, col).blastProof || !inReach(centre))
                continue;
            board.cutOff(row, col, SpecialRules::kAreaFallOrder);
            ++dropped;
        }
    }
    board.countFalling(dropped);
}

// The bomb item's blast around `point`.
float specialClear1(SpecialBoard& board, engine::Vec2 point) {
    const float reach = SpecialRules::kBombItemReachRadii * board.bubbleRadius();
    dropCellsInReach(board, point, reach,
                     [&](engine::Vec2 centre) { return centre.distance(point) < reach; });
    board.playAnimation(SpecialRules::kBlastAnimation, point, SpecialRules::kBlastZOrder,
                        SpecialRules::kBlastSeconds);
    AudioMgr::playBubblelightSound();
    return 0;
}

// The pink cat's skill shot, a square blast around `point`.
float specialClear2(SpecialBoard& board, engine::Vec2 point) {
    const float reach = SpecialRules::kPinkSkillReachRadii * board.bubbleRadius();
    dropCellsInReach(board, point, reach, [](engine::Vec2) { return true; });
    if (engine::Node* blast = board.playAnimation(SpecialRules::kBlastAnimation, point,
                                                  SpecialRules::kBlastZOrder, SpecialRules::kBlastSeconds))
        blast->setScale(SpecialRules::kPinkBlastScale);
    AudioMgr::playBubblelightSound();
    return 0;
}

// The purple cat's star strikes the colour bubble nearest the impact, then every bubble of
// that colour on the visible board drops, the nearest first, with the colour's burst where it
// struck.
float specialClear3(SpecialBoard& board, engine::Vec2 point) {
    const float strikeReach = SpecialRules::kStarStrikeRadii * board.bubbleRadius();
    char struck = CellCode::kEmpty;
    float nearest = strikeReach;
    for (int row = board.firstRowOnScreen(); row < board.rowCount(); ++row) {
        for (int col = 0; col < board.columnCount(); ++col) {
            const float distance = board.positionOf(row, col).distance(point);
            if (board.isColour(row, col) && distance <= nearest) {
                struck = board.codeAt(row, col);
                nearest = distance;
            }
        }
    }
    if (struck == CellCode::kEmpty)
        return 0;
    const float diameter = 2 * board.bubbleRadius();
    int dropped = 0;
    for (int row = board.firstRowOnScreen(); row < board.rowCount(); ++row) {
        for (int col = 0; col < board.columnCount(); ++col) {
            if (board.codeAt(row, col) != struck)
                continue;
            const float distance = board.positionOf(row, col).distance(point);
            board.drop(row, col, distance / diameter * SpecialRules::kStarSecondsPerDiameter);
            ++dropped;
        }
    }
    board.countFalling(dropped);
    if (auto* burst = dynamic_cast<engine::Armature*>(
            board.playAnimation(SpecialRules::kColourfulAnimation, point, SpecialRules::kColourfulZOrder,
                                SpecialRules::kColourfulSeconds))) {
        burst->setScale(SpecialRules::kColourfulScale);
        burst->getAnimation()->playWithIndex(struck - CellCode::kFirstColour);
    }
    AudioMgr::playColorfulSound();
    return 0;
}

// The hammer sweeps the row of the bubble it struck: fired up into the board from below, the
// row it would settle in is the empty one under that bubble, and sweeping it would clear
// nothing. Only a hammer that met no bubble (the ceiling) takes the row it would settle in;
// with no free cell there either, it clears nothing.
float specialClear4(SpecialBoard& board, engine::Vec2 point) {
    if (const auto struck = board.nearestTouchedCell(point))
        line_clears::clearRowFrom(board, struck->row, struck->col);
    else if (const auto dock = board.dockCell())
        line_clears::clearRowFrom(board, dock->row, dock->col);
    return 0;
}

}  // namespace

namespace specials {

const SpecialEffects bombItem{.shot = specialClear1};
const SpecialEffects pinkSkill{.shot = specialClear2};
const SpecialEffects purpleSkill{.shot = specialClear3};
const SpecialEffects hammer{.shot = specialClear4};

}  // namespace specials
