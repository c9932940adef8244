// The game's side of the mixer and its worker thread; the sound thread's side is in
// MixerPull.cpp.
#include "engine/audio/Mixer.h"

#include <algorithm>
#include <cmath>

#include "engine/assets/FileUtils.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

/// The music's loudest sample is taken as full scale: the budget keeps that much free for it.
constexpr float kMusicPeak = 1.0f;
constexpr std::size_t kCommandRoom = 1024;
/// Pitches outside this range are taken as a mistake and clamped.
constexpr float kLowestPitch = 0.125f;
constexpr float kHighestPitch = 8.0f;

// Turns a playing speed into 32.32 fixed point, where 2^32 is one source frame per output frame. A
// 22050 Hz sound on a 44100 Hz output has speed 0.5 and gives 2147483648.
std::uint64_t fixedStep(double sourceFramesPerOutputFrame) {
    return static_cast<std::uint64_t>(std::llround(sourceFramesPerOutputFrame * 4294967296.0));
}

}  // namespace

Mixer::Mixer(int outputRate)
    : outputRate_(std::clamp(outputRate, AudioDecoder::kLowestRate, AudioDecoder::kHighestRate)),
      commands_(kCommandRoom),
      mix_(kBlockFrames * 2),
      block_(kBlockFrames * 2) {
    // Started in the body, once the members the worker uses have been constructed.
    worker_ = std::thread(&Mixer::work, this);
}

