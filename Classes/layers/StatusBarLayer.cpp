#include "layers/StatusBarLayer.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <vector>

#include "engine/actions/Actions.h"
#include "engine/core/Director.h"
#include "engine/core/Log.h"
#include "engine/input/Touch.h"
#include "engine/store/SettingsStore.h"
#include "engine/ui/CSLoader.h"
#include "utility/AudioMgr.h"
#include "utility/FunnyNumber.h"
#include "utility/LayoutNames.h"
#include "utility/ProfileKeys.h"
#include "utility/Rewards.h"
#include "utility/TimeRecorder.h"

namespace {

constexpr const char* kColonFrame = "font_colon.png";

constexpr float kTickSeconds = 1.0f;
constexpr const char* kTickKey = "myUpdate";
constexpr int kSecondsPerMinute = 60;

// Where the numbers sit in their panels.
constexpr int kPeasZ = 10;
constexpr float kPeasScaleX = 0.7f, kPeasScaleY = 0.8f, kPeasSpacing = -3;
const engine::Vec2 kClawCountPosition{100, 50};
constexpr float kClawCountScale = 0.75f;
const engine::Vec2 kColonOffset{-10, 0};  // from the full label
// The minutes end and the seconds begin the same gap from the colon, and their digits are
// set alike, so "4:59" reads evenly whatever the digits' widths.
constexpr float kTimerGap = 3;
constexpr float kTimerScale = 0.85f;
constexpr float kTimerSpacing = -3;
constexpr int kSecondsDigits = 2;

// Peas count to a new balance over a second.
constexpr int kPeasCountFrames = 60;
constexpr float kDelayedPeasSeconds = 4.0f;

// Without its "font_full" node the countdown stands three quarters across the claws panel.
constexpr float kFullLabelShareX = 0.75f;

// The least room between the two panels.
constexpr float kPanelGap = 12;

// A pressed panel shrinks to 0.95 of its scale and counts as pressed below 0.98.
constexpr float kPressScale = 0.95f;
constexpr float kReleaseThreshold = 0.98f;

// The bars on screen, which hear that the app goes to the background and comes back.
std::vector<StatusBarLayer*>& barsOnScreen() {
    static std::vector<StatusBarLayer*> bars;
    return bars;
}

void runIfSet(const std::function<void()>& callback) {
    if (callback)
        callback();
}

void forget(StatusBarLayer* bar) {
    auto& bars = barsOnScreen();
    bars.erase(std::remove(bars.begin(), bars.end(), bar), bars.end());
}

}  // namespace

StatusBarLayer* StatusBarLayer::create() {
    return engine::createAndInit<StatusBarLayer>();
}

bool StatusBarLayer::init() {
    if (!Layer::init())
        return false;
    leftPanel = addPanel(layout_names::claws_panel::kFile);
    rightPanel = addPanel(layout_names::peas_panel::kFile);
    placePanels(engine::Director::getInstance()->getVisibleSize());

    const engine::Size leftSize = leftPanel->getContentSize();
    fullLabel = leftPanel->findDescendantByName(layout_names::claws_panel::kFull);
    if (!fullLabel) {
        fullLabel = engine::Node::create();
        fullLabel->setPosition(leftSize.width * kFullLabelShareX, leftSize.height / 2);
        leftPanel->addChild(fullLabel);
    }
    addNumbers();
    panelButtons.setPressOrder({leftPanel, rightPanel});
    // Only the panel the touch began on acts: a drag of the map let go on a panel does not.
    panelButtons.setReleaseOrder(
        {{leftPanel, [this] { runIfSet(clawsTapped); }}, {rightPanel, [this] { runIfSet(peasTapped); }}});
    initCalculagraph();
    // A sale the platform confirms counts up here, whether the shop that asked is up or not.
    purchases = PurchaseUtil::getInstance()->listen([this](const PurchaseUtil::Answer& answer) {
        if (!answer.credited)
            return;
        peas = answer.total;
        Rewards::showPeas(peasCount, peas - pendingPeas, kPeasCountFrames, 0);
    });
    schedule([this](float dt) { myUpdate(dt); }, kTickSeconds, kTickKey);
    return true;
}

