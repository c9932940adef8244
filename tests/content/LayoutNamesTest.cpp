// Every layout the game loads holds every node the game looks up in it, of the kind the game
// treats it as, and every timeline animation the game plays; every picture a layout names is
// in the built tree. The tables are the game's needs, kept apart from the layout recipes:
// add a row when a screen starts looking a name up.
#include <cstdio>
#include <set>
#include <sstream>

#include "LayoutFixture.h"
#include "engine/core/Sprite.h"
#include "engine/ui/LayoutData.h"
#include "engine/ui/Panel.h"
#include "engine/ui/ScrollView.h"

namespace {

using content::LayoutFixture;

/// What the game does with a node: presses or switches it (a sprite with a size), groups
/// under it (any node), scrolls it, or lays content into it.
enum class Kind { Any, Sprite, Panel, ScrollView };

/// A node the game looks up: its name, or "parent/child" for a node the game finds inside
/// another, and the kind it needs.
struct Lookup {
    // find() splits this at each '/', and a step may skip levels, so a path names only the
    // ancestors needed to tell nodes apart.
    std::string path;
    Kind kind;
};

// What one layout must supply. An empty list asks for nothing, and a lastFrameAtLeast of 0 is met
// by a timeline of any length.
struct LayoutNeeds {
    const char* file;
    std::vector<Lookup> nodes;
    std::vector<const char*> animations;  ///< played by name
    int lastFrameAtLeast = 0;             ///< played as a frame range ending there
};

// Expands a printf pattern over first to last, both included: "shoplist%d" with 1 and 5 gives
// shoplist1 to shoplist5, all of the same kind. The pattern must take exactly one int.
std::vector<Lookup> numbered(const char* pattern, int first, int last, Kind kind) {
    std::vector<Lookup> nodes;
    for (int i = first; i <= last; ++i) {
        // The longest name made today, "pop_frame/daily_reward_sign7", has 28 characters. snprintf
        // would cut a name that does not fit, and the lookup would then search for the shortened
        // one.
        char name[64];
        std::snprintf(name, sizeof name, pattern, i);
        nodes.push_back({name, kind});
    }
    return nodes;
}

// Builds the table in two steps: the rows written out by hand, then the numbered series appended
// to the row of the same file. Keep one row for each entry of kLayoutFiles, even when the game
// looks up nothing in that layout, because the test compares the two counts.
std::vector<LayoutNeeds> gameNeeds() {
    // The last number is given only where the game plays frames instead of a named animation: 45
    // for the main scene and 32 for the quit popup. The other rows fall back to 0.
    std::vector<LayoutNeeds> needs = {
        {"csb/MainScene.csb",
         {{"startmenu_start_9", Kind::Sprite},
          {"startmenu_more_14", Kind::Sprite},
          {"startmenu_rate_12", Kind::Sprite},
          {"startmenu_rank_11", Kind::Sprite},
          {"startmenu_sound_13", Kind::Sprite},
          {"startmenu_sound_3", Kind::Sprite},
          {"startmenu_music_10", Kind::Sprite},
          {"startmenu_music_4", Kind::Sprite}},
         {},
         45},
        {"csb/quit.csb",
         {{"pop_frame_1", Kind::Sprite},
          {"pop_frame_1/btn_bg_green_3_0", Kind::Sprite},
          {"pop_frame_1/btn_close_5", Kind::Sprite},
          {"pop_frame_1/btn_bg_green_3", Kind::Sprite}},
         {},
         32},
        {"csb/ratelayer.csb",
         {{"pop_frame_1", Kind::Sprite},
          {"pop_frame_1/btn_bg_green_3", Kind::Sprite},
          {"pop_frame_1/btn_close_5", Kind::Sprite}},
         {}},
        {"csb/maptopleftlayer.csb", {{"cat_claw", Kind::Sprite}, {"font_full", Kind::Sprite}}, {}},
        {"csb/maptoprightlayer.csb", {}, {}},
        {"csb/maplayer.csb", {{"mapscroll", Kind::ScrollView}, {"mapscroll/Panel_1", Kind::Panel}}, {}},
        {"csb/targetlayer.csb",
         {{"success_star1", Kind::Sprite},
          {"success_star2", Kind::Sprite},
          {"success_star3", Kind::Sprite},
          {"btn_close", Kind::Sprite},
          {"btn_bg_green", Kind::Sprite},
          {"btn_bg_green/cat_claw", Kind::Sprite},
          {"frame_target", Kind::Sprite},
          {"pop_frame", Kind::Sprite},
          {"pop_frame_starbg", Kind::Sprite},
          {"pop_select2", Kind::Sprite},
          {"pop_select3", Kind::Sprite}},
         {}},
        {"csb/successlayer.csb",
         {{"pop_frame", Kind::Sprite},
          {"pop_frame/success_light", Kind::Sprite},
          {"pop_frame/btn_share_1", Kind::Sprite},
          {"pop_frame/btn_menu", Kind::Sprite},
          {"pop_frame/btn_next", Kind::Sprite},
          {"pop_frame/success_star2", Kind::Sprite},
          {"pop_frame/success_star3", Kind::Sprite},
          {"pop_frame/success_bonus", Kind::Any}},
         {"animation0", "star1", "star2", "star3"}},
        {"csb/failurelayer.csb",
         {{"pop_frame", Kind::Sprite},
          {"pop_frame/btn_menu", Kind::Sprite},
          {"pop_frame/btn_close", Kind::Sprite},
          {"pop_frame/btn_retry", Kind::Sprite},
          {"pop_frame/frame_cat_bg", Kind::Any}},
         {"show"}},
        {"csb/pauselayer.csb",
         {{"btn_resume", Kind::Sprite},
          {"btn_retry", Kind::Sprite},
          {"btn_quit", Kind::Sprite},
          {"btn_sound", Kind::Sprite},
          {"btn_music", Kind::Sprite},
          {"btn_sound_1", Kind::Sprite},
          {"btn_music_1", Kind::Sprite}},
         {"animation0", "animation1"}},
        {"csb/shoplayer.csb",
         {{"pop_frame", Kind::Sprite},
          {"btn_close", Kind::Sprite},
          {"shop_199", Kind::Sprite},
          {"shop_899", Kind::Sprite},
          {"shop_1599", Kind::Sprite},
          {"shop_3499", Kind::Sprite},
          {"shop_4999", Kind::Sprite}},
         {"animation0"}},
        {"csb/buylifelayer.csb",
         {{"pop_frame", Kind::Sprite},
          {"pop_frame/success_light", Kind::Sprite},
          {"pop_frame/btn_close", Kind::Sprite},
          {"pop_frame/btn_bg_green_1", Kind::Sprite},
          {"pop_frame/btn_bg_green_2", Kind::Any},
          {"pop_frame/font_upgrade", Kind::Any}},
         {}},
        {"csb/dailylayer.csb",
         {{"pop_frame", Kind::Sprite},
          {"pop_frame/btn_close", Kind::Sprite},
          {"pop_frame/btn_bg_green", Kind::Sprite},
          {"pop_frame/btn_bg_green/font_reward", Kind::Sprite},
          {"pop_frame/daily_reward_sign1/daily_reward", Kind::Sprite},
          {"pop_frame/daily_reward_sign7/daily_reward", Kind::Sprite}},
         {}},
        {"csb/spinlayer.csb",
         {{"spin_frame_bg", Kind::Sprite},
          {"spin_wheel/spin_frame_bg", Kind::Sprite},
          {"spin_reward_pointer", Kind::Sprite},
          {"btn_spin", Kind::Sprite},
          {"font_spin_free", Kind::Sprite}},
         {"noticespin", "startspin", "spin", "spinend1", "spinend2", "spinend3", "spinend4", "spinend5",
          "spinend6", "spinend7", "spinend8"}},
    };
    // Appends to the row whose file name is equal to `file`. The name has to match exactly, since
    // without a matching row nothing is added.
    auto add = [&](const char* file, std::vector<Lookup> nodes) {
        for (LayoutNeeds& n : needs) {
            if (std::string(n.file) == file) {
                n.nodes.insert(n.nodes.end(), nodes.begin(), nodes.end());
            }
        }
    };
    // The %03d pads to three digits, so this asks for mapbtn001 up to mapbtn060.
    add("csb/maplayer.csb", numbered("mapscroll/Panel_1/mapbtn%03d", 1, 60, Kind::Sprite));
    add("csb/shoplayer.csb", numbered("shoplist%d", 1, 5, Kind::Sprite));
    // The hand-written rows look inside signs 1 and 7 only; this asks for all seven signs
    // themselves.
    add("csb/dailylayer.csb", numbered("pop_frame/daily_reward_sign%d", 1, 7, Kind::Sprite));
    add("csb/spinlayer.csb", numbered("spin_frame_bg/spin_reward_%d", 1, 8, Kind::Sprite));
    return needs;
}

/// The node at `path` ("a/b": b somewhere inside a), or nullptr.
engine::Node* find(engine::Node* root, const std::string& path) {
    // The search starts at the root, so an empty path, which has no parts, gives the root back.
    engine::Node* node = root;
    std::istringstream parts(path);
    for (std::string part; std::getline(parts, part, '/');) {
        // A part that equals the current node's own name stays on that node, which lets a path
        // begin with the root's name. Otherwise the search goes down: "pop_frame/btn_menu" first
        // moves to pop_frame, then looks for btn_menu below it and not elsewhere in the layout.
        node = node->getName() == part ? node : node->findDescendantByName(part);
        // Stops at the first part not found, because the next round would call getName() on a null
        // pointer.
        if (!node) {
            return nullptr;
        }
    }
    return node;
}

// Tells whether a node can serve the use the game has for it. The casts go by the node's real
// class, so a class derived from the wanted one passes too.
bool isKind(engine::Node* node, Kind kind) {
    switch (kind) {
        case Kind::Any:
            return true;
        case Kind::Sprite: {
            auto* sprite = dynamic_cast<engine::Sprite*>(node);
            // The cast gives null for a node of another class, and the size is then not read. A
            // sprite without width fails as well, since it has no area to press.
            return sprite && sprite->getContentSize().width > 0;
        }
        case Kind::Panel:
            return dynamic_cast<engine::Panel*>(node) != nullptr;
        case Kind::ScrollView:
            return dynamic_cast<engine::ScrollView*>(node) != nullptr;
    }
    // Each enumerator returns inside the switch, so this is reached only by a value outside the
    // enum.
    return false;
}

// Loads each layout through the engine and checks it against its row of gameNeeds(). A layout that
// fails to load or lacks a node ends the test at once; a missing size, wrong kind, missing
// animation or short timeline is reported and the checks go on.
TEST_F(LayoutFixture, EveryLayoutHoldsTheNodesAndAnimationsTheGameLooksUp) {
    const auto needs = gameNeeds();
    // Catches a layout added to one list and not the other. Only the counts are compared, not the
    // names.
    ASSERT_EQ(needs.size(), content::kLayoutFiles.size());
    for (const LayoutNeeds& layout : needs) {
        // Starts as null for each layout, because load() does not write it when the root is
        // missing.
        engine::ActionTimeline* timeline = nullptr;
        engine::Node* root = load(layout.file, &timeline);
        ASSERT_TRUE(root && timeline) << layout.file << " does not load";
        EXPECT_GT(root->getContentSize().width, 0) << layout.file << " has no size";
        EXPECT_GT(root->getContentSize().height, 0) << layout.file << " has no size";
        for (const Lookup& lookup : layout.nodes) {
            engine::Node* node = find(root, lookup.path);
            // This has to stop the test: isKind() answers true for Kind::Any without looking at
            // the node, so a missing one would pass there.
            ASSERT_TRUE(node) << layout.file << " lacks " << lookup.path;
            EXPECT_TRUE(isKind(node, lookup.kind))
                << layout.file << ": " << lookup.path << " is not of its kind";
        }
        for (const char* animation : layout.animations) {
            EXPECT_TRUE(timeline->IsAnimationInfoExists(animation))
                << layout.file << " lacks animation " << animation;
        }
        // Lengths are in frames. The main scene needs 45 or more, so that playing the range up to
        // frame 45 stays inside its timeline.
        EXPECT_GE(timeline->getDuration(), layout.lastFrameAtLeast) << layout.file;
    }
}

// A frame the sheets lack shows nothing and logs; a timeline that switches to one logs too.
TEST_F(LayoutFixture, LoadingAndPlayingEveryLayoutLogsNoMissingFrame) {
    // All layouts are loaded and played before the log is looked at, so one run reports the
    // missing frames of all of them together.
    for (const std::string& file : content::kLayoutFiles) {
        engine::ActionTimeline* timeline = nullptr;
        ASSERT_TRUE(load(file, &timeline) && timeline) << file;
        // Visits both ends, 0 and the duration, so that a picture switch on the very last frame is
        // applied too. Going frame by frame leaves no switch skipped, as a long step could.
        for (int frame = 0; frame <= timeline->getDuration(); ++frame) {
            timeline->gotoFrameAndPause(frame);
        }
    }
    // Reports each missing frame with its own line; the check after the loop then fails for any
    // other logged line as well.
    for (const std::string& line : logLines) {
        EXPECT_EQ(line.find("Invalid spriteFrameName"), std::string::npos) << line;
    }
    // front() is evaluated only when the expectation fails, which means the list has a line to
    // show.
    EXPECT_TRUE(logLines.empty()) << logLines.front();
}

// Walks a parsed node and all its children, adding sheet frame names to one set and picture paths
// to the other. The sets are only added to, so one pair serves the whole recursion, and a name
// used by several nodes is checked once.
void collectPictures(const engine::LayoutNodeData& node, std::set<std::string>& frames,
                     std::set<std::string>& pictures) {
    if (!node.frame.empty()) {
        frames.insert(node.frame);
    }
    if (!node.picture.empty()) {
        pictures.insert(node.picture);
    }
    for (const engine::LayoutNodeData& child : node.children) {
        collectPictures(child, frames, pictures);
    }
}

// Works on the parsed layout data, without the fixture or any nodes. The names of all sheets are
// gathered first, then each layout's frames are looked up among them and its whole pictures are
// looked up as files.
TEST(LayoutPictures, EveryFrameALayoutNamesIsInASheetAndEveryPictureIsAFile) {
    std::set<std::string> sheetFrames;
    for (const char* sheet : {"layouts", "bubbles", "selects", "signs", "others", "numbers"}) {
        const auto list = content::readSheetList(content::kAssetDir, sheet);
        ASSERT_TRUE(list) << sheet;
        for (const auto& [name, rect] : list->frames) {
            sheetFrames.insert(name);
        }
    }
    for (const std::string& file : content::kLayoutFiles) {
        const auto bytes = content::readBytes(content::kAssetDir + "/" + file);
        ASSERT_TRUE(bytes) << file << " is missing";
        // Building the string from the two iterators keeps the full length, even if the bytes
        // contain zeros.
        const auto layout = engine::LayoutData::parse(file, std::string(bytes->begin(), bytes->end()));
        ASSERT_TRUE(layout) << file << " does not parse";
        // Fresh sets for each layout, so that a failure names the file that really uses the
        // picture.
        std::set<std::string> frames, pictures;
        collectPictures(layout->root, frames, pictures);
        for (const auto& track : layout->tracks) {
            for (const auto& key : track.keys) {
                // A timeline can switch a sprite to a frame that no node names at rest, so these
                // keys count as well. For tracks of other properties the text is not taken as a
                // frame name.
                if (track.property == engine::TimelineProperty::Frame) {
                    frames.insert(key.text);
                }
            }
        }
        // Fails only when all three are empty. A layout that has children but names no picture is
        // accepted.
        EXPECT_FALSE(frames.empty() && pictures.empty() && layout->root.children.empty())
            << file << " is empty";
        for (const std::string& frame : frames) {
            EXPECT_EQ(sheetFrames.count(frame), 1u)
                << file << " names the frame " << frame << ", which no sheet has";
        }
        // Pictures are given as paths from the asset folder, so each must be a readable file there
        // and not a frame of a sheet.
        for (const std::string& picture : pictures) {
            EXPECT_TRUE(content::readBytes(content::kAssetDir + "/" + picture))
                << file << " names " << picture;
        }
    }
}

}  // namespace
