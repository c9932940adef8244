// Feeds arbitrary text to the reader of input recordings. Whatever it accepts must write and
// read back to the same recording, so a replayed recording is the one that was written.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "engine/input/InputRecording.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const engine::InputRecordingParse parsed = engine::InputRecording::parse(text);
    if (!parsed.recording) {
        if (parsed.error.empty())
            std::abort();  // a refusal always says why
        return 0;
    }
    const std::string written = parsed.recording->write();
    const engine::InputRecordingParse again = engine::InputRecording::parse(written);
    if (!again.recording || again.recording->write() != written ||
        again.recording->events != parsed.recording->events)
        std::abort();
    return 0;
}