engine::Node* StatusBarLayer::addPanel(const char* file) {
    engine::Node* panel = engine::CSLoader::createNode(file);
    if (!panel) {
        engine::log("StatusBarLayer: %s could not be built; its panel stays empty", file);
        panel = engine::Node::create();
    }
    panel->setAnchorPoint({0.5f, 0.5f});
    addChild(panel);
    return panel;
}

void StatusBarLayer::onVisibleSizeChanged(const engine::Size& visible) {
    placePanels(visible);
    Layer::onVisibleSizeChanged(visible);
}

void StatusBarLayer::placePanels(const engine::Size& visible) {
    // A screen narrower than the two panels side by side shrinks both, so they never overlap.
    uiScale = visible.height / engine::Director::kDesignHeight;
    const float needed =
        (leftPanel->getContentSize().width + rightPanel->getContentSize().width) * uiScale + kPanelGap;
    if (needed > visible.width)
        uiScale *= visible.width / needed;
    for (engine::Node* panel : {leftPanel, rightPanel}) {
        const engine::Size size = panel->getContentSize();
        const float halfWidth = size.width * uiScale * 0.5f;
        panel->setScale(uiScale);
        panel->setPosition(panel == leftPanel ? halfWidth : visible.width - halfWidth,
                           visible.height - size.height * uiScale * 0.5f);
    }
    panelButtons.setScales(uiScale * kPressScale, uiScale * kReleaseThreshold, uiScale);
    // The bar stands at the world's origin, so its own space is the world's.
    const engine::Node* clawIcon = leftPanel->findDescendantByName(layout_names::claws_panel::kClaw);
    const engine::Size leftSize = leftPanel->getContentSize();
    clawWorldPos = leftPanel->convertToWorldSpace(
        clawIcon ? clawIcon->getPosition() : engine::Vec2{leftSize.width / 2, leftSize.height / 2});
}

void StatusBarLayer::addNumbers() {
    peasCount = FunnyNumber::create(NumberType::Yellow, true, kPeasSpacing, 0);
    const engine::Size rightSize = rightPanel->getContentSize();
    peasCount->setPosition(rightSize.width / 2, rightSize.height / 2);
    peasCount->setScaleX(kPeasScaleX);
    peasCount->setScaleY(kPeasScaleY);
    rightPanel->addChild(peasCount, kPeasZ);

    clawCount = FunnyNumber::create(NumberType::Green, false, 0, 0);
    clawCount->setPosition(kClawCountPosition);
    clawCount->setScale(kClawCountScale);
    leftPanel->addChild(clawCount);

    timerColon = engine::Sprite::createWithSpriteFrameNameOrEmpty(kColonFrame);
    timerColon->setPosition(fullLabel->getPosition() + kColonOffset);
    leftPanel->addChild(timerColon);
    const float colonHalf = timerColon->getContentSize().width / 2 + kTimerGap;
    timerMinutes = FunnyNumber::create(NumberType::White, false, kTimerSpacing, 0);
    timerMinutes->setAnchorPoint({1, 0.5f});
    timerMinutes->setPosition(timerColon->getPosition() - engine::Vec2{colonHalf, 0});
    timerMinutes->setScale(kTimerScale);
    leftPanel->addChild(timerMinutes);
    timerSeconds = FunnyNumber::create(NumberType::White, false, kTimerSpacing, kSecondsDigits);
    timerSeconds->setAnchorPoint({0, 0.5f});
    timerSeconds->setPosition(timerColon->getPosition() + engine::Vec2{colonHalf, 0});
    timerSeconds->setScale(kTimerScale);
    leftPanel->addChild(timerSeconds);
}

// ---- claws -------------------------------------------------------------------------------

