/*
 * Keeps one constant table that ties a mode number to a name, a level file and a board maker, and
 * answers look-ups by scanning it. The pointers handed out point into that table.
 */
#include "board/BoardKinds.h"

#include <charconv>

#include "board/ClassicalBubble.h"
#include "board/SlideBubble.h"
#include "board/SpinBubble.h"
#include "board/SwingBubble.h"

namespace {

// Gives the kinds' create functions one common signature, so that their addresses fit the table's
// create field.
template <class Kind>
BubbleClear* createBoard(int level) {
    return Kind::create(level);
}

const std::array<BoardKind, 4> kKinds = {{
    {BoardKinds::kClassic, "classic", "classicalbubble.xml", &createBoard<ClassicalBubble>, true, true},
    {BoardKinds::kSlide, "slide", "slidebubble.xml", &createBoard<SlideBubble>, false, true},
    {BoardKinds::kSpin, "spin", "spinbubble.xml", &createBoard<SpinBubble>, true, true},
    {BoardKinds::kSwing, "swing", "swingbubble.xml", &createBoard<SwingBubble>, true, true},
}};

}  // namespace

const std::array<BoardKind, 4>& BoardKinds::all() {
    return kKinds;
}

const BoardKind* BoardKinds::of(int mode) {
    for (const BoardKind& kind : kKinds) {
        if (kind.mode == mode)
            return &kind;
    }
    return nullptr;
}

const BoardKind* BoardKinds::named(std::string_view text) {
    int mode = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), mode);
    // The whole text must parse: "3" finds spin, "3x" finds nothing, and neither does "2", since
    // slide is not on the map.
    const bool isNumber = error == std::errc() && end == text.data() + text.size();
    for (const BoardKind& kind : kKinds) {
        if (kind.onMap && (kind.name == text || (isNumber && kind.mode == mode)))
            return &kind;
    }
    return nullptr;
}
