// The "numbers" sheet: the glyphs every number on screen is built from.
#include "tools/assetgen/art/NumberArt.h"
#include "tools/assetgen/catalog/RecipeKit.h"

namespace assetgen {

std::vector<Recipe> numbersSheet() {
    using art::DigitColour;
    std::vector<Recipe> r;
    auto add = [&](std::string name, const std::string& text, DigitColour colour) {
        r.push_back({std::move(name), [text, colour] { return art::glyph(text, colour); }});
    };
    const std::pair<const char*, DigitColour> colours[] = {
        {"white", DigitColour::White}, {"yellow", DigitColour::Yellow}, {"green", DigitColour::Green}};
    for (const auto& [prefix, colour] : colours) {
        for (int d = 0; d <= 9; ++d) {
            add(std::string(prefix) + std::to_string(d) + ".png", std::to_string(d), colour);
        }
        add(std::string(prefix) + "dot.png", ",", colour);
    }
    add("whiteitalic.png", "/", DigitColour::White);
    add("whitemulti.png", "\u00d7", DigitColour::White);
    add("whiteplus.png", "+", DigitColour::White);
    add("greenmulti.png", "\u00d7", DigitColour::Green);
    add("font_colon.png", ":", DigitColour::White);
    return r;
}

}  // namespace assetgen
