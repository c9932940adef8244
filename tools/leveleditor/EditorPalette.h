#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Geometry.h"
#include "engine/core/Node.h"

class BubbleClear;

/// Every cell code a level file may hold, each shown by the game's own board: a small board
/// whose cells hold the codes, with the eraser ("0") and a mark on the random colour ("1"), and
/// a ring round the code chosen.
class EditorPalette : public engine::Node {
public:
    /// The palette's rows, as a level's rows: each code once, the large creatures with room for
    /// their cells below them.
    static const std::vector<std::string>& layout();

    /// A palette filling `box` of its parent.
    static EditorPalette* create(engine::Rect box);
    using Node::init;
    bool init(engine::Rect box);

    /// The code under a world point, if any.
    std::optional<char> codeAt(engine::Vec2 world) const;
    /// Where a code's cell lies in the world.
    engine::Vec2 worldOfCode(char code) const;
    /// Rings the chosen code.
    void choose(char code);
    char chosen() const { return chosenCode; }

private:
    engine::Rect box;
    BubbleClear* board = nullptr;
    engine::Node* ring = nullptr;
    char chosenCode = '3';
};
