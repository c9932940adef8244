/*
 * Tracks the peak level of playing voices and decides how loud a new one may be. admit only
 * proposes: the caller stops the replaced voices, reports them through stopped, then calls started
 * with the granted gain.
 */
#include "engine/audio/VoiceBudget.h"

#include <algorithm>

namespace engine {

VoiceBudget::Admission VoiceBudget::admit(std::uintptr_t sound, float peak, float gain) const {
    Admission admission;
    admission.gain = std::clamp(gain, 0.0f, 1.0f);
    // A silent voice needs no room; returning here also keeps the division by peak below from
    // dividing by zero.
    if (peak <= 0 || admission.gain == 0)
        return admission;
    std::vector<Voice> left = voices_;
    std::sort(left.begin(), left.end(), [](const Voice& a, const Voice& b) { return a.order < b.order; });
    auto takeOver = [&](std::vector<Voice>::iterator it) {
        admission.replaced.push_back(it->id);
        left.erase(it);
    };
    // The oldest voices of the same sound give way first.
    while (std::count_if(left.begin(), left.end(), [&](const Voice& v) { return v.sound == sound; }) >=
           kVoicesOfOneSound) {
        takeOver(std::find_if(left.begin(), left.end(), [&](const Voice& v) { return v.sound == sound; }));
    }
    auto room = [&] {
        float used = reserved_;
        for (const Voice& v : left)
            used += v.level;
        return std::max(0.0f, 1.0f - used);
    };
    const float wanted = peak * admission.gain;
    while (!left.empty() && room() < wanted * kLeastShare)
        takeOver(left.begin());
    // With nothing reserved and one voice at 0.4, a request of peak 1 and gain 1 finds 0.6 free,
    // above the 0.5 minimum, and gets gain 0.6.
    admission.gain = std::min(admission.gain, room() / peak);
    return admission;
}

void VoiceBudget::started(int voice, std::uintptr_t sound, float peak, float gain) {
    // A reused id must not be counted twice.
    stopped(voice);
    voices_.push_back({voice, sound, peak * gain, nextOrder_++});
}

void VoiceBudget::stopped(int voice) {
    voices_.erase(
        std::remove_if(voices_.begin(), voices_.end(), [voice](const Voice& v) { return v.id == voice; }),
        voices_.end());
}

float VoiceBudget::level() const {
    float used = reserved_;
    for (const Voice& v : voices_)
        used += v.level;
    return used;
}

}  // namespace engine
