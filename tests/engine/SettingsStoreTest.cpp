// The file-backed settings store: typed values across reloads, recovery from damaged files,
// refusal of writes that would make the store unloadable, and durability under SIGKILL.
#include <gtest/gtest.h>
#include <sched.h>
#include <signal.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <zlib.h>

#include <atomic>
#include <climits>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <new>
#include <random>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/store/FileSettingsStore.h"
#include "engine/store/SettingsCodec.h"
#include "support/TempFolder.h"

namespace engine::testing {
namespace {

namespace fs = std::filesystem;

// Binary mode keeps every byte as it is on disk. A file that cannot be opened reads as an empty
// string, so its absence shows up in the caller's comparison.
std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Replaces whatever the file held. The stream is a temporary that closes at the end of the
// statement, so the bytes are in the file before the next line of a test opens it.
void writeFile(const std::string& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

// Puts no limit on what it encodes: tests below use it to build a file with a key of 2000 bytes
// and one that is a byte over the size limit, both of which the loader must refuse.
std::string encode(const SettingsMap& values) {
    std::string bytes;
    SettingsCodec::encode(values, bytes);
    return bytes;
}

/// Recomputes the CRC-32 trailer, so a test can plant well-sealed files with bad contents.
std::string resealed(std::string bytes) {
    // The checksum covers everything before the trailer, the header included, so a patch anywhere
    // in the file needs a new seal. The input must be at least as long as the trailer, or this
    // subtraction wraps around.
    const std::size_t body = bytes.size() - SettingsCodec::kTrailerSize;
    const auto crc = static_cast<std::uint32_t>(
        crc32(0, reinterpret_cast<const Bytef*>(bytes.data()), static_cast<uInt>(body)));
    // Low byte first: a checksum of 0x11223344 is stored as 44 33 22 11.
    for (int i = 0; i < 4; ++i)
        bytes[body + i] = static_cast<char>(crc >> (8 * i));
    return bytes;
}

// Overwrites two bytes in place, low byte first, so 900 (0x0384) becomes 84 03. The string does
// not grow: both positions must already exist.
void putU16(std::string& bytes, std::size_t at, std::uint16_t value) {
    bytes[at] = static_cast<char>(value);
    bytes[at + 1] = static_cast<char>(value >> 8);
}

// The four-byte counterpart, in the same byte order; at + 3 must lie inside the string.
void putU32(std::string& bytes, std::size_t at, std::uint32_t value) {
    for (int i = 0; i < 4; ++i)
        bytes[at + i] = static_cast<char>(value >> (8 * i));
}

/// A fresh folder per test with the log captured; both are cleaned up afterwards.
class SettingsStoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        path = dir + "/" + FileSettingsStore::kFileName;
        setLogSink([this](const std::string& line) { logLines.push_back(line); });
    }

    // The sink holds a pointer to this fixture, so it has to go before the fixture does; a later
    // log line would otherwise write into a destroyed vector.
    void TearDown() override { setLogSink({}); }

    /// Opens the store afresh, as the next launch of the game would.
    std::unique_ptr<FileSettingsStore> reopen() { return FileSettingsStore::open(path); }

