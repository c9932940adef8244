// Every sprite frame and picture file the game asks for is in the built tree. The list is the
// game's own, kept apart from the generator's catalog: add a name here when game code starts
// asking for it.
#include <gtest/gtest.h>

#include <cstdio>
#include <map>
#include <set>

#include "BuiltTree.h"
#include "board/CellCode.h"

namespace {

std::string format(const char* pattern, int value) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, pattern, value);
    return buffer;
}

// Frame names the game code requests, with every value its patterns take.
std::vector<std::string> gameFrameNames() {
    std::vector<std::string> names = {
        // Board and shooter.
        "bubblelight.png",
        "bubbleframe.png",
        "high_light.png",
        "egglight.png",
        "bluestoneclear01.png",
        "bluestoneclear02.png",
        "hammer.png",
        "aiming_line.png",
        "buylife_light.png",
        "muzhuang.png",
        "slingshot.png",
        "slingshot_slot.png",
        "elastic.png",
        "elastic_band.png",
        "cannon.png",
        "cannon_base.png",
        "vatbehind.png",
        "vatfront.png",
        // Level screen, target panel and banner, out-of-bubbles offer.
        "btnpause.png",
        "tag_level.png",
        "highscore.png",
        "task_bg.png",
        "task_frame.png",
        "slider_frame_bg.png",
        "slider_tag.png",
        "font_target.png",
        "font_outofbubbles.png",
        "buy_bubbles.png",
        "btn_close.png",
        "peas_btn.png",
        "whiteplus.png",
        "whiteitalic.png",
        "whitemulti.png",
        "greenmulti.png",
        "font_colon.png",
        // Map, level start, daily reward and lucky spin.
        "map_star.png",
        "map_star_gray.png",
        "mapcloud.png",
        "back_to_main.png",
        "btn_map_shop.png",
        "btn_map_spin.png",
        "btn_map_daily.png",
        "pop_disable2.png",
        "pop_disable3.png",
        "daily_reward_got1.png",
        "daily_reward_got2.png",
        "font_ok.png",
        "font_spin_costs.png",
        "spin_bglight.png",
        "spin_reward_10.png",
        "spin_reward_hammer5.png",
        "spin_reward_bomb1.png",
        "spin_reward_aiming5.png",
        "spin_reward_bomb2.png",
        "spin_reward_hammer3.png",
        "spin_reward_50.png",
        "spin_reward_dye3.png",
    };
    // Every cell and shot code that has a picture of its own.
    for (char code : std::string("2345678abcdefgklmnpqrsuvxyz")) {
        names.push_back(format("bubble%03d.png", code));
    }
    for (int colour = 51; colour <= 56; ++colour) {
        names.push_back(format("light%03d.png", colour));
    }
    for (const char* prefix : {"white", "yellow", "green"}) {
        for (int digit = 0; digit <= 9; ++digit) {
            names.push_back(prefix + std::to_string(digit) + ".png");
        }
        names.push_back(std::string(prefix) + "dot.png");
    }
    for (int cat = 1; cat <= 3; ++cat) {
        names.push_back(format("cat_tag%d.png", cat));
        names.push_back(format("btn_cat_skill%d.png", cat));
        names.push_back(format("btn_cat_skill%dg.png", cat));
    }
    for (int kind = 1; kind <= 8; ++kind) {
        names.push_back(format("task_tag%d.png", kind));
    }
    for (char mode : std::string("1234")) {
        names.push_back(std::string("mapbtn") + mode + "0.png");
        names.push_back(std::string("mapbtn") + mode + "1.png");
    }
    return names;
}

// Whole pictures the game loads by file name.
const char* const kGamePictures[] = {
    "map/app_loading_cover.png",
    "map/bj1.jpg",
    "map/bj2.jpg",
    "map/bj3.jpg",
    "map/mapbg.jpg",
    "map/whiteside.png",
    "map/gamescenebottom.png",
    "map/gamescenetop.png",
    "map/framegrass.png",
    "san/morelevels.png",
};

const char* const kSheets[] = {"layouts", "bubbles", "selects", "signs", "others", "numbers"};

TEST(GameNames, EveryFrameTheGameAsksForIsInExactlyOneSheet) {
    std::map<std::string, std::vector<std::string>> sheetsOf;
    for (const char* sheet : kSheets) {
        const auto list = content::readSheetList(content::kAssetDir, sheet);
        ASSERT_TRUE(list) << "pictures/" << sheet << ".plist is missing or malformed";
        for (const auto& [name, rect] : list->frames) {
            sheetsOf[name].push_back(sheet);
        }
    }
    for (const std::string& name : gameFrameNames()) {
        const auto found = sheetsOf.find(name);
        EXPECT_TRUE(found != sheetsOf.end()) << name << " is in no sheet";
    }
    // A name in two sheets would make the frame depend on the loading order.
    for (const auto& [name, sheets] : sheetsOf) {
        EXPECT_EQ(sheets.size(), 1u) << name << " is in more than one sheet";
    }
}

// The cell list says which codes have a picture: the bubbles sheet draws those and no other
// picture named after a code.
TEST(GameNames, TheBubblesSheetDrawsThePicturesOfTheCellListAndNoOtherCodes) {
    const auto list = content::readSheetList(content::kAssetDir, "bubbles");
    ASSERT_TRUE(list) << "pictures/bubbles.plist is missing or malformed";
    std::set<std::string> listed;
    for (const cell_list::Line& line : cell_list::kLines) {
        const std::string picture = CellCode::frameName(line.code);
        const bool drawn = line.picture.kind != cell_list::Picture::Kind::None;
        EXPECT_EQ(list->frames.count(picture), drawn ? 1u : 0u) << line.what << ": " << picture;
        listed.insert(format("bubble%03d.png", static_cast<unsigned char>(line.code)));
    }
    for (const auto& [name, rect] : list->frames) {
        if (name.size() == std::string("bubble000.png").size() && name.rfind("bubble", 0) == 0)
            EXPECT_TRUE(listed.count(name)) << name << " is drawn for a code the cell list does not name";
    }
}

TEST(GameNames, EveryPictureTheGameLoadsIsAFileOfTheTree) {
    for (const char* name : kGamePictures) {
        const auto bytes = content::readBytes(content::kAssetDir + "/" + name);
        ASSERT_TRUE(bytes) << name << " is missing";
        EXPECT_TRUE(content::pictureSize(*bytes)) << name << " is not a picture";
    }
}

}  // namespace
