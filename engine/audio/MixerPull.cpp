// The sound thread's side of the mixer: it takes no lock and allocates nothing. Every voice
// is resampled by linear interpolation between its source frames, which follows a pitch or a
// rate other than the output's without clicks (a looped voice interpolates across its seam).
#include <algorithm>
#include <cstring>

#include "engine/audio/Mixer.h"

namespace engine {
namespace {

constexpr float kFraction = 1.0f / 4294967296.0f;
constexpr float kMusicLevel = 1.0f / MixLimiter::kHeadroom;

// The share of the way to the next source frame, from the low 32 bits of a 32.32 position:
// 0x80000000 gives 0.5.
float fractionOf(std::uint64_t position) {
    return static_cast<float>(position & 0xFFFFFFFFu) * kFraction;
}

}  // namespace

// Moves the level by 1/128 a call and returns it. The min and max clamps land it exactly on the
// target, which the equality tests in silent need. A fade turned round midway goes on from the
// level it had reached.
float Mixer::Fade::next() {
    constexpr float kStep = 1.0f / static_cast<float>(kFadeFrames);
    if (level < target)
        level = std::min(target, level + kStep);
    else if (level > target)
        level = std::max(target, level - kStep);
    return level;
}

void Mixer::pull(std::int16_t* out, std::size_t frames) {
    while (frames > 0) {
        // What is left of a block is served before another is made. With nothing left, a request
        // for 300 frames renders two blocks, takes 256 and then 44, and leaves 212 for the next
        // call.
        if (blockLeft_ == 0) {
            renderBlock(block_.data());
            blockLeft_ = kBlockFrames;
        }
        const std::size_t taken = std::min(frames, blockLeft_);
        std::memcpy(out, block_.data() + (kBlockFrames - blockLeft_) * 2, taken * 2 * sizeof(std::int16_t));
        out += taken * 2;
        frames -= taken;
        blockLeft_ -= taken;
    }
}

void Mixer::renderBlock(std::int16_t* out) {
    Command command;
    // Commands take effect only here, between blocks and in the order they were sent, so a block
    // is mixed under one set of requests.
    while (commands_.pop(command))
        apply(command);
    std::fill(mix_.begin(), mix_.end(), 0.0f);
    // Once the master fade has reached silence no voice or tune is mixed, so their positions stand
    // still. Commands are still taken in above, which is how a Resume gets through.
    if (!master_.silent()) {
        for (int i = 0; i < kVoices; ++i) {
            if (voices_[static_cast<std::size_t>(i)].sound)
                mixVoice(voices_[static_cast<std::size_t>(i)], i);
        }
        mixTune(outgoing_);
        mixTune(tune_);
        if (master_.level != 1 || master_.target != 1) {
            for (std::size_t f = 0; f < kBlockFrames; ++f) {
                const float gain = master_.next();
                mix_[2 * f] *= gain;
                mix_[2 * f + 1] *= gain;
            }
        }
    }
    limiter_.process(mix_.data(), out, mix_.size());
}

void Mixer::apply(const Command& command) {
    switch (command.kind) {
        case Command::Kind::Play: {
            Voice& voice = voices_[static_cast<std::size_t>(command.voice)];
            // Starting from a fresh Voice puts the position at 0 and the fade at full level, so
            // the sound begins at once and nothing of the slot's last voice, such as a fade target
            // of 0, carries over.
            voice = Voice{};
            voice.sound = command.sound;
            voice.step = command.step;
            voice.loop = command.loop;
            voice.left = command.left;
            voice.right = command.right;
            voice.serial = command.serial;
            return;
        }
        case Command::Kind::Stop: {
            Voice& voice = voices_[static_cast<std::size_t>(command.voice)];
            // The slot may have been given to a newer voice since the Stop was meant; the serial
            // keeps that one playing.
            if (voice.sound && voice.serial == command.serial)
                voice.fade.target = 0;
            return;
        }
        case Command::Kind::StopAll:
            for (Voice& voice : voices_)
                voice.fade.target = 0;
            return;
        case Command::Kind::Music:
            // The tune before fades out under the new one rather than stop with a click.
            release(outgoing_);
            // The copy takes the fade level along, so a tune that was half faded goes on down from
            // there. Only one outgoing tune is kept: a third arriving early cuts the first off.
            outgoing_ = tune_;
            outgoing_.fade.target = 0;
            outgoing_.stopping = true;
            tune_ = Tune{};
            tune_.stream = command.stream;
            tune_.step = command.step;
            return;
        case Command::Kind::MusicStop:
            tune_.fade.target = 0;
            tune_.stopping = true;
            return;
        case Command::Kind::MusicPause:
            tune_.fade.target = 0;
            return;
        case Command::Kind::MusicResume:
            // A tune being stopped can't be brought back, because mixTune lets its stream go once
            // it is silent.
            if (!tune_.stopping)
                tune_.fade.target = 1;
            return;
        case Command::Kind::Pause:
            master_.target = 0;
            return;
        case Command::Kind::Resume:
            master_.target = 1;
            return;
    }
}

void Mixer::endVoice(int slot) {
    Voice& voice = voices_[static_cast<std::size_t>(slot)];
    ended_[static_cast<std::size_t>(slot)].store(voice.serial, std::memory_order_release);
    voice.sound = nullptr;
}

void Mixer::mixVoice(Voice& voice, int slot) {
    const Sound& sound = *voice.sound;
    const std::size_t frames = sound.frames();
    const std::size_t channels = static_cast<std::size_t>(sound.channels);
    const std::int16_t* samples = sound.samples.data();
    // Positions are compared in 32.32, so a sound of 3 frames ends at 3 << 32.
    const std::uint64_t end = static_cast<std::uint64_t>(frames) << 32;
    if (end == 0) {  // the decoder refuses empty sounds; one that slipped by would loop on nothing
        endVoice(slot);
        return;
    }
    for (std::size_t f = 0; f < kBlockFrames; ++f) {
        if (voice.position >= end) {
            if (!voice.loop) {
                endVoice(slot);
                return;
            }
            // The remainder keeps the overshoot, so the loop stays in time: in a sound of 3
            // frames, position 3.25 becomes 0.25. It also copes with a step longer than the whole
            // sound.
            voice.position %= end;
        }
        const std::size_t index = static_cast<std::size_t>(voice.position >> 32);
        // The last frame has no successor: a loop blends into frame 0, a single play holds the
        // last frame rather than read past the samples.
        const std::size_t following = index + 1 < frames ? index + 1 : (voice.loop ? 0 : index);
        const float fraction = fractionOf(voice.position);
        const float gain = voice.fade.next();
        auto at = [&](std::size_t frame, std::size_t channel) {
            return static_cast<float>(samples[frame * channels + channel]);
        };
        // Between samples 100 and 200 at a fraction of 0.25 this gives 125.
        const float left = at(index, 0) + (at(following, 0) - at(index, 0)) * fraction;
        const float right =
            channels == 2 ? at(index, 1) + (at(following, 1) - at(index, 1)) * fraction : left;
        mix_[2 * f] += left * voice.left * gain;
        mix_[2 * f + 1] += right * voice.right * gain;
        voice.position += voice.step;
        if (voice.fade.silent()) {
            endVoice(slot);
            return;
        }
    }
}

void Mixer::release(Tune& tune) {
    if (tune.stream)
        tune.stream->released.store(true, std::memory_order_release);
    tune = Tune{};  // the stream is not touched again: the game's side may free it now
}

void Mixer::mixTune(Tune& tune) {
    if (!tune.stream || tune.stream->ended.load(std::memory_order_relaxed))
        return;
    SpscRing<MusicStream::Frame>& ring = tune.stream->frames();
    std::size_t available = ring.readable();
    for (std::size_t f = 0; f < kBlockFrames; ++f) {
        // This return skips the discard at the end, so frames already played in this block stay in
        // the ring, still counted in the position, until the tune resumes. After a release the
        // stream is gone, so nothing below may run.
        if (tune.fade.silent()) {
            if (tune.stopping)
                release(tune);
            return;  // paused: the tune holds where it is
        }
        const std::size_t index = static_cast<std::size_t>(tune.position >> 32);
        // Interpolation needs this frame and the next. The count taken before the loop is
        // refreshed only when it runs out, which spares an atomic read on every frame.
        if (index + 1 >= available) {
            // Were the count read first, the worker could write its last frames and set the flag
            // in between, and the tune would end with those frames unplayed.
            const bool decoded = tune.stream->isDecoded();  // before the count it vouches for
            available = ring.readable();
            if (index + 1 >= available) {
                if (decoded)
                    tune.stream->ended.store(true, std::memory_order_release);
                else if (tune.started)
                    underruns_.fetch_add(1, std::memory_order_relaxed);
                break;
            }
        }
        const MusicStream::Frame& a = ring.peek(index);
        const MusicStream::Frame& b = ring.peek(index + 1);
        const float fraction = fractionOf(tune.position);
        const float gain = tune.fade.next() * kMusicLevel;
        mix_[2 * f] += (a.left + (b.left - a.left) * fraction) * gain;
        mix_[2 * f + 1] += (a.right + (b.right - a.right) * fraction) * gain;
        tune.position += tune.step;
        tune.started = true;
    }
    // A large step can carry the position past what is decoded, so only readable frames are
    // dropped and the rest stays owed. With 9 readable and a step of 3, going from 7 to 10 drops 9
    // and leaves the position at 1.
    const std::size_t played = std::min(static_cast<std::size_t>(tune.position >> 32), ring.readable());
    ring.discard(played);
    tune.position -= static_cast<std::uint64_t>(played) << 32;
    // The exchange comes last, so the flag is raised only when a refill is really wanted, and the
    // worker is woken only by the call that raises it.
    if (!tune.stream->isDecoded() && ring.readable() < ring.capacity() / 2 &&
        !refillAsked_.exchange(true, std::memory_order_relaxed))
        wake();
}

}  // namespace engine
