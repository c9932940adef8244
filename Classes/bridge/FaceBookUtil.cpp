/*
 * Sets up and resets the Facebook session record and puts pictures from the writable folder on
 * sprites. The constructor goes through restart, so first use and a later reset load the same
 * state: session values are cleared, then the login flag and messages come from the settings
 * store. A picture passes a name check, a size-limited read and a decode, and the sprite is
 * changed last, once all three have succeeded.
 */
#include "bridge/FaceBookUtil.h"

#include <cstdint>
#include <fstream>
#include <optional>
#include <vector>

#include "engine/assets/FileUtils.h"
#include "engine/assets/SpriteFrame.h"
#include "engine/assets/TextureCache.h"
#include "engine/core/Log.h"
#include "engine/core/Sprite.h"
#include "engine/store/SettingsStore.h"
#include "utility/ProfileKeys.h"

namespace {

/// A picture name from the platform may only name a file of the writable folder itself.
bool isPlainFileName(const std::string& name) {
    // The explicit length 3 keeps the NUL byte in the set of refused characters; without it the
    // string would end before the NUL.
    return !name.empty() && name != "." && name != ".." &&
           name.find_first_of(std::string("/\\\0", 3)) == std::string::npos;
}

/// The bytes of a file of at most `limit` bytes, or nothing.
std::optional<std::vector<std::uint8_t>> readSmallFile(const std::string& path, std::size_t limit) {
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return std::nullopt;
    std::vector<std::uint8_t> bytes;
    char chunk[4096];
    // The last chunk is usually short, which makes read fail although bytes arrived, so gcount
    // decides: a 5000-byte file gives 4096, then 904, then 0.
    while (in.read(chunk, sizeof chunk) || in.gcount() > 0) {
        bytes.insert(bytes.end(), chunk, chunk + in.gcount());
        if (bytes.size() > limit)
            return std::nullopt;
    }
    return bytes;
}

}  // namespace

FaceBookUtil* FaceBookUtil::getInstance() {
    // Never destroyed: callbacks may still reach it while the process ends.
    static FaceBookUtil* instance = new FaceBookUtil();
    return instance;
}

FaceBookUtil::FaceBookUtil() {
    restart();
}

void FaceBookUtil::restart() {
    isFbLogin = false;
    faceBookState = 0;
    myUserInfo.reset();
    userInfoGroup.clear();
    // Must come before the stored text is parsed below, which appends without a duplicate check;
    // otherwise a second restart would double the list.
    msgList.clear();
    engine::SettingsStore& store = engine::SettingsStore::get();
    everLogin = store.getBoolForKey(profile::kFaceBookEverLogin, false);
    parseMsgCountInfoString(store.getStringForKey(profile::kLoadMsg, ""));
}

void FaceBookUtil::setFaceBookEverLogin(bool everLoggedIn) {
    everLogin = everLoggedIn;
    engine::SettingsStore::get().setBoolForKey(profile::kFaceBookEverLogin, everLoggedIn);
}

bool FaceBookUtil::setUserPic(engine::Sprite* sprite, const std::string& fileName) {
    return updateSpriteWithTexture(sprite, fileName);
}

bool FaceBookUtil::updateSpriteWithTexture(engine::Sprite* sprite, const std::string& fileName) {
    if (!sprite)
        return false;
    if (!isPlainFileName(fileName)) {
        engine::log("FaceBookUtil: refused the picture name \"%s\": not a file of the writable folder",
                    fileName.c_str());
        return false;
    }
    const std::string path = engine::FileUtils::getInstance()->getWritablePath() + fileName;
    engine::logDetail("path:%s", path.c_str());
    const auto bytes = readSmallFile(path, kMaxPictureBytes);
    if (!bytes)
        return false;
    engine::Texture2D* texture = engine::TextureCache::getInstance()->decode(fileName, *bytes);
    if (!texture)
        return false;
    sprite->setSpriteFrame(engine::SpriteFrame::create(texture, {{0, 0}, texture->getContentSize()}));
    return true;
}
