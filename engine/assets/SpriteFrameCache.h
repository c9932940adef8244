#pragma once

#include <string>
#include <unordered_map>

#include "engine/assets/SpriteFrame.h"

namespace engine {

struct FrameList;

/// Every named sprite frame the game can ask for, registered from the sheets' frame lists
/// (or from code in tests).
class SpriteFrameCache {
public:
    /// The one cache.
    static SpriteFrameCache* getInstance();

    /// Registers every frame of a frame list file, cut from `texture`; false (logged) when
    /// the file is missing or malformed or the texture is nullptr.
    bool addSpriteFramesWithFile(const std::string& plist, Texture2D* texture);
    /// As above, loading the texture the frame list names (relative to the list's folder).
    bool addSpriteFramesWithFile(const std::string& plist);
    /// Registers the frames of a frame list's text (`name` only names it in the log).
    bool addSpriteFramesWithData(const std::string& name, const std::string& text, Texture2D* texture);

    /// Registers a frame under a name, replacing any frame of that name.
    void addSpriteFrame(SpriteFrame* frame, const std::string& name);
    /// The frame of this name, or nullptr.
    SpriteFrame* getSpriteFrameByName(const std::string& name) const;
    /// The frame of this name; logs "Invalid spriteFrameName: NAME" and yields nullptr when
    /// no sheet has it.
    SpriteFrame* findSpriteFrame(const std::string& name) const;
    /// True when a frame of this name is registered.
    bool hasSpriteFrame(const std::string& name) const { return frames_.count(name) > 0; }
    /// Forgets one frame.
    void removeSpriteFrameByName(const std::string& name) { frames_.erase(name); }
    /// Forgets every frame.
    void removeSpriteFrames() { frames_.clear(); }
    std::size_t size() const { return frames_.size(); }

private:
    void registerFrames(const std::string& name, const FrameList& list, Texture2D* texture);

    std::unordered_map<std::string, RefPtr<SpriteFrame>> frames_;
};

}  // namespace engine
