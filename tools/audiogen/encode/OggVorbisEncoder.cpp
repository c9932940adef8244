/*
 * Encodes a sound to Ogg Vorbis in memory. Samples pass from the analysis buffer into blocks, from
 * blocks into packets and from packets into Ogg pages, whose bytes are appended to the output. The
 * three header packets must go in before any audio, and an empty write must mark the end before
 * the last pages are flushed. One state object carries the libraries' structures through all of
 * this and frees them on each return.
 */
#include "encode/OggVorbisEncoder.h"

#include <vorbis/vorbisenc.h>

#include <algorithm>

#include "engine/core/Log.h"

namespace audiogen {

namespace {
constexpr int kStreamSerial = 0x50617770;  // "Pawp": fixed, so repeated builds match byte for byte
constexpr std::size_t kChunkFrames = 4096;

void appendPage(std::vector<std::uint8_t>& out, const ogg_page& page) {
    // The page only points into the stream's own memory, which later calls reuse, so its bytes are
    // copied out at once.
    out.insert(out.end(), page.header, page.header + page.header_len);
    out.insert(out.end(), page.body, page.body + page.body_len);
}

// Everything the encoder needs, torn down in one place whatever happens.
struct VorbisState {
    vorbis_info info;
    vorbis_comment comment;
    vorbis_dsp_state dsp;
    vorbis_block block;
    ogg_stream_state stream;
    // Set once dsp and block have been initialised. If the encoder refuses its settings they never
    // are, and the destructor must then leave them alone.
    bool analysing = false;

    VorbisState() {
        vorbis_info_init(&info);
        vorbis_comment_init(&comment);
        ogg_stream_init(&stream, kStreamSerial);
    }
    ~VorbisState() {
        // Clears in the reverse order of set-up. `info` goes last because the analysis state
        // refers to it.
        ogg_stream_clear(&stream);
        if (analysing) {
            vorbis_block_clear(&block);
            vorbis_dsp_clear(&dsp);
        }
        vorbis_comment_clear(&comment);
        vorbis_info_clear(&info);
    }
    // A copy would free the same library memory a second time.
    VorbisState(const VorbisState&) = delete;
    VorbisState& operator=(const VorbisState&) = delete;

    // Moves every finished block into pages of `out`.
    void drain(std::vector<std::uint8_t>& out) {
        ogg_packet packet;
        ogg_page page;
        while (vorbis_analysis_blockout(&dsp, &block) == 1) {
            // No packet is passed here because the bitrate manager takes the block instead and
            // hands out its packets in the loop below.
            vorbis_analysis(&block, nullptr);
            vorbis_bitrate_addblock(&block);
            while (vorbis_bitrate_flushpacket(&dsp, &packet)) {
                ogg_stream_packetin(&stream, &packet);
                // pageout gives a page only once enough data has gathered; the rest waits in the
                // stream for the next call or the final flush.
                while (ogg_stream_pageout(&stream, &page))
                    appendPage(out, page);
            }
        }
    }
};
}  // namespace

std::optional<std::vector<std::uint8_t>> encodeOggVorbis(const Sound& sound, float quality) {
    const auto channels = static_cast<long>(sound.channels.size());
    VorbisState state;
    // Either test failing returns before `analysing` is set, so only info, comment and stream are
    // cleared.
    if (channels < 1 || vorbis_encode_init_vbr(&state.info, channels, kSampleRate, quality) != 0) {
        engine::log("audiogen: the Vorbis encoder refused %ld channels at quality %.2f", channels, quality);
        return std::nullopt;
    }
    vorbis_analysis_init(&state.dsp, &state.info);
    vorbis_block_init(&state.dsp, &state.block);
    state.analysing = true;

    std::vector<std::uint8_t> out;
    ogg_packet identification, comments, codebooks;
    vorbis_analysis_headerout(&state.dsp, &state.comment, &identification, &comments, &codebooks);
    // Vorbis requires this order: identification, comments, codebooks.
    ogg_stream_packetin(&state.stream, &identification);
    ogg_stream_packetin(&state.stream, &comments);
    ogg_stream_packetin(&state.stream, &codebooks);
    ogg_page page;
    while (ogg_stream_flush(&state.stream, &page))
        appendPage(out, page);  // audio starts on a fresh page

    const std::size_t frames = sound.frames();
    for (std::size_t start = 0; start < frames; start += kChunkFrames) {
        // With 10000 frames the chunks are 4096, 4096 and 1808.
        const std::size_t count = std::min(kChunkFrames, frames - start);
        // The library lends one array per channel with room for `count` samples; the call to
        // vorbis_analysis_wrote then says how many were filled in.
        float** buffer = vorbis_analysis_buffer(&state.dsp, static_cast<int>(count));
        for (std::size_t c = 0; c < sound.channels.size(); ++c) {
            std::copy_n(sound.channels[c].begin() + static_cast<std::ptrdiff_t>(start), count, buffer[c]);
        }
        vorbis_analysis_wrote(&state.dsp, static_cast<int>(count));
        // Draining after every chunk keeps the encoder from piling up the whole sound.
        state.drain(out);
    }
    vorbis_analysis_wrote(&state.dsp, 0);  // end of stream
    // The closing blocks become available only after the end has been marked, so one more drain is
    // needed. A sound without frames skips the loop and comes straight here.
    state.drain(out);
    // Unlike pageout, flush also gives up a part-filled page, so the last packets are not lost.
    while (ogg_stream_flush(&state.stream, &page))
        appendPage(out, page);
    return out;
}

}  // namespace audiogen
