// Counting collected creatures against the target, and the stars a score earns.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "TargetsFixture.h"
#include "targets/TaskManager.h"
#include "utility/FunnyNumber.h"

namespace targets_testing {
namespace {

// Drives TaskManager through its collecting calls and checks the returned flag and the number on
// the panel. Each case writes a one-entry target file, creates the task from it and then calls the
// counters. The flag is true just for the call that reaches the target, while the number goes on
// rising after it. The last test uses the same path to check how a score is turned into stars.
class TaskCountingTest : public TargetsFixture {
protected:
    // The file must be written before create(1) is called. Each call overwrites the last file, so
    // a test can load several entries in turn, but every entry needs a="1" to belong to chapter 1.
    // Earlier tasks stay in the scene and keep their own counts.
    TaskManager* loadEntry(const std::string& entry) {
        writeTargets(entry);
        TaskManager* task = TaskManager::create(1);
        scene->addChild(task);
        return task;
    }
    static int current(const TaskManager* task) { return task->getCurShow()->getNumber(); }
};

// With e="4" the kinds 1, 2 and 3 all count towards c="3": the calls return false, false, true,
// and the fourth returns false although the count goes on to 4.
TEST_F(TaskCountingTest, AnyAnimalKindCountsEveryRescue) {
    TaskManager* task = loadEntry(R"(<e a="1" b="1" c="3" d="900" e="4"/>)");
    EXPECT_FALSE(task->getAnimal(1));
    EXPECT_FALSE(task->getAnimal(2));
    EXPECT_TRUE(task->getAnimal(3)) << "complete exactly at the target";
    EXPECT_FALSE(task->getAnimal(1)) << "a later rescue passes the target";
    EXPECT_EQ(current(task), 4);
}

// With e="2" the kinds 1 and 3 leave the count at 0. The second rescue of kind 2 meets c="2" and
// returns true; the third returns false and brings the count to 3.
TEST_F(TaskCountingTest, AnimalKindTwoCountsOnlyItsOwn) {
    TaskManager* task = loadEntry(R"(<e a="1" b="1" c="2" d="900" e="2"/>)");
    EXPECT_FALSE(task->getAnimal(1));
    EXPECT_FALSE(task->getAnimal(3));
    EXPECT_EQ(current(task), 0);
    EXPECT_FALSE(task->getAnimal(2));
    EXPECT_EQ(current(task), 1);
    EXPECT_TRUE(task->getAnimal(2));
    EXPECT_FALSE(task->getAnimal(2));
    EXPECT_EQ(current(task), 3);
    EXPECT_EQ(task->getCurShow()->getShownValue(), 3) << "the panel shows the count at once";
}

TEST_F(TaskCountingTest, MonstersAndFishCompleteExactlyAtTheTarget) {
    const std::vector<std::pair<std::string, std::function<bool(TaskManager*)>>> kinds = {
        {R"(<e a="1" b="5" c="3" d="900"/>)", [](TaskManager* t) { return t->getMonster(); }},
        {R"(<e a="1" b="6" c="3" d="900"/>)", [](TaskManager* t) { return t->getFish(); }},
    };
    for (const auto& [entry, collect] : kinds) {
        SCOPED_TRACE(entry);
        TaskManager* task = loadEntry(entry);
        // Elements of a braced list are evaluated from left to right, so the four calls run in
        // order and the third one meets the target of 3.
        EXPECT_EQ((std::vector<bool>{collect(task), collect(task), collect(task), collect(task)}),
                  (std::vector<bool>{false, false, true, false}));
        EXPECT_EQ(current(task), 4);
    }
}

// These entries have c="0", yet the first call completes them and the count reads 1: they behave
// as if the target were one.
TEST_F(TaskCountingTest, SpiderAndSpinAnimalCompleteOnTheFirstCall) {
    TaskManager* spider = loadEntry(R"(<e a="1" b="4" c="0" d="900"/>)");
    EXPECT_TRUE(spider->getSpider());
    EXPECT_EQ(current(spider), 1);
    TaskManager* spin = loadEntry(R"(<e a="1" b="3" c="0" d="900"/>)");
    EXPECT_TRUE(spin->getSpinAnimal());
    EXPECT_EQ(current(spin), 1);
}

struct OtherKindCase {
    const char* name;
    std::string entry;
    TaskType type;
};

TEST_F(TaskCountingTest, CountersOfAnotherKindChangeNothing) {
    const std::vector<OtherKindCase> loaded = {
        {"save animals", R"(<e a="1" b="1" c="2" d="900" e="4"/>)", TaskType::SaveAnimal},
        {"falling bubbles", R"(<e a="1" b="2" c="2" d="900"/>)", TaskType::FallingBubble},
        {"spin", R"(<e a="1" b="3" c="2" d="900"/>)", TaskType::AnimalSpin},
        {"spider", R"(<e a="1" b="4" c="2" d="900"/>)", TaskType::SpiderSwing},
        {"monsters", R"(<e a="1" b="5" c="2" d="900"/>)", TaskType::BeatMonster},
        {"fish", R"(<e a="1" b="6" c="2" d="900"/>)", TaskType::GetFish},
        {"time limit", R"(<e a="1" b="7" c="2" d="900"/>)", TaskType::TimeLimited},
        {"cat bonus", R"(<e a="1" b="8" c="2" d="900"/>)", TaskType::CatBonus},
    };
    const std::vector<std::pair<TaskType, std::function<bool(TaskManager*)>>> counters = {
        {TaskType::SaveAnimal, [](TaskManager* t) { return t->getAnimal(1) || t->getAnimal(kAnyAnimal); }},
        {TaskType::AnimalSpin, [](TaskManager* t) { return t->getSpinAnimal(); }},
        {TaskType::SpiderSwing, [](TaskManager* t) { return t->getSpider(); }},
        {TaskType::BeatMonster, [](TaskManager* t) { return t->getMonster(); }},
        {TaskType::GetFish, [](TaskManager* t) { return t->getFish(); }},
    };
    for (const OtherKindCase& c : loaded) {
        SCOPED_TRACE(c.name);
        TaskManager* task = loadEntry(c.entry);
        ASSERT_EQ(task->getTaskType(), c.type);
        for (const auto& [type, count] : counters) {
            if (type == c.type)
                continue;
            // Three calls against a target of 2: a counter that wrongly counted would return true
            // on its second call, or leave the number above 0.
            for (int i = 0; i < 3; ++i)
                EXPECT_FALSE(count(task)) << "counter of type " << static_cast<int>(type);
        }
        // Not every type has to have a current number, so the pointer is tested before current()
        // follows it.
        if (task->getCurShow())
            EXPECT_EQ(current(task), 0);
    }
}

struct StarCase {
    int starScore;
    int score;
    int stars;
};

// The cases sit on both sides of each limit. Three stars need the full star score: 1000 of 1000,
// not 999. Two need 65 percent: 650 of 1000 or 13000 of 20000, while 649 and 12999 earn one. A
// score of 0 still earns one, and a star score of 0 gives three.
TEST_F(TaskCountingTest, StarsByShareOfTheStarScore) {
    const std::vector<StarCase> cases = {
        {1000, 1000, 3}, {1000, 25000, 3},  {1000, 999, 2},    {1000, 650, 2}, {1000, 649, 1},
        {1000, 0, 1},    {20000, 13000, 2}, {20000, 12999, 1}, {0, 0, 3},
    };
    for (const StarCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.score << " of " << c.starScore);
        TaskManager* task = loadEntry(R"(<e a="1" b="6" c="3" d=")" + std::to_string(c.starScore) + R"("/>)");
        EXPECT_EQ(task->getStars(c.score), c.stars);
    }
}

}  // namespace
}  // namespace targets_testing
