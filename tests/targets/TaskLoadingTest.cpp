// Reading a chapter's target from "targetinfo.xml": attributes by position, leading
// decimals, the last entry winning, malformed entries logged and skipped.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TargetsFixture.h"
#include "targets/TaskManager.h"
#include "utility/FunnyNumber.h"

namespace targets_testing {
namespace {

// Each test writes target entries through the fixture, builds a TaskManager for one chapter and
// compares its getters, its counter sprites and the captured log lines with what the entries asked
// for. The text has to be in place before load(), because the checks look at the result straight
// after creation. Tables of cases drive most of the tests, and the rows of a table share one scene
// and one log. The loops therefore detach each task at the end of its row, and clear the log where
// an exact number of lines is expected.
class TaskLoadingTest : public TargetsFixture {
protected:
    TaskManager* load(int chapter) {
        TaskManager* task = TaskManager::create(chapter);
        scene->addChild(task);
        return task;
    }

    /// The count a loaded target asks for, whichever member holds it.
    static int countOf(const TaskManager* task) {
        // Kinds that keep no count, such as AnimalSpin or None, fall through to the default and
        // read 0, so a table row can state one expected count whatever its kind.
        switch (task->getTaskType()) {
            case TaskType::SaveAnimal:
                return task->getAnimalTarget();
            case TaskType::BeatMonster:
                return task->getMonsterTarget();
            case TaskType::GetFish:
                return task->getFishTarget();
            case TaskType::TimeLimited:
                return task->getTimeLimit();
            default:
                return 0;
        }
    }

