// The shots that destroy instead of docking: the bomb item and the pink cat's skill drop
// everything around the impact, the hammer clears the row it strikes, and the purple cat's
// star drops every bubble of the colour it strikes. None of them stays on the board.
#include <algorithm>
#include <cmath>
#include <vector>

#include "board/BubbleClear.h"
#include "board/specials/SpecialRules.h"
#include "engine/armature/Armature.h"
#include "utility/AudioMgr.h"

void BubbleClear::dropCellsInReach(engine::Vec2 point, float reach,
                                   const std::function<bool(engine::Vec2)>& inReach) {
    int dropped = 0;
    for (int row = rowOffset; row < rowCount; ++row) {
        if (std::abs(cellPosition[row][0].y - point.y) > reach)
            continue;
        for (int col = 0; col < columnCount; ++col) {
            const engine::Vec2 centre = cellPosition[row][col];
            if (centre.x - point.x > reach)
                break;
            if (point.x - centre.x > reach || traitsAt(row, col).blastProof || !inReach(centre))
                continue;
            filterFallBubble(row, col, SpecialRules::kAreaFallOrder);
            ++dropped;
        }
    }
    *getFallNum() += dropped;
}

float BubbleClear::specialClear1(engine::Vec2 point) {
    const float reach = SpecialRules::kBombItemReachRadii * bubbleRadius;
    dropCellsInReach(point, reach, [&](engine::Vec2 centre) { return centre.distance(point) < reach; });
    playBoardAnimation(SpecialRules::kBlastAnimation, point, SpecialRules::kBlastZOrder,
                       SpecialRules::kBlastSeconds);
    AudioMgr::playBubblelightSound();
    return 0;
}

float BubbleClear::specialClear2(engine::Vec2 point) {
    const float reach = SpecialRules::kPinkSkillReachRadii * bubbleRadius;
    dropCellsInReach(point, reach, [](engine::Vec2) { return true; });
    if (engine::Node* blast = playBoardAnimation(SpecialRules::kBlastAnimation, point,
                                                 SpecialRules::kBlastZOrder, SpecialRules::kBlastSeconds))
        blast->setScale(SpecialRules::kPinkBlastScale);
    AudioMgr::playBubblelightSound();
    return 0;
}

// The star strikes the colour bubble nearest the impact, then every bubble of that colour on
// the visible board drops, the nearest first, with the colour's burst where it struck.
float BubbleClear::specialClear3(engine::Vec2 point) {
    const float strikeReach = SpecialRules::kStarStrikeRadii * bubbleRadius;
    char struck = CellCode::kEmpty;
    float nearest = strikeReach;
    for (int row = rowOffset; row < rowCount; ++row) {
        for (int col = 0; col < columnCount; ++col) {
            const float distance = cellPosition[row][col].distance(point);
            if (isColorfulBubble(row, col) && distance <= nearest) {
                struck = cellCode[row][col];
                nearest = distance;
            }
        }
    }
    if (struck == CellCode::kEmpty)
        return 0;
    const float diameter = 2 * bubbleRadius;
    int dropped = 0;
    for (int row = rowOffset; row < rowCount; ++row) {
        for (int col = 0; col < columnCount; ++col) {
            if (cellCode[row][col] != struck)
                continue;
            const float distance = cellPosition[row][col].distance(point);
            dropBubble(row, col, distance / diameter * SpecialRules::kStarSecondsPerDiameter);
            ++dropped;
        }
    }
    *getFallNum() += dropped;
    if (auto* burst = dynamic_cast<engine::Armature*>(
            playBoardAnimation(SpecialRules::kColourfulAnimation, point, SpecialRules::kColourfulZOrder,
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
float BubbleClear::specialClear4(engine::Vec2 point) {
    if (const auto struck = nearestTouchedCell(point))
        clearRowFrom(struck->row, struck->col);
    else if (dockRow >= 0 && dockCol >= 0)
        clearRowFrom(dockRow, dockCol);
    return 0;
}
