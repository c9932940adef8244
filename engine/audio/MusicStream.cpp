/*
 * Decodes a tune in pieces of up to 4096 frames, widens mono to stereo and writes the frames to
 * the ring the sound thread reads, until the ring is full or the tune is over.
 */
#include "engine/audio/MusicStream.h"

#include <algorithm>

namespace engine {
namespace {
constexpr std::size_t kPieceFrames = 4096;
}  // namespace

MusicStream::MusicStream(std::unique_ptr<AudioDecoder> decoder, bool loop)
    : decoder_(std::move(decoder)),
      loop_(loop),
      rate_(decoder_->getRate()),
      frames_(static_cast<std::size_t>(kAheadSeconds * decoder_->getRate())),
      piece_(kPieceFrames * 2),
      stereo_(kPieceFrames) {}

void MusicStream::fill() {
    if (isDecoded())
        return;
    const auto channels = static_cast<std::size_t>(decoder_->getChannels());
    bool rewound = false;  // a loop that gives nothing after a rewind is over, not spinning
    while (frames_.writable() > 0) {
        // The consumer can only add room in the meantime, so everything decoded here fits in the
        // write below.
        const std::size_t wanted = std::min(kPieceFrames, frames_.writable());
        const std::size_t got = decoder_->read(piece_.data(), wanted);
        for (std::size_t i = 0; i < got; ++i) {
            const std::int16_t left = piece_[i * channels];
            stereo_[i] = {left, channels == 2 ? piece_[i * channels + 1] : left};
        }
        frames_.write(stereo_.data(), got);
        if (got > 0) {
            rewound = false;
            continue;
        }
        if (!loop_ || rewound || !decoder_->rewind()) {
            // Set after the last write, so a thread that sees the flag also sees every frame.
            decoded_.store(true, std::memory_order_release);
            return;
        }
        rewound = true;
    }
}

}  // namespace engine
