#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Scene.h"
#include "tools/leveleditor/LevelEditor.h"
#include "tools/leveleditor/LevelRater.h"

class EditorBoardView;
class EditorPalette;

namespace engine {
class Sprite;
class Touch;
}  // namespace engine

/// The level editor's screen: the board as drawn, the palette of codes, the header's numbers
/// and the chapter's target, the buttons (save, play, undo, redo, mirror, the cat), the checks
/// and the level bot's rating, which starts again a moment after each change.
///
/// The left button (touch 0) paints with the chosen code, the right one (touch 1) erases.
class EditorScene : public engine::Layer {
public:
    /// Seconds without a change before the rating starts again.
    static constexpr float kRatingDelay = 0.6f;

    /// The editor's scene on `editor`, rated by `rater` (which may rate nothing).
    static engine::Scene* createScene(std::shared_ptr<LevelEditor> editor, std::shared_ptr<LevelRater> rater);
    static EditorScene* create(std::shared_ptr<LevelEditor> editor, std::shared_ptr<LevelRater> rater);
    using Layer::init;
    bool init(std::shared_ptr<LevelEditor> editor, std::shared_ptr<LevelRater> rater);

    /// The editor's own scene, when one is open.
    static EditorScene* current();
    /// Brings the editor back when the level played from it has ended (its popups lead to the
    /// map) or was left; the host calls it after every frame.
    static void returnFromPlay();

    void update(float dt) override;

    /// Where a button ("save", "play", "undo", "redo", "mirror", "cat", "bubbles+", …), a
    /// palette code, a cell of the board and a row's fill button lie in the world (tests,
    /// recordings).
    engine::Vec2 worldOfButton(const std::string& name) const;
    engine::Vec2 worldOfCode(char code) const;
    engine::Vec2 worldOfCell(CellIndex cell) const;
    engine::Vec2 worldOfFillButton(int row) const;
    /// The texts shown: the checks and the rating lines.
    const std::vector<std::string>& shownChecks() const { return checkTexts; }
    const std::vector<std::string>& shownRating() const { return ratingTexts; }
    const LevelEditor& getEditor() const { return *editor; }

    /// Plays the level as drawn in the game's scene; back there returns to the editor.
    void play();

private:
    struct Button {
        std::string name;
        engine::Sprite* sprite = nullptr;
        std::function<void()> act;
    };

    ~EditorScene() override;
    void layOut();
    void addButton(const std::string& name, const std::string& label, engine::Vec2 at, int width, int height,
                   int colourIndex, std::function<void()> act);
    void setText(engine::Sprite*& slot, const std::string& words, engine::Vec2 at, double size,
                 int colour = 0, float anchorX = 0);
    bool onTouchBegan(engine::Touch* touch);
    void onTouchMoved(engine::Touch* touch);
    void onTouchEnded(engine::Touch* touch);
    /// Shows the drawing, the numbers, the checks and the title again, and asks for a rating.
    void changed();
    void refresh();
    void refreshRating();
    void save();
    void stepNumber(LevelDrawing::Number which, int step);
    void stepTarget(int kindStep, int countStep, int animalStep);
    void cycleCat();
    std::string targetWords() const;

    std::shared_ptr<LevelEditor> editor;
    std::shared_ptr<LevelRater> rater;
    EditorBoardView* boardView = nullptr;
    EditorPalette* palette = nullptr;
    std::vector<Button> buttons;
    const Button* pressed = nullptr;
    std::optional<int> paintingTouch;  // the touch painting a stroke
    engine::Sprite* title = nullptr;
    std::vector<engine::Sprite*> numberLabels = std::vector<engine::Sprite*>(3, nullptr);
    engine::Sprite* targetLabel = nullptr;
    std::vector<engine::Sprite*> checkLabels;
    std::vector<engine::Sprite*> ratingLabels;
    std::vector<std::string> checkTexts;
    std::vector<std::string> ratingTexts;
    std::string statusText;
    float left = 0;  // the left edge of the editor's 720-unit column
    bool boardStale = true;
    std::optional<float> ratingDue;  // seconds until the rating starts again
    std::string shownRatingKey;
};
