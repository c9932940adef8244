// The level map ("csb/maplayer.csb": a scroll view over the 60 level buttons) and the two
// panels of the lives and peas bar ("csb/maptopleftlayer.csb", "csb/maptoprightlayer.csb").
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <vector>

#include "scenes/MapSceneLayout.h"
#include "tools/assetgen/art/Scatter.h"
#include "tools/assetgen/layouts/LayoutCatalog.h"
#include "tools/assetgen/layouts/LayoutKit.h"
#include "utility/ChapterTable.h"
#include "utility/LayoutNames.h"

namespace assetgen {
namespace {
using namespace layouts;
namespace names = layout_names;

// The map's content: 60 levels up a winding path, a trail of paw prints between them, trees,
// flowers, stones and ponds either side, and the "more levels" sign at the end of the path.
constexpr int kLevels = ChapterTable::kChapterCount;
constexpr float kMapWidth = 800, kMapHeight = 1280;
// Level 1 sits just above the map bar's buttons when the map shows its bottom; each level
// stands 165 above the one before, room for its button and the stars below it.
constexpr float kFirstLevelY = 330;
constexpr float kLevelPitch = 165;
// Level 60 stands a little below the middle of the screen when the map shows its top, with
// the sign above it.
constexpr float kContentHeight = 10800;
// The sign stands right of the middle, clear of the daily button in the top-left corner.
constexpr float kSignAboveLastLevel = 385;
constexpr float kSignX = 480;
// The path swings this far either side of the middle, one full swing every ten levels, and
// stays inside the 720 units a 9:16 screen shows of the 800-wide map.
constexpr float kPathSwing = 220;
constexpr float kPathPeriod = 10;
// Paw prints every 28 units along the path, a step to either side, where neither a button
// (58 around its middle) nor the row of stars under it would hide them.
constexpr float kPawSpacing = 28;
constexpr float kPawStep = 6;
constexpr float kPawScale = 1.2f;
// The track under the trail: a patch of trodden grass every 20 units.
constexpr float kTrackSpacing = 20;
constexpr float kButtonClear = 58;
constexpr float kStarsTop = 41, kStarsBottom = 93, kStarsHalfWidth = 72;
// Scenery keeps this far from the path, and from the map's edges.
constexpr float kSceneryClear = 118;
constexpr float kEdgeMargin = 44;
constexpr std::uint32_t kScenerySeed = 0x6d617073u;

/// A point of the path at level l, fractional between levels.
struct PathPoint {
    float x, y;
};
PathPoint pathAt(float level) {
    return {kMapWidth / 2 + kPathSwing * std::sin((level - 1) * 2 * 3.14159265f / kPathPeriod),
            kFirstLevelY + (level - 1) * kLevelPitch};
}

std::string buttonName(int level) {
    char name[16];
    std::snprintf(name, sizeof name, names::level_map::kLevelButton, level);
    return name;
}

/// True when a paw print at (x, y) stays clear of the buttons and their stars.
bool clearOfButtons(float x, float y) {
    for (int level = 1; level <= kLevels; ++level) {
        const PathPoint b = pathAt(static_cast<float>(level));
        if (std::hypot(x - b.x, y - b.y) < kButtonClear)
            return false;
        if (std::abs(x - b.x) < kStarsHalfWidth && y < b.y - kStarsTop && y > b.y - kStarsBottom)
            return false;
    }
    return true;
}

/// The trail of paw prints from level 1 to level 60, turned along the path.
std::vector<LayoutNodeDesc> pawTrail() {
    std::vector<LayoutNodeDesc> paws;
    float walked = 0;
    int step = 0;
    PathPoint previous = pathAt(1);
    for (float l = 1.0f; l <= kLevels; l += 0.01f) {
        const PathPoint p = pathAt(l);
        walked += std::hypot(p.x - previous.x, p.y - previous.y);
        const float dx = p.x - previous.x, dy = p.y - previous.y;
        previous = p;
        if (walked < kPawSpacing)
            continue;
        walked = 0;
        const float length = std::hypot(dx, dy);
        const float side = step % 2 == 0 ? -kPawStep : kPawStep;
        const float x = p.x + dy / length * side, y = p.y - dx / length * side;
        ++step;
        if (!clearOfButtons(x, y))
            continue;
        LayoutNodeDesc paw =
            scaled(sprite("map_path" + std::to_string(paws.size() + 1), "map_path.png", x, y), kPawScale);
        paw.rotation = std::atan2(dx, dy) * 180 / 3.14159265f;  // clockwise from up
        paws.push_back(std::move(paw));
    }
    return paws;
}

/// The track of trodden grass the trail runs on, turned along the path.
std::vector<LayoutNodeDesc> track() {
    std::vector<LayoutNodeDesc> patches;
    float walked = kTrackSpacing;
    PathPoint previous = pathAt(1);
    for (float l = 1.0f; l <= kLevels; l += 0.01f) {
        const PathPoint p = pathAt(l);
        const float dx = p.x - previous.x, dy = p.y - previous.y;
        walked += std::hypot(dx, dy);
        previous = p;
        if (walked < kTrackSpacing)
            continue;
        walked = 0;
        LayoutNodeDesc patch =
            sprite("map_track" + std::to_string(patches.size() + 1), "map_track.png", p.x, p.y);
        patch.rotation = std::atan2(dx, dy) * 180 / 3.14159265f + 90;  // its long side along the path
        patches.push_back(std::move(patch));
    }
    return patches;
}

/// How far a point lies from the path.
float distanceToPath(float x, float y) {
    float nearest = 1e9f;
    const float around = (y - kFirstLevelY) / kLevelPitch + 1;
    for (float l = std::max(1.0f, around - 1.5f); l <= std::min<float>(kLevels, around + 1.5f); l += 0.02f) {
        const PathPoint p = pathAt(l);
        nearest = std::min(nearest, std::hypot(x - p.x, y - p.y));
    }
    return nearest;
}

/// Trees, firs, bushes, flowers, stones, toadstools and ponds either side of the path, the
/// same every build, drawn from back (top) to front (bottom).
std::vector<LayoutNodeDesc> scenery() {
    struct Kind {
        const char* frame;
        float radius;  // how much room it takes
        float lift;    // its foot is this far below its middle
        int weight;
    };
    static constexpr Kind kKinds[] = {{"map_tree.png", 44, 48, 30}, {"map_pine.png", 38, 55, 24},
                                      {"map_bush.png", 42, 18, 16}, {"map_flowers.png", 40, 20, 16},
                                      {"map_rock.png", 30, 14, 8},  {"map_mushroom.png", 22, 18, 6}};
    static constexpr Kind kPond{"map_pond.png", 105, 0, 0};
    int totalWeight = 0;
    for (const Kind& k : kKinds)
        totalWeight += k.weight;

    art::Scatter rnd(kScenerySeed);
    struct Placed {
        const Kind* kind;
        float x, y;
    };
    std::vector<Placed> placed;
    auto fits = [&](const Kind& kind, float x, float y) {
        if (x - kind.radius < kEdgeMargin || x + kind.radius > kMapWidth - kEdgeMargin)
            return false;
        // Its foot and its top both keep clear of the path (a tree's crown rises above its foot).
        const float clear = kSceneryClear + kind.radius * 0.5f;
        if (distanceToPath(x, y) < clear || distanceToPath(x, y + 2 * kind.lift) < clear)
            return false;
        for (const Placed& other : placed) {
            if (std::hypot(x - other.x, y - other.y) < (kind.radius + other.kind->radius) * 0.9f)
                return false;
        }
        return true;
    };
    // A pond every eight levels or so, on the side the path leaves free.
    for (int level = 4; level < kLevels; level += 8) {
        const PathPoint p = pathAt(static_cast<float>(level));
        const float x = p.x > kMapWidth / 2 ? 190.0f : kMapWidth - 190.0f;
        if (fits(kPond, x, p.y))
            placed.push_back({&kPond, x, p.y});
    }
    const float top = pathAt(kLevels).y + 60;
    for (int tries = 0; tries < 2600; ++tries) {
        const float x = static_cast<float>(rnd.between(kEdgeMargin, kMapWidth - kEdgeMargin));
        const float y = static_cast<float>(rnd.between(kFirstLevelY - 260, top));
        int pick = static_cast<int>(rnd.between(0, totalWeight));
        const Kind* kind = &kKinds[0];
        for (const Kind& k : kKinds) {
            if (pick < k.weight) {
                kind = &k;
                break;
            }
            pick -= k.weight;
        }
        if (fits(*kind, x, y))
            placed.push_back({kind, x, y});
    }
    std::sort(placed.begin(), placed.end(), [](const Placed& a, const Placed& b) { return a.y > b.y; });
    std::vector<LayoutNodeDesc> nodes;
    for (const Placed& p : placed)
        nodes.push_back(
            sprite("map_scenery" + std::to_string(nodes.size() + 1), p.kind->frame, p.x, p.y + p.kind->lift));
    return nodes;
}

LayoutDesc mapLayer() {
    // Scenery and trail first, so the buttons draw over them.
    std::vector<LayoutNodeDesc> content = track();
    for (LayoutNodeDesc& item : scenery())
        content.push_back(std::move(item));
    for (LayoutNodeDesc& paw : pawTrail())
        content.push_back(std::move(paw));
    for (int level = 1; level <= kLevels; ++level) {
        // A button shows the locked picture of its chapter's board kind until the map sets it.
        char picture[24];
        std::snprintf(picture, sizeof picture, map_layout::kLevelPicture, '0' + ChapterTable::modeOf(level),
                      0);
        const PathPoint p = pathAt(static_cast<float>(level));
        content.push_back(atZ(sprite(buttonName(level), picture, p.x, p.y), 10));
    }
    content.push_back(
        sprite("map_more_levels", "map_more_levels.png", kSignX, pathAt(kLevels).y + kSignAboveLastLevel));

    LayoutNodeDesc panel;
    panel.type = LayoutNodeType::Panel;
    panel.name = names::level_map::kPanel;
    panel.width = kMapWidth;
    panel.height = kContentHeight;
    panel.children = std::move(content);

    LayoutNodeDesc scroll;
    scroll.type = LayoutNodeType::ScrollView;
    scroll.name = names::level_map::kScroll;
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
                      sprite(names::claws_panel::kClaw, "cat_claw.png", 46, 48),
                      sprite(names::claws_panel::kFull, "font_full.png", 222, 48),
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
        {names::level_map::kFile, mapLayer},
        {names::claws_panel::kFile, clawsPanel},
        {names::peas_panel::kFile, peasPanel},
    };
}

}  // namespace assetgen
