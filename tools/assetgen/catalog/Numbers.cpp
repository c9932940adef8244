// The "numbers" sheet: the glyphs every number on screen is built from.
#include "tools/assetgen/art/NumberArt.h"
#include "tools/assetgen/catalog/RecipeKit.h"

namespace assetgen {

// Lists one recipe per glyph: ten digits and a separator in each of three colours, then five
// single signs. No canvas size is given here, since the glyph functions return the finished
// picture themselves.
std::vector<Recipe> numbersSheet() {
    using art::DigitColour;
    std::vector<Recipe> r;
    // The inner lambda copies the text and colour because it runs after the caller's temporary
    // string is gone.
    auto add = [&](std::string name, const std::string& text, DigitColour colour) {
        r.push_back({std::move(name), [text, colour] { return art::numberGlyph(text, colour); }});
    };
    auto addSign = [&](std::string name, const std::string& text, DigitColour colour) {
        r.push_back({std::move(name), [text, colour] { return art::signGlyph(text, colour); }});
    };
    const std::pair<const char*, DigitColour> colours[] = {
        {"white", DigitColour::White}, {"yellow", DigitColour::Yellow}, {"green", DigitColour::Green}};
    for (const auto& [prefix, colour] : colours) {
        for (int d = 0; d <= 9; ++d) {
            add(std::string(prefix) + std::to_string(d) + ".png", std::to_string(d), colour);
        }
        // Named "dot" but drawn as a comma, the thousands separator in a balance such as "99,999".
        add(std::string(prefix) + "dot.png", ",", colour);
    }
    addSign("whiteitalic.png", "/", DigitColour::White);
    addSign("whitemulti.png", "\u00d7", DigitColour::White);
    addSign("whiteplus.png", "+", DigitColour::White);
    addSign("greenmulti.png", "\u00d7", DigitColour::Green);
    addSign("font_colon.png", ":", DigitColour::White);
    return r;
}

}  // namespace assetgen
