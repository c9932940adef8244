// The shipped "targetinfo.xml": every chapter of the map has a counted target that fits
// its board kind, and the classic levels hold the creatures their targets ask for.
#include <gtest/gtest.h>
#include <tinyxml2.h>

#include <optional>
#include <string>

#include "TargetsFixture.h"
#include "scenes/TaskInfo.h"
#include "scenes/TaskManager.h"
#include "utility/FunnyNumber.h"

namespace targets_testing {
namespace {

constexpr int kChapters = 60;
// The board kind of each chapter on the map, chapter 1 first: 1 classic, 3 spin, 4 swing.
constexpr const char kMapModes[] = "113311431134411344331134334411343443431143314341343441134313";
static_assert(sizeof kMapModes - 1 == kChapters);

class ShippedTargetsTest : public TargetsFixture {
protected:
    void SetUp() override {
        TargetsFixture::SetUp();
        engine::FileUtils::getInstance()->setAssetRoot(PAWPOP_SOURCE_ASSETS);
    }

    /// The ordinal of a chapter among the chapters of its board kind.
    static int ordinalOf(int chapter) {
        int ordinal = 0;
        for (int i = 0; i < chapter; ++i)
            ordinal += kMapModes[i] == kMapModes[chapter - 1];
        return ordinal;
    }
};

TEST_F(ShippedTargetsTest, EveryChapterHasACounterThatFitsItsBoard) {
    for (int chapter = 1; chapter <= kChapters; ++chapter) {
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
        switch (kMapModes[chapter - 1]) {
            case '3':
                EXPECT_EQ(type, TaskType::AnimalSpin);
                break;
            case '4':
                EXPECT_EQ(type, TaskType::SpiderSwing);
                break;
            default:
                EXPECT_TRUE(type == TaskType::SaveAnimal || type == TaskType::BeatMonster ||
                            type == TaskType::GetFish)
                    << static_cast<int>(type);
        }
        task->removeFromParent();
    }
    EXPECT_TRUE(logLines.empty()) << logLines.front();
}

/// Cells of `codes` in classic level `level` of a level file text, or nothing when the file
/// has no such level.
std::optional<int> countCells(const std::string& levelFile, int level, const std::string& codes) {
    tinyxml2::XMLDocument document;
    if (document.Parse(levelFile.data(), levelFile.size()) != tinyxml2::XML_SUCCESS ||
        !document.RootElement())
        return std::nullopt;
    for (const tinyxml2::XMLElement* entry = document.RootElement()->FirstChildElement(); entry;
         entry = entry->NextSiblingElement()) {
        const tinyxml2::XMLAttribute* number = entry->FirstAttribute();
        if (!number || std::atoi(number->Value()) != level)
            continue;
        const tinyxml2::XMLAttribute* columns = number->Next() ? number->Next()->Next() : nullptr;
        const std::size_t columnCount = columns ? static_cast<std::size_t>(std::atoi(columns->Value())) : 12;
        int count = 0;
        for (const tinyxml2::XMLElement* row = entry->FirstChildElement(); row;
             row = row->NextSiblingElement()) {
            const std::string text = row->GetText() ? row->GetText() : "";
            for (std::size_t c = 0; c < text.size() && c < columnCount; ++c)
                count += codes.find(text[c]) != std::string::npos;
        }
        return count;
    }
    return std::nullopt;
}

TEST_F(ShippedTargetsTest, ClassicLevelsHoldTheCreaturesTheirTargetsAskFor) {
    const auto levelFile = engine::FileUtils::getInstance()->getStringFromFile("levels/classicalbubble.xml");
    if (!levelFile)
        GTEST_SKIP() << "no classic level file yet";
    const auto targetFile = engine::FileUtils::getInstance()->getStringFromFile(TaskInfo::kFileName);
    ASSERT_TRUE(targetFile);
    int checked = 0;
    for (int chapter = 1; chapter <= kChapters; ++chapter) {
        if (kMapModes[chapter - 1] != '1')
            continue;
        const std::optional<TaskInfo> target = TaskInfo::fromXml(*targetFile, chapter);
        ASSERT_TRUE(target);
        // Which cells count: rabbit "w" is animal 1, rhombus "y" animal 2, triangle "x"
        // animal 3; hexagon monsters "z" are the monsters. Fish appear as the top row clears.
        std::string codes;
        if (target->type == TaskType::SaveAnimal)
            codes = target->animalKind == 1   ? "w"
                    : target->animalKind == 2 ? "y"
                    : target->animalKind == 3 ? "x"
                                              : "wxy";
        else if (target->type == TaskType::BeatMonster)
            codes = "z";
        if (codes.empty())
            continue;
        const std::optional<int> cells = countCells(*levelFile, ordinalOf(chapter), codes);
        if (!cells)
            continue;  // the level is not written yet
        ++checked;
        EXPECT_GE(*cells, target->count) << "chapter " << chapter << " (classic level " << ordinalOf(chapter)
                                         << ") asks for " << target->count << " of \"" << codes << "\"";
    }
    if (checked == 0)
        GTEST_SKIP() << "no classic level with creatures to check yet";
}

}  // namespace
}  // namespace targets_testing
