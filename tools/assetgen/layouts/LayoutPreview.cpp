// layoutpreview ASSETS OUT.png [--size WxH] ITEM ...
// Draws a screen as the game would lay it out, for looking at the layouts without the game:
// each ITEM is drawn over the ones before it.
//   picture:PATH            a whole picture covering the screen (a background)
//   dim                     the popups' black veil (opacity 100)
//   [PLACE:]csb/NAME.csb[@ANIMATION]
//                           a layout, with its timeline played to the end of ANIMATION (a
//                           name, or FIRST-LAST frames); PLACE is centre (default), topleft,
//                           topright (the map bar's panels), small (the quit and rate popups)
//                           or high (the lucky spin, centred at 60 % of the height)
#include <pawpop/TextureKey.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "engine/assets/FileUtils.h"
#include "engine/assets/PictureCodecs.h"
#include "engine/assets/SpriteFrameCache.h"
#include "engine/assets/TextureContainer.h"
#include "engine/core/Director.h"
#include "engine/core/Scene.h"
#include "engine/core/Sprite.h"
#include "engine/render/Screenshot.h"
#include "engine/ui/ActionTimeline.h"
#include "engine/ui/CSLoader.h"

namespace {

// Builds one layout from an ITEM, fits it to the screen and adds it to the scene, starting its
// timeline when an animation is named. False means that the layout or its timeline could not be
// created, and `main` then gives up. Time moves on only in `main`'s later steps, so the animation
// is merely started here.
bool addLayout(engine::Scene* scene, std::string item, engine::Size screen) {
    std::string place = "centre", animation;
    // The place is cut off first, then the animation, leaving the bare path that both loader calls
    // need: "topleft:csb/a.csb@idle" gives "topleft", "csb/a.csb" and "idle". With no colon the
    // place stays "centre", and an unknown place is centred too.
    if (const auto colon = item.find(':'); colon != std::string::npos) {
        place = item.substr(0, colon);
        item = item.substr(colon + 1);
    }
    if (const auto at = item.find('@'); at != std::string::npos) {
        animation = item.substr(at + 1);
        item = item.substr(0, at);
    }
    engine::Node* layout = engine::CSLoader::createNode(item);
    if (!layout) {
        return false;
    }
    // Height alone sets the scale, so the sides may be cropped: on 720 × 1280 the scale is 1, and
    // a centred layout 800 wide loses 40 at each side.
    const float s = screen.height / 1280;
    const engine::Size size = layout->getContentSize();
    layout->setAnchorPoint({0.5f, 0.5f});
    layout->setScale(s);
    if (place == "topleft") {
        // The anchor is the centre, so half the scaled size brings the edges flush with the
        // corner.
        layout->setPosition({size.width * s / 2, screen.height - size.height * s / 2});
    } else if (place == "topright") {
        layout->setPosition({screen.width - size.width * s / 2, screen.height - size.height * s / 2});
    } else if (place == "small") {
        // Anchored at its lower-left corner instead, so the position is that corner: (36, 128) on
        // a 720 × 1280 screen.
        layout->setAnchorPoint({0, 0});
        layout->setScale(0.8f * s);
        layout->setPosition({screen.width * 0.05f, screen.height * 0.1f});
    } else if (place == "high") {
        layout->setPosition({screen.width / 2, screen.height * 0.6f});
    } else {
        layout->setPosition({screen.width / 2, screen.height / 2});
    }
    scene->addChild(layout);
    if (!animation.empty()) {
        engine::ActionTimeline* timeline = engine::CSLoader::createTimeline(item);
        if (!timeline) {
            return false;
        }
        layout->runAction(timeline);
        // A dash anywhere selects a frame range. `atoi` stops at the dash, so "170-182" gives 170
        // and 182.
        if (const auto dash = animation.find('-'); dash != std::string::npos) {
            timeline->gotoFrameAndPlay(std::atoi(animation.c_str()), std::atoi(animation.c_str() + dash + 1),
                                       false);
        } else {
            timeline->play(animation, false);
        }
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 4) {
        std::fprintf(stderr,
                     "usage: layoutpreview ASSETS OUT.png [--size WxH] ITEM ...   (see the source's head)\n");
        return 2;
    }
    const std::string assets = argv[1], out = argv[2];
    int width = 720, height = 1280, first = 3;
    // More than five arguments means that at least one ITEM follows the size. A size that does not
    // parse leaves the defaults in place.
    if (std::string(argv[3]) == "--size" && argc > 5) {
        std::sscanf(argv[4], "%dx%d", &width, &height);
        first = 5;
    }
    engine::registerPictureDecoders();
    engine::FileUtils::getInstance()->setAssetRoot(assets);
    engine::TextureContainer::setEncryptionKey(pawpop::kTextureKey[0], pawpop::kTextureKey[1],
                                               pawpop::kTextureKey[2], pawpop::kTextureKey[3]);
    engine::TextureContainer::registerDecoder();
    // Layout sprites name their pictures by sheet frame, so the sheets are registered before any
    // layout is created.
    for (const char* sheet : {"layouts", "bubbles", "selects", "signs", "others", "numbers"}) {
        engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(std::string("pictures/") + sheet +
                                                                         ".plist");
    }
    engine::Director* director = engine::Director::getInstance();
    director->setFrameSize({static_cast<float>(width), static_cast<float>(height)});
    engine::Scene* scene = engine::Scene::create();
    director->runWithScene(scene);
    director->step(0);
    const engine::Size screen = director->getVisibleSize();
    for (int i = first; i < argc; ++i) {
        const std::string item = argv[i];
        if (item.starts_with("picture:")) {
            engine::Sprite* picture = engine::Sprite::create(item.substr(8));
            if (!picture) {
                return 1;
            }
            const engine::Size size = picture->getContentSize();
            // The larger ratio covers the screen without distortion: 640 × 960 on 720 × 1280 takes
            // 1.333, not 1.125, and loses about 67 at each side.
            picture->setScale(std::max(screen.width / size.width, screen.height / size.height));
            picture->setPosition({screen.width / 2, screen.height / 2});
            scene->addChild(picture);
        } else if (item == "dim") {
            engine::LayerColor* veil = engine::LayerColor::create({0, 0, 0, 100});
            scene->addChild(veil);
        } else if (!addLayout(scene, item, screen)) {
            std::fprintf(stderr, "layoutpreview: could not show %s\n", item.c_str());
            return 1;
        }
    }
    // Four seconds in fixed steps, so the result does not depend on the machine's speed. All
    // items' timelines run together, and a range of 90 frames at 60 a second ends after 1.5 s,
    // then holds.
    for (int frame = 0; frame < 240; ++frame) {
        director->step(1.0f / 60.0f);
    }
    // The picture is taken before the reset, while the scene is still up, and its success decides
    // the exit code.
    const bool saved = engine::saveScreenshot(out, width, height);
    director->reset();
    return saved ? 0 : 1;
}
