#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/Sound.h"

namespace engine {

/// The bytes of a sound file, shared by the decoders that read them.
using AudioBytes = std::shared_ptr<const std::vector<std::uint8_t>>;

/// Turns a sound file's bytes into 16-bit samples, a piece at a time: effects are decoded
/// whole, music as it plays. One decoder per file kind, chosen by the name's suffix.
class AudioDecoder {
public:
    /// Frame rates a decoder accepts; anything else is not a sound file of ours.
    static constexpr int kLowestRate = 8000;
    static constexpr int kHighestRate = 192000;

    virtual ~AudioDecoder() = default;

    /// Frames a second.
    int getRate() const { return rate_; }
    /// 1 (mono) or 2 (stereo).
    int getChannels() const { return channels_; }
    /// Decodes up to `frames` frames into `out` (interleaved); fewer only at the end of the
    /// file or when it is damaged (logged once), 0 after that.
    virtual std::size_t read(std::int16_t* out, std::size_t frames) = 0;
    /// Goes back to the first frame; false (logged) when it cannot.
    virtual bool rewind() = 0;

protected:
    /// True when the rate and channels are ones the mixer plays (logs why not).
    bool checkFormat(const std::string& name) const;

    int rate_ = 0;
    int channels_ = 0;
};

/// A decoder for `bytes` by the suffix of `name` (".ogg", ".mp3", ".wav"); nullptr and one
/// log line naming the file when it is not a sound that can be played.
std::unique_ptr<AudioDecoder> openAudioDecoder(const std::string& name, AudioBytes bytes);

/// Decodes a whole effect, at most kLongestEffectSeconds of it; nullptr (logged) when the
/// file cannot be decoded or holds no sound.
std::shared_ptr<const Sound> decodeSound(const std::string& name, AudioBytes bytes);
/// Effects are short: a file that decodes longer is cut there (and logged).
inline constexpr int kLongestEffectSeconds = 30;

// The decoders of each kind, registered in openAudioDecoder's table.
std::unique_ptr<AudioDecoder> openVorbisDecoder(const std::string& name, AudioBytes bytes);
std::unique_ptr<AudioDecoder> openMp3Decoder(const std::string& name, AudioBytes bytes);
std::unique_ptr<AudioDecoder> openWavDecoder(const std::string& name, AudioBytes bytes);

}  // namespace engine