    // All the words have to stand in the same log line; words spread over two lines do not match.
    // The search is by substring, so "kind 9" would also be found in "kind 90". An empty log gives
    // false.
    bool logMentions(const std::vector<std::string>& words) const {
        for (const std::string& line : logLines) {
            bool all = true;
            for (const std::string& word : words)
                all = all && line.find(word) != std::string::npos;
            if (all)
                return true;
        }
        return false;
    }
};

// One well-formed entry with the state it should produce. The chapter has to equal the first
// attribute of the entry, since that is what makes the entry apply.
struct EntryCase {
    const char* name;
    std::string entry;
    int chapter;
    TaskType type;
    int count;  // the kind's member; 0 where the kind keeps none
    int starScore;
    // Taken from the fifth attribute, and only for animal targets: the fish row with a fifth
    // attribute of 1 still expects 0.
    int animalKind;
    const char* picture;  // nullptr: no counter
    // Not the same as count for spin and spider targets: their counter asks for 1 while countOf()
    // gives 0.
    int targetShown;
};

TEST_F(TaskLoadingTest, ReadsAttributesByPositionWhateverTheirNames) {
    // The positions are chapter, kind, count, star score and, for animals, the animal kind. The
    // row with z="4" y="6" x="7" w="8000" therefore loads for chapter 4 as GetFish with a count of
    // 7 and a star score of 8000. Numbers are read up to the first character that does not fit, so
    // "12000.5" gives 12000 and "15 fish" gives 15.
    const std::vector<EntryCase> cases = {
        {"named in order", R"(<target chapter="3" kind="5" count="12" star="9000"/>)", 3,
         TaskType::BeatMonster, 12, 9000, 0, "task_tag5.png", 12},
        {"names reversed", R"(<t z="4" y="6" x="7" w="8000"/>)", 4, TaskType::GetFish, 7, 8000, 0,
         "task_tag6.png", 7},
        {"animals of one kind", R"(<level a="5" b="1" c="10" d="7000" e="2"/>)", 5, TaskType::SaveAnimal, 10,
         7000, 2, "task_tag2.png", 10},
        {"any animal", R"(<level a="5" b="1" c="6" d="7000" e="4"/>)", 5, TaskType::SaveAnimal, 6, 7000, 4,
         "task_tag4.png", 6},
        {"spin ignores its count", R"(<e n="6" k="3" v="99" s="5000"/>)", 6, TaskType::AnimalSpin, 0, 5000, 0,
         "task_tag7.png", 1},
        {"spider ignores its count", R"(<e n="7" k="4" v="0" s="5500"/>)", 7, TaskType::SpiderSwing, 0, 5500,
         0, "task_tag8.png", 1},
        {"time limit is stored only", R"(<e n="8" k="7" v="90" s="4000"/>)", 8, TaskType::TimeLimited, 90,
         4000, 0, nullptr, 0},
        {"falling bubbles", R"(<e n="8" k="2" v="90" s="4000"/>)", 8, TaskType::FallingBubble, 0, 4000, 0,
         nullptr, 0},
        {"cat bonus", R"(<e n="8" k="8" v="90" s="4000"/>)", 8, TaskType::CatBonus, 0, 4000, 0, nullptr, 0},
        {"leading decimals", R"(<e a="9abc" b="6xyz" c="15 fish" d="12000.5"/>)", 9, TaskType::GetFish, 15,
         12000, 0, "task_tag6.png", 15},
        {"blanks and a sign before the digits", R"(<e a=" 9" b="+5" c=" 3" d="-1"/>)", 9,
         TaskType::BeatMonster, 3, -1, 0, "task_tag5.png", 3},
        {"a text without digits reads 0", R"(<e a="9" b="6" c="4" d="lots"/>)", 9, TaskType::GetFish, 4, 0, 0,
         "task_tag6.png", 4},
        {"an extra attribute is ignored", R"(<e a="9" b="6" c="4" d="300" e="1" f="2"/>)", 9,
         TaskType::GetFish, 4, 300, 0, "task_tag6.png", 4},
    };
    for (const EntryCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The leading entry is for chapter 1, which no row loads, so each row also shows that an
        // entry of another chapter is passed over without a log line.
        writeTargets(R"(<other a="1" b="5" c="2" d="100"/>)" + c.entry);
        TaskManager* task = load(c.chapter);
        // A fatal check, because the next lines dereference the pointer.
        ASSERT_NE(task, nullptr);
        EXPECT_EQ(task->getTaskType(), c.type);
        EXPECT_EQ(countOf(task), c.count);
        EXPECT_EQ(task->getStarScore(), c.starScore);
        EXPECT_EQ(task->getAnimalKind(), c.animalKind);
        // The counter is there as a whole or not at all: a row with a picture expects the picture,
        // the frame and both numbers, a row without one expects none of them.
        if (c.picture) {
            EXPECT_TRUE(hasChildShowing(task, c.picture));
            EXPECT_TRUE(hasChildShowing(task, "task_frame.png"));
            ASSERT_NE(task->getCurShow(), nullptr);
            ASSERT_NE(task->getTarShow(), nullptr);
            EXPECT_EQ(task->getCurShow()->getNumber(), 0);
            EXPECT_EQ(task->getTarShow()->getNumber(), c.targetShown);
        } else {
            EXPECT_EQ(task->getCurShow(), nullptr);
            EXPECT_EQ(task->getTarShow(), nullptr);
            EXPECT_FALSE(hasChildShowing(task, "task_frame.png"));
        }
        // front() is evaluated only when the check fails, that is when there is a line to read.
        // The log is not cleared between rows, so a line from an earlier row fails here as well.
        EXPECT_TRUE(logLines.empty()) << logLines.front();
        task->removeFromParent();
    }
}

// Entries apply in file order and a later one replaces the earlier one completely. Chapter 2 first
// gets a monster target and then a fish target, with an entry for chapter 3 between them, so
// load(2) ends with 8 fish and a star score of 6000.
TEST_F(TaskLoadingTest, LastApplyingEntryWinsAndOnlyItIsShown) {
    writeTargets(R"(
        <e a="2" b="5" c="3" d="1000"/>
        <e a="3" b="1" c="9" d="2000" e="1"/>
        <e a="2" b="6" c="8" d="6000"/>)");
    TaskManager* task = load(2);
    EXPECT_EQ(task->getTaskType(), TaskType::GetFish);
    EXPECT_EQ(task->getFishTarget(), 8);
    EXPECT_EQ(task->getStarScore(), 6000);
    EXPECT_EQ(task->getMonsterTarget(), 0) << "the earlier entry leaves nothing behind";
    EXPECT_TRUE(hasChildShowing(task, "task_tag6.png"));
    EXPECT_FALSE(hasChildShowing(task, "task_tag5.png"));
    ASSERT_NE(task->getTarShow(), nullptr);
    EXPECT_EQ(task->getTarShow()->getNumber(), 8);
    // Both numbers and the slash hang under one node. If the monster entry had left its own glyphs
    // there, the node would hold more than three children.
    EXPECT_EQ(task->getTarShow()->getParent()->getChildrenCount(), 3u)
        << "one current, one slash, one target";
}

// With fewer than two attributes an entry has no kind to judge, so it counts as no target at all
// and not as a broken one. The entry with only a="2" names the chapter being loaded, yet it
// neither logs nor undoes the fish target before it. From two attributes on, the next test expects
// a log line.
TEST_F(TaskLoadingTest, EntriesWithOneOrNoAttributeAreSkippedQuietly) {
    writeTargets(R"(
        <e a="2" b="6" c="8" d="6000"/>
        <e/>
        <e a="2"/>
        <comment>text</comment>)");
    TaskManager* task = load(2);
    EXPECT_EQ(task->getTaskType(), TaskType::GetFish);
    EXPECT_EQ(task->getFishTarget(), 8);
    EXPECT_TRUE(logLines.empty());
}

struct MalformedCase {
    const char* name;
    std::string entry;
    // These must all occur in one log line: the file, the chapter and what is wrong with the
    // entry.
    std::vector<std::string> logWords;
};

// Each bad entry is loaded twice, first behind a good entry and then alone. The first load shows
// that it does not overwrite the good one, the second that no part of it is applied.
TEST_F(TaskLoadingTest, MalformedApplyingEntryIsLoggedAndSkipped) {
    const std::vector<MalformedCase> cases = {
        {"no star score", R"(<e a="2" b="5" c="3"/>)", {"targetinfo.xml", "chapter 2", "star score"}},
        {"kind only", R"(<e a="2" b="5"/>)", {"targetinfo.xml", "chapter 2", "count, star score"}},
        {"animals without their kind",
         R"(<e a="2" b="1" c="3" d="900"/>)",
         {"targetinfo.xml", "chapter 2", "animal kind"}},
        {"kind out of range", R"(<e a="2" b="9" c="3" d="900"/>)", {"targetinfo.xml", "chapter 2", "kind 9"}},
        {"kind zero", R"(<e a="2" b="zero" c="3" d="900"/>)", {"targetinfo.xml", "chapter 2", "kind 0"}},
    };
    for (const MalformedCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The well-formed entry before stands; the entry of another chapter is no concern.
        writeTargets(R"(<e a="2" b="6" c="8" d="6000"/>)" + c.entry + R"(<e a="3" b="5"/>)");
        logLines.clear();
        TaskManager* task = load(2);
        EXPECT_EQ(task->getTaskType(), TaskType::GetFish);
        EXPECT_EQ(task->getFishTarget(), 8);
        // Fatal, since the message of the next check reads the first line. The entry for chapter 3
        // lacks its count and score too but must not add a second line.
        ASSERT_EQ(logLines.size(), 1u);
        EXPECT_TRUE(logMentions(c.logWords)) << logLines.front();
        task->removeFromParent();

        writeTargets(c.entry);  // alone, it leaves the chapter without a target
        logLines.clear();
        task = load(2);
        EXPECT_EQ(task->getTaskType(), TaskType::None);
        EXPECT_EQ(task->getCurShow(), nullptr);
        EXPECT_EQ(logLines.size(), 1u);
        task->removeFromParent();
    }
}

// Unlike the malformed entries above, these are complete, so they are corrected and not dropped:
// the count 0 becomes 1 and the animal kind 9 becomes kAnyAnimal.
TEST_F(TaskLoadingTest, TargetsThatCouldNeverBeMetAreMadeReachable) {
    // Counts are compared for equality after each rescue, and the board reports animal
    // kinds 1 to 3 only: a count below 1 or an unknown animal would lock the level.
    writeTargets(R"(
        <e a="1" b="5" c="0" d="100"/>
        <e a="2" b="1" c="2" d="100" e="9"/>)");
    TaskManager* monsters = load(1);
    EXPECT_EQ(monsters->getMonsterTarget(), 1);
    // Each call counts one rescue and tells whether the target is now met, so a target of 1 is met
    // by the first call.
    EXPECT_TRUE(monsters->getMonster());
    TaskManager* animals = load(2);
    EXPECT_EQ(animals->getAnimalKind(), kAnyAnimal);
    // With any animal accepted, kinds 3 and 1 both count towards the target of 2: the first call
    // reaches 1 of 2, the second meets it.
    EXPECT_FALSE(animals->getAnimal(3));
    EXPECT_TRUE(animals->getAnimal(1));
    // One line for each corrected entry, gathered over both loads.
    EXPECT_EQ(logLines.size(), 2u);
}

struct NoTargetCase {
    const char* name;
    const char* fileText;  // nullptr: no file
    std::string logWords;
};

// Whatever the reason for having no target, creation still has to return a usable task of type
// None, so callers need no special case for a missing or broken file.
TEST_F(TaskLoadingTest, WithoutAnEntryOrAFileTheChapterHasNoTarget) {
    const std::vector<NoTargetCase> cases = {
        {"no entry for the chapter", "<t><e a=\"1\" b=\"5\" c=\"3\" d=\"900\"/></t>",
         "no entry for chapter 7"},
        {"no file", nullptr, "targetinfo.xml not found"},
        {"not XML", "<t><e a=\"7\" b=\"5\"", "not valid XML"},
        {"empty file", "", "not valid XML"},
    };
    for (const NoTargetCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Clears away the previous row's text, which the row without a file would otherwise read.
        // Removing a file that does not exist is no error here.
        std::filesystem::remove(assetDir / "targetinfo.xml");
        if (c.fileText)
            std::ofstream(assetDir / "targetinfo.xml") << c.fileText;
        logLines.clear();
        TaskManager* task = load(7);
        ASSERT_NE(task, nullptr);
        EXPECT_EQ(task->getTaskType(), TaskType::None);
        EXPECT_EQ(task->getStarScore(), 0);
        EXPECT_EQ(task->getCurShow(), nullptr);
        EXPECT_EQ(task->getTarShow(), nullptr);
        // Rescues can be reported to a task without a target; the answer has to be false, so that
        // nothing counts as met.
        EXPECT_FALSE(task->getAnimal(kAnyAnimal));
        EXPECT_FALSE(task->getMonster());
        EXPECT_EQ(task->getStars(0), 3) << "a chapter without a star score always earns three";
        // One cause gives one line: a missing file, for example, must not also be reported as a
        // chapter without an entry.
        ASSERT_EQ(logLines.size(), 1u);
        EXPECT_NE(logLines[0].find(c.logWords), std::string::npos) << logLines[0];
        task->removeFromParent();
    }
}

}  // namespace
}  // namespace targets_testing
