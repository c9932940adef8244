// The "others" sheet: glows and particle textures shared by every screen, and the pictures
// of the economy popups (shop, daily reward, lucky wheel), named after their layout nodes.
#include "tools/assetgen/Palette.h"
#include "tools/assetgen/art/EffectArt.h"
#include "tools/assetgen/art/RewardArt.h"
#include "tools/assetgen/art/UiArt.h"
#include "tools/assetgen/catalog/UiRecipes.h"

namespace assetgen {
using namespace art;

std::vector<Recipe> othersSheet() {
    std::vector<Recipe> r;
    r.push_back(drawn("buylife_light.png", 200, 200, softGlow));
    r.push_back(drawn("particle_star.png", 32, 32, [](cairo_t* cr) { particleStar(cr, 32); }));
    r.push_back(drawn("particle_spark.png", 32, 32, [](cairo_t* cr) { particleSpark(cr, 32); }));
    r.push_back(drawn("particle_flame.png", 64, 64, [](cairo_t* cr) { particleFlame(cr, 64); }));

    // Shop: a row, the five packs' pictures and price buttons.
    r.push_back(drawn("shoplist.png", 560, 112, [](cairo_t* cr) {
        candyPanel(cr, 3, 3, 554, 106, 26, palette::kWhite, hex(0xe0a860), 4);
    }));
    const char* prices[] = {"$1.99", "$8.99", "$15.99", "$34.99", "$49.99"};
    const char* packs[] = {"shop_199.png", "shop_899.png", "shop_1599.png", "shop_3499.png", "shop_4999.png"};
    for (int k = 1; k <= 5; ++k) {
        r.push_back(drawn(nameOf("shop_peas%d.png", k), 110, 90, [k](cairo_t* cr) { peaPile(cr, k); }));
        r.push_back(buttonRecipe(packs[k - 1], 180, 84, prices[k - 1], palette::kGreen));
    }

    // Daily reward: the open day cards, the day names and the seven rewards.
    r.push_back(drawn("daily_sign.png", 136, 164, [](cairo_t* cr) { dayCard(cr, 136, 164, false, false); }));
    r.push_back(drawn("daily_sign7.png", 290, 164, [](cairo_t* cr) { dayCard(cr, 290, 164, false, true); }));
    for (int day = 1; day <= 7; ++day) {
        r.push_back(labelRecipe(nameOf("font_day%d.png", day), 130, 40, "Day " + std::to_string(day),
                                captionText(30)));
    }
    struct DayReward {
        Prize prize;
        const char* count;
    };
    const DayReward days[] = {{Prize::Peas, "+50"},    {Prize::Hammer, "\u00d71"}, {Prize::Paint, "\u00d72"},
                              {Prize::Peas, "+90"},    {Prize::Bomb, "\u00d71"},   {Prize::Aiming, "\u00d73"},
                              {Prize::Bomb, "\u00d72"}};
    for (int day = 1; day <= 7; ++day) {
        const DayReward d = days[day - 1];
        r.push_back(drawn(nameOf("daily_reward%d.png", day), 110, 110,
                          [d](cairo_t* cr) { prizePicture(cr, 110, d.prize, d.count); }));
    }
    r.push_back(drawn("daily_reward7b.png", 110, 110,
                      [](cairo_t* cr) { prizePicture(cr, 110, Prize::Peas, "+90"); }));

    // Lucky spin: the wheel, its pointer and the spin button.
    r.push_back(drawn("spin_frame_bg.png", 560, 560, luckyWheel));
    r.push_back(drawn("spin_reward_pointer.png", 90, 120, wheelPointer));
    r.push_back(drawn("btn_spin.png", 150, 150, [](cairo_t* cr) {
        roundButton(cr, 75, 75, 70, palette::kRed);
        drawLabel(cr, "SPIN", 75, 70, buttonText(38, palette::kRed));
    }));
    return r;
}

}  // namespace assetgen
