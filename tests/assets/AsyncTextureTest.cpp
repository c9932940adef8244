/*
 * Exercises background texture loading, from the request to the completion callback. The tests
 * write their pictures, make the requests, call waitUntilIdle() to let the loader finish, and then
 * stepFrames() to have the completions delivered. Waiting alone delivers nothing, so assertions
 * about results come after a step. Failed loads, chained requests, shared prefetches and a
 * shutdown with requests outstanding go through the same path.
 */
#include <atomic>
#include <thread>

#include "AssetFixture.h"

namespace engine::testing {
namespace {

class AsyncTextureTest : public AssetFixture {};

TEST_F(AsyncTextureTest, ManyRequestsCompleteInRequestOrderOnTheMainThreadDuringStep) {
    writePicture("pictures/a.pvr.ccz", 64, 64);
    writePicture("pictures/b.pvr.ccz", 2, 2);
    writePicture("pictures/c.pvr.ccz", 32, 8);
    const auto mainThread = std::this_thread::get_id();
    std::vector<std::pair<std::string, Texture2D*>> arrived;
    for (const char* name : {"pictures/a.pvr.ccz", "pictures/missing.pvr.ccz", "pictures/b.pvr.ccz",
                             "pictures/a.pvr.ccz", "pictures/c.pvr.ccz"}) {
        // The init-capture gives each callback its own copy of the name, because the loop variable
        // is gone by the time the step runs the callback. The other captures are references to
        // locals that outlive that step.
        TextureCache::getInstance()->addImageAsync(name, [&, name = std::string(name)](Texture2D* texture) {
            EXPECT_EQ(std::this_thread::get_id(), mainThread);
            arrived.emplace_back(name, texture);
        });
    }
    AsyncLoader::getInstance()->waitUntilIdle();
    EXPECT_TRUE(arrived.empty());  // nothing arrives outside a step
    stepFrames(1);
    ASSERT_EQ(arrived.size(), 5u);
    const char* order[] = {"pictures/a.pvr.ccz", "pictures/missing.pvr.ccz", "pictures/b.pvr.ccz",
                           "pictures/a.pvr.ccz", "pictures/c.pvr.ccz"};
    for (std::size_t i = 0; i < arrived.size(); ++i)
        EXPECT_EQ(arrived[i].first, order[i]);
    // The missing file keeps its place in the order: its callback still runs, second of five, with
    // a null texture.
    EXPECT_EQ(arrived[1].second, nullptr);
    ASSERT_NE(arrived[0].second, nullptr);
    EXPECT_EQ(arrived[0].second->getPixelsWide(), 64);
    EXPECT_EQ(arrived[3].second, arrived[0].second);  // the second request shares the first's texture
    EXPECT_EQ(TextureCache::getInstance()->getTextureForKey("pictures/c.pvr.ccz"), arrived[4].second);
    EXPECT_EQ(linesMentioning("missing.pvr.ccz"), 1u);
}

TEST_F(AsyncTextureTest, ACompletionMayRequestTheNextLoad) {
    writePicture("pictures/a.pvr.ccz", 4, 4);
    writePicture("pictures/b.pvr.ccz", 4, 4);
    std::vector<std::string> chain;
    TextureCache::getInstance()->addImageAsync("pictures/a.pvr.ccz", [&](Texture2D*) {
        chain.push_back("a");
        TextureCache::getInstance()->addImageAsync("pictures/b.pvr.ccz",
                                                   [&](Texture2D*) { chain.push_back("b"); });
    });
    // The second request is only made inside the first completion, so one wait and one step need
    // not be enough. The bound of 100 rounds turns a broken chain into a failed comparison instead
    // of a hang.
    for (int i = 0; i < 100 && chain.size() < 2; ++i) {
        AsyncLoader::getInstance()->waitUntilIdle();
        stepFrames(1);
    }
    EXPECT_EQ(chain, (std::vector<std::string>{"a", "b"}));
}

TEST_F(AsyncTextureTest, APrefetchIsDecodedOnceAndArrivesBeforeTheRequestsAfterIt) {
    writePicture("pictures/a.png", 8, 8);
    std::atomic<int> decodes = 0;
    TextureCache* cache = TextureCache::getInstance();
    // Replaces the fixture's ".png" decoder with one that counts. The counter is atomic so that it
    // stays correct if decoding happens off the main thread.
    cache->registerDecoder(".png", [&](const std::string& name, const std::vector<std::uint8_t>& bytes) {
        ++decodes;
        return TextureContainer::decode(name, bytes);
    });
    cache->prefetch("pictures/a.png");
    cache->prefetch("pictures/a.png");
    cache->prefetch("pictures/missing.png");
    EXPECT_TRUE(cache->isCachedOrPending("pictures/a.png"));
    EXPECT_EQ(cache->getTextureForKey("pictures/a.png"), nullptr);  // not before a step
    std::vector<Texture2D*> arrived;
    bool bothInWhenDone = false;
    for (const char* name : {"pictures/a.png", "pictures/missing.png"})
        cache->addImageAsync(name, [&](Texture2D* texture) { arrived.push_back(texture); });
    // Registered after both requests, so by the time it runs both completions must already have
    // filled the list.
    AsyncLoader::getInstance()->whenDone([&] { bothInWhenDone = arrived.size() == 2; });
    AsyncLoader::getInstance()->waitUntilIdle();
    stepFrames(1);

    ASSERT_EQ(arrived.size(), 2u);
    ASSERT_NE(arrived[0], nullptr);
    EXPECT_EQ(arrived[0], cache->getTextureForKey("pictures/a.png"));
    EXPECT_EQ(arrived[1], nullptr);
    EXPECT_TRUE(bothInWhenDone);
    EXPECT_EQ(cache->addImage("pictures/a.png"), arrived[0]);
    // Two prefetches, one asynchronous request and one direct addImage() of the same picture add
    // up to a single decode.
    EXPECT_EQ(decodes, 1);
    EXPECT_FALSE(cache->isCachedOrPending("pictures/missing.png"));  // a failed load is not kept
}

TEST_F(AsyncTextureTest, ShutdownWithWorkQueuedStopsCleanly) {
    writePicture("pictures/a.pvr.ccz", 256, 256);
    int calls = 0;
    for (int i = 0; i < 20; ++i)
        TextureCache::getInstance()->addImageAsync("pictures/a.pvr.ccz", [&](Texture2D*) { ++calls; });
    AsyncLoader::getInstance()->shutdown();  // LeakSanitizer checks nothing is left behind
    stepFrames(1);
    // How many completions get through depends on timing, so only the upper bound is fixed: no
    // request may complete twice.
    EXPECT_LE(calls, 20);
}

}  // namespace
}  // namespace engine::testing
