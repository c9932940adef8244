#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine {

/// Keeps what sounds at once within full scale, so the mix never clips however many effects
/// start together (a shower of bubbles landing in the buckets): each voice counts with its
/// loudest sample times its gain, music keeps a share of its own, at most kVoicesOfOneSound
/// voices of one sound play at once (a new one takes over the oldest), and a voice that
/// finds too little room takes over the oldest voices or plays quieter.
class VoiceBudget {
public:
    /// Voices of one sound that may play at once.
    static constexpr int kVoicesOfOneSound = 3;
    /// A voice is never played quieter than this share of what was asked: rather the oldest
    /// voices make room.
    static constexpr float kLeastShare = 0.5f;

    /// What a voice may do: play at `gain`, after the voices in `replaced` have stopped.
    struct Admission {
        float gain = 0;
        std::vector<int> replaced;
    };

    /// The share of full scale music takes while it plays (0 when none plays).
    void setReserved(float level) { reserved_ = level; }
    /// A voice of sound `sound` whose loudest sample is `peak` (0 … 1 of full scale), asked
    /// for at `gain` (0 … 1): how loud it may play and which voices it takes over.
    Admission admit(std::uintptr_t sound, float peak, float gain) const;
    /// A voice `voice` has started with what admit granted (it replaces any voice of that id).
    void started(int voice, std::uintptr_t sound, float peak, float gain);
    /// A voice has stopped.
    void stopped(int voice);
    /// The share of full scale in use: music plus every voice at its loudest.
    float level() const;

private:
    struct Voice {
        int id;
        std::uintptr_t sound;
        float level;
        std::uint64_t order;
    };
    std::vector<Voice> voices_;
    float reserved_ = 0;
    std::uint64_t nextOrder_ = 0;
};

}  // namespace engine
