/*
 * Describes a small two-bone cat in code, writes it out as asset files and plays it in a scene to
 * check parsing, bone nesting, bounds, frame timing, events and asynchronous loading. The
 * description goes through the format writers, so the engine's parser reads real file text rather
 * than hand-made structures. A cat can be created only after its files are written and registered
 * with the data manager, and it has to be in the scene before steps advance it. One step moves a
 * movement on by one frame, so step counts and frame numbers match throughout.
 */
#include "engine/armature/Armature.h"

#include <thread>

#include "AssetFixture.h"
#include "engine/core/Assert.h"
#include "support/DeathTests.h"
#include "tools/formats/ArmatureWriter.h"
#include "tools/formats/FrameListWriter.h"

namespace engine::testing {
namespace {

using formats::Tween;

/// A cat with a body and a tail; movement 0 "idle" loops over 60 frames with the events
/// "Small" at 12 and "Big" at 42; movement 1 "shoot" plays 30 frames once.
formats::ArmatureDesc catDesc() {
    // The tail's offset (−20, 5) is measured from the body, its parent. The events are listed with
    // 42 before 12, which gives the parser something to sort, and the tail's key at frame 10
    // leaves out x and y, so they have to come from the bone's rest values.
    formats::ArmatureDesc cat{.name = "cat", .frameRate = 60};
    cat.bones = {{.name = "body", .frame = "cat_body.png", .z = 1},
                 {.name = "tail", .parent = "body", .frame = "cat_tail.png", .z = 0, .x = -20, .y = 5}};
    cat.movements = {
        {.name = "idle",
         .duration = 60,
         .loop = true,
         .tracks = {{.bone = "body",
                     .keys = {{.frame = 0, .y = 0.0f}, {.frame = 30, .y = 6.0f}, {.frame = 60, .y = 0.0f}}}},
         .events = {{42, "Big"}, {12, "Small"}}},
        {.name = "shoot",
         .duration = 30,
         .loop = false,
         .tracks = {{.bone = "tail",
                     .keys = {{.frame = 0, .rotation = 0.0f, .tween = Tween::None},
                              {.frame = 10, .rotation = 90.0f, .display = "cat_tail2.png"}}}},
         .events = {{30, "End"}}},
    };
    return cat;
}

class ArmatureTest : public AssetFixture {
protected:
    // Only writes the files and registers nothing, so a test can replace one of them first or load
    // them asynchronously.
    void writeCat() {
        writePicture("animations/cat/cat0.png", 64, 64);
        // The three frames lie side by side across the 64-pixel sheet: the body from 0 to 32, the
        // first tail from 32 to 48 and the second from 48 to 64.
        writeAsset(
            "animations/cat/cat0.plist",
            formats::writeFrameList({.texture = "cat0.png",
                                     .width = 64,
                                     .height = 64,
                                     .frames = {{.name = "cat_body.png", .w = 32, .h = 32},
                                                {.name = "cat_tail.png", .x = 32, .w = 16, .h = 16},
                                                {.name = "cat_tail2.png", .x = 48, .w = 16, .h = 16}}}));
        writeAsset("animations/cat/cat.ExportJson", formats::writeArmature(catDesc()));
    }

