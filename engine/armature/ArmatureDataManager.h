#pragma once

#include <functional>
#include <memory>
#include <string>
#include <unordered_map>

#include "engine/armature/ArmatureData.h"

namespace engine {

/// The skeletal animations loaded so far, by name. Loading one registers its frame list
/// with the sprite-frame cache and keeps its data for Armature::create.
class ArmatureDataManager {
public:
    /// The one manager.
    static ArmatureDataManager* getInstance();

    /// Loads an animation's texture, frame list and "NAME.ExportJson" now; false (logged)
    /// when one of them is missing or malformed.
    bool addArmatureFileInfo(const std::string& png, const std::string& plist, const std::string& json);
    /// Loads the three files on the loader thread; `callback` runs on the main thread during
    /// a later Director::step once all three are in (with 1, or 0 when loading failed).
    void addArmatureFileInfoAsync(const std::string& png, const std::string& plist, const std::string& json,
                                  std::function<void(float percent)> callback);
    /// Parses and keeps animation data from its JSON text (`file` names it in the log).
    bool addArmatureData(const std::string& file, const std::string& text);

    /// The data of a loaded animation, or nullptr.
    std::shared_ptr<const ArmatureData> getArmatureData(const std::string& name) const;
    /// Forgets every animation.
    void removeAll() { armatures_.clear(); }

private:
    std::unordered_map<std::string, std::shared_ptr<const ArmatureData>> armatures_;
};

}  // namespace engine
