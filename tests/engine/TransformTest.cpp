// World and node spaces under nested rotation and non-uniform scale; bounding boxes; the screen fit.
#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "engine/core/Node.h"
#include "engine/core/Sprite.h"

namespace engine::testing {
namespace {

using TransformTest = EngineFixture;

void expectNear(Vec2 actual, Vec2 expected, float tolerance = 1e-3f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
}

TEST_F(TransformTest, RotationIsClockwiseAroundTheAnchor) {
    Node* node = Node::create();
    node->setContentSize({100, 50});
    node->setAnchorPoint({0.5f, 0.5f});
    node->setPosition(200, 300);
    node->setRotation(90);
    scene->addChild(node);
    // The right-middle point of the box turns clockwise: from the right to below the centre.
    expectNear(node->convertToWorldSpace({100, 25}), {200, 250});
    expectNear(node->convertToWorldSpaceAR({0, 0}), {200, 300});
}

TEST_F(TransformTest, WorldAndNodeSpacesRoundTripUnderNestedRotationAndNonUniformScale) {
    Node* outer = Node::create();
    outer->setContentSize({300, 200});
    outer->setAnchorPoint({0.3f, 0.7f});
    outer->setPosition(400, 600);
    outer->setRotation(33);
    outer->setScale(1.5f, 0.6f);
    Node* inner = Sprite::create();
    inner->setContentSize({80, 40});
    inner->setPosition(50, -20);
    inner->setRotation(-71);
    inner->setScale(-0.8f, 2.2f);
    scene->addChild(outer);
    outer->addChild(inner);

    for (Vec2 p : {Vec2{0, 0}, Vec2{13, -7}, Vec2{80, 40}, Vec2{-250, 999}}) {
        expectNear(inner->convertToNodeSpace(inner->convertToWorldSpace(p)), p, 2e-3f);
        expectNear(inner->convertToWorldSpace(inner->convertToNodeSpace(p)), p, 2e-3f);
    }
    // The nested transform is the product of both, applied inner first.
    Vec2 viaParent = outer->convertToWorldSpace(inner->getNodeToParentTransform().apply({10, 5}));
    expectNear(inner->convertToWorldSpace({10, 5}), viaParent);
}

TEST_F(TransformTest, BoundingBoxIsInTheParentsSpaceAndCoversTheTurnedCorners) {
    Node* node = Node::create();
    node->setContentSize({100, 100});
    node->setAnchorPoint({0.5f, 0.5f});
    node->setPosition(50, 50);
    node->setRotation(45);
    node->setScale(2, 1);
    Rect box = node->getBoundingBox();
    // Corners at (±100, ±50) turned by 45° reach 150/√2 ≈ 106.07 from the centre on both axes.
    EXPECT_NEAR(box.size.width, 212.13f, 0.05f);
    EXPECT_NEAR(box.size.height, 212.13f, 0.05f);
    EXPECT_NEAR(box.getMidX(), 50, 1e-3);
    EXPECT_NEAR(box.getMidY(), 50, 1e-3);
}

TEST_F(TransformTest, FixedHeightFitForEveryAspect) {
    struct Case {
        Size pixels;
        float visibleWidth;
    };
    for (const Case& c : {Case{{720, 1280}, 720}, Case{{960, 1280}, 960}, Case{{1080, 1920}, 720},
                          Case{{600, 800}, 960}, Case{{1200, 1920}, 800}}) {
        director->setFrameSize(c.pixels);
        EXPECT_NEAR(director->getVisibleSize().width, c.visibleWidth, 0.01f);
        EXPECT_EQ(director->getVisibleSize().height, 1280);
        // The window's top-left pixel is the visible area's top-left corner.
        expectNear(director->convertToGL({0, 0}), {0, 1280});
        expectNear(director->convertToGL({c.pixels.width, c.pixels.height}), {c.visibleWidth, 0}, 0.05f);
    }
}

TEST_F(TransformTest, WindowsBeyondAPhoneOrTabletShowTheVisibleAreaInAColumnOrABand) {
    struct Case {
        const char* what;
        Size pixels;
        float visibleWidth;
        Vec2 columnTopLeft;  // pixels
        float scale;
    };
    for (const Case& c : {
             Case{"wide: a 960-unit column in the middle", {1280, 720}, 960, {370, 0}, 0.5625f},
             Case{"desktop monitor", {1920, 1080}, 960, {555, 0}, 0.84375f},
             Case{"just a tablet", {768, 1024}, 960, {0, 0}, 0.8f},
             // A 9:19.5 phone: the play field's 720 units across, centred in height.
             Case{"tall phone: a 720-unit band across", {1170, 2532}, 720, {0, 226}, 1.625f},
             Case{"narrow: a 720-unit band across", {270, 1000}, 720, {0, 260}, 0.375f},
         }) {
        director->setFrameSize(c.pixels);
        const ScreenFit fit = Director::fitFor(c.pixels);
        EXPECT_NEAR(director->getVisibleSize().width, c.visibleWidth, 0.01f) << c.what;
        EXPECT_EQ(director->getVisibleSize().height, 1280) << c.what;
        EXPECT_NEAR(fit.scale, c.scale, 1e-4f) << c.what;
        expectNear(fit.offset, c.columnTopLeft, 0.01f);
        // Touches land in the visible area's own units, wherever it stands in the window.
        expectNear(director->convertToGL(c.columnTopLeft), {0, 1280}, 0.01f);
        expectNear(
            director->convertToGL({c.pixels.width - c.columnTopLeft.x, c.pixels.height - c.columnTopLeft.y}),
            {c.visibleWidth, 0}, 0.05f);
    }
}

/// Writes down each visible size it is told of.
class SizeWatcher : public Node {
public:
    static SizeWatcher* create() { return createAndInit<SizeWatcher>(); }
    void onVisibleSizeChanged(const Size& visible) override {
        told.push_back(visible);
        Node::onVisibleSizeChanged(visible);
    }
    std::vector<Size> told;
};

TEST_F(TransformTest, AResizeThatChangesTheVisibleAreaLaysOutEveryStackedSceneAgain) {
    // The running scene and one waiting under it, each with a watcher deep inside, a
    // full-screen layer and a layer of its own size.
    Scene* over = Scene::create();
    Node* middle = Node::create();
    SizeWatcher* deep = SizeWatcher::create();
    middle->addChild(deep);
    over->addChild(middle);
    SizeWatcher* under = SizeWatcher::create();
    scene->addChild(under);
    LayerColor* dim = LayerColor::create({0, 0, 0, 100});
    LayerColor* panel = LayerColor::create({0, 0, 0, 255}, 300, 200);
    over->addChild(dim);
    over->addChild(panel);
    director->pushScene(over);
    director->step(0);

    director->setFrameSize({1080, 1920});  // taller, the same 9:16: nothing to lay out
    EXPECT_TRUE(deep->told.empty());
    director->setFrameSize({768, 1024});  // 3:4
    director->setFrameSize({1280, 720});  // wider than 3:4: the column stays 960 wide
    director->setFrameSize({540, 1280});  // narrower than 9:16: the play field's 720 across
    const std::vector<Size> expected = {{960, 1280}, {720, 1280}};
    EXPECT_EQ(deep->told, expected);
    EXPECT_EQ(under->told, expected);  // the scene underneath shows again later
    EXPECT_EQ(over->getContentSize(), Size(720, 1280));
    EXPECT_EQ(dim->getContentSize(), Size(720, 1280));
    EXPECT_EQ(panel->getContentSize(), Size(300, 200));
}

}  // namespace
}  // namespace engine::testing