void StatusBarLayer::initCalculagraph() {
    engine::SettingsStore& store = engine::SettingsStore::get();
    const engine::SettingsBatch together(store);  // the limit and the credit in one save
    claws = std::max(store.getIntegerForKey(profile::kCurrentClaws, profile::kCurrentClawsDefault), 0);
    store.setIntegerForKey(profile::kClawUpperLimit, kClawLimit);
    peas = Rewards::getPeas();
    secondsLeft =
        std::clamp(store.getIntegerForKey(profile::kClawRemainderTime, profile::kClawRemainderTimeDefault), 0,
                   kSecondsPerClaw);
    // The instant counts real seconds whatever the time zone or daylight saving did; a
    // profile written before it existed counts with the date and time of day.
    const std::optional<std::int64_t> since = TimeRecorder::getSecondsSinceInstant(profile::kLastQuitInstant);
    credit(since ? *since
                 : TimeRecorder::getDiscrepantSeconds(profile::kLastQuitDate, profile::kLastQuitTime));
    pendingPeas = 0;
    peasCount->setNumber(peas);
    saveState();
    showClaws();
}

void StatusBarLayer::credit(long long away) {
    const int limit = getClawLimit();
    claws = std::min(claws, limit);
    // A clock set back gives nothing and takes nothing: the countdown goes on from where it was.
    const long long ticks = std::max(away, 0LL);
    if (claws < limit && ticks > secondsLeft) {
        // The time away counts as ticks of the countdown: the tick after 0:00 gives a claw and
        // starts again at 4:59, so every further claw takes 300 ticks, as on the map.
        const long long afterFirstClaw = ticks - secondsLeft - 1;
        const long long gained = 1 + afterFirstClaw / kSecondsPerClaw;
        claws = static_cast<int>(std::min<long long>(limit, claws + gained));
        secondsLeft = kSecondsPerClaw - 1 - static_cast<int>(afterFirstClaw % kSecondsPerClaw);
    } else if (claws < limit) {
        secondsLeft -= static_cast<int>(ticks);
    }
    timerRunning = claws < limit;
    if (!timerRunning)
        secondsLeft = kSecondsPerClaw;
}

void StatusBarLayer::myUpdate(float) {
    if (!timerRunning)
        return;
    if (secondsLeft > 0) {
        --secondsLeft;
    } else {
        ++claws;
        secondsLeft = kSecondsPerClaw - 1;
        if (claws >= getClawLimit())
            timerRunning = false;
        saveState();
    }
    showClaws();
}

bool StatusBarLayer::deductClaw() {
    if (claws < 1)
        return false;
    startCountingIfFull();
    --claws;
    saveState();
    showClaws();
    return true;
}

void StatusBarLayer::giveBackClaw() {
    claws = Rewards::saturatingAdd(claws, 1);
    if (claws >= getClawLimit())
        timerRunning = false;
    saveState();
    showClaws();
}

void StatusBarLayer::fullClaw() {
    claws = getClawLimit();
    timerRunning = false;
    secondsLeft = kSecondsPerClaw;
    saveState();
    showClaws();
    AudioMgr::energyfulSound();
}

void StatusBarLayer::upgradeUpLimit(int limit) {
    startCountingIfFull();
    engine::SettingsStore::get().setIntegerForKey(profile::kClawUpperLimit, limit);
    if (claws >= limit)
        timerRunning = false;
    saveState();
    showClaws();
}

int StatusBarLayer::getClawLimit() const {
    return engine::SettingsStore::get().getIntegerForKey(profile::kClawUpperLimit, kClawLimit);
}

void StatusBarLayer::startCountingIfFull() {
    if (claws < getClawLimit())
        return;
    secondsLeft = kSecondsPerClaw;
    timerRunning = true;
}

