// An asset served from memory stands in for its file until it is cleared.
#include <gtest/gtest.h>
#include <filesystem>
#include <fstream>

#include "engine/assets/FileUtils.h"
#include "support/TempFolder.h"

namespace engine::testing {
namespace {

TEST(FileReplacementTest, AReplacedAssetIsServedUntilCleared) {
    // Of this process: the suite also runs whole beside its tests run one by one.
    const TempFolder root;
    std::filesystem::create_directories(root / "levels");
    std::ofstream(root / "levels/a.xml") << "on disk";
    FileUtils* files = FileUtils::getInstance();
    const std::string previous = files->getAssetRoot();
    files->setAssetRoot(root.path());

    files->setReplacement("levels/a.xml", "drawn");
    files->setReplacement("levels/new.xml", "only in memory");
    EXPECT_EQ(files->getStringFromFile("levels/a.xml"), "drawn");
    EXPECT_TRUE(files->isFileExist("levels/new.xml"));
    EXPECT_EQ(files->getStringFromFile("levels/new.xml"), "only in memory");

    files->clearReplacement("levels/a.xml");
    files->clearReplacement("levels/new.xml");
    EXPECT_EQ(files->getStringFromFile("levels/a.xml"), "on disk");
    EXPECT_FALSE(files->isFileExist("levels/new.xml"));

    files->setAssetRoot(previous);
}

}  // namespace
}  // namespace engine::testing
