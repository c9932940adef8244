// MP3 through libmpg123, fed the whole file from memory.
#include <mpg123.h>

#include <mutex>

#include "engine/audio/AudioDecoder.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

// Owns the libmpg123 handle and holds on to the file's bytes for its whole life, because a rewind
// feeds them again to a new handle.
class Mp3Decoder : public AudioDecoder {
public:
    Mp3Decoder(const std::string& name, AudioBytes bytes) : name_(name), bytes_(std::move(bytes)) {}
    ~Mp3Decoder() override {
        if (handle_)
            mpg123_delete(handle_);
    }
    Mp3Decoder(const Mp3Decoder&) = delete;
    Mp3Decoder& operator=(const Mp3Decoder&) = delete;

    bool open() {
        if (!start())
            return false;
        long rate = 0;
        int channels = 0;
        int encoding = 0;
        mpg123_getformat(handle_, &rate, &channels, &encoding);
        rate_ = static_cast<int>(rate);
        channels_ = channels;
        return checkFormat(name_);
    }

    // Fills `out` with up to `frames` interleaved frames, looping because one mpg123_read may give
    // less than asked. Fewer frames come back only when the sound has ended, and then further
    // calls return 0 until a rewind.
    std::size_t read(std::int16_t* out, std::size_t frames) override {
        const std::size_t frameBytes = static_cast<std::size_t>(channels_) * 2;
        std::size_t done = 0;
        while (done < frames && !ended_) {
            std::size_t got = 0;
            const int result = mpg123_read(handle_, reinterpret_cast<unsigned char*>(out) + done * frameBytes,
                                           (frames - done) * frameBytes, &got);
            done += got / frameBytes;
            if (result == MPG123_OK || result == MPG123_DONE || result == MPG123_NEED_MORE) {
                // An OK that brought no bytes counts as the end too, or the loop would never
                // finish.
                if (result != MPG123_OK || got == 0)
                    ended_ = true;  // the whole file was fed: wanting more is its end
                continue;
            }
            if (result == MPG123_NEW_FORMAT) {
                long rate = 0;
                int channels = 0;
                int encoding = 0;
                mpg123_getformat(handle_, &rate, &channels, &encoding);
                // A format notice that changes nothing is passed over. A real change of rate or
                // channels ends the sound, since the caller goes on using the first format; the
                // frames decoded before it are still returned.
                if (rate == rate_ && channels == channels_)
                    continue;
            }
            log("AudioDecoder: %s: damaged MP3 data; the sound ends here", name_.c_str());
            ended_ = true;
        }
        return done;
    }

    // Starts over with a new handle instead of seeking, then checks that the format is the one
    // announced at open.
    bool rewind() override {
        long rate = rate_;
        int channels = channels_;
        int encoding = 0;
        if (!start() || mpg123_getformat(handle_, &rate, &channels, &encoding) != MPG123_OK ||
            rate != rate_ || channels != channels_) {
            // start can fail with no handle and ended_ still false, so setting it here keeps read
            // from using a null handle.
            ended_ = true;
            return false;
        }
        return true;
    }

private:
    /// A fresh decoder fed the whole file, read up to its first frame, where the format is known.
    bool start() {
        // The flag is shared by all decoders, so if two threads open their first file together,
        // one initialises and the other waits for it.
        static std::once_flag initialised;
        std::call_once(initialised, [] { mpg123_init(); });  // needed once by older libraries
        if (handle_)
            mpg123_delete(handle_);
        ended_ = false;
        int error = MPG123_OK;
        handle_ = mpg123_new(nullptr, &error);
        if (!handle_) {
            log("AudioDecoder: %s: no MP3 decoder (%s)", name_.c_str(), mpg123_plain_strerror(error));
            return false;
        }
        // Quiet (the log line says what matters), 16-bit samples at the file's own rate.
        mpg123_param(handle_, MPG123_ADD_FLAGS, MPG123_QUIET, 0.0);
        // Clearing the table leaves only the 16-bit formats added below, which the two bytes a
        // sample in read rely on.
        mpg123_format_none(handle_);
        const long* rates = nullptr;
        std::size_t count = 0;
        mpg123_rates(&rates, &count);
        for (std::size_t i = 0; i < count; ++i)
            mpg123_format(handle_, rates[i], MPG123_MONO | MPG123_STEREO, MPG123_ENC_SIGNED_16);
        std::size_t got = 0;
        // The steps must run in this order. The read of zero bytes takes no samples: it parses up
        // to the first frame and answers MPG123_NEW_FORMAT, so any other result means no playable
        // frame was found.
        if (mpg123_open_feed(handle_) != MPG123_OK ||
            mpg123_feed(handle_, bytes_->data(), bytes_->size()) != MPG123_OK ||
            mpg123_read(handle_, nullptr, 0, &got) != MPG123_NEW_FORMAT) {
            log("AudioDecoder: %s: not a readable MP3 file", name_.c_str());
            ended_ = true;
            return false;
        }
        return true;
    }

    std::string name_;
    AudioBytes bytes_;
    mpg123_handle* handle_ = nullptr;
    bool ended_ = false;
};

}  // namespace

// Returns nullptr when the data can't be opened or its format is refused. `bytes` must not be
// null, as start dereferences it.
std::unique_ptr<AudioDecoder> openMp3Decoder(const std::string& name, AudioBytes bytes) {
    auto decoder = std::make_unique<Mp3Decoder>(name, std::move(bytes));
    if (!decoder->open())
        return nullptr;
    return decoder;
}

}  // namespace engine
