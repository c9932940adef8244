#pragma once

#include <zip.h>

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

namespace engine::testing {

/// Writes zip archives with libzip, and reads and patches their bytes, to make the archives
/// a hostile package could be.
class ZipFixture {
public:
    struct Entry {
        std::string name;
        std::vector<std::uint8_t> bytes;
        bool deflated = true;
    };

    /// Writes `entries` into a new archive at `path`.
    static void writeZip(const std::filesystem::path& path, const std::vector<Entry>& entries) {
        std::filesystem::remove(path);
        int error = 0;
        zip_t* archive = zip_open(path.c_str(), ZIP_CREATE | ZIP_EXCL, &error);
        ASSERT_NE(archive, nullptr) << error;
        for (const Entry& entry : entries) {
            zip_source_t* source = zip_source_buffer(archive, entry.bytes.data(), entry.bytes.size(), 0);
            const zip_int64_t index = zip_file_add(archive, entry.name.c_str(), source, ZIP_FL_ENC_UTF_8);
            ASSERT_GE(index, 0) << entry.name << ": " << zip_strerror(archive);
            zip_set_file_compression(archive, static_cast<zip_uint64_t>(index),
                                     entry.deflated ? ZIP_CM_DEFLATE : ZIP_CM_STORE, 0);
        }
        ASSERT_EQ(zip_close(archive), 0);
    }

    static std::vector<std::uint8_t> readBytes(const std::filesystem::path& path) {
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    static void writeBytes(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes) {
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }

    /// Where the records with signature `signature` start (0x04034b50 local headers,
    /// 0x02014b50 central directory entries).
    static std::vector<std::size_t> records(const std::vector<std::uint8_t>& bytes, std::uint32_t signature) {
        std::vector<std::size_t> found;
        for (std::size_t i = 0; i + 4 <= bytes.size(); ++i) {
            std::uint32_t value = 0;
            std::memcpy(&value, &bytes[i], 4);
            if (value == signature)
                found.push_back(i);
        }
        return found;
    }
    static void put32(std::vector<std::uint8_t>& bytes, std::size_t at, std::uint32_t value) {
        for (int i = 0; i < 4; ++i)
            bytes[at + static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(value >> (8 * i));
    }
    /// Makes the first entry claim an uncompressed size of `size`, in its local header and in
    /// the central directory alike, as a consistent liar would.
    static void claimSize(std::vector<std::uint8_t>& bytes, std::uint32_t size) {
        put32(bytes, records(bytes, 0x04034b50).front() + 22, size);
        put32(bytes, records(bytes, 0x02014b50).front() + 24, size);
    }
};

}  // namespace engine::testing
