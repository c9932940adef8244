#include "utility/Rewards.h"

#include <algorithm>
#include <climits>
#include <cstdint>

#include "engine/actions/Actions.h"
#include "engine/store/SettingsStore.h"
#include "utility/FunnyNumber.h"
#include "utility/ProfileKeys.h"

namespace {

// A display that counts to a new balance swells to full size and settles back.
constexpr float kPopScale = 1.0f;
constexpr float kPopSeconds = 0.2f;
constexpr int kPopTag = 0x7EA5;

}  // namespace

int Rewards::saturatingAdd(int a, int b) {
    const std::int64_t sum = static_cast<std::int64_t>(a) + b;
    return static_cast<int>(std::clamp<std::int64_t>(sum, INT_MIN, INT_MAX));
}

int Rewards::addPeas(int amount, int readDefault) {
    engine::SettingsStore& store = engine::SettingsStore::get();
    const int total = saturatingAdd(store.getIntegerForKey(profile::kCurrentPeas, readDefault), amount);
    store.setIntegerForKey(profile::kCurrentPeas, total);
    return total;
}

bool Rewards::spendPeas(int amount) {
    const int peas = getPeas();
    if (amount < 0 || peas < amount)
        return false;
    engine::SettingsStore::get().setIntegerForKey(profile::kCurrentPeas, peas - amount);
    return true;
}

int Rewards::getPeas() {
    return engine::SettingsStore::get().getIntegerForKey(profile::kCurrentPeas, profile::kCurrentPeasDefault);
}

int Rewards::addItems(int item, int count) {
    engine::SettingsStore& store = engine::SettingsStore::get();
    const std::string key = profile::itemCountKey(item);
    const int stock = saturatingAdd(store.getIntegerForKey(key, 0), count);
    store.setIntegerForKey(key, stock);
    return stock;
}

void Rewards::showPeas(FunnyNumber* display, int total, int frames, float popDelay) {
    if (!display)
        return;
    display->setNumberDuration(total, frames);
    // A pop under way goes on (the count now ends at the new total); a new one swells the
    // display and brings it back to the size it rests at.
    if (display->getActionByTag(kPopTag))
        return;
    const float restX = display->getScaleX(), restY = display->getScaleY();
    engine::Action* pop = engine::Sequence::create(engine::DelayTime::create(popDelay),
                                                   engine::ScaleTo::create(kPopSeconds, kPopScale),
                                                   engine::ScaleTo::create(kPopSeconds, restX, restY));
    pop->setTag(kPopTag);
    display->runAction(pop);
}