Mixer::~Mixer() {
    {
        // The flag is set under the lock the worker reads it with. The worker finishes the decode
        // it is in, then returns before taking another path from the queue, so join can wait for
        // one file.
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake();
    worker_.join();
}

// The counter has to change as well as notify: a worker that is not waiting yet misses the
// notification, but then finds the number different from the one it saw and does not sleep.
void Mixer::wake() {
    wake_.fetch_add(1, std::memory_order_release);
    wake_.notify_one();
}

void Mixer::work() {
    while (true) {
        // Read before looking at the queue and the tune, so a request that arrives after that look
        // changes the number and the wait below returns at once.
        const std::uint32_t seen = wake_.load(std::memory_order_acquire);
        std::shared_ptr<MusicStream> tune;
        std::string path;
        {
            std::lock_guard lock(mutex_);
            if (stopping_)
                return;
            tune = filling_;
            if (!queued_.empty()) {
                path = std::move(queued_.front());
                queued_.pop_front();
            }
        }
        // Cleared before the fill, so a request made while it runs wakes the worker again.
        refillAsked_.store(false, std::memory_order_relaxed);
        if (tune)
            tune->fill();
        if (path.empty()) {
            // Sleeps only when no path was taken. After a decode the loop goes round again, which
            // tops up the tune between two effects and empties the queue one file at a time.
            wake_.wait(seen, std::memory_order_acquire);
            continue;
        }
        // Reading and decoding run without the lock, so the game can go on posting commands
        // meanwhile.
        AudioBytes bytes = read(path);
        std::shared_ptr<const Sound> sound = bytes ? decodeSound(path, std::move(bytes)) : nullptr;
        std::lock_guard lock(mutex_);
        if (sound)
            effects_[path] = std::move(sound);
        else
            reported_.insert(path);
        // Removed after the result is stored, under the same lock: a waiter in effect() wakes to
        // find either the sound or the failure.
        decoding_.erase(path);
        decoded_.notify_all();
    }
}

AudioBytes Mixer::read(const std::string& path) {
    auto bytes = FileUtils::getInstance()->getDataFromFile(path);
    if (!bytes)
        return nullptr;
    return std::make_shared<const std::vector<std::uint8_t>>(std::move(*bytes));
}

void Mixer::markFailed(const std::string& path) {
    std::lock_guard lock(mutex_);
    reported_.insert(path);
}

// False means the queue was full and the command was dropped, so callers change their own state to
// match the result. The flag keeps a run of failures from filling the log.
bool Mixer::post(const Command& command) {
    std::lock_guard lock(mutex_);  // one producer at a time
    if (commands_.push(command))
        return true;
    if (!fullReported_) {
        fullReported_ = true;
        log("Mixer: the sound thread takes no requests; sounds are dropped until it does");
    }
    return false;
}

void Mixer::collect() {
    for (int i = 0; i < kVoices; ++i) {
        Slot& slot = slots_[static_cast<std::size_t>(i)];
        // The serial tells plays in the same slot apart: an end mark left by an earlier play does
        // not match the current one and cannot free the slot.
        if (slot.busy && ended_[static_cast<std::size_t>(i)].load(std::memory_order_acquire) == slot.serial) {
            slot.busy = false;
            budget_.stopped(i);
        }
    }
    std::lock_guard lock(mutex_);
    // posted_ keeps a stream alive while the sound thread may still use its raw pointer; the hold
    // is dropped here once that thread has marked it released.
    std::erase_if(posted_, [](const std::shared_ptr<MusicStream>& stream) {
        return stream->released.load(std::memory_order_acquire);
    });
}

void Mixer::setNoOutput() {
    noOutput_.store(true, std::memory_order_release);
    std::lock_guard lock(mutex_);
    // Emptying decoding_ and notifying frees a caller waiting in effect() for a file that is no
    // longer queued; it then finds no result and decodes the file itself.
    queued_.clear();
    decoding_.clear();
    decoded_.notify_all();
}

void Mixer::pauseOutput() {
    Command command;
    command.kind = Command::Kind::Pause;
    post(command);
}

void Mixer::resumeOutput() {
    Command command;
    command.kind = Command::Kind::Resume;
    post(command);
}

// ---- music --------------------------------------------------------------------------------

void Mixer::preloadBackgroundMusic(const std::string& path) {
    if (outputMissing())
        return;
    {
        std::lock_guard lock(mutex_);
        if (tunes_.count(path) || reported_.count(path))
            return;
    }
    AudioBytes bytes = read(path);
    // This decoder is opened as a test and thrown away. What is kept is the compressed bytes, from
    // which each play opens a fresh decoder.
    if (!bytes || !openAudioDecoder(path, bytes)) {
        markFailed(path);
        return;
    }
    std::lock_guard lock(mutex_);
    tunes_[path] = std::move(bytes);
}

void Mixer::playBackgroundMusic(const std::string& path, bool loop) {
    preloadBackgroundMusic(path);
    AudioBytes bytes;
    {
        std::lock_guard lock(mutex_);
        if (auto it = tunes_.find(path); it != tunes_.end())
            bytes = it->second;
    }
    std::unique_ptr<AudioDecoder> decoder = bytes ? openAudioDecoder(path, bytes) : nullptr;
    if (!decoder)
        return;
    collect();
    auto stream = std::make_shared<MusicStream>(std::move(decoder), loop);
    Command command;
    command.kind = Command::Kind::Music;
    command.stream = stream.get();
    // The tune is resampled to the output's rate: 44100 Hz on a 48000 Hz output advances 0.91875
    // source frames per output frame.
    command.step = fixedStep(static_cast<double>(stream->getRate()) / outputRate_);
    {
        // Kept before the sound thread can see it, so it cannot be let go unkept.
        std::lock_guard lock(mutex_);
        posted_.push_back(stream);
        filling_ = stream;
    }
    // Woken before the post, so the worker can start filling the stream as early as possible.
    wake();
    if (!post(command)) {
        std::lock_guard lock(mutex_);
        posted_.pop_back();
        // The sound thread never heard of the new tune, so the worker goes back to filling the
        // earlier one, if there was one.
        filling_ = current_;
        return;
    }
    current_ = std::move(stream);
    music_ = Music::Playing;
}

void Mixer::stopBackgroundMusic() {
    if (music_ == Music::None)
        return;
    Command command;
    command.kind = Command::Kind::MusicStop;
    post(command);
    {
        std::lock_guard lock(mutex_);
        // The worker stops filling the tune, while posted_ still holds the stream until the sound
        // thread lets it go and collect runs.
        filling_.reset();
    }
    current_.reset();
    music_ = Music::None;
}

void Mixer::pauseBackgroundMusic() {
    if (music_ != Music::Playing)
        return;
    Command command;
    command.kind = Command::Kind::MusicPause;
    // The state follows only when the command was accepted, so a dropped pause leaves the tune
    // counted as playing and can be asked for again.
    if (post(command))
        music_ = Music::Paused;
}

void Mixer::resumeBackgroundMusic() {
    if (music_ != Music::Paused)
        return;
    Command command;
    command.kind = Command::Kind::MusicResume;
    if (post(command))
        music_ = Music::Playing;
}

bool Mixer::isBackgroundMusicPlaying() const {
    // A tune can run out while music_ still says Playing, so the stream's own end mark is checked
    // too.
    return music_ == Music::Playing && current_ && !current_->ended.load(std::memory_order_acquire);
}

// ---- effects ------------------------------------------------------------------------------

void Mixer::preloadEffect(const std::string& path) {
    if (outputMissing())
        return;
    {
        std::lock_guard lock(mutex_);
        // A path counts as decoding from the moment it is queued until the worker stores its
        // result, so repeated preloads queue it once.
        if (effects_.count(path) || decoding_.count(path) || reported_.count(path))
            return;
        queued_.push_back(path);
        decoding_.insert(path);
    }
    wake();
}

std::shared_ptr<const Sound> Mixer::effect(const std::string& path) {
    {
        // An effect on its way from the worker is waited for, not decoded twice.
        std::unique_lock lock(mutex_);
        decoded_.wait(lock, [&] { return decoding_.count(path) == 0; });
        if (auto it = effects_.find(path); it != effects_.end())
            return it->second;
        if (reported_.count(path))
            return nullptr;
    }
    // Not preloaded, so the file is decoded on the calling thread, outside the lock. Preloading
    // avoids this delay at the first play.
    AudioBytes bytes = read(path);
    std::shared_ptr<const Sound> sound = bytes ? decodeSound(path, std::move(bytes)) : nullptr;
    std::lock_guard lock(mutex_);
    if (sound)
        effects_[path] = sound;
    else
        reported_.insert(path);
    return sound;
}

unsigned Mixer::playEffect(const std::string& path, bool loop, float pitch, float pan, float gain) {
    if (outputMissing())
        return 0;
    std::shared_ptr<const Sound> sound = effect(path);
    if (!sound)
        return 0;
    // Voices that have ended are given back before the budget is asked, or they would still count
    // against the new sound.
    collect();
    const float headroom = MixLimiter::kHeadroom;
    // Peaks are reckoned after the headroom division: playing music reserves 1 / 4 = 0.25, and an
    // effect with peak 0.8 counts as 0.2.
    budget_.setReserved(isBackgroundMusicPlaying() ? kMusicPeak / headroom : 0);
    const float peak = sound->peak / headroom;
    // The sound's address serves as its identity, so plays of the same cached effect share one id
    // in the budget.
    const auto id = reinterpret_cast<std::uintptr_t>(sound.get());
    const VoiceBudget::Admission admission = budget_.admit(id, peak, std::clamp(gain, 0.0f, 1.0f));
    for (int replaced : admission.replaced) {
        Command stop;
        stop.kind = Command::Kind::Stop;
        stop.voice = replaced;
        // Read while the slot still belongs to the replaced play, as the slot may be given to the
        // new sound below.
        stop.serial = slots_[static_cast<std::size_t>(replaced)].serial;
        post(stop);
        slots_[static_cast<std::size_t>(replaced)].busy = false;
        budget_.stopped(replaced);
    }
    // The slots are taken in turn, so a stopped voice has faded out before its slot is used again.
    int voice = -1;
    for (int i = 0; i < kVoices && voice < 0; ++i) {
        // The search starts at nextSlot_ and wraps past the last voice, so a slot freed just now
        // is usually not the first choice.
        const int candidate = (nextSlot_ + i) % kVoices;
        if (!slots_[static_cast<std::size_t>(candidate)].busy)
            voice = candidate;
    }
    if (voice < 0)
        return 0;  // every voice is busy and none gave way
    nextSlot_ = (voice + 1) % kVoices;

    // The clamps below do not remove a NaN, so values that are not finite become normal pitch and
    // centre here.
    if (!std::isfinite(pitch))
        pitch = 1;
    if (!std::isfinite(pan))
        pan = 0;
    const float side = std::clamp(pan, -1.0f, 1.0f);
    const float level = admission.gain / headroom;
    Command play;
    play.kind = Command::Kind::Play;
    play.voice = voice;
    // 0 is skipped when the counter wraps, because playEffect returns 0 to say that nothing plays.
    play.serial = ++nextSerial_ == 0 ? ++nextSerial_ : nextSerial_;
    play.sound = sound.get();  // kept in effects_ as long as the mixer lives
    play.loop = loop;
    // Pitch multiplies the speed: pitch 2 for a 22050 Hz sound on a 44100 Hz output gives one
    // source frame per output frame.
    play.step = fixedStep(std::clamp(pitch, kLowestPitch, kHighestPitch) * sound->rate / outputRate_);
    // Pan −1 (left) … 1 (right): the far side fades out, the near side keeps its level.
    play.left = level * std::min(1.0f, 1.0f - side);
    // With level 0.25 and side 0.5, left is 0.25 * 0.5 = 0.125 and right stays at 0.25.
    play.right = level * std::min(1.0f, 1.0f + side);
    if (!post(play))
        return 0;
    // The slot and the budget are charged after the post succeeds, so a dropped play leaves the
    // voice free.
    slots_[static_cast<std::size_t>(voice)] = {play.serial, true};
    budget_.started(voice, id, peak, admission.gain);
    return play.serial;
}

void Mixer::stopAllEffects() {
    Command command;
    command.kind = Command::Kind::StopAll;
    post(command);
    // The slots are freed at once, without waiting for end marks; a late mark carries an old
    // serial and does not touch a newer play.
    for (int i = 0; i < kVoices; ++i) {
        if (slots_[static_cast<std::size_t>(i)].busy) {
            slots_[static_cast<std::size_t>(i)].busy = false;
            budget_.stopped(i);
        }
    }
}

}  // namespace engine
