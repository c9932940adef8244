#pragma once

#include <string>
#include <vector>

#include "GameFixture.h"
#include "board/BubbleClear.h"

namespace game::testing {

/// A board kind with the hands tests need: it can empty cells as a clear would.
template <class Kind>
class ProbeBoard : public Kind {
public:
    static ProbeBoard* create(int level) { return engine::createAndInit<ProbeBoard>(level); }

    /// Empties a cell and removes its picture, as a clear or a fall does.
    void emptyCell(int row, int col) {
        if (engine::Sprite* sprite = this->cellSprite[row][col])
            sprite->removeFromParent();
        this->cellSprite[row][col] = nullptr;
        this->cellCode[row][col] = CellCode::kEmpty;
    }
    /// Empties every cell of the rows from `firstRow` down.
    void emptyRowsFrom(int firstRow) {
        for (int row = firstRow; row < BubbleClear::kMaxRows; ++row) {
            for (int col = 0; col < this->columnCount; ++col)
                emptyCell(row, col);
        }
    }
};

/// Builds level files for board tests.
class BoardFixture : public GameFixture {
protected:
    /// One level element: its attribute values in order (named a, b, c… since names are
    /// not read) and its row texts.
    static std::string level(const std::vector<std::string>& attributes,
                             const std::vector<std::string>& rows) {
        std::string text = "<level";
        char name = 'a';
        for (const std::string& value : attributes)
            text += std::string(" ") + name++ + "=\"" + value + "\"";
        text += ">";
        for (const std::string& row : rows)
            text += "<row>" + row + "</row>";
        return text + "</level>\n";
    }

    /// Writes "levels/NAME" holding the given level elements.
    void writeLevels(const std::string& fileName, const std::string& levels) {
        writeAsset("levels/" + fileName, "<levels>\n" + levels + "</levels>\n");
    }

    /// Rows of the same text.
    static std::vector<std::string> rows(int count, const std::string& text) {
        return std::vector<std::string>(static_cast<std::size_t>(count), text);
    }

    /// The centre of a cell in the game scene's coordinates.
    static engine::Vec2 inScene(BubbleClear* board, int row, int col) {
        return board->getVecInParent(board->getCellPosition(row, col));
    }
};

}  // namespace game::testing