    // Returns nullptr when the armature cannot be created, so callers assert on the result before
    // using it. The registration check is an EXPECT because a fatal ASSERT can only be used in a
    // function returning void.
    Armature* loadCat() {
        writeCat();
        EXPECT_TRUE(ArmatureDataManager::getInstance()->addArmatureFileInfo(
            "animations/cat/cat0.png", "animations/cat/cat0.plist", "animations/cat/cat.ExportJson"));
        Armature* cat = Armature::create("cat");
        if (cat)
            scene->addChild(cat);
        return cat;
    }
};

TEST_F(ArmatureTest, RoundTripKeepsBonesMovementsAndRestValues) {
    // Parses the text straight from the writer, with no file, cache or scene involved.
    auto data = ArmatureData::parse("cat.ExportJson", formats::writeArmature(catDesc()));
    ASSERT_TRUE(data.has_value());
    EXPECT_EQ(data->name, "cat");
    ASSERT_EQ(data->bones.size(), 2u);
    // The file names the parent; parsing turns the name into an index into bones, here 0 for the
    // body.
    EXPECT_EQ(data->bones[1].parent, 0);
    EXPECT_EQ(data->bones[1].rest.x, -20);
    ASSERT_EQ(data->movements.size(), 2u);
    const MovementData& idle = data->movements[0];
    EXPECT_TRUE(idle.loop);
    EXPECT_EQ(idle.duration, 60);
    ASSERT_EQ(idle.events.size(), 2u);
    EXPECT_EQ(idle.events[0].name, "Small");  // sorted by frame
    const BoneKey& tailKey = data->movements[1].tracks[0].keys[1];
    EXPECT_EQ(tailKey.pose.rotation, 90);
    EXPECT_EQ(tailKey.pose.x, -20);  // a missing field keeps the rest value
    EXPECT_EQ(tailKey.display, "cat_tail2.png");
    EXPECT_EQ(data->movements[1].tracks[0].keys[0].tween, Tween::None);
}

TEST_F(ArmatureTest, BonesAreSpritesOfTheSheetNestedUnderTheirParents) {
    Armature* cat = loadCat();
    ASSERT_NE(cat, nullptr);
    Bone* tail = cat->getBone("tail");
    ASSERT_NE(tail, nullptr);
    EXPECT_EQ(tail->getParent(), cat->getBone("body"));
    // Compares pointers: the bone has to show the very frame object the cache holds, not an equal
    // copy.
    EXPECT_EQ(tail->getDisplay()->getSpriteFrame(),
              SpriteFrameCache::getInstance()->getSpriteFrameByName("cat_tail.png"));
    EXPECT_EQ(cat->getAnimation()->getMovementCount(), 2);
}

TEST_F(ArmatureTest, ABoneIndexPastTheLastIsAProgrammersError) {
    // With contracts compiled out nothing would stop the program at the bad index, so the death
    // check below could not pass.
    if (!kContractsChecked)
        GTEST_SKIP() << "contracts are compiled out of this build";
    engine::testing::useThisBuildsDeathTestStyle();
    Armature* cat = loadCat();
    ASSERT_NE(cat, nullptr);
    // With two bones, 1 is the last valid index and 2 the first one past it, so both sides of the
    // limit are tried.
    EXPECT_EQ(cat->getBoneAt(1), cat->getBone("tail"));
    EXPECT_DEATH(cat->getBoneAt(2), "contract broken: no bone at this index");
}

TEST_F(ArmatureTest, BoundingBoxCoversWhatTheBonesShowInTheParentsSpace) {
    Armature* cat = loadCat();
    ASSERT_NE(cat, nullptr);
    cat->setPosition(100, 200);
    cat->setScale(2);
    // Body: 32 × 32 centred on the origin; tail: 16 × 16 centred at (−20, 5) of the body.
    const Rect box = cat->getBoundingBox();
    // Worked through: the tail's left edge is −20 − 8 = −28, doubled and moved to 44. The right
    // edge is the body's, 16, giving 132. The tail's top, 5 + 8 = 13, stays below the body's 16,
    // so the body alone sets the height, from 168 to 232.
    EXPECT_FLOAT_EQ(box.getMinX(), 100 + 2 * (-20 - 8));
    EXPECT_FLOAT_EQ(box.getMaxX(), 100 + 2 * 16);
    EXPECT_FLOAT_EQ(box.getMinY(), 200 - 2 * 16);
    EXPECT_FLOAT_EQ(box.getMaxY(), 200 + 2 * 16);
    EXPECT_TRUE(box.containsPoint({90, 210}));
}

TEST_F(ArmatureTest, FrameEventsArriveInOrderWithTheirNamesAndRepeatEachLoop) {
    Armature* cat = loadCat();
    ASSERT_NE(cat, nullptr);
    std::vector<std::string> events;
    std::vector<std::pair<MovementEventType, std::string>> movements;
    cat->getAnimation()->setFrameEventCallback([&](const std::string& name) { events.push_back(name); });
    cat->getAnimation()->setMovementEventCallback(
        [&](MovementEventType type, const std::string& name) { movements.emplace_back(type, name); });
    // Both callbacks are in place before play, because the Start event is among those expected
    // below.
    cat->getAnimation()->playWithIndex(0);

    stepFrames(11);
    EXPECT_TRUE(events.empty());
    stepFrames(1);  // frame 12 reached
    EXPECT_EQ(events, (std::vector<std::string>{"Small"}));
    // 108 more steps make 120 in all. "Small" falls at 12 and 72, "Big" at 42 and 102, and the
    // loops complete at 60 and 120.
    stepFrames(60 + 60 - 12);  // to the end of the second loop
    EXPECT_EQ(events, (std::vector<std::string>{"Small", "Big", "Small", "Big"}));
    ASSERT_EQ(movements.size(), 3u);
    EXPECT_EQ(movements[0], std::make_pair(MovementEventType::Start, std::string("idle")));
    EXPECT_EQ(movements[1].first, MovementEventType::LoopComplete);
    EXPECT_EQ(movements[2].first, MovementEventType::LoopComplete);
    EXPECT_TRUE(cat->getAnimation()->isPlaying());
}

TEST_F(ArmatureTest, EventAtFrameZeroFiresAtTheStartAndAtEveryLoop) {
    formats::ArmatureDesc desc = catDesc();
    desc.movements[0].events = {{0, "Small"}, {30, "Big"}};
    writeCat();
    // Has to follow writeCat, which writes the standard cat to the same path and would otherwise
    // overwrite these events.
    writeAsset("animations/cat/cat.ExportJson", formats::writeArmature(desc));
    ASSERT_TRUE(ArmatureDataManager::getInstance()->addArmatureFileInfo(
        "animations/cat/cat0.png", "animations/cat/cat0.plist", "animations/cat/cat.ExportJson"));
    Armature* cat = Armature::create("cat");
    ASSERT_NE(cat, nullptr);
    scene->addChild(cat);
    std::vector<std::string> events;
    cat->getAnimation()->setFrameEventCallback([&](const std::string& name) { events.push_back(name); });
    cat->getAnimation()->playWithIndex(0);
    stepFrames(1);
    EXPECT_EQ(events, (std::vector<std::string>{"Small"}));
    // Step 61 in all: "Big" came at 30, and the wrap at 60 brought "Small" again. Frame 60 of one
    // loop and frame 0 of the next are the same moment, yet the event arrives once.
    stepFrames(60);  // past the wrap: the loop starts again with its frame-0 event
    EXPECT_EQ(events, (std::vector<std::string>{"Small", "Big", "Small"}));
    stepFrames(60);
    EXPECT_EQ(events, (std::vector<std::string>{"Small", "Big", "Small", "Big", "Small"}));
}

TEST_F(ArmatureTest, LoopingMovementInterpolatesAndWrapsRound) {
    Armature* cat = loadCat();
    ASSERT_NE(cat, nullptr);
    cat->getAnimation()->playWithIndex(0);
    Bone* body = cat->getBone("body");
    // Step 15 is halfway between the keys at 0 and 30, so y is half of 6. The tolerance allows for
    // rounding in the summed step times.
    stepFrames(15);
    EXPECT_NEAR(body->getPositionY(), 3, 1e-3);
    stepFrames(15);
    EXPECT_NEAR(body->getPositionY(), 6, 1e-3);
    // 90 steps in all, and 90 − 60 = 30, the frame of the middle key.
    stepFrames(60);  // one whole loop later: the same pose
    EXPECT_NEAR(body->getPositionY(), 6, 1e-3);
    EXPECT_NEAR(cat->getAnimation()->getCurrentFrame(), 30, 1e-3);
}

TEST_F(ArmatureTest, MovementThatDoesNotLoopHoldsItsLastFrameAndReportsComplete) {
    Armature* cat = loadCat();
    ASSERT_NE(cat, nullptr);
    std::vector<std::string> events;
    int completes = 0;
    cat->getAnimation()->setFrameEventCallback([&](const std::string& name) { events.push_back(name); });
    cat->getAnimation()->setMovementEventCallback([&](MovementEventType type, const std::string& name) {
        // The callback also receives Start, so only Complete for this movement is counted.
        if (type == MovementEventType::Complete && name == "shoot")
            ++completes;
    });
    cat->getAnimation()->play("shoot");
    Bone* tail = cat->getBone("tail");
    stepFrames(5);
    EXPECT_EQ(tail->getRotation(), 0);  // "none" holds the earlier key
    EXPECT_EQ(tail->getDisplayFrameName(), "cat_tail.png");
    // Frame 10 is reached exactly: the rotation and the picture both switch on the key's own
    // frame, not one step later.
    stepFrames(5);
    EXPECT_EQ(tail->getRotation(), 90);
    EXPECT_EQ(tail->getDisplayFrameName(), "cat_tail2.png");
    stepFrames(20);  // frame 30: the end, and its event
    EXPECT_FALSE(cat->getAnimation()->isPlaying());
    EXPECT_EQ(completes, 1);
    EXPECT_EQ(events, (std::vector<std::string>{"End"}));
    // Stepping on past the end must neither send "End" or Complete a second time nor move the held
    // pose.
    stepFrames(30);
    EXPECT_EQ(completes, 1);
    EXPECT_EQ(tail->getRotation(), 90);
    EXPECT_EQ(events.size(), 1u);
}

TEST_F(ArmatureTest, PausedArmatureDoesNotAdvance) {
    Armature* cat = loadCat();
    ASSERT_NE(cat, nullptr);
    cat->getAnimation()->playWithIndex(0);
    stepFrames(10);
    cat->pause();
    // The scene keeps stepping here; only the armature is paused, so its frame stays at 10.
    stepFrames(20);
    EXPECT_NEAR(cat->getAnimation()->getCurrentFrame(), 10, 1e-3);
}

// Both changes are made from inside the frame event callback, while the animation is still
// advancing, so the engine must cope with its movement or its armature going away in the middle of
// an update.
TEST_F(ArmatureTest, ACallbackMayRemoveTheArmatureOrSwitchMovement) {
    Armature* cat = loadCat();
    ASSERT_NE(cat, nullptr);
    cat->getAnimation()->setFrameEventCallback([&](const std::string& name) {
        if (name == "Small")
            cat->getAnimation()->play("shoot");
        if (name == "End")
            cat->removeFromParent();
    });
    cat->getAnimation()->playWithIndex(0);
    stepFrames(12);
    EXPECT_EQ(cat->getAnimation()->getCurrentMovementID(), "shoot");
    // "shoot" ends after 30 frames, so 40 steps are enough to reach "End". From here the test
    // looks only at the scene and leaves the removed cat's pointer alone.
    stepFrames(40);
    EXPECT_EQ(scene->getChildrenCount(), 0u);
}

TEST_F(ArmatureTest, UnknownNamesAndIndicesLogAndYieldNothing) {
    EXPECT_EQ(Armature::create("nobody"), nullptr);
    EXPECT_EQ(linesMentioning("nobody"), 1u);
    Armature* cat = loadCat();
    ASSERT_NE(cat, nullptr);
    // Drops the line about "nobody", so the count below covers the bad index alone.
    logLines.clear();
    cat->getAnimation()->playWithIndex(7);
    EXPECT_FALSE(cat->getAnimation()->isPlaying());
    EXPECT_EQ(logLines.size(), 1u);
}

TEST_F(ArmatureTest, AsyncLoadCompletesOnTheMainThreadDuringStep) {
    writeCat();
    const auto mainThread = std::this_thread::get_id();
    std::vector<float> percents;
    ArmatureDataManager::getInstance()->addArmatureFileInfoAsync(
        "animations/cat/cat0.png", "animations/cat/cat0.plist", "animations/cat/cat.ExportJson",
        [&](float percent) {
            EXPECT_EQ(std::this_thread::get_id(), mainThread);
            percents.push_back(percent);
        });
    // The background work is finished after this, but its result waits for the next step. That is
    // why the armature still cannot be created two lines below.
    AsyncLoader::getInstance()->waitUntilIdle();
    EXPECT_TRUE(percents.empty());  // nothing arrives outside a step
    EXPECT_EQ(Armature::create("cat"), nullptr);
    // The failed create is expected, so whatever it logged is cleared away.
    logLines.clear();
    stepFrames(1);
    // One armature was requested, so there is a single report, and it is already 1, meaning done.
    EXPECT_EQ(percents, std::vector<float>{1.0f});
    EXPECT_NE(Armature::create("cat"), nullptr);
    EXPECT_TRUE(SpriteFrameCache::getInstance()->hasSpriteFrame("cat_tail2.png"));
}

}  // namespace
}  // namespace engine::testing
