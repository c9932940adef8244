/*
 * Converts a map of settings to the bytes of the settings file and back. The layout is a fixed
 * header, one block of entries in key order and a CRC-32 over everything before it, with all
 * numbers little-endian. Encoding works out the sizes first, so the header can be written in one
 * pass ahead of the entries. Decoding checks the frame from the outside in (size, header, lengths,
 * checksum) before it parses an entry, and the first check that fails ends it with a readable
 * reason. Both directions must agree on field widths and order, so a change to one needs the same
 * change in the other.
 */
#include "engine/store/SettingsCodec.h"

#include <zlib.h>

#include <cstring>

namespace engine {
namespace {

constexpr char kMagic[4] = {'P', 'P', 'S', 'T'};

// The type byte in front of every entry.
enum class EntryType : std::uint8_t { Integer = 1, Boolean = 2, String = 3 };

std::uint32_t checksum(std::string_view bytes) {
    // With a null buffer, zlib returns the start value for a new CRC.
    uLong crc = crc32(0L, Z_NULL, 0);
    // zlib takes a uInt length; the file size limit keeps the whole file within one call.
    crc = crc32(crc, reinterpret_cast<const Bytef*>(bytes.data()), static_cast<uInt>(bytes.size()));
    return static_cast<std::uint32_t>(crc);
}

void putU8(std::string& out, std::uint8_t value) {
    out.push_back(static_cast<char>(value));
}

// Low byte first: 0x0102 is written as 02 01.
void putU16(std::string& out, std::uint16_t value) {
    putU8(out, static_cast<std::uint8_t>(value));
    putU8(out, static_cast<std::uint8_t>(value >> 8));
}

void putU32(std::string& out, std::uint32_t value) {
    for (int shift = 0; shift < 32; shift += 8)
        putU8(out, static_cast<std::uint8_t>(value >> shift));
}

// Must match what encode appends after the key, because the block length in the header is computed
// from it. A text counts 4 extra bytes for its length prefix.
std::size_t valueSize(const SettingsValue& value) {
    if (std::holds_alternative<int>(value))
        return 4;
    if (std::holds_alternative<bool>(value))
        return 1;
    return 4 + std::get<std::string>(value).size();
}

/// Reads little-endian fields from the front of a byte range; any read past the end fails
/// and leaves the reader failed, so a chain of reads needs one check at the end.
class Reader {
public:
    // Keeps a view, not a copy, so the bytes must outlive the reader.
    explicit Reader(std::string_view bytes) : bytes_(bytes) {}

    std::uint8_t u8() {
        std::string_view b = take(1);
        return b.empty() ? 0 : static_cast<std::uint8_t>(b[0]);
    }
    std::uint16_t u16() { return static_cast<std::uint16_t>(number(2)); }
    std::uint32_t u32() { return static_cast<std::uint32_t>(number(4)); }
    std::string_view take(std::size_t count) {
        // Failure is sticky: after one short read, even a smaller one that would fit fails. Taking
        // 0 bytes succeeds with an empty view, so callers must ask failed() instead of testing for
        // emptiness.
        if (failed_ || count > bytes_.size()) {
            failed_ = true;
            return {};
        }
        std::string_view front = bytes_.substr(0, count);
        bytes_.remove_prefix(count);
        return front;
    }
    bool failed() const { return failed_; }
    std::size_t remaining() const { return bytes_.size(); }

private:
    std::uint64_t number(std::size_t width) {
        // A failed take gives an empty view, so the loop is skipped and the result is 0. The bytes
        // 02 01 give 2 + (1 << 8) = 258.
        std::string_view b = take(width);
        std::uint64_t value = 0;
        for (std::size_t i = 0; i < b.size(); ++i)
            value |= std::uint64_t{static_cast<std::uint8_t>(b[i])} << (8 * i);
        return value;
    }