void StatusBarLayer::showClaws() {
    clawCount->setNumber(claws);
    fullLabel->setVisible(!timerRunning);
    timerColon->setVisible(timerRunning);
    timerMinutes->setVisible(timerRunning);
    timerSeconds->setVisible(timerRunning);
    timerMinutes->setNumber(secondsLeft / kSecondsPerMinute);
    timerSeconds->setNumber(secondsLeft % kSecondsPerMinute);
}

// ---- peas --------------------------------------------------------------------------------

// The balance lives in the profile, where the popups that sell and give peas (shop, daily
// reward, spin) write it too: the bar reads it there before every change, and never saves a
// balance of its own over theirs.
bool StatusBarLayer::deductPeas(int amount) {
    const engine::SettingsBatch together;  // the peas with the bar's state
    if (!Rewards::spendPeas(amount))
        return false;
    peas = Rewards::getPeas();
    peasCount->setNumberDuration(peas - pendingPeas, kPeasCountFrames);
    saveState();
    return true;
}

void StatusBarLayer::addPeas(int amount) {
    const engine::SettingsBatch together;
    peas = Rewards::addPeas(amount, profile::kCurrentPeasDefault);
    peasCount->setNumberDuration(peas - pendingPeas, kPeasCountFrames);
    saveState();
}

int StatusBarLayer::getCurrentPeas() const {
    return Rewards::getPeas();
}

void StatusBarLayer::delayToAddPeas(int amount) {
    // The peas are the player's at once; only the display waits for the gift's animation.
    const engine::SettingsBatch together;
    peas = Rewards::addPeas(amount, profile::kCurrentPeasDefault);
    pendingPeas = Rewards::saturatingAdd(pendingPeas, amount);
    saveState();
    engine::Node* carrier = engine::Node::create();
    carrier->setTag(amount);
    addChild(carrier);
    carrier->runAction(engine::Sequence::create(
        engine::DelayTime::create(kDelayedPeasSeconds),
        engine::CallFuncN::create([this](engine::Node* node) { addPeasByTag(node); }),
        engine::RemoveSelf::create()));
}

void StatusBarLayer::addPeasByTag(engine::Node* node) {
    pendingPeas -= node->getTag();
    peas = Rewards::getPeas();
    peasCount->setNumberDuration(peas - pendingPeas, kPeasCountFrames);
}

void StatusBarLayer::openPeasShop() {
    runIfSet(peasTapped);
}

// ---- saving ------------------------------------------------------------------------------

void StatusBarLayer::saveState() const {
    engine::SettingsStore& store = engine::SettingsStore::get();
    // The claws, the countdown and the moment they were counted at, in one save.
    const engine::SettingsBatch together(store);
    TimeRecorder::recordCurrentInstant(profile::kLastQuitInstant);
    TimeRecorder::recordCurrentDate(profile::kLastQuitDate);
    TimeRecorder::recordCurrentTime(profile::kLastQuitTime);
    store.setIntegerForKey(profile::kClawRemainderTime, secondsLeft);
    store.setIntegerForKey(profile::kCurrentClaws, claws);
}

void StatusBarLayer::onEnter() {
    Layer::onEnter();
    barsOnScreen().push_back(this);
    if (leftScreen) {
        leftScreen = false;
        initCalculagraph();
    }
}

void StatusBarLayer::onExit() {
    saveState();
    leftScreen = true;
    forget(this);
    Layer::onExit();
}

StatusBarLayer::~StatusBarLayer() {
    forget(this);
}

void StatusBarLayer::enterBackground() {
    for (StatusBarLayer* bar : barsOnScreen())
        bar->saveState();
}

void StatusBarLayer::enterForeground() {
    for (StatusBarLayer* bar : barsOnScreen())
        bar->initCalculagraph();
}

// ---- touches -----------------------------------------------------------------------------

bool StatusBarLayer::onTouchBegan(engine::Touch* touch) {
    return panelButtons.press(touch->getLocation()) != nullptr;
}

void StatusBarLayer::onTouchEnded(engine::Touch* touch) {
    panelButtons.release(touch->getLocation());
}
