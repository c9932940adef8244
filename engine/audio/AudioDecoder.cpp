/*
 * Chooses a decoder by the file name's suffix and turns whole effects into one buffer of
 * interleaved 16-bit samples. decodeSound opens its decoder through openAudioDecoder, reads pieces
 * until one comes back short or the length limit is reached, then measures the peak that the
 * mixer's voice budget works with. Music calls openAudioDecoder alone and decodes while it plays.
 */
#include "engine/audio/AudioDecoder.h"

#include <algorithm>
#include <cstdlib>

#include "engine/core/Log.h"

namespace engine {
namespace {

using Opener = std::unique_ptr<AudioDecoder> (*)(const std::string&, AudioBytes);

struct Kind {
    const char* suffix;
    Opener open;
};

constexpr Kind kKinds[] = {
    {".ogg", &openVorbisDecoder},
    {".mp3", &openMp3Decoder},
    {".wav", &openWavDecoder},
};

bool endsWith(const std::string& text, const std::string& suffix) {
    return text.size() >= suffix.size() &&
           text.compare(text.size() - suffix.size(), suffix.size(), suffix) == 0;
}

}  // namespace

bool AudioDecoder::checkFormat(const std::string& name) const {
    if (channels_ < 1 || channels_ > 2 || rate_ < kLowestRate || rate_ > kHighestRate) {
        log("AudioDecoder: %s: %d channels at %d Hz cannot be played (mono or stereo, %d to %d Hz)",
            name.c_str(), channels_, rate_, kLowestRate, kHighestRate);
        return false;
    }
    return true;
}

std::unique_ptr<AudioDecoder> openAudioDecoder(const std::string& name, AudioBytes bytes) {
    for (const Kind& kind : kKinds) {
        // Null bytes yield nullptr without a log line here; an unknown suffix is logged below.
        if (endsWith(name, kind.suffix))
            return bytes ? kind.open(name, std::move(bytes)) : nullptr;
    }
    log("AudioDecoder: %s: not a kind of sound file the mixer plays (.ogg, .mp3, .wav)", name.c_str());
    return nullptr;
}

std::shared_ptr<const Sound> decodeSound(const std::string& name, AudioBytes bytes) {
    std::unique_ptr<AudioDecoder> decoder = openAudioDecoder(name, std::move(bytes));
    if (!decoder)
        return nullptr;
    auto sound = std::make_shared<Sound>();
    sound->rate = decoder->getRate();
    sound->channels = decoder->getChannels();
    const auto channels = static_cast<std::size_t>(sound->channels);
    // The limit counts frames, not samples: at 44100 Hz it is 44100 * 30 = 1323000, in mono and
    // stereo alike.
    const std::size_t longest = static_cast<std::size_t>(sound->rate) * kLongestEffectSeconds;
    constexpr std::size_t kPiece = 4096;
    std::size_t frames = 0;
    while (frames < longest) {
        // The last piece shrinks to fit the limit: after 322 full pieces (1318912 frames), 4088
        // are asked for.
        const std::size_t wanted = std::min(kPiece, longest - frames);
        sound->samples.resize((frames + wanted) * channels);
        const std::size_t got = decoder->read(sound->samples.data() + frames * channels, wanted);
        frames += got;
        if (got < wanted)
            break;
    }
    // Drops the part of the last piece that the decoder did not fill.
    sound->samples.resize(frames * channels);
    if (frames == longest)
        log("AudioDecoder: %s: longer than %d s; the effect is cut there", name.c_str(),
            kLongestEffectSeconds);
    if (frames == 0) {
        log("AudioDecoder: %s: holds no sound", name.c_str());
        return nullptr;
    }
    sound->samples.shrink_to_fit();
    int loudest = 0;
    // Widened to int first, since the magnitude of -32768 does not fit 16 bits; that sample gives
    // a peak of exactly 1.
    for (std::int16_t sample : sound->samples)
        loudest = std::max(loudest, std::abs(static_cast<int>(sample)));
    sound->peak = static_cast<float>(loudest) / 32768.0f;
    return sound;
}

}  // namespace engine
