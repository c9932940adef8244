// The three popups drawn in the game's art: each is rendered headless over a plain
// background from the built asset tree, written as a PNG beside the test, and checked at a
// few pixels that prove the dimming, the frame, the stars won and the greyed switches.
#include <SDL.h>
#include <SDL_image.h>

#include <cstdlib>
#include <filesystem>
#include <functional>

#include "GameFixture.h"
#include "engine/armature/ArmatureDataManager.h"
#include "engine/assets/TextureCache.h"
#include "engine/assets/TextureContainer.h"
#include "engine/backends/sdl/SdlImageDecoder.h"
#include "engine/backends/sdl/SdlScreenshot.h"
#include "engine/bridge/MessageBridge.h"
#include "layers/FailureLayer.h"
#include "layers/PauseLayer.h"
#include "layers/SuccessLayer.h"
#include "pawpop/TextureKey.h"
#include "scenes/LoadingContent.h"

namespace popups::testing {
namespace {

constexpr int kWidth = 720;
constexpr int kHeight = 1280;
// A plain meadow green under the popups; dimmed by black at 100/255 it becomes its 155/255.
constexpr engine::Color3B kBackground{110, 190, 120};

struct Rgb {
    int r = 0, g = 0, b = 0;
};

Rgb dimmed(engine::Color3B c) {
    auto dim = [](int v) { return v * (255 - 100) / 255; };
    return {dim(c.r), dim(c.g), dim(c.b)};
}

bool near(Rgb a, Rgb b, int tolerance = 4) {
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance &&
           std::abs(a.b - b.b) <= tolerance;
}

std::ostream& operator<<(std::ostream& out, Rgb c) {
    return out << "(" << c.r << ", " << c.g << ", " << c.b << ")";
}

/// A rendered PNG read back, with its pixels looked up by world point (design units, y up).
class Picture {
public:
    explicit Picture(const std::string& path) {
        if (SDL_Surface* loaded = IMG_Load(path.c_str())) {
            surface = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
            SDL_FreeSurface(loaded);
        }
    }
    ~Picture() { SDL_FreeSurface(surface); }
    Picture(const Picture&) = delete;
    Picture& operator=(const Picture&) = delete;

    bool loaded() const { return surface != nullptr; }
    Rgb at(engine::Vec2 world) const {
        const float scale = static_cast<float>(surface->h) / engine::Director::kDesignHeight;
        const int x = std::clamp(static_cast<int>(world.x * scale), 0, surface->w - 1);
        const int y =
            std::clamp(static_cast<int>(static_cast<float>(surface->h) - world.y * scale), 0, surface->h - 1);
        const auto* pixel = static_cast<const Uint8*>(surface->pixels) +
                            static_cast<std::ptrdiff_t>(y) * surface->pitch +
                            static_cast<std::ptrdiff_t>(x) * 4;
        return {pixel[0], pixel[1], pixel[2]};
    }

private:
    SDL_Surface* surface = nullptr;
};

class PopupScreenshotTest : public game::testing::GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        engine::registerSdlImageDecoders();
        engine::TextureContainer::registerDecoder();
        engine::TextureContainer::setEncryptionKey(pawpop::kTextureKey[0], pawpop::kTextureKey[1],
                                                   pawpop::kTextureKey[2], pawpop::kTextureKey[3]);
        engine::FileUtils::getInstance()->setAssetRoot(PAWPOP_ASSET_TREE);
        for (const char* layout : {"csb/successlayer.csb", "csb/failurelayer.csb", "csb/pauselayer.csb"}) {
            if (!engine::FileUtils::getInstance()->isFileExist(layout))
                GTEST_SKIP() << "the built asset tree has no " << layout << " yet";
        }
        for (const auto& sheet : loading_content::kSheets) {
            ASSERT_TRUE(engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(
                sheet.frameList, engine::TextureCache::getInstance()->addImage(sheet.texture)))
                << sheet.frameList;
        }
        const auto banner = loading_content::armatureFiles("success_failure");
        ASSERT_TRUE(engine::ArmatureDataManager::getInstance()->addArmatureFileInfo(
            banner.texture, banner.frameList, banner.data));
        engine::MessageBridge::get().setPeer(nullptr);
        store.setBoolForKey("SoundOn", true);
        store.setBoolForKey("MusicOn", true);

        director->setFrameSize({kWidth, kHeight});
        scene->addChild(engine::LayerColor::create({kBackground.r, kBackground.g, kBackground.b, 255}));
        std::filesystem::create_directories(PAWPOP_SCREENSHOT_DIR);
    }

    void TearDown() override {
        engine::TextureCache::getInstance()->removeAllTextures();
        GameFixture::TearDown();
    }

