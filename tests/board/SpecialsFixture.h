#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "CreatureFixture.h"
#include "engine/particles/ParticleSystem.h"

namespace game::testing {

/// Boards written as text whose special bubbles act as in play, with the text of the board
/// and of what became of each cell after a trigger.
class SpecialsFixture : public CreatureFixture {
protected:
    static constexpr float kR = 36.5f;

    void SetUp() override {
        CreatureFixture::SetUp();
        // The fuse and the rocket's exhaust, as plain squares.
        writeAsset("plist/bombfire_1.plist", R"(<emitter maxParticles="8" emissionRate="20"/>)");
        writeAsset("plist/evengn.plist", R"(<emitter maxParticles="8" emissionRate="20"/>)");
    }

    /// A live board of these rows (colour slots "3" … "8") whose specials act as in play.
    PlayBoard* specialBoard(const std::vector<std::string>& levelRows, TaskManager* task = nullptr,
                            int columns = 11) {
        PlayBoard* board = liveBoard(levelRows, task, columns);
        board->liveSpecials = true;
        return board;
    }

    /// The first `rows` rows of the board as level text: colours as their slots, places outside
    /// the board's outline as spaces.
    static std::vector<std::string> text(const BubbleClear* board, int rows) {
        std::vector<std::string> lines;
        for (int row = 0; row < rows; ++row) {
            std::string line;
            for (int col = 0; col < board->getColumnCount(); ++col) {
                const char code = board->getCellCode(row, col);
                const auto& palette = board->getPalette();
                const auto slot = std::find(palette.begin(), palette.end(), code);
                if (code == CellCode::kOutsideBoard)
                    line += ' ';  // outside a hexagonal board's outline
                else
                    line +=
                        CellCode::isColour(code) ? static_cast<char>('3' + (slot - palette.begin())) : code;
            }
            lines.push_back(line);
        }
        return lines;
    }

    /// What became of each cell of the first `rows` rows: "p" popped, "d" dropped into the
    /// physics world, "b" broken, "." nothing of these.
    static std::vector<std::string> fates(const PlayBoard* board, int rows) {
        std::vector<std::string> lines(static_cast<std::size_t>(rows),
                                       std::string(static_cast<std::size_t>(board->getColumnCount()), '.'));
        auto mark = [&](const char* what, char fate) {
            for (CellIndex cell : board->cellsOf(what)) {
                if (cell.row >= 0 && cell.row < rows && cell.col >= 0)
                    lines[static_cast<std::size_t>(cell.row)][static_cast<std::size_t>(cell.col)] = fate;
            }
        };
        mark("popped", 'p');
        mark("createBodyForFallBubble", 'd');
        mark("breakBubble", 'b');
        return lines;
    }

    /// The game time of the first call of `what` at a cell, or −1.
    static double timeOf(const PlayBoard* board, const std::string& what, int row, int col) {
        for (const BoardCall& call : board->callsOf(what)) {
            if (call.row == row && call.col == col)
                return call.at;
        }
        return -1;
    }

    /// Docks a shot of the level's colour slot at a cell (it must be free); returns the delay.
    static float dockAt(PlayBoard* board, int row, int col, char slot) {
        return board->dockBubble(inWorld(board, row, col), colourOf(board, slot), 1.0f);
    }

    /// A point of the board, `dx`, `dy` radii from a cell's centre.
    static engine::Vec2 offCentre(const BubbleClear* board, int row, int col, float dx, float dy) {
        return board->getCellPosition(row, col) + engine::Vec2{dx * kR, dy * kR};
    }

    /// The particle emitters under a node.
    static int emittersUnder(const engine::Node* node) {
        int count = 0;
        for (const engine::Node* child : node->getChildren()) {
            count += dynamic_cast<const engine::ParticleSystem*>(child) ? 1 : 0;
            count += emittersUnder(child);
        }
        return count;
    }

    double now() const { return director->getTotalTime(); }
};

}  // namespace game::testing
