/*
 * Keeps loaded animations in a table under the name given inside their data, and loads them along
 * with their texture and sprite frames. The direct path runs texture, frames and data in turn. The
 * asynchronous path splits the work in two functions handed to AsyncLoader: the first reads and
 * parses into a shared Request, the second enters the results in the caches and the table.
 * Armatures fetch their data from that table and share its ownership.
 */
#include "engine/armature/ArmatureDataManager.h"

#include "engine/assets/AsyncLoader.h"
#include "engine/assets/FileUtils.h"
#include "engine/assets/SpriteFrameCache.h"
#include "engine/assets/TextureCache.h"
#include "engine/core/Log.h"

namespace engine {

ArmatureDataManager* ArmatureDataManager::getInstance() {
    // Built on the first call and kept until the program exits, which matters to asynchronous
    // loads, as they hold on to `this`.
    static ArmatureDataManager manager;
    return &manager;
}

bool ArmatureDataManager::addArmatureData(const std::string& file, const std::string& text) {
    auto data = ArmatureData::parse(file, text);
    if (!data)
        return false;
    if (data->name.empty()) {
        log("Armature: %s: the animation has no name", file.c_str());
        return false;
    }
    // Copied first, because the move below empties the name along with the rest of the data.
    const std::string name = data->name;
    // An animation of the same name is replaced. Armatures already showing the old one keep it
    // alive through their own shared_ptr.
    armatures_[name] = std::make_shared<const ArmatureData>(std::move(*data));
    return true;
}

bool ArmatureDataManager::addArmatureFileInfo(const std::string& png, const std::string& plist,
                                              const std::string& json) {
    // The sprite frames need the texture, so it comes first. A failure stops the later steps but
    // does not undo the earlier ones.
    Texture2D* texture = TextureCache::getInstance()->addImage(png);
    if (!texture || !SpriteFrameCache::getInstance()->addSpriteFramesWithFile(plist, texture))
        return false;
    auto text = FileUtils::getInstance()->getStringFromFile(json);
    return text && addArmatureData(json, *text);
}

void ArmatureDataManager::addArmatureFileInfoAsync(const std::string& png, const std::string& plist,
                                                   const std::string& json,
                                                   std::function<void(float percent)> callback) {
    struct Request {
        std::string png, plist, json;
        bool textureCached = false;
        RefPtr<Texture2D> texture;
        std::optional<std::string> frameList;
        std::optional<ArmatureData> data;
    };
    auto request = std::make_shared<Request>();
    request->png = png;
    request->plist = plist;
    request->json = json;
    // Settled before the work is queued, so a picture that is already cached or on its way is not
    // loaded a second time.
    request->textureCached = TextureCache::getInstance()->isCachedOrPending(png);
    AsyncLoader::getInstance()->run(
        [request] {
            if (!request->textureCached)
                request->texture = TextureCache::getInstance()->load(request->png);
            request->frameList = FileUtils::getInstance()->getStringFromFile(request->plist);
            if (auto text = FileUtils::getInstance()->getStringFromFile(request->json)) {
                request->data = ArmatureData::parse(request->json, *text);
            }
        },
        [this, request, callback = std::move(callback)] {
            TextureCache* textures = TextureCache::getInstance();
            // The picture may have been cached since the request began; that texture then stays
            // and the one loaded here is not added.
            if (!textures->getTextureForKey(request->png) && request->texture) {
                textures->addTexture(request->png, request->texture.get());
            }
            Texture2D* texture = textures->getTextureForKey(request->png);
            // Stops at the first part that is lacking, so no sprite frames are added when the
            // animation data failed to parse. The direct path adds them before it reads the JSON.
            bool loaded = texture && request->frameList && request->data &&
                          SpriteFrameCache::getInstance()->addSpriteFramesWithData(
                              request->plist, *request->frameList, texture);
            if (loaded && request->data->name.empty()) {
                log("Armature: %s: the animation has no name", request->json.c_str());
                loaded = false;
            }
            if (loaded) {
                const std::string name = request->data->name;
                armatures_[name] = std::make_shared<const ArmatureData>(std::move(*request->data));
            }
            // The number is a verdict rather than progress: 1 when everything was loaded, 0 when
            // some part failed.
            if (callback)
                callback(loaded ? 1.0f : 0.0f);
        });
}

std::shared_ptr<const ArmatureData> ArmatureDataManager::getArmatureData(const std::string& name) const {
    auto it = armatures_.find(name);
    // An unknown name gives a null pointer, which Armature::init turns into a logged failure.
    return it == armatures_.end() ? nullptr : it->second;
}

}  // namespace engine
