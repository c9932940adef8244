#pragma once

#include <string>
#include <vector>

namespace engine {
class Scene;
}

/// The screens a popup leads to. The popups stand below the scenes that open them, so they
/// reach the map and a level through these calls, which the scenes define (scenes/Screens.cpp),
/// and never see the scenes' classes.
namespace screens {

/// Replaces the running scene with a fresh map.
void goToMap();

/// The background a level opened now would draw, known ahead so its picture is decoded
/// before the level is made (GameScene::chooseBackground).
int chooseLevelBackground();
/// The whole pictures a level over `background` draws, to ask for ahead.
std::vector<std::string> levelPictures(int background);
/// Why the level of board kind `mode`, level `levelInMode`, cannot be played, or "" when it can.
std::string unplayableLevel(int mode, int levelInMode);
/// A new scene holding that level, shown as `chapter` over `background`; nullptr when the
/// level cannot be set up.
engine::Scene* createLevel(int mode, int levelInMode, int chapter, int background);

}  // namespace screens
