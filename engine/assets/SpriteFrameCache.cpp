/*
 * Fills and searches the table of sprite frames by name. The loading methods parse a FrameList,
 * from a file or from text, and end in registerFrames, which cuts the frames and stores them
 * through addSpriteFrame. A later frame replaces an earlier one of the same name, so the order in
 * which sheets are loaded decides clashes.
 */
#include "engine/assets/SpriteFrameCache.h"

#include "engine/assets/FileUtils.h"
#include "engine/assets/FrameList.h"
#include "engine/assets/TextureCache.h"
#include "engine/core/Log.h"

namespace engine {

SpriteFrameCache* SpriteFrameCache::getInstance() {
    static SpriteFrameCache cache;
    return &cache;
}

bool SpriteFrameCache::addSpriteFramesWithFile(const std::string& plist, Texture2D* texture) {
    if (!texture) {
        log("SpriteFrameCache: %s: no texture to cut the frames from", plist.c_str());
        return false;
    }
    auto text = FileUtils::getInstance()->getStringFromFile(plist);
    return text && addSpriteFramesWithData(plist, *text, texture);
}

bool SpriteFrameCache::addSpriteFramesWithFile(const std::string& plist) {
    auto text = FileUtils::getInstance()->getStringFromFile(plist);
    if (!text)
        return false;
    auto list = FrameList::parse(plist, *text);
    if (!list)
        return false;
    // The folder keeps its slash: "pictures/bubbles.plist" gives "pictures/", and a texture named
    // "bubbles.png" is loaded as "pictures/bubbles.png". A list name without a slash uses the
    // texture name alone.
    const std::size_t slash = plist.find_last_of('/');
    const std::string folder = slash == std::string::npos ? "" : plist.substr(0, slash + 1);
    Texture2D* texture = TextureCache::getInstance()->addImage(folder + list->texture);
    if (!texture)
        return false;
    registerFrames(plist, *list, texture);
    return true;
}

bool SpriteFrameCache::addSpriteFramesWithData(const std::string& name, const std::string& text,
                                               Texture2D* texture) {
    if (!texture)
        return false;
    auto list = FrameList::parse(name, text);
    if (!list)
        return false;
    registerFrames(name, *list, texture);
    return true;
}

void SpriteFrameCache::registerFrames(const std::string& name, const FrameList& list, Texture2D* texture) {
    // A texture smaller than the sheet says would be sampled outside itself.
    const Rect bounds(0, 0, static_cast<float>(texture->getPixelsWide()),
                      static_cast<float>(texture->getPixelsHigh()));
    int outside = 0;
    for (const FrameListEntry& entry : list.frames) {
        // Only the far edges need checking, as FrameList::parse has refused negative positions.
        // With a texture 512 pixels wide, a frame at x 480 with w 64 ends at 544 and is skipped.
        if (entry.rect.getMaxX() > bounds.getMaxX() || entry.rect.getMaxY() > bounds.getMaxY()) {
            ++outside;
            continue;
        }
        addSpriteFrame(SpriteFrame::create(texture, entry.rect, entry.offset, entry.originalSize),
                       entry.name);
    }
    if (outside > 0) {
        log("SpriteFrameCache: %s: %d frame(s) leave the %d x %d texture and were skipped", name.c_str(),
            outside, texture->getPixelsWide(), texture->getPixelsHigh());
    }
}

void SpriteFrameCache::addSpriteFrame(SpriteFrame* frame, const std::string& name) {
    if (frame)
        frames_[name] = frame;
}

SpriteFrame* SpriteFrameCache::getSpriteFrameByName(const std::string& name) const {
    // The pointer is borrowed: the map's RefPtr holds the frame, so a caller that keeps it past a
    // removal needs its own reference.
    auto it = frames_.find(name);
    return it == frames_.end() ? nullptr : it->second.get();
}

SpriteFrame* SpriteFrameCache::findSpriteFrame(const std::string& name) const {
    SpriteFrame* frame = getSpriteFrameByName(name);
    if (!frame)
        log("Invalid spriteFrameName: %s", name.c_str());
    return frame;
}

}  // namespace engine
