// The engine's off-screen picture on the CPU: the sizes it refuses, each frame drawn whole
// from black, and the picture it hands out: opaque, top row first.
#include <gtest/gtest.h>

#include <cstddef>
#include <string>

#include "EngineFixture.h"
#include "engine/assets/PictureCodecs.h"
#include "engine/render/PictureRenderBackend.h"
#include "engine/render/RenderQueue.h"

namespace engine::testing {
namespace {

using PictureRenderBackendTest = EngineFixture;

// Plain integers, so the comparison and the braced expected values cover alpha together with the
// colours.
struct Rgba {
    int r, g, b, a;
    bool operator==(const Rgba&) const = default;
};

Rgba pixelAt(const Picture& picture, int x, int y) {
    // Rows follow one another without padding, four values a pixel: (200, 1130) in a picture 720
    // wide starts at (1130 * 720 + 200) * 4 = 3255200. Nothing here checks x and y, so they must
    // lie inside the picture.
    const std::size_t at = (static_cast<std::size_t>(y) * static_cast<std::size_t>(picture.width) +
                            static_cast<std::size_t>(x)) *
                           4;
    return {picture.rgba[at], picture.rgba[at + 1], picture.rgba[at + 2], picture.rgba[at + 3]};
}

TEST_F(PictureRenderBackendTest, RefusesSizesNoPictureHasInOneLine) {
    // In the last two sizes the other side is 1, so it is the long side that is refused, not a
    // large area.
    const struct {
        int width, height;
    } sizes[] = {{0, 10}, {10, 0}, {-4, 4}, {kLargestPictureSide + 1, 1}, {1, kLargestPictureSide + 1}};
    for (const auto& size : sizes) {
        // Emptied for each size, so the single line counted below belongs to this refusal.
        logLines.clear();
        EXPECT_EQ(PictureRenderBackend::create(size.width, size.height), nullptr)
            << size.width << " x " << size.height;
        ASSERT_EQ(logLines.size(), 1u);
        EXPECT_NE(logLines[0].find(std::to_string(size.width) + " x " + std::to_string(size.height)),
                  std::string::npos)
            << logLines[0];
    }
}

TEST_F(PictureRenderBackendTest, DrawsEachFrameWholeFromBlackIntoAnOpaquePictureTopRowFirst) {
    // 720 × 1280 pixels: one pixel a design unit, y flipped.
    auto backend = PictureRenderBackend::create(720, 1280);
    ASSERT_NE(backend, nullptr);
    RenderQueue queue;
    // The quad spans x 100 to 300 and y 100 to 200 counted from the bottom, which is rows 1080 to
    // 1180 from the top. Its centre (200, 150) is therefore looked up at row 1280 - 150 = 1130.
    queue.addQuad(AffineTransform::identity(), {100, 100, 200, 100}, nullptr, {}, {255, 0, 0, 128},
                  BlendMode::Normal, false);
    backend->render(queue);
    Picture picture = backend->toPicture();
    ASSERT_EQ(picture.width, 720);
    ASSERT_EQ(picture.height, 1280);
    ASSERT_EQ(picture.rgba.size(), 720u * 1280u * 4u);
    EXPECT_EQ(pixelAt(picture, 200, 1130), (Rgba{128, 0, 0, 255})) << "half-opaque red over black, opaque";
    EXPECT_EQ(pixelAt(picture, 200, 150), (Rgba{0, 0, 0, 255})) << "where the quad would be without the flip";
    EXPECT_EQ(pixelAt(picture, 50, 1130), (Rgba{0, 0, 0, 255}));

    // With nothing queued, any red left at the quad's centre could only come from the first frame.
    queue.clear();
    backend->render(queue);
    picture = backend->toPicture();
    EXPECT_EQ(pixelAt(picture, 200, 1130), (Rgba{0, 0, 0, 255})) << "the frame before is not kept";
}

}  // namespace
}  // namespace engine::testing
