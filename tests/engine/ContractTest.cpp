// Programmer errors the engine used to pass over in silence abort a debug build at once, with
// the file, the line and what went wrong.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "EngineFixture.h"
#include "engine/actions/Actions.h"
#include "engine/core/Assert.h"
#include "engine/core/Director.h"
#include "engine/core/Node.h"
#include "engine/core/Scene.h"
#include "engine/input/EventDispatcher.h"
#include "engine/input/EventListener.h"
#include "support/DeathTests.h"

namespace engine::testing {
namespace {

/// A node that, as it is destroyed, asks for something only a live node may have.
class LateAsker : public Node {
public:
    // The question is set only after the node is made, and must not be empty: the destructor calls
    // it without a check.
    static LateAsker* create(std::function<void(Node*)> ask) {
        LateAsker* node = createAndInit<LateAsker>();
        node->ask_ = std::move(ask);
        return node;
    }
    // While this body runs, ask_ and the Node part are both still whole, so the question can be
    // asked through a plain Node pointer. What is under test is that the engine turns it down all
    // the same.
    ~LateAsker() override { ask_(this); }

private:
    std::function<void(Node*)> ask_;
};

/// Takes every child off `scene` and ends the frame, which lets go of the unheld ones.
void dropAll(Scene* scene) {
    scene->removeAllChildren();
    Director::getInstance()->step(0);
}

// One misuse and the parameter of one test. The name becomes part of the test's name, so it must
// be unique and made of letters and digits. The message is matched as a regular expression, so
// special characters in it would need escaping.
struct Misuse {
    const char* name;
    /// Breaks the contract inside a running scene.
    std::function<void(Scene* scene)> commit;
    /// What the abort says.
    const char* message;
};

// GoogleTest finds this by argument lookup, so it must stay in the namespace of Misuse. Without
// it, a parameter would be printed as raw bytes.
void PrintTo(const Misuse& misuse, std::ostream* out) {
    *out << misuse.name;
}

// The fixture already brings GoogleTest's Test as a base, so only the parameter interface is
// added; TestWithParam would bring in a second one.
class ContractTest : public EngineFixture, public ::testing::WithParamInterface<Misuse> {};

TEST_P(ContractTest, AbortsWithTheFileLineAndMessage) {
    // Without the checks a misuse would not abort, and the death test would fail for want of a
    // death.
    if (!kContractsChecked)
        GTEST_SKIP() << "contracts are compiled out of this build";
    // The style is read when a death test starts, so it has to be set before EXPECT_DEATH.
    engine::testing::useThisBuildsDeathTestStyle();
    const Misuse& misuse = GetParam();
    // The misuse is carried out in a child process, so the scene of this process is not harmed by
    // it. The pattern wants a source file's ending, a line number and the fixed words before the
    // case's own message.
    EXPECT_DEATH(misuse.commit(scene),
                 std::string(R"(\.(cpp|h):[0-9]+: contract broken: )") + misuse.message);
}

const Misuse kMisuses[] = {
    {"NodeAddedTwice",
     [](Scene* scene) {
         Node* node = Node::create();
         scene->addChild(node);
         scene->addChild(node);
     },
     "a node added twice, or to a second parent"},
    {"NodeAddedToASecondParent",
     [](Scene* scene) {
         Node* first = Node::create();
         Node* second = Node::create();
         Node* child = Node::create();
         scene->addChild(first);
         scene->addChild(second);
         first->addChild(child);
         // Uses the overload with an order and a name, so that this way of adding a child is held
         // to the same contract.
         second->addChild(child, 0, "stolen");
     },
     "a node added twice, or to a second parent"},
    {"NodeAddedToItself", [](Scene* scene) { scene->addChild(scene); }, "a node added to itself"},
    {"StrangerRemoved",
     [](Scene* scene) {
         // The stranger does have a parent and is even below the scene, but as a grandchild. Only
         // a direct child may be removed.
         Node* stranger = Node::create();
         Node* parent = Node::create();
         scene->addChild(parent);
         parent->addChild(stranger);
         scene->removeChild(stranger);
     },
     "removeChild of a node that is not a child"},
    {"ActionRunOnTwoNodes",
     [](Scene* scene) {
         Node* first = Node::create();
         Node* second = Node::create();
         scene->addChild(first);
         scene->addChild(second);
         // The action is still bound to the first node, as no frame has passed, when the second
         // one asks for it.
         Action* move = MoveBy::create(1, {10, 0});
         first->runAction(move);
         second->runAction(move);
     },
     "an action run on two nodes, or twice at once"},
    {"ActionRunTwiceAtOnce",
     [](Scene* scene) {
         Node* node = Node::create();
         scene->addChild(node);
         Action* wait = DelayTime::create(1);
         node->runAction(wait);
         node->runAction(wait);
     },
     "an action run on two nodes, or twice at once"},
    {"ScheduleForANodeBeingDestroyed",
     [](Scene* scene) {
         // Nothing but the scene holds the node, so dropAll destroys it, and its destructor then
         // asks for the schedule.
         scene->addChild(
             LateAsker::create([](Node* dying) { dying->scheduleOnce([](float) {}, 1, "late"); }));
         dropAll(scene);
     },
     "a schedule for a node being destroyed"},
    {"UpdateForANodeBeingDestroyed",
     [](Scene* scene) {
         // scheduleUpdate is another way in than scheduleOnce, but must end in the same message.
         scene->addChild(LateAsker::create([](Node* dying) { dying->scheduleUpdate(); }));
         dropAll(scene);
     },
     "a schedule for a node being destroyed"},
    {"ActionOnANodeBeingDestroyed",
     [](Scene* scene) {
         scene->addChild(LateAsker::create([](Node* dying) { dying->runAction(DelayTime::create(1)); }));
         dropAll(scene);
     },
     "an action run on a node being destroyed"},
    {"ListenerAddedTwice",
     [](Scene* scene) {
         EventDispatcher* events = Director::getInstance()->getEventDispatcher();
         EventListenerTouchOneByOne* listener = EventListenerTouchOneByOne::create();
         // The two calls register in different ways, by scene graph and by fixed priority; a
         // listener may be in only one of them.
         events->addEventListenerWithSceneGraphPriority(listener, scene);
         events->addEventListenerWithFixedPriority(listener, 1);
     },
     "a listener added twice"},
    {"SecondSceneRunWith", [](Scene*) { Director::getInstance()->runWithScene(Scene::create()); },
     "runWithScene while a scene runs"},
};

INSTANTIATE_TEST_SUITE_P(Misuses, ContractTest, ::testing::ValuesIn(kMisuses),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace engine::testing
