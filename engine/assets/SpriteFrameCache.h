#pragma once

#include <string>
#include <unordered_map>

#include "engine/assets/SpriteFrame.h"

namespace engine {

/// Every named sprite frame the game can ask for, registered from the sheets' frame lists
/// (or from code in tests).
class SpriteFrameCache {
public:
    /// The one cache.
    static SpriteFrameCache* getInstance();

    /// Registers a frame under a name, replacing any frame of that name.
    void addSpriteFrame(SpriteFrame* frame, const std::string& name);
    /// The frame of this name, or nullptr.
    SpriteFrame* getSpriteFrameByName(const std::string& name) const;
    /// True when a frame of this name is registered.
    bool hasSpriteFrame(const std::string& name) const { return frames_.count(name) > 0; }
    /// Forgets one frame.
    void removeSpriteFrameByName(const std::string& name) { frames_.erase(name); }
    /// Forgets every frame.
    void removeSpriteFrames() { frames_.clear(); }
    std::size_t size() const { return frames_.size(); }

private:
    std::unordered_map<std::string, RefPtr<SpriteFrame>> frames_;
};

}  // namespace engine