    std::string_view bytes_;
    bool failed_ = false;
};

SettingsDecodeResult refuse(std::string reason) {
    return {std::nullopt, std::move(reason)};
}

/// Decodes the entry block; an empty reason means success.
std::string decodeEntries(std::string_view block, std::uint32_t count, SettingsMap& values) {
    Reader in(block);
    // The count is not trusted for any allocation. If it says 5 and the block holds 2 entries, the
    // third pass runs out of bytes and reports entry 3 as cut short.
    for (std::uint32_t i = 0; i < count; ++i) {
        const std::string entry = "entry " + std::to_string(i + 1);
        const std::uint8_t type = in.u8();
        const std::uint16_t keyLength = in.u16();
        if (in.failed())
            return entry + " is cut short";
        if (keyLength > SettingsCodec::kMaxKeyLength) {
            return entry + " has a key of " + std::to_string(keyLength) +
                   " bytes, longer than the limit of " + std::to_string(SettingsCodec::kMaxKeyLength);
        }
        const std::string_view key = in.take(keyLength);
        if (in.failed())
            return entry + " has a key longer than the file";
        SettingsValue value;
        switch (static_cast<EntryType>(type)) {
            case EntryType::Integer:
                // Undoes the cast in encode: -1 is stored as FF FF FF FF and comes back as -1.
                value = static_cast<int>(in.u32());
                break;
            case EntryType::Boolean: {
                const std::uint8_t flag = in.u8();
                // A failed read yields 0 and falls through to the shared check after the switch.
                if (!in.failed() && flag > 1)
                    return entry + " has a boolean that is neither 0 nor 1";
                value = flag == 1;
                break;
            }
            case EntryType::String: {
                const std::uint32_t length = in.u32();
                // Checked before the copy, so a huge length is refused without allocating memory
                // for it.
                if (!in.failed() && length > in.remaining()) {
                    return entry + " has a text of " + std::to_string(length) +
                           " bytes, longer than the file";
                }
                value = std::string(in.take(length));
                break;
            }
            default:
                // An unknown type cannot be skipped, since the length of its value is unknown.
                return entry + " has the unknown type " + std::to_string(type);
        }
        if (in.failed())
            return entry + " is cut short";
        // emplace leaves the first value in place and returns false for a repeated key, which
        // refuses the whole file.
        if (!values.emplace(std::string(key), std::move(value)).second) {
            return entry + " repeats the key \"" + std::string(key) + "\"";
        }
    }
    if (in.remaining() != 0)
        return std::to_string(in.remaining()) + " bytes follow the last entry";
    return {};
}

}  // namespace

std::size_t SettingsCodec::encodedSize(const SettingsMap& values) {
    std::size_t size = kHeaderSize + kTrailerSize;
    for (const auto& [key, value] : values)
        size += entrySize(key, value);
    return size;
}

std::size_t SettingsCodec::entrySize(std::string_view key, const SettingsValue& value) {
    // Type byte, key length, key, value: the key "abc" takes 10 bytes with an integer and 12 with
    // the text "hi".
    return 1 + 2 + key.size() + valueSize(value);
}

// Checks no limits itself: decode refuses keys over kMaxKeyLength and files over kMaxFileSize, so
// `values` must already respect both.
void SettingsCodec::encode(const SettingsMap& values, std::string& out) {
    out.clear();
    out.reserve(encodedSize(values));
    out.append(kMagic, sizeof kMagic);
    putU16(out, kVersion);
    putU16(out, 0);  // flags
    putU32(out, static_cast<std::uint32_t>(values.size()));
    putU32(out, static_cast<std::uint32_t>(encodedSize(values) - kHeaderSize - kTrailerSize));
    for (const auto& [key, value] : values) {
        if (const int* number = std::get_if<int>(&value)) {
            putU8(out, static_cast<std::uint8_t>(EntryType::Integer));
            putU16(out, static_cast<std::uint16_t>(key.size()));
            out += key;
            putU32(out, static_cast<std::uint32_t>(*number));
        } else if (const bool* flag = std::get_if<bool>(&value)) {
            putU8(out, static_cast<std::uint8_t>(EntryType::Boolean));
            putU16(out, static_cast<std::uint16_t>(key.size()));
            out += key;
            putU8(out, *flag ? 1 : 0);
        } else {
            const std::string& text = std::get<std::string>(value);
            putU8(out, static_cast<std::uint8_t>(EntryType::String));
            putU16(out, static_cast<std::uint16_t>(key.size()));
            out += key;
            putU32(out, static_cast<std::uint32_t>(text.size()));
            out += text;
        }
    }
    // The checksum is computed before putU32 appends, so it covers the header and entries but not
    // itself.
    putU32(out, checksum(out));
}

SettingsDecodeResult SettingsCodec::decode(std::string_view bytes) {
    if (bytes.empty())
        return refuse("the file is empty");
    if (bytes.size() > kMaxFileSize) {
        return refuse("the file is " + std::to_string(bytes.size()) + " bytes, larger than the limit of " +
                      std::to_string(kMaxFileSize));
    }
    // Past this check the header and trailer are both present, so the header reads need no
    // failed() test and the size subtractions below cannot wrap.
    if (bytes.size() < kHeaderSize + kTrailerSize) {
        return refuse("the file is truncated (" + std::to_string(bytes.size()) +
                      " bytes, shorter than a header)");
    }
    if (std::memcmp(bytes.data(), kMagic, sizeof kMagic) != 0)
        return refuse("not a settings file (bad magic)");

    Reader header(bytes.substr(sizeof kMagic, kHeaderSize - sizeof kMagic));
    const std::uint16_t version = header.u16();
    const std::uint16_t flags = header.u16();
    const std::uint32_t count = header.u32();
    const std::uint32_t blockLength = header.u32();
    // Judged before lengths and checksum, so a file of another version is reported as that and not
    // as damaged.
    if (version != kVersion)
        return refuse("version " + std::to_string(version) + " is not one this game reads");
    if (flags != 0)
        return refuse("unknown flags " + std::to_string(flags));

    // In 64 bits: with a 32-bit size_t a block length near 4 GiB would wrap round to a few
    // bytes, and a truncated file would be reported as one with bytes to spare.
    const std::uint64_t expected = std::uint64_t{kHeaderSize} + blockLength + kTrailerSize;
    // With a block length of 10, 30 bytes are expected: 25 are reported as truncated, 33 as having
    // 3 too many.
    if (bytes.size() < expected) {
        return refuse("the file is truncated (" + std::to_string(bytes.size()) + " of " +
                      std::to_string(expected) + " bytes)");
    }
    if (bytes.size() > expected) {
        return refuse(std::to_string(bytes.size() - expected) + " unexpected bytes follow the checksum");
    }
    Reader trailer(bytes.substr(bytes.size() - kTrailerSize));
    if (trailer.u32() != checksum(bytes.substr(0, bytes.size() - kTrailerSize))) {
        return refuse("checksum mismatch (the file is damaged)");
    }

    SettingsMap values;
    std::string reason = decodeEntries(bytes.substr(kHeaderSize, blockLength), count, values);
    if (!reason.empty())
        return refuse(std::move(reason));
    return {std::move(values), {}};
}

}  // namespace engine
