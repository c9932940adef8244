// RIFF WAVE files holding 8- or 16-bit PCM, read by hand: the format is small and every
// field is checked against the bytes that are there.
#include <algorithm>
#include <cstring>

#include "engine/audio/AudioDecoder.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

constexpr std::uint16_t kPcm = 1;
constexpr std::uint16_t kExtensible = 0xFFFE;

// Builds a number from its lowest byte first, whatever the machine's own byte order: the bytes 44
// AC (hexadecimal) give 0xAC44, which is 44100. At most four bytes fit.
std::uint32_t little(const std::uint8_t* at, int size) {
    std::uint32_t value = 0;
    for (int i = size - 1; i >= 0; --i)
        value = (value << 8) | at[i];
    return value;
}

class WavDecoder : public AudioDecoder {
public:
    WavDecoder(const std::string& name, AudioBytes bytes) : name_(name), bytes_(std::move(bytes)) {}

    // Walks the chunks after the 12-byte header, skipping unknown ones, until it meets the
    // samples. The format must come first, because the size of a frame depends on it. Nothing is
    // copied: start_ and frames_ just mark the samples inside bytes_.
    bool open() {
        const std::vector<std::uint8_t>& b = *bytes_;
        if (b.size() < 12 || std::memcmp(b.data(), "RIFF", 4) != 0 ||
            std::memcmp(b.data() + 8, "WAVE", 4) != 0)
            return refuse("not a RIFF WAVE file");
        bool haveFormat = false;
        std::size_t at = 12;
        // Each chunk starts with a four-letter name and a four-byte size, so fewer than 8 bytes
        // left cannot hold another one.
        while (at + 8 <= b.size()) {
            const std::uint32_t size = little(&b[at + 4], 4);
            const std::size_t body = at + 8;
            const std::size_t left = b.size() - body;
            if (std::memcmp(&b[at], "fmt ", 4) == 0) {
                if (size < 16 || left < 16)
                    return refuse("its format chunk is cut short");
                std::uint16_t tag = static_cast<std::uint16_t>(little(&b[body], 2));
                channels_ = static_cast<int>(little(&b[body + 2], 2));
                // The limit keeps a huge 32-bit rate from turning negative in an int before
                // checkFormat() sees it.
                rate_ = static_cast<int>(std::min<std::uint32_t>(little(&b[body + 4], 4), 1u << 30));
                bits_ = static_cast<int>(little(&b[body + 14], 2));
                // The extensible form stores the real tag 24 bytes into the chunk, so both the
                // stated size and the bytes present must reach its full 40 bytes.
                if (tag == kExtensible && size >= 40 && left >= 40)
                    tag = static_cast<std::uint16_t>(little(&b[body + 24], 2));  // the sub-format's tag
                if (tag != kPcm || (bits_ != 8 && bits_ != 16))
                    return refuse("only 8- and 16-bit PCM is played");
                haveFormat = true;
            } else if (std::memcmp(&b[at], "data", 4) == 0) {
                if (!haveFormat)
                    return refuse("its samples come before their format");
                if (!checkFormat(name_))
                    return false;
                // A size that runs past the file (a file cut short) keeps what is there.
                const std::size_t frameBytes = frameSize();
                start_ = body;
                // The division drops a partial last frame: 10 bytes of 16-bit stereo, at 4 bytes a
                // frame, give 2 frames.
                frames_ = std::min<std::size_t>(size, left) / frameBytes;
                return true;
            }
            // Without this stop a false size would carry the walk past the end of the file.
            if (size > left)
                break;
            at = body + size + (size & 1);  // chunks are padded to an even length
        }
        return refuse("it holds no samples");
    }

    // Converts straight from the file's bytes, and next_ remembers the place between calls. Since
    // next_ stays at or below frames_, the subtraction cannot wrap, and a call at the end returns
    // 0.
    std::size_t read(std::int16_t* out, std::size_t frames) override {
        const std::size_t taken = std::min(frames, frames_ - next_);
        const std::size_t samples = taken * static_cast<std::size_t>(channels_);
        const std::uint8_t* from = bytes_->data() + start_ + next_ * frameSize();
        for (std::size_t i = 0; i < samples; ++i) {
            // 8-bit samples are unsigned with silence at 128, so 0 becomes -32768, 128 becomes 0
            // and 255 becomes 32512. 16-bit samples are already signed, and the cast just restores
            // their sign.
            out[i] = bits_ == 8 ? static_cast<std::int16_t>((from[i] - 128) * 256)
                                : static_cast<std::int16_t>(little(from + 2 * i, 2));
        }
        next_ += taken;
        return taken;
    }

    bool rewind() override {
        next_ = 0;
        return true;
    }

private:
    bool refuse(const char* why) const {
        log("AudioDecoder: %s: not a playable WAV file: %s", name_.c_str(), why);
        return false;
    }
    // Bytes in one sample of every channel: 2 channels of 16 bits make 4.
    std::size_t frameSize() const { return static_cast<std::size_t>(channels_ * bits_ / 8); }

    std::string name_;
    AudioBytes bytes_;
    int bits_ = 0;
    std::size_t start_ = 0;
    std::size_t frames_ = 0;
    std::size_t next_ = 0;
};

}  // namespace

std::unique_ptr<AudioDecoder> openWavDecoder(const std::string& name, AudioBytes bytes) {
    auto decoder = std::make_unique<WavDecoder>(name, std::move(bytes));
    if (!decoder->open())
        return nullptr;
    return decoder;
}

}  // namespace engine
