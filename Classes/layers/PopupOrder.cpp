#include "layers/PopupOrder.h"

#include <memory>
#include <utility>

#include "engine/core/Node.h"
#include "engine/core/Ref.h"

namespace {

// A child of a popup that hears the popup leave its screen.
class CloseWatch : public engine::Node {
public:
    static CloseWatch* create(engine::Node* screen, std::function<void()> then) {
        auto* watch = engine::createAndInit<CloseWatch>();
        if (watch) {
            watch->screen = screen;
            watch->then = std::move(then);
        }
        return watch;
    }
    using Node::init;

    void onExit() override {
        Node::onExit();
        // The popup left a screen that is still up: its turn is over. When the whole screen
        // goes, nothing follows.
        if (then && screen && screen->isRunning())
            std::exchange(then, nullptr)();
    }

private:
    engine::Node* screen = nullptr;  // the popup's parent, which outlives it on the screen
    std::function<void()> then;
};

}  // namespace

namespace popup_order {

void afterClose(engine::Node* popup, std::function<void()> then) {
    if (!popup || !popup->getParent())
        return;
    if (CloseWatch* watch = CloseWatch::create(popup->getParent(), std::move(then)))
        popup->addChild(watch);
}

void hideUntilClosed(engine::Node* covered, engine::Node* popup) {
    if (!covered || !popup)
        return;
    covered->setVisible(false);
    engine::RefPtr<engine::Node> held(covered);
    afterClose(popup, [held] { held->setVisible(true); });
}

void showInTurn(engine::Node* screen, std::vector<engine::Node*> popups, int z, std::function<void()> then) {
    if (popups.empty()) {
        if (then)
            then();
        return;
    }
    // The waiting popups are held until their turn; the first goes up now.
    auto waiting =
        std::make_shared<std::vector<engine::RefPtr<engine::Node>>>(popups.begin() + 1, popups.end());
    engine::Node* first = popups.front();
    screen->addChild(first, z);
    struct Next {
        static void after(engine::Node* shown, engine::Node* screen, int z,
                          std::shared_ptr<std::vector<engine::RefPtr<engine::Node>>> waiting,
                          std::function<void()> then) {
            afterClose(shown, [screen, z, waiting = std::move(waiting), then = std::move(then)] {
                if (waiting->empty()) {
                    if (then)
                        then();
                    return;
                }
                engine::RefPtr<engine::Node> next = waiting->front();
                waiting->erase(waiting->begin());
                screen->addChild(next.get(), z);
                after(next.get(), screen, z, waiting, then);
            });
        }
    };
    Next::after(first, screen, z, waiting, std::move(then));
}

}  // namespace popup_order
