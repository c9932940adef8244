#pragma once

#include "bridge/QuorvelUtil.h"
#include "engine/core/Scene.h"

namespace engine {
class Sprite;
class Texture2D;
}  // namespace engine

/// The first screen: a cover with the looping loading animation while the six sprite sheets
/// load one after another, the profile gets its first-run values, the 18 skeletal animations
/// load one after another and the sounds are preloaded; then it pushes the title and stays
/// underneath it for the rest of the run.
///
/// Each load is asked for from the completion of the one before, so only one is ever
/// outstanding. Whatever a loader reports (a missing file gives nullptr) the chain goes on.
/// From its first frame the loader thread decodes the sheets and the title's pictures, during
/// the pause before the chain, and the map's and levels' pictures once the title is pushed:
/// the sheets still become available one a frame, in the chain's order.
class LoadingScene : public engine::Layer, public QuorvelUtil {
public:
    /// A new scene holding a loading screen.
    static engine::Scene* createScene();
    /// A loading screen; nothing when the layer cannot be set up.
    static LoadingScene* create();
    /// Shows the cover and the loading animation, starts the chain after a short pause and
    /// tells the platform which banners to show. False only when the layer fails.
    bool init() override;
    /// Keeps the cover filling the screen and the animation in its middle.
    void onVisibleSizeChanged(const engine::Size& visible) override;

    /// The chain's first link: asks for the first sheet's texture.
    void loadAll();
    /// The first sheet arrived: registers its frames and asks for the bubbles sheet.
    void loadLayoutPics(engine::Texture2D* texture);
    /// The bubbles sheet arrived: registers its frames and asks for the selects sheet.
    void loadGamePics(engine::Texture2D* texture);
    /// The selects sheet arrived: registers its frames and asks for the signs sheet.
    void loadMapPics(engine::Texture2D* texture);
    /// The signs sheet arrived: registers its frames and asks for the others sheet.
    void loadSignsPics(engine::Texture2D* texture);
    /// The others sheet arrived: registers its frames and asks for the numbers sheet.
    void loadOthersPics(engine::Texture2D* texture);
    /// The last sheet arrived: registers its frames, writes the first-run profile and starts
    /// the animation chain.
    void loadNumPics(engine::Texture2D* texture);
    /// Gives a new player's profile its start values; does nothing on later launches.
    void dataInitialize();
    /// One step of the animation chain: asks for the next animation, or, once all 18 are in,
    /// preloads the sounds and pushes the title. Also each animation's completion (the
    /// percentage is ignored: a failed load moves on like a good one).
    void loadArmatureAni(float percent);

    /// Index of the next animation to ask for; 18 once all have been asked for.
    int getLoadStep() const { return loadStep; }

private:
    using SheetLink = void (LoadingScene::*)(engine::Texture2D*);

    void addCover();
    /// Scales the cover, the same both ways, to fill the whole visible area.
    void stretchCover(const engine::Size& visible);
    void addLoadingAnimation();
    /// Has the loader decode the sheets and the title's pictures while the screen pauses.
    void decodeAhead();
    /// Registers the frames of sheet `index`, cut from `texture` (the engine logs a failure).
    void registerSheet(std::size_t index, engine::Texture2D* texture);
    /// Asks for sheet `index`'s texture; `next` runs when it arrives.
    void requestSheet(std::size_t index, SheetLink next);
    void pushTitle();

    int loadStep = 0;
    engine::Sprite* cover = nullptr;  // held as a child
};
