// Ogg Vorbis through libvorbisfile, read from memory.
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <bit>
#include <cstdio>
#include <cstring>

#include "engine/audio/AudioDecoder.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

// libvorbisfile pulls the compressed bytes through the three static callbacks, each of which gets
// this object back as its source pointer and works on bytes_ and offset_.
class VorbisDecoder : public AudioDecoder {
public:
    VorbisDecoder(const std::string& name, AudioBytes bytes) : name_(name), bytes_(std::move(bytes)) {}
    ~VorbisDecoder() override {
        // open_ is set before the format check in open(), so a file that libvorbisfile accepts but
        // checkFormat() refuses is cleared too.
        if (open_)
            ov_clear(&file_);
    }
    // The open file holds a pointer to this object, so its address must not change; deleting the
    // copies also rules out moves.
    VorbisDecoder(const VorbisDecoder&) = delete;
    VorbisDecoder& operator=(const VorbisDecoder&) = delete;

    bool open() {
        // The null close callback leaves the bytes to bytes_, and the seek callback is what lets
        // rewind() work.
        const ov_callbacks callbacks = {&readBytes, &seekBytes, nullptr, &tellBytes};
        const int result = ov_open_callbacks(this, &file_, nullptr, 0, callbacks);
        if (result != 0) {
            log("AudioDecoder: %s: not a readable Ogg Vorbis file (error %d)", name_.c_str(), result);
            return false;
        }
        open_ = true;
        const vorbis_info* info = ov_info(&file_, -1);
        rate_ = info ? static_cast<int>(info->rate) : 0;
        channels_ = info ? info->channels : 0;
        return checkFormat(name_);
    }

    // ov_read gives a small piece at a time, so the loop gathers pieces until the request is met.
    // Fewer frames than asked for mean the end or damage, and after damage later calls give 0.
    std::size_t read(std::int16_t* out, std::size_t frames) override {
        const auto channels = static_cast<std::size_t>(channels_);
        std::size_t done = 0;
        while (done < frames && !failed_) {
            int section = 0;
            // Room is in bytes, two a sample: 1000 stereo frames need 4000. The cap keeps the
            // value within the int that ov_read takes.
            const std::size_t room = std::min<std::size_t>((frames - done) * channels * 2, 1 << 20);
            const long got =
                ov_read(&file_, reinterpret_cast<char*>(out + done * channels), static_cast<int>(room),
                        std::endian::native == std::endian::big ? 1 : 0, 2, 1, &section);
            if (got == 0)
                break;
            if (got == OV_HOLE)
                continue;  // a gap in the data: the stream goes on after it
            // An Ogg file may chain sections of different formats. The caller's buffer is laid out
            // for the format found at opening, so a section with another rate or channel count
            // ends the sound.
            const vorbis_info* info = ov_info(&file_, section);
            if (got < 0 || !info || info->channels != channels_ || info->rate != rate_) {
                log("AudioDecoder: %s: damaged Ogg Vorbis data; the sound ends here", name_.c_str());
                failed_ = true;
                break;
            }
            done += static_cast<std::size_t>(got) / (channels * 2);
        }
        return done;
    }

    bool rewind() override {
        if (failed_ || ov_pcm_seek(&file_, 0) != 0) {
            log("AudioDecoder: %s: cannot go back to the start", name_.c_str());
            failed_ = true;
            return false;
        }
        return true;
    }

private:
    // Follows fread: it copies whole items and returns their number, 0 at the end. The subtraction
    // cannot wrap, because seekBytes keeps offset_ within the size.
    static std::size_t readBytes(void* into, std::size_t size, std::size_t count, void* source) {
        auto* self = static_cast<VorbisDecoder*>(source);
        const std::size_t left = self->bytes_->size() - self->offset_;
        const std::size_t taken = size == 0 ? 0 : std::min(count, left / size);
        if (taken == 0)
            return 0;
        std::memcpy(into, self->bytes_->data() + self->offset_, taken * size);
        self->offset_ += taken * size;
        return taken;
    }
    static int seekBytes(void* source, ogg_int64_t offset, int whence) {
        auto* self = static_cast<VorbisDecoder*>(source);
        const auto size = static_cast<ogg_int64_t>(self->bytes_->size());
        ogg_int64_t from = 0;
        if (whence == SEEK_CUR)
            from = static_cast<ogg_int64_t>(self->offset_);
        else if (whence == SEEK_END)
            from = size;
        // The very end is a valid target, since libvorbisfile seeks there to learn the length.
        // With 1000 bytes, SEEK_END and -100 give 900, while 1001 from the start is refused and
        // leaves offset_ alone.
        const ogg_int64_t target = from + offset;
        if (target < 0 || target > size)
            return -1;
        self->offset_ = static_cast<std::size_t>(target);
        return 0;
    }
    static long tellBytes(void* source) {
        return static_cast<long>(static_cast<VorbisDecoder*>(source)->offset_);
    }

    std::string name_;
    AudioBytes bytes_;
    std::size_t offset_ = 0;
    OggVorbis_File file_{};
    bool open_ = false;
    bool failed_ = false;
};

}  // namespace

std::unique_ptr<AudioDecoder> openVorbisDecoder(const std::string& name, AudioBytes bytes) {
    auto decoder = std::make_unique<VorbisDecoder>(name, std::move(bytes));
    if (!decoder->open())
        return nullptr;
    return decoder;
}

}  // namespace engine
