// The shipped "targetinfo.xml": every chapter of the map has a counted target that fits
// its board kind, and the classic levels hold the creatures their targets ask for.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "TargetsFixture.h"
#include "board/BoardKinds.h"
#include "board/CellTraits.h"
#include "board/LevelFile.h"
#include "targets/TaskInfo.h"
#include "targets/TaskManager.h"
#include "utility/ChapterTable.h"
#include "utility/FunnyNumber.h"

namespace targets_testing {
namespace {

// Checks the game's real assets instead of made-up entries, going through the chapters from 1 to
// kChapterCount. One test builds a TaskManager per chapter and compares its type with the mode
// ChapterTable gives. The other skips the display: it parses the target with TaskInfo, loads the
// classic level of the same chapter and counts the cells that CellTraits says the target would
// count.
class ShippedTargetsTest : public TargetsFixture {
protected:
    void SetUp() override {
        TargetsFixture::SetUp();
        // Must follow the base SetUp, which points the asset root at an empty temporary folder;
        // set earlier, this root would be overwritten. The base TearDown puts back the root saved
        // before either change.
        engine::FileUtils::getInstance()->setAssetRoot(PAWPOP_SOURCE_ASSETS);
    }
};

TEST_F(ShippedTargetsTest, EveryChapterHasACounterThatFitsItsBoard) {
    for (int chapter = 1; chapter <= ChapterTable::kChapterCount; ++chapter) {
        SCOPED_TRACE(testing::Message() << "chapter " << chapter);
        TaskManager* task = TaskManager::create(chapter);
        ASSERT_NE(task, nullptr);
        scene->addChild(task);
        ASSERT_NE(task->getCurShow(), nullptr);
        ASSERT_NE(task->getTarShow(), nullptr);
        EXPECT_EQ(task->getCurShow()->getNumber(), 0);
        EXPECT_GE(task->getTarShow()->getNumber(), 1);
        EXPECT_GT(task->getStarScore(), 0);

        const TaskType type = task->getTaskType();
        // Spin and swing boards accept one type each. Other modes accept three, so a chapter given
        // a time limit there fails even if its numbers are fine.
        switch (ChapterTable::levelOf(chapter)->mode) {
            case BoardKinds::kSpin:
                EXPECT_EQ(type, TaskType::AnimalSpin);
                break;
            case BoardKinds::kSwing:
                EXPECT_EQ(type, TaskType::SpiderSwing);
                break;
            default:
                EXPECT_TRUE(type == TaskType::SaveAnimal || type == TaskType::BeatMonster ||
                            type == TaskType::GetFish)
                    << static_cast<int>(type);
        }
        task->removeFromParent();
    }
    // front() is reached only when the expectation fails, so it isn't called on an empty log.
    EXPECT_TRUE(logLines.empty()) << logLines.front();
}

TEST_F(ShippedTargetsTest, ClassicLevelsHoldTheCreaturesTheirTargetsAskFor) {
    const auto targetFile = engine::FileUtils::getInstance()->getStringFromFile(TaskInfo::kFileName);
    ASSERT_TRUE(targetFile);
    const std::string classicFile(BoardKinds::levelFileOf(BoardKinds::kClassic));
    for (int chapter = 1; chapter <= ChapterTable::kChapterCount; ++chapter) {
        const ChapterTable::Level played = *ChapterTable::levelOf(chapter);
        if (played.mode != BoardKinds::kClassic)
            continue;
        SCOPED_TRACE(testing::Message()
                     << "chapter " << chapter << " (classic level " << played.levelInMode << ")");
        const std::optional<TaskInfo> target = TaskInfo::fromXml(*targetFile, chapter);
        ASSERT_TRUE(target);
        // Fish swim in as the top row clears; creatures must stand in the level.
        if (target->type != TaskType::SaveAnimal && target->type != TaskType::BeatMonster)
            continue;
        const std::optional<LevelDefinition> level = LevelFile::load(classicFile, played.levelInMode);
        ASSERT_TRUE(level) << "the level is missing from " << classicFile;
        // The second header number is the column count, 12 when the header is shorter. Characters
        // past it are not counted: in a row of 14 with 12 columns, only indexes 0 to 11 are looked
        // at.
        const std::size_t columns =
            level->header.size() > 1 ? static_cast<std::size_t>(level->header[1]) : std::size_t{12};
        int counted = 0;
        for (const std::string& row : level->rows) {
            for (std::size_t col = 0; col < row.size() && col < columns; ++col)
                counted += CellTraits::of(row[col]).countedBy(target->type, target->animalKind) ? 1 : 0;
        }
        EXPECT_GE(counted, target->count) << "the target asks for " << target->count;
    }
}

}  // namespace
}  // namespace targets_testing