    // Members are initialised in the order they are declared: the folder must stand before the
    // path taken from it.
    TempFolder folder;
    const std::string dir = folder.path();
    std::string path;
    std::vector<std::string> logLines;
};

TEST_F(SettingsStoreTest, ValuesOfEveryTypeSurviveAReload) {
    // Includes the zero byte, line ends and bytes above 127, so a text cut at a terminator or
    // changed by a conversion would show.
    const std::string everyByte = [] {
        std::string text;
        for (int i = 0; i < 256; ++i)
            text.push_back(static_cast<char>(i));
        return text;
    }();
    {
        // The inner scope destroys this store before the file is loaded again, so the values
        // checked below come from disk and not from memory.
        auto store = reopen();
        store->setIntegerForKey("current_peas", 50);
        store->setIntegerForKey("lowest", INT_MIN);
        store->setIntegerForKey("highest", INT_MAX);
        store->setIntegerForKey("minus_one", -1);
        store->setBoolForKey("SoundOn", true);
        store->setBoolForKey("soundon", false);  // keys are case-sensitive
        store->setStringForKey("loadMsg", "line one\nline two\r\n\"quoted\" \\ end");
        store->setStringForKey("every_byte", everyByte);
        store->setStringForKey("empty", "");
        // Longer than 65535, the most a two-byte length such as the one for keys can express.
        store->setStringForKey("long", std::string(200000, 'z'));
        store->setStringForKey("", "empty key");
        store->setIntegerForKey("current_peas", 75);  // the last write wins
    }
    auto store = reopen();
    EXPECT_TRUE(logLines.empty());
    EXPECT_EQ(store->getIntegerForKey("current_peas"), 75);
    EXPECT_EQ(store->getIntegerForKey("lowest"), INT_MIN);
    EXPECT_EQ(store->getIntegerForKey("highest"), INT_MAX);
    // Where a default is passed, it differs from the stored value, so a lost key cannot pass for a
    // value that was read.
    EXPECT_EQ(store->getIntegerForKey("minus_one", 5), -1);
    EXPECT_TRUE(store->getBoolForKey("SoundOn"));
    EXPECT_FALSE(store->getBoolForKey("soundon", true));
    EXPECT_EQ(store->getStringForKey("loadMsg"), "line one\nline two\r\n\"quoted\" \\ end");
    EXPECT_EQ(store->getStringForKey("every_byte"), everyByte);
    EXPECT_EQ(store->getStringForKey("empty", "default"), "");
    EXPECT_EQ(store->getStringForKey("long"), std::string(200000, 'z'));
    EXPECT_EQ(store->getStringForKey(""), "empty key");
    // Twelve writes but eleven keys, since "current_peas" was written twice; "SoundOn" and
    // "soundon" count as two.
    EXPECT_EQ(store->getValues().size(), 11u);
}

TEST_F(SettingsStoreTest, ReadsGiveTheDefaultForMissingKeysAndKeysOfAnotherType) {
    auto store = reopen();
    store->setIntegerForKey("number", 7);
    store->setBoolForKey("flag", true);
    store->setStringForKey("text", "12");
    // The new store is opened before the assignment destroys the old one. What it reads was
    // therefore put on disk by the writes themselves, not by the old store closing.
    store = reopen();

    // What each of the three typed reads must give for one key. A value is not converted: the text
    // "12" does not answer an integer read with 12, nor the flag with 1.
    struct Case {
        const char* key;
        int integer;
        bool boolean;
        const char* text;
    };
    // Each read passes -3, false and "d": the stored value answers only a read of its own type.
    const Case cases[] = {
        {"number", 7, false, "d"},   {"flag", -3, true, "d"},    {"text", -3, false, "12"},
        {"missing", -3, false, "d"}, {"Number", -3, false, "d"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        EXPECT_EQ(store->getIntegerForKey(c.key, -3), c.integer);
        EXPECT_EQ(store->getBoolForKey(c.key, false), c.boolean);
        EXPECT_EQ(store->getStringForKey(c.key, "d"), c.text);
    }
    // Without a default argument a missing key reads as zero or as empty text.
    EXPECT_EQ(store->getIntegerForKey("missing"), 0);
    EXPECT_EQ(store->getStringForKey("missing"), "");
}

TEST_F(SettingsStoreTest, OnlyARealChangeRewritesTheFile) {
    auto store = reopen();
    store->setIntegerForKey("c1", 1);
    // A save puts a new file in the place of the old one, so the inode number betrays a rewrite
    // even when the contents come out the same. Comparing bytes could not tell.
    const auto inodeOf = [this] {
        struct stat info {};
        EXPECT_EQ(::stat(path.c_str(), &info), 0);
        return info.st_ino;
    };
    const auto before = inodeOf();
    store->setIntegerForKey("c1", 1);
    EXPECT_EQ(inodeOf(), before);

    // An integer 1 and a boolean true are different values to the store, so the comparison that
    // skips needless saves must look at the type too.
    store->setBoolForKey("c1", true);  // same key, another type: a change
    EXPECT_NE(inodeOf(), before);
    EXPECT_TRUE(reopen()->getBoolForKey("c1"));
}

TEST_F(SettingsStoreTest, WritesInABatchReachTheDiskTogetherInOneSaveWhenTheOutermostEnds) {
    auto store = reopen();
    store->setIntegerForKey("current_peas", 10);
    {
        SettingsBatch batch(*store);
        store->setIntegerForKey("current_peas", 20);
        {
            // Batches nest. When this one ends the outer one is still open, so nothing may be
            // saved yet: the file read below still holds 10, while the store itself already
            // answers 20.
            SettingsBatch inner(*store);
            store->setBoolForKey("SoundOn", false);
        }
        store->setStringForKey("loadMsg", "hello");
        EXPECT_EQ(store->getIntegerForKey("current_peas"), 20);
        EXPECT_EQ(SettingsCodec::decode(readFile(path)).values, (SettingsMap{{"current_peas", 10}}));
    }
    const SettingsMap all{{"current_peas", 20}, {"SoundOn", false}, {"loadMsg", std::string("hello")}};
    EXPECT_EQ(SettingsCodec::decode(readFile(path)).values, all);
    // One save: the backup is the file from before the batch.
    EXPECT_EQ(SettingsCodec::decode(readFile(store->getBackupPath())).values,
              (SettingsMap{{"current_peas", 10}}));

    // A flush, or the store closing, saves what a batch still holds back.
    {
        SettingsBatch batch(*store);
        store->setIntegerForKey("current_peas", 30);
        store->flush();
        // Checked while the batch is still open, so it is the flush that saved the value and not
        // the end of the batch.
        EXPECT_EQ(reopen()->getIntegerForKey("current_peas"), 30);
    }
    // This hold is not released before the store goes, which leaves the closing as the one thing
    // that can save the 40.
    store->holdSaves();
    store->setIntegerForKey("current_peas", 40);
    store.reset();
    EXPECT_EQ(reopen()->getIntegerForKey("current_peas"), 40);
    EXPECT_TRUE(logLines.empty());
}

TEST_F(SettingsStoreTest, EachWriteKeepsThePreviousFileAsTheBackup) {
    auto store = reopen();
    store->setIntegerForKey("current_peas", 10);
    store->setIntegerForKey("current_peas", 20);
    store->setIntegerForKey("current_peas", 30);
    EXPECT_EQ(SettingsCodec::decode(readFile(path)).values, (SettingsMap{{"current_peas", 30}}));
    // The backup is one save behind: after 10, 20 and 30 the main file holds 30 and the backup 20,
    // while the 10 is gone.
    EXPECT_EQ(SettingsCodec::decode(readFile(store->getBackupPath())).values,
              (SettingsMap{{"current_peas", 20}}));
    EXPECT_FALSE(fs::exists(path + ".tmp"));
    EXPECT_FALSE(fs::exists(path + ".bak.tmp"));
}

TEST_F(SettingsStoreTest, DamagedMainFileIsRecoveredFromTheBackupAndTheBackupSurvivesTheNextWrite) {
    {
        auto store = reopen();
        store->setIntegerForKey("high_played_chapter", 11);
        store->setIntegerForKey("high_played_chapter", 12);
    }
    std::string damaged = readFile(path);
    // The first entry starts with one type byte and two length bytes, so offset 3 is the first
    // letter of its key, and the flip turns 'h' into 'H'. The entry still reads as well formed;
    // the checksum is what gives it away.
    damaged[SettingsCodec::kHeaderSize + 3] ^= 0x20;
    writeFile(path, damaged);

    auto store = reopen();
    // The backup is one save older than the damaged file, so the 12 is lost and the 11 comes back.
    EXPECT_EQ(store->getIntegerForKey("high_played_chapter"), 11);
    ASSERT_EQ(logLines.size(), 1u);
    EXPECT_NE(logLines[0].find(path + ": checksum mismatch"), std::string::npos) << logLines[0];
    EXPECT_NE(logLines[0].find("restored 1 value from the backup " + path + ".bak"), std::string::npos);

    // The damaged file must not become the backup: a crash right after this write would
    // otherwise leave nothing good on disk.
    store->setIntegerForKey("current_peas", 80);
    // The save wrote 11 and 80 to the main file but left the backup as it was, with the 11 alone.
    // The damaged bytes went to a name of their own and can still be examined.
    const SettingsMap good = {{"high_played_chapter", 11}};
    EXPECT_EQ(SettingsCodec::decode(readFile(path + ".bak")).values, good);
    EXPECT_EQ(readFile(path + ".damaged"), damaged);

    logLines.clear();
    store = reopen();
    EXPECT_TRUE(logLines.empty());
    EXPECT_EQ(store->getIntegerForKey("high_played_chapter"), 11);
    EXPECT_EQ(store->getIntegerForKey("current_peas"), 80);

    // From now on the rotation is the usual one again.
    store->setIntegerForKey("current_peas", 90);
    EXPECT_EQ(reopen()->getIntegerForKey("current_peas"), 90);
    EXPECT_EQ(SettingsCodec::decode(readFile(path + ".bak")).values,
              (SettingsMap{{"current_peas", 80}, {"high_played_chapter", 11}}));
}

TEST_F(SettingsStoreTest, MissingFilesAreAFirstRunOrAFallBack) {
    auto store = reopen();
    EXPECT_TRUE(store->getValues().empty());
    EXPECT_TRUE(logLines.empty()) << "a first run is not a failure";

    // A backup without a main file is not a first run: its values are loaded and the log says so.
    writeFile(path + ".bak", encode({{"current_claws", 4}}));
    store = reopen();
    EXPECT_EQ(store->getIntegerForKey("current_claws"), 4);
    ASSERT_EQ(logLines.size(), 1u);
    EXPECT_NE(logLines[0].find(path + " is missing; restored 1 value"), std::string::npos) << logLines[0];

    // There is no main file to move to the backup, so the backup that was just loaded must stay as
    // it is.
    store->setIntegerForKey("current_peas", 5);
    EXPECT_EQ(SettingsCodec::decode(readFile(path + ".bak")).values, (SettingsMap{{"current_claws", 4}}));
    EXPECT_EQ(reopen()->getValues(), (SettingsMap{{"current_claws", 4}, {"current_peas", 5}}));
}

TEST_F(SettingsStoreTest, HostileMainFilesFallBackToTheBackupThenToAnEmptyStore) {
    const SettingsMap sample = {{"c1", 3}, {"SoundOn", true}, {"loadMsg", std::string("hi")}};
    // Entries are in byte order of their keys: "SoundOn", "c1", "loadMsg".
    const std::string good = encode(sample);
    // Offsets into the encoded sample. An entry is a type byte, a two-byte key length, the key,
    // then the value: one byte for a boolean, four for an integer, a four-byte length and the
    // bytes for a text. The second entry thus starts 11 bytes after the first, and the third 9
    // bytes after that.
    const std::size_t firstEntry = SettingsCodec::kHeaderSize;
    const std::size_t firstKeyLength = firstEntry + 1;
    const std::size_t secondEntry = firstEntry + 1 + 2 + 7 + 1;  // after type, key length, key, boolean
    const std::size_t thirdEntry = secondEntry + 1 + 2 + 2 + 4;  // after type, key length, key, integer

    struct Case {
        const char* name;
        std::function<std::string()> bytes;
        const char* reason;  // a part of the log line that says what is wrong
    };
    // Changes a copy of the good file and seals it anew, so the checksum passes and the parser
    // itself has to find the fault. The change is captured by value because the returned function
    // runs in the loop below, long after the argument is gone.
    const auto patched = [&](const std::function<void(std::string&)>& change) {
        return [&good, change] {
            std::string bytes = good;
            change(bytes);
            return resealed(bytes);
        };
    };
    // Lengths are picked to reach one check each. A key length of 0xFFFF is over the key limit,
    // while 900 is under it and runs past the end of this small file. 0xFFFFFFF0 lies just below
    // 2^32, where adding an offset in 32 bits would wrap around to a small number and seem to fit.
    const Case cases[] = {
        {"empty", [] { return std::string(); }, "the file is empty"},
        {"cut in the magic", [&] { return good.substr(0, 3); }, "truncated"},
        {"cut in the header", [&] { return good.substr(0, 12); }, "truncated"},
        {"cut in an entry", [&] { return good.substr(0, secondEntry + 5); }, "truncated"},
        {"cut before the checksum", [&] { return good.substr(0, good.size() - 1); }, "truncated"},
        {"flipped byte in a key",
         [&] {
             std::string b = good;
             // The second letter of "SoundOn": 'o' becomes 'n', a key as plausible as the first.
             b[firstEntry + 4] ^= 1;
             return b;
         },
         "checksum"},
        {"flipped byte in a value",
         [&] {
             std::string b = good;
             // Offsets 10 to 13 of this entry hold the length of the text, so the flip turns 2
             // into 65538. The expected reason is still the checksum, which must therefore be
             // checked before the entries are read.
             b[thirdEntry + 12] ^= 1;
             return b;
         },
         "checksum"},
        {"flipped byte in the checksum",
         [&] {
             std::string b = good;
             b.back() ^= 0x80;
             return b;
         },
         "checksum"},
        {"flipped entry count",
         [&] {
             std::string b = good;
             // The count goes from 3 to 7. The reason named is the checksum and not a missing
             // entry, so the header is under the seal as well.
             b[8] ^= 4;
             return b;
         },
         "checksum"},
        {"huge", [] { return std::string(SettingsCodec::kMaxFileSize + 1, '\0'); }, "larger than the limit"},
        {"binary junk",
         [] {
             // A fixed seed gives the same junk in every run, so a failure can be repeated.
             std::mt19937 random(7);
             std::string junk(4096, '\0');
             for (char& c : junk)
                 c = static_cast<char>(random());
             return junk;
         },
         "bad magic"},
        {"a text file", [] { return std::string("current_peas=50\nSoundOn=true\n"); }, "bad magic"},
        {"newer version", patched([](std::string& b) { b[4] = 2; }), "version 2"},
        {"unknown flags", patched([](std::string& b) { b[6] = 1; }), "unknown flags"},
        {"bytes after the checksum", [&] { return good + "x"; }, "follow the checksum"},
        {"absurd block length", patched([](std::string& b) { putU32(b, 12, 0xFFFFFFF0u); }), "truncated"},
        {"key longer than the limit", patched([&](std::string& b) { putU16(b, firstKeyLength, 0xFFFF); }),
         "longer than the limit"},
        {"key longer than the file", patched([&](std::string& b) { putU16(b, firstKeyLength, 900); }),
         "key longer than the file"},
        {"text longer than the file",
         patched([&](std::string& b) { putU32(b, thirdEntry + 1 + 2 + 7, 0xFFFFFFF0u); }),
         "longer than the file"},
        {"more entries than stored", patched([](std::string& b) { putU32(b, 8, 4); }), "cut short"},
        {"fewer entries than stored", patched([](std::string& b) { putU32(b, 8, 2); }),
         "follow the last entry"},
        {"unknown type", patched([&](std::string& b) { b[secondEntry] = 9; }), "unknown type 9"},
        {"boolean out of range", patched([&](std::string& b) { b[secondEntry - 1] = 2; }), "neither 0 nor 1"},
        {"duplicate key",
         [] {
             // "aa" then "ab", the second turned into "aa" under a fresh checksum.
             std::string bytes = encode({{"aa", 1}, {"ab", 2}});
             // The first entry takes 1 + 2 + 2 + 4 = 9 bytes, and the second letter of the next
             // key lies 4 bytes into its entry. The encoder cannot be asked for a repeated key
             // directly, since it takes a map.
             bytes[SettingsCodec::kHeaderSize + 9 + 4] = 'a';
             return resealed(bytes);
         },
         "entry 2 repeats the key \"aa\""},
        {"key of 2000 bytes",
         [] {
             std::string bytes;
             SettingsCodec::encode({{std::string(2000, 'k'), 1}}, bytes);
             return bytes;
         },
         "longer than the limit"},
    };
    // Shares no key with the sample, so a value salvaged from the damaged main file would stand
    // out among the restored ones.
    const SettingsMap backup = {{"high_played_chapter", 9}, {"current_peas", 120}};

    for (const Case& c : cases) {
        for (const bool withBackup : {true, false}) {
            SCOPED_TRACE(std::string(c.name) + (withBackup ? ", with a backup" : ", no backup"));
            // Files left by the previous round would otherwise decide this one: a round without a
            // backup must find none.
            fs::remove(path + ".bak");
            fs::remove(path + ".damaged");
            writeFile(path, c.bytes());
            if (withBackup)
                writeFile(path + ".bak", encode(backup));
            logLines.clear();

            auto store = reopen();
            EXPECT_EQ(store->getValues(), withBackup ? backup : SettingsMap{});
            // One line for one load, whatever went wrong: it names the file, the reason and the
            // outcome together.
            ASSERT_EQ(logLines.size(), 1u);
            EXPECT_NE(logLines[0].find(path + ": "), std::string::npos) << logLines[0];
            if (c.reason)
                EXPECT_NE(logLines[0].find(c.reason), std::string::npos) << logLines[0];
            const char* outcome =
                withBackup ? "restored 2 values from the backup" : "starting with an empty store";
            EXPECT_NE(logLines[0].find(outcome), std::string::npos) << logLines[0];
        }
    }
}

TEST_F(SettingsStoreTest, BadBackupTooIsNamedInTheOneLogLine) {
    writeFile(path, "junk");
    // Twenty bytes are too few for the whole file, so the backup fails for a reason of its own,
    // and that reason must be in the log beside the main file's.
    writeFile(path + ".bak", encode({{"c1", 1}}).substr(0, 20));
    auto store = reopen();
    EXPECT_TRUE(store->getValues().empty());
    ASSERT_EQ(logLines.size(), 1u);
    EXPECT_NE(logLines[0].find("the backup " + path + ".bak is unusable too (the file is truncated"),
              std::string::npos)
        << logLines[0];
}

TEST_F(SettingsStoreTest, PathsThatAreNotFilesAreRefusedWithoutHanging) {
    writeFile(path + ".bak", encode({{"c1", 2}}));
    // Each plants something at the main file's path that has a name but is not a file to read.
    const std::function<void()> plant[] = {
        [&] { fs::create_directory(path); },
        [&] { ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0); },  // opening a FIFO would block a plain reader
    };
    // One backup serves both rounds, because a save after a recovery does not replace it.
    for (const auto& makeMain : plant) {
        // The path may hold the file saved in the round before, and the name for damaged files the
        // folder that was set aside there, which a plain remove would not delete unless it were
        // empty.
        fs::remove_all(path);
        fs::remove_all(path + ".damaged");
        makeMain();
        logLines.clear();
        auto store = reopen();
        EXPECT_EQ(store->getIntegerForKey("c1"), 2);
        ASSERT_EQ(logLines.size(), 1u);
        EXPECT_NE(logLines[0].find("not a regular file"), std::string::npos) << logLines[0];

        store->setIntegerForKey("c2", 0);  // the odd entry is set aside, and the store saves again
        EXPECT_EQ(reopen()->getValues(), (SettingsMap{{"c1", 2}, {"c2", 0}}));
    }
}

TEST_F(SettingsStoreTest, LeftoversOfAnInterruptedSaveAreIgnoredAndReplaced) {
    // The store is a temporary, closed at the end of this statement, so the leftovers planted next
    // are not touched by it.
    reopen()->setIntegerForKey("c1", 1);
    writeFile(path + ".tmp", "half a fi");
    writeFile(path + ".bak.tmp", "stale");
    auto store = reopen();
    // The main file is good, so the loader has no reason to mention the half-written ones.
    EXPECT_TRUE(logLines.empty());
    store->setIntegerForKey("c1", 2);
    EXPECT_EQ(reopen()->getIntegerForKey("c1"), 2);
    EXPECT_EQ(SettingsCodec::decode(readFile(path + ".bak")).values, (SettingsMap{{"c1", 1}}));
    EXPECT_FALSE(fs::exists(path + ".bak.tmp"));
}

TEST_F(SettingsStoreTest, WritesThatWouldMakeTheStoreUnloadableAreRefused) {
    auto store = reopen();
    store->setStringForKey("loadMsg", "kept");
    logLines.clear();

    // One byte over the key limit. The two writes after it have permitted keys, but a text as
    // large as a whole file leaves no room for the header and the entry around it; one would
    // replace a value, the other add a key.
    store->setStringForKey(std::string(SettingsCodec::kMaxKeyLength + 1, 'k'), "x");
    store->setStringForKey("loadMsg", std::string(SettingsCodec::kMaxFileSize, 'm'));
    store->setStringForKey("another", std::string(SettingsCodec::kMaxFileSize, 'm'));
    ASSERT_EQ(logLines.size(), 3u);
    EXPECT_NE(logLines[0].find("refused to store a key of 1025 bytes"), std::string::npos) << logLines[0];
    EXPECT_NE(logLines[1].find("refused to store \"loadMsg\""), std::string::npos) << logLines[1];
    // A refused write changes nothing in memory either: the old text stays and the new keys do not
    // appear.
    EXPECT_EQ(store->getValues(), (SettingsMap{{"loadMsg", std::string("kept")}}));

    logLines.clear();
    EXPECT_EQ(reopen()->getValues(), (SettingsMap{{"loadMsg", std::string("kept")}}));
    EXPECT_TRUE(logLines.empty());
}

TEST_F(SettingsStoreTest, TheWriterAndTheLoaderKeepToTheSameSizeLimit) {
    // The size of a file with this one key and no text. Filling the rest of the limit with text
    // gives a file of exactly the largest size.
    const std::size_t overhead = SettingsCodec::encodedSize({{"loadMsg", std::string()}});
    // Two letters, so that it is clear below whether the main file or the backup was loaded.
    const std::string earlier(SettingsCodec::kMaxFileSize - overhead, 'e');
    const std::string atLimit(SettingsCodec::kMaxFileSize - overhead, 'm');
    auto store = reopen();
    store->setStringForKey("loadMsg", earlier);
    store->setStringForKey("loadMsg", atLimit);
    EXPECT_EQ(fs::file_size(path), SettingsCodec::kMaxFileSize);
    // The message is built only when the check fails, so front() is not called on an empty list.
    EXPECT_TRUE(logLines.empty()) << logLines.front();
    // Compared outside the macro's own arguments, so a failure does not print two texts as long as
    // the file limit.
    EXPECT_TRUE(reopen()->getStringForKey("loadMsg") == atLimit)
        << "a store written at the limit loads again";
    EXPECT_TRUE(logLines.empty()) << logLines.front();

    // One byte more is refused by the writer...
    store->setStringForKey("loadMsg", atLimit + "m");
    ASSERT_EQ(logLines.size(), 1u);
    EXPECT_NE(logLines[0].find("grow past the limit"), std::string::npos) << logLines[0];
    // The refusal comes before any file is touched, so the store keeps the text at the limit and
    // the backup keeps the earlier one, which the last check relies on.
    EXPECT_TRUE(store->getStringForKey("loadMsg") == atLimit);

    // ...and by the loader, though the file is well formed in every other way.
    writeFile(path, encode({{"loadMsg", atLimit + "m"}}));
    logLines.clear();
    EXPECT_TRUE(reopen()->getStringForKey("loadMsg") == earlier) << "the backup is loaded instead";
    ASSERT_EQ(logLines.size(), 1u);
    EXPECT_NE(logLines[0].find("larger than the limit"), std::string::npos) << logLines[0];
}

TEST_F(SettingsStoreTest, ASaveNeverWritesThroughALinkPlantedAtItsTemporaryNames) {
    const std::string victim = dir + "/victim.txt";
    for (const char* planted : {".tmp", ".bak.tmp"}) {
        SCOPED_TRACE(planted);
        auto store = reopen();
        // In the second round the store already holds 2 from the first, so this is a real change
        // there too, and the save under test has a main file with 1 to move to the backup.
        store->setIntegerForKey("c1", 1);
        writeFile(victim, "keep me");
        fs::remove(path + planted);
        fs::create_symlink(victim, path + planted);

        store->setIntegerForKey("c1", 2);
        EXPECT_EQ(readFile(victim), "keep me");
        // Renaming a planted link into place would turn the store's own name into a link to the
        // victim, so the names are checked as well as the contents.
        EXPECT_FALSE(fs::is_symlink(path));
        EXPECT_FALSE(fs::is_symlink(path + ".bak"));
        // Asks about the name itself. Plain exists() would follow a link and report on the file it
        // points to.
        EXPECT_FALSE(fs::exists(fs::symlink_status(path + planted)));
        EXPECT_EQ(reopen()->getIntegerForKey("c1"), 2);
        EXPECT_EQ(SettingsCodec::decode(readFile(path + ".bak")).values, (SettingsMap{{"c1", 1}}));
    }
}

// A folder at a temporary name (planted, or left by another program) is cleared with what it
// holds, without following a link inside it, and the save goes through; left in place it
// would fail every save for the rest of the run.
TEST_F(SettingsStoreTest, AFolderPlantedAtATemporaryNameIsClearedAndTheSaveGoesThrough) {
    const std::string victim = dir + "/victim.txt";
    writeFile(victim, "keep me");
    for (const char* planted : {".tmp", ".bak.tmp"}) {
        SCOPED_TRACE(planted);
        // Each round starts without a profile, so the first write saves and leaves a main file for
        // the saves under test to rotate.
        fs::remove(path);
        fs::remove(path + ".bak");
        auto store = reopen();
        store->setIntegerForKey("c1", 1);
        fs::create_directories(path + planted + "/inner");
        writeFile(path + planted + "/inner/note", "x");
        // Clearing the folder must delete this link and leave the file behind it alone.
        fs::create_symlink(victim, path + planted + "/link");
        logLines.clear();

        store->setIntegerForKey("c1", 2);
        // A second save shows that the name is free for good. It also moves the state after the
        // first save, with "c1" at 2, into the backup.
        store->setIntegerForKey("c2", 0);
        EXPECT_TRUE(logLines.empty()) << logLines.front();
        EXPECT_EQ(readFile(victim), "keep me");
        EXPECT_FALSE(fs::exists(fs::symlink_status(path + planted)));
        EXPECT_EQ(reopen()->getValues(), (SettingsMap{{"c1", 2}, {"c2", 0}}));
        EXPECT_EQ(SettingsCodec::decode(readFile(path + ".bak")).values, (SettingsMap{{"c1", 2}}));
    }
}

/// The real files, but a write of the temporary file can be made to fail, as on a full disk.
class FailingWrites : public PosixStoreFiles {
public:
    // While the switch is on, nothing is written and the caller gets a failed result that names
    // the path, which the test looks for in the log. Otherwise the real write runs.
    FileResult writeDurably(const std::string& path, std::string_view bytes) override {
        if (failing)
            return {FileResult::Status::Failed, "cannot write " + path + ": No space left on device"};
        return PosixStoreFiles::writeDurably(path, bytes);
    }
    bool failing = false;
};

TEST_F(SettingsStoreTest, AFailedSaveKeepsTheValueAndIsRetriedByFlush) {
    // Declared before the store and so destroyed after it: the store saves through this object,
    // and may still do so while closing.
    FailingWrites files;
    auto store = FileSettingsStore::open(path, files);
    store->setIntegerForKey("current_peas", 50);
    files.failing = true;
    store->setIntegerForKey("current_peas", 65);
    // The value stays in memory though it did not reach the disk, so the game goes on with 65 and
    // a later flush has something to save.
    EXPECT_EQ(store->getIntegerForKey("current_peas"), 65);
    ASSERT_EQ(logLines.size(), 1u);
    EXPECT_NE(logLines[0].find("could not save: cannot write " + path + ".tmp"), std::string::npos)
        << logLines[0];
    // Opened through the real files. The failed save stopped at its temporary file, so the main
    // file still holds the 50.
    EXPECT_EQ(FileSettingsStore::open(path)->getIntegerForKey("current_peas"), 50);

    files.failing = false;
    store->flush();
    EXPECT_EQ(logLines.size(), 1u);
    EXPECT_EQ(reopen()->getIntegerForKey("current_peas"), 65);
}

// What the writer child and the killing parent share: the counter value the child is
// writing and the last one whose write returned.
struct KillSharedState {
    // The counter as the child loaded it, from which the parent counts how many writes have
    // returned.
    std::atomic<int> base;
    std::atomic<int> writing;
    std::atomic<int> completed;
};

TEST_F(SettingsStoreTest, KilledWritersNeverLeaveGarbageOrAnEmptyStore) {
    static_assert(std::atomic<int>::is_always_lock_free, "the counter is shared across processes");
    constexpr int kKills = 200;
    constexpr int kFillers = 59;
    // Cannot be mistaken for a counter value, since the counter starts from 0 in the first child
    // and only grows.
    constexpr int kUnset = -1;
    {
        // Closed before the first fork, so no child inherits an open store.
        auto store = reopen();
        for (int i = 0; i < kFillers; ++i)
            store->setStringForKey("filler" + std::to_string(i), std::to_string(i));
        store->setIntegerForKey("counter", -1);
        store->setIntegerForKey("counter", 0);  // so the backup holds every key too
    }

    // A shared mapping, so the parent can read what the child noted after the child is dead; in
    // ordinary memory each process would see its own copy after the fork.
    void* memory =
        mmap(nullptr, sizeof(KillSharedState), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    ASSERT_NE(memory, MAP_FAILED);
    // Built in the mapped memory, which delete must not free; the destructor call and the
    // unmapping at the end take its place.
    auto* shared = new (memory) KillSharedState{};
    std::mt19937 random(2024);
    int lastSeen = 0;

    for (int kill = 0; kill < kKills; ++kill) {
        // Reset before the fork, so a value still unset afterwards means that this child did not
        // get so far.
        shared->base = kUnset;
        shared->writing = kUnset;
        shared->completed = kUnset;
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            auto store = FileSettingsStore::open(path);
            // The odd default would show a counter that got lost: the loaded values would then no
            // longer fit.
            int counter = store->getIntegerForKey("counter", -1000);
            shared->base = counter;
            for (int i = 0; i < 1000000; ++i) {  // bounded, in case the parent is gone
                // The order tells the parent where a kill fell. From 41, the child notes 42 as
                // being written, saves, then notes 42 as completed; killed in between it leaves 42
                // and 41, and the file may hold either.
                shared->writing = counter + 1;
                store->setIntegerForKey("counter", counter + 1);
                shared->completed = ++counter;
            }
            // Leaves without running destructors or the rest of the test. The child has its own
            // copy of the fixture, and a normal return would clean up the folder the parent is
            // still using.
            _exit(0);
        }

        // Most kills land inside the write loop after a random number of writes, and a few
        // while the child is still loading.
        if (kill % 10 != 0) {
            const int writesFirst = static_cast<int>(random() % 30);
            // Bounded as well, so a child that stops early cannot hang the test. An unset
            // completed value of -1 does not satisfy the condition, since the base is at least 0.
            for (int spins = 0; spins < 5000000; ++spins) {
                const int base = shared->base;
                if (base != kUnset && shared->completed >= base + writesFirst)
                    break;
                sched_yield();
            }
            // Up to 299 microseconds more, so that the kill falls at varying points of a save and
            // not just after one has returned.
            usleep(static_cast<useconds_t>(random() % 300));
        }
        ::kill(child, SIGKILL);
        int status = 0;
        // Waits until the child is gone, so the files can no longer change while they are loaded
        // below.
        ASSERT_EQ(waitpid(child, &status, 0), child);

        SCOPED_TRACE("kill " + std::to_string(kill));
        logLines.clear();
        auto store = reopen();
        // A silent load means that the main file itself was good and no recovery was needed.
        EXPECT_TRUE(logLines.empty()) << logLines.front();
        ASSERT_EQ(store->getValues().size(), static_cast<std::size_t>(kFillers + 1));
        for (int i = 0; i < kFillers; ++i) {
            ASSERT_EQ(store->getStringForKey("filler" + std::to_string(i)), std::to_string(i));
        }
        const int loaded = store->getIntegerForKey("counter", -1);
        // A child killed before its first write has noted nothing; the file must then still hold
        // what the previous round loaded.
        const int completed = shared->completed != kUnset ? int(shared->completed) : lastSeen;
        const int writing = shared->writing != kUnset ? int(shared->writing) : lastSeen;
        EXPECT_TRUE(loaded == completed || loaded == writing)
            << "loaded " << loaded << ", completed " << completed << ", writing " << writing;
        // Progress may stand still after a kill but not go back, even by one save.
        ASSERT_GE(loaded, lastSeen);
        lastSeen = loaded;

        if (fs::exists(path + ".bak")) {
            const SettingsDecodeResult backup = SettingsCodec::decode(readFile(path + ".bak"));
            // Stops the test here if the backup does not decode, since the next line reads through
            // the result.
            ASSERT_TRUE(backup.values) << backup.error;
            EXPECT_EQ(backup.values->size(), static_cast<std::size_t>(kFillers + 1));
        }
    }
    // More writes than kills in total; children that died before writing would let every check
    // above pass without testing a save.
    EXPECT_GT(lastSeen, kKills) << "the children made progress between kills";
    shared->~KillSharedState();
    munmap(memory, sizeof(KillSharedState));
}

}  // namespace
}  // namespace engine::testing