    /// Adds the popup, lets its animations settle and renders the screen to NAME.png.
    std::unique_ptr<Picture> render(engine::Node* popup, const std::string& name) {
        EXPECT_NE(popup, nullptr) << name;
        if (!popup)
            return nullptr;
        scene->addChild(popup, 200);
        stepSeconds(3.0f);
        const std::string path = std::string(PAWPOP_SCREENSHOT_DIR) + "/" + name + ".png";
        EXPECT_TRUE(engine::saveScreenshot(path, kWidth, kHeight)) << path;
        auto picture = std::make_unique<Picture>(path);
        EXPECT_TRUE(picture->loaded()) << path;
        return picture->loaded() ? std::move(picture) : nullptr;
    }

    /// The world point of a node's anchor.
    static engine::Vec2 worldOf(const engine::Node* popup, const std::string& name) {
        const engine::Node* node = popup->findDescendantByName(name);
        EXPECT_NE(node, nullptr) << name;
        if (!node || !node->getParent())
            return {};
        return node->getParent()->convertToWorldSpace(node->getPosition());
    }

    /// The dimmed background at the screen's lower-left corner, outside every popup frame.
    static void expectDimmedCorner(const Picture& picture) {
        const Rgb corner = picture.at({4, 4});
        EXPECT_TRUE(near(corner, dimmed(kBackground))) << corner << " is not the dimmed background";
    }

    /// Something of the popup is drawn at a point: it is not the dimmed background there.
    static void expectDrawn(const Picture& picture, engine::Vec2 point, const char* what) {
        const Rgb colour = picture.at(point);
        EXPECT_FALSE(near(colour, dimmed(kBackground), 12)) << what << " is not drawn: " << colour;
    }
};

// A won star is gold, warm through and through; the slot of a star not won is a cool grey.
bool gold(Rgb c) {
    return c.r > 180 && c.g > 120 && c.r > c.b + 70;
}

TEST_F(PopupScreenshotTest, SuccessPopupShowsTheFrameAndExactlyTheStarsWon) {
    SuccessLayer* popup = SuccessLayer::create(5, 2, 12000);
    auto picture = render(popup, "success_popup");
    ASSERT_TRUE(picture);
    expectDimmedCorner(*picture);
    expectDrawn(*picture, worldOf(popup, "pop_frame"), "the popup frame");
    expectDrawn(*picture, worldOf(popup, "btn_next"), "the next button");
    const Rgb star1 = picture->at(worldOf(popup, "success_star1"));
    const Rgb star2 = picture->at(worldOf(popup, "success_star2"));
    const Rgb star3 = picture->at(worldOf(popup, "success_star3"));
    EXPECT_TRUE(gold(star1)) << "first star " << star1;
    EXPECT_TRUE(gold(star2)) << "second star " << star2;
    EXPECT_FALSE(gold(star3)) << "third star, not won, " << star3;
}

TEST_F(PopupScreenshotTest, FailurePopupShowsTheFrameAndItsButtons) {
    FailureLayer* popup = FailureLayer::create(5);
    auto picture = render(popup, "failure_popup");
    ASSERT_TRUE(picture);
    expectDimmedCorner(*picture);
    expectDrawn(*picture, worldOf(popup, "pop_frame"), "the popup frame");
    for (const char* button : {"btn_menu", "btn_retry", "btn_close"})
        expectDrawn(*picture, worldOf(popup, button), button);
}

TEST_F(PopupScreenshotTest, PausePopupShowsTheMusicSwitchOffInGrey) {
    store.setBoolForKey("MusicOn", false);
    PauseLayer* popup = PauseLayer::create();
    auto picture = render(popup, "pause_popup");
    ASSERT_TRUE(picture);
    expectDimmedCorner(*picture);
    for (const char* button : {"btn_resume", "btn_retry", "btn_quit", "btn_sound"})
        expectDrawn(*picture, worldOf(popup, button), button);
    // The off picture is drawn greyed: every channel alike across the switch.
    const engine::Vec2 music = worldOf(popup, "btn_music_1");
    for (const engine::Vec2 offset : {engine::Vec2{0, 0}, engine::Vec2{-30, 0}, engine::Vec2{0, 30}}) {
        const Rgb colour = picture->at(music + offset);
        EXPECT_TRUE(std::abs(colour.r - colour.g) <= 3 && std::abs(colour.g - colour.b) <= 3)
            << "music switch off at offset " << offset.x << ", " << offset.y << ": " << colour;
    }
    const Rgb sound = picture->at(worldOf(popup, "btn_sound") + engine::Vec2{-30, 0});
    EXPECT_FALSE(std::abs(sound.r - sound.b) <= 3 && std::abs(sound.g - sound.b) <= 3)
        << "the sound switch, on, is in colour: " << sound;
}

}  // namespace
}  // namespace popups::testing
