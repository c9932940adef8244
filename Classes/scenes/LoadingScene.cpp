#include "scenes/LoadingScene.h"

#include <algorithm>

#include "engine/actions/Actions.h"
#include "engine/armature/Armature.h"
#include "engine/armature/ArmatureDataManager.h"
#include "engine/assets/SpriteFrameCache.h"
#include "engine/assets/TextureCache.h"
#include "engine/assets/TextureContainer.h"
#include "engine/core/Director.h"
#include "engine/core/Log.h"
#include "engine/core/Sprite.h"
#include "pawpop/TextureKey.h"
#include "scenes/GameScene.h"
#include "scenes/LoadingContent.h"
#include "scenes/MapScene.h"
#include "scenes/StartScene.h"
#include "utility/AudioMgr.h"
#include "utility/Profile.h"

using namespace loading_content;

engine::Scene* LoadingScene::createScene() {
    engine::Scene* scene = engine::Scene::create();
    LoadingScene* layer = create();
    if (!scene || !layer)
        return nullptr;
    scene->addChild(layer);
    return scene;
}

LoadingScene* LoadingScene::create() {
    return engine::createAndInit<LoadingScene>();
}

bool LoadingScene::init() {
    if (!Layer::init())
        return false;
    // The sheets are encrypted with the build's key; the packer used the same one.
    engine::TextureContainer::registerDecoder();
    engine::TextureContainer::setEncryptionKey(pawpop::kTextureKey[0], pawpop::kTextureKey[1],
                                               pawpop::kTextureKey[2], pawpop::kTextureKey[3]);
    addCover();
    addLoadingAnimation();

    loadStep = 0;
    runAction(engine::Sequence::create(engine::CallFunc::create([this] { decodeAhead(); }),
                                       engine::DelayTime::create(kStartDelay),
                                       engine::CallFunc::create([this] { loadAll(); })));

    addScreenEvents(UserMoment::LoadingEntry);
    return true;
}

void LoadingScene::addCover() {
    cover = engine::Sprite::create(kCoverPicture);
    if (!cover)
        return;  // the texture cache logged the file
    cover->pinToVisibleArea({0.5f, 0.5f});
    stretchCover(engine::Director::getInstance()->getVisibleSize());
    addChild(cover);
}

void LoadingScene::stretchCover(const engine::Size& visible) {
    // One scale for both sides, large enough to fill the screen (its edges may be cut), so
    // its bubbles stay round on every screen shape.
    if (cover)
        cover->setScale(std::max(visible.width / kCoverDrawnWidth, visible.height / kCoverDrawnHeight));
}

void LoadingScene::onVisibleSizeChanged(const engine::Size& visible) {
    stretchCover(visible);
    Layer::onVisibleSizeChanged(visible);
}

void LoadingScene::addLoadingAnimation() {
    const ArmatureFiles files = armatureFiles(kLoadingArmature);
    engine::ArmatureDataManager::getInstance()->addArmatureFileInfo(files.texture, files.frameList,
                                                                    files.data);
    engine::Armature* armature = engine::Armature::create(kLoadingArmature);
    if (!armature)
        return;  // the loaders logged what is missing
    const engine::Size visible = engine::Director::getInstance()->getVisibleSize();
    armature->setScale(visible.height / engine::Director::kDesignHeight);
    armature->pinToVisibleArea({0.5f, 0.5f});
    addChild(armature);
    armature->getAnimation()->playWithIndex(kLoadingMovement);
}

void LoadingScene::decodeAhead() {
    // The loader thread is idle during the pause: it decodes the sheets and the title's
    // pictures meanwhile, so each load of the chain completes on the frame after it is asked for.
    std::vector<std::string> ahead;
    for (const Sheet& sheet : kSheets)
        ahead.emplace_back(sheet.texture);
    for (const std::string& picture : StartScene::pictures())
        ahead.push_back(picture);
    engine::TextureCache::getInstance()->setPicturesAhead(ahead);
}

// ---- the texture chain -------------------------------------------------------------------

void LoadingScene::registerSheet(std::size_t index, engine::Texture2D* texture) {
    engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(kSheets[index].frameList, texture);
}

void LoadingScene::requestSheet(std::size_t index, SheetLink next) {
    // The completion keeps this layer alive: a load may still finish after the scene was torn
    // down (the host quitting mid-load), and then it must not touch a freed layer nor go on.
    engine::RefPtr<LoadingScene> self(this);
    auto arrived = [self, next](engine::Texture2D* texture) {
        if (self->isRunning())
            (self.get()->*next)(texture);
    };
    engine::TextureCache::getInstance()->addImageAsync(kSheets[index].texture, arrived);
}

void LoadingScene::loadAll() {
    requestSheet(0, &LoadingScene::loadLayoutPics);
}

void LoadingScene::loadLayoutPics(engine::Texture2D* texture) {
    registerSheet(0, texture);
    requestSheet(1, &LoadingScene::loadGamePics);
}

void LoadingScene::loadGamePics(engine::Texture2D* texture) {
    registerSheet(1, texture);
    requestSheet(2, &LoadingScene::loadMapPics);
}

void LoadingScene::loadMapPics(engine::Texture2D* texture) {
    registerSheet(2, texture);
    requestSheet(3, &LoadingScene::loadSignsPics);
}

void LoadingScene::loadSignsPics(engine::Texture2D* texture) {
    registerSheet(3, texture);
    requestSheet(4, &LoadingScene::loadOthersPics);
}

void LoadingScene::loadOthersPics(engine::Texture2D* texture) {
    registerSheet(4, texture);
    requestSheet(5, &LoadingScene::loadNumPics);
}

void LoadingScene::loadNumPics(engine::Texture2D* texture) {
    registerSheet(5, texture);
    dataInitialize();
    loadArmatureAni(0);
}

void LoadingScene::dataInitialize() {
    Profile::initializeFirstRun();
}

// ---- the animation chain -----------------------------------------------------------------

void LoadingScene::loadArmatureAni(float /*percent*/) {
    if (loadStep >= static_cast<int>(kArmatures.size())) {
        AudioMgr::preloadAudios();
        pushTitle();
        return;
    }
    const ArmatureFiles files = armatureFiles(kArmatures[static_cast<std::size_t>(loadStep)]);
    engine::RefPtr<LoadingScene> self(this);  // as for the sheets
    engine::ArmatureDataManager::getInstance()->addArmatureFileInfoAsync(
        files.texture, files.frameList, files.data, [self](float percent) {
            if (self->isRunning())
                self->loadArmatureAni(percent);
        });
    ++loadStep;
}

void LoadingScene::pushTitle() {
    engine::Scene* title = StartScene::createScene();
    if (!title) {
        engine::log("LoadingScene: the title scene could not be made; the loading screen stays");
        return;
    }
    engine::Director::getInstance()->pushScene(title);
}
