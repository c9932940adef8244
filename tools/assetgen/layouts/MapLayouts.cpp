// The level map ("csb/maplayer.csb": a scroll view over the 60 level buttons) and the two
// panels of the lives and peas bar ("csb/maptopleftlayer.csb", "csb/maptoprightlayer.csb").
#include <cmath>
#include <cstdio>

#include "tools/assetgen/layouts/LayoutCatalog.h"
#include "tools/assetgen/layouts/LayoutKit.h"

namespace assetgen {
namespace {
using namespace layouts;

// The map's content: 60 levels up a winding path. The map scrolls to a level with the
// percentage (1 − (y − 640) / 7720) × 100, so the content is 1280 + 7720 units tall.
constexpr int kLevels = 60;
constexpr float kMapWidth = 800, kMapHeight = 1280;
constexpr float kContentHeight = 9000;
// Level 1 sits just above the map bar's buttons when the map shows its bottom.
constexpr float kFirstLevelY = 330;
constexpr float kLevelPitch = 142;
// The path swings this far either side of the middle, one full swing every ten levels, and
// stays inside the 720 units a 9:16 screen shows of the 800-wide map.
constexpr float kPathSwing = 220;
constexpr float kPathPeriod = 10;
constexpr int kStonesBetweenLevels = 3;
// Trees and bushes stand this far across the middle from the path.
constexpr float kSceneryOffset = 260;

// The board kind of each level, "1" classic, "3" spinning, "4" swinging: the locked button of
// its kind is the picture a button shows before the map sets it.
constexpr const char kLevelModes[kLevels + 1] =
    "113311431134411344331134334411343443431143314341343441134313";

float levelX(int level) {
    return kMapWidth / 2 +
           kPathSwing * std::sin(static_cast<float>(level - 1) * 2 * 3.14159265f / kPathPeriod);
}
float levelY(int level) {
    return kFirstLevelY + static_cast<float>(level - 1) * kLevelPitch;
}

std::string buttonName(int level) {
    char name[16];
    std::snprintf(name, sizeof name, "mapbtn%03d", level);
    return name;
}

LayoutDesc mapLayer() {
    std::vector<LayoutNodeDesc> content;
    // Scenery and path first, so the buttons draw over them.
    for (int level = 1; level <= kLevels; ++level) {
        const float x = levelX(level), y = levelY(level);
        const float side = x >= kMapWidth / 2 ? -1.0f : 1.0f;
        const bool tree = level % 3 != 0;
        content.push_back(sprite("map_scenery" + std::to_string(level),
                                 tree ? "map_tree.png" : "map_bush.png",
                                 kMapWidth / 2 + side * kSceneryOffset, y + (tree ? 40.0f : 10.0f)));
        if (level == kLevels) {
            break;
        }
        const float nx = levelX(level + 1), ny = levelY(level + 1);
        for (int s = 1; s <= kStonesBetweenLevels; ++s) {
            const float t = static_cast<float>(s) / (kStonesBetweenLevels + 1);
            content.push_back(sprite("map_path" + std::to_string(level) + "_" + std::to_string(s),
                                     "map_path.png", x + (nx - x) * t, y + (ny - y) * t));
        }
    }
    for (int level = 1; level <= kLevels; ++level) {
        const char mode = kLevelModes[level - 1];
        content.push_back(atZ(
            sprite(buttonName(level), std::string("mapbtn") + mode + "0.png", levelX(level), levelY(level)),
            10));
    }

    LayoutNodeDesc panel;
    panel.type = LayoutNodeType::Panel;
    panel.name = "Panel_1";
    panel.width = kMapWidth;
    panel.height = kContentHeight;
    panel.children = std::move(content);

    LayoutNodeDesc scroll;
    scroll.type = LayoutNodeType::ScrollView;
    scroll.name = "mapscroll";
    scroll.width = kMapWidth;
    scroll.height = kMapHeight;
    scroll.innerWidth = kMapWidth;
    scroll.innerHeight = kContentHeight;
    scroll.children = {std::move(panel)};
    return layout(kMapWidth, kMapHeight, {std::move(scroll)});
}

LayoutDesc clawsPanel() {
    // The bar puts the claw count at (100, 50) and the timer around "font_full".
    return layout(kClawsPanelW, kClawsPanelH,
                  {
                      sprite("bar_claws", "bar_claws.png", kClawsPanelW / 2, kClawsPanelH / 2),
                      sprite("cat_claw", "cat_claw.png", 46, 48),
                      sprite("font_full", "font_full.png", 222, 48),
                  });
}

LayoutDesc peasPanel() {
    // The peas count sits at the panel's centre, between the pea and the plus.
    return layout(kPeasPanelW, kPeasPanelH,
                  {sprite("bar_peas", "bar_peas.png", kPeasPanelW / 2, kPeasPanelH / 2)});
}

}  // namespace

std::vector<LayoutRecipe> mapLayouts() {
    return {
        {"csb/maplayer.csb", mapLayer},
        {"csb/maptopleftlayer.csb", clawsPanel},
        {"csb/maptoprightlayer.csb", peasPanel},
    };
}

}  // namespace assetgen
