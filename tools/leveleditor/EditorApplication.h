#pragma once

#include <memory>
#include <string>

#include "engine/core/Application.h"

class LevelEditor;
class LevelRater;

/// The desktop program's application when it edits a level (`pawpop --edit`): it loads the
/// game's pictures and animations at once and opens the editor's scene instead of the title.
class EditorApplication : public engine::Application {
public:
    /// The editor on `editor`, rated by `workers` processes of the level bot (0: no rating).
    EditorApplication(std::shared_ptr<LevelEditor> editor, int workers);
    ~EditorApplication() override;

    bool applicationDidFinishLaunching() override;
    void applicationDidEnterBackground() override;
    void applicationWillEnterForeground() override;

private:
    std::shared_ptr<LevelEditor> editor;
    std::shared_ptr<LevelRater> rater;
};
