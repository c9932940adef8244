/*
 * Encodes a mono or stereo sound to MP3 in memory with LAME. The settings are fixed first, then
 * the samples go through in chunks, the encoder is flushed, and the placeholder at the front is
 * overwritten with the finished Info frame. One scratch buffer serves all of these steps, and the
 * encoder handle closes itself on each return.
 */
#include "encode/Mp3Encoder.h"

#include <lame/lame.h>

#include <algorithm>

#include "engine/core/Log.h"

namespace audiogen {

namespace {
constexpr int kAlgorithmQuality = 2;  // 0 best … 9 fastest; 2 is LAME's "high quality"
constexpr std::size_t kChunkFrames = 8192;

// Room LAME asks for: 1.25 × samples + 7200 bytes.
std::size_t outputRoomFor(std::size_t frames) {
    // For a chunk of 8192 frames this gives 8192 + 2048 + 7200 = 17440 bytes.
    return frames + frames / 4 + 7200;
}

// Owns the encoder from creation to the end of the scope. Copying is deleted because two handles
// would close the same encoder twice.
struct LameHandle {
    lame_global_flags* flags = lame_init();
    ~LameHandle() {
        if (flags)
            lame_close(flags);
    }
    LameHandle() = default;
    LameHandle(const LameHandle&) = delete;
    LameHandle& operator=(const LameHandle&) = delete;
};
}  // namespace

std::optional<std::vector<std::uint8_t>> encodeMp3(const Sound& sound, int kbps) {
    const int channels = static_cast<int>(sound.channels.size());
    LameHandle lame;
    if (!lame.flags || channels < 1 || channels > 2) {
        engine::log("audiogen: the MP3 encoder could not start for %d channels", channels);
        return std::nullopt;
    }
    lame_set_num_channels(lame.flags, channels);
    lame_set_in_samplerate(lame.flags, kSampleRate);
    // Setting the output rate equal to the input rate keeps LAME from choosing another one and
    // resampling, which it may do at low bit rates.
    lame_set_out_samplerate(lame.flags, kSampleRate);
    lame_set_mode(lame.flags, channels == 1 ? MONO : JOINT_STEREO);
    lame_set_brate(lame.flags, kbps);
    lame_set_quality(lame.flags, kAlgorithmQuality);
    // Makes LAME reserve the first frame, which the end of this function fills in.
    lame_set_bWriteVbrTag(lame.flags, 1);
    // Puts the settings above into effect, so it has to follow them and precede any encoding.
    if (lame_init_params(lame.flags) < 0) {
        engine::log("audiogen: the MP3 encoder refused %d kbps for %d channels", kbps, channels);
        return std::nullopt;
    }

    std::vector<std::uint8_t> out;
    std::vector<unsigned char> chunk(outputRoomFor(kChunkFrames));
    const std::size_t frames = sound.frames();
    const Samples& left = sound.channels.front();
    // For a mono sound, front and back are the same channel, so both pointers below are valid
    // without a special case.
    const Samples& right = sound.channels.back();
    for (std::size_t start = 0; start < frames; start += kChunkFrames) {
        // The last chunk takes what is left: 20000 frames go in as 8192, 8192 and 3616.
        const int count = static_cast<int>(std::min(kChunkFrames, frames - start));
        int written = lame_encode_buffer_ieee_float(lame.flags, left.data() + start, right.data() + start,
                                                    count, chunk.data(), static_cast<int>(chunk.size()));
        if (written < 0) {
            engine::log("audiogen: the MP3 encoder failed with code %d", written);
            return std::nullopt;
        }
        // `written` may be 0, since LAME holds samples back until it has a full frame; then
        // nothing is appended.
        out.insert(out.end(), chunk.begin(), chunk.begin() + written);
    }
    // Brings out the samples still held inside the encoder; without it the end of the sound would
    // be cut off.
    int written = lame_encode_flush(lame.flags, chunk.data(), static_cast<int>(chunk.size()));
    if (written < 0) {
        engine::log("audiogen: the MP3 encoder failed to finish with code %d", written);
        return std::nullopt;
    }
    out.insert(out.end(), chunk.begin(), chunk.begin() + written);

    // The first frame was a placeholder; now that the length is known, fill in the Info frame.
    std::size_t tagSize = lame_get_lametag_frame(lame.flags, chunk.data(), chunk.size());
    // The frame replaces the placeholder byte for byte, so the file's length does not change. A
    // size of 0 means there is no frame to fill in.
    if (tagSize > 0 && tagSize <= out.size())
        std::copy_n(chunk.begin(), tagSize, out.begin());
    return out;
}

}  // namespace audiogen
