/*
 * Feeds damaged input to the asset loaders and checks that each failure gives no result and
 * exactly one log line that names the culprit. loaders() lists a valid file and a load call per
 * format, and the first test runs each of them against a table of damages. The other tests call
 * the parsers directly with text, to check that messages point to the wrong field and that very
 * deep nesting is refused. The log is cleared before each attempt, because the line count is part
 * of what is checked.
 */
#include <functional>

#include "AssetFixture.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/ui/CSLoader.h"
#include "tools/formats/ArmatureWriter.h"
#include "tools/formats/FrameListWriter.h"
#include "tools/formats/LayoutWriter.h"
#include "tools/formats/ParticleWriter.h"

namespace engine::testing {
namespace {

/// Every loader, fed a missing, truncated or malformed file, logs one line naming the file
/// and yields nothing.
class LoaderFailureTest : public AssetFixture {};

// One row of the table: how to make a good file of a format and how to load it. The path doubles
// as the text the log line must contain.
struct Loader {
    const char* kind;
    const char* file;
    std::string valid;                                     // a good file of the kind
    std::function<bool(AssetFixture&, const char*)> load;  // true when something was made
};

// Builds the smallest description each writer needs for a file that loads without a log line.
// Layout and timeline share one file, since both are read from the same format.
std::vector<Loader> loaders() {
    formats::ArmatureDesc armature{
        .name = "a", .bones = {{.name = "b"}}, .movements = {{.name = "m", .duration = 5}}};
    formats::LayoutDesc layout;
    layout.root.children = {{.type = formats::LayoutNodeType::Panel, .name = "p", .width = 4, .height = 4}};
    return {
        {"texture container", "pictures/t.pvr.ccz",
         [] {
             // An 8x8 picture, 64 pixels of 4 bytes, written without a key. The bytes are copied
             // into a string so that binary and text formats fit the same field and can be damaged
             // alike.
             auto bytes = formats::writeTextureContainer(std::vector<std::uint8_t>(64 * 4, 7), 8, 8);
             return std::string(bytes.begin(), bytes.end());
         }(),
         [](AssetFixture&, const char* file) {
             return TextureCache::getInstance()->addImage(file) != nullptr;
         }},
        {"frame list", "pictures/t.plist",
         formats::writeFrameList(
             {.texture = "t.png", .width = 8, .height = 8, .frames = {{.name = "f", .w = 8, .h = 8}}}),
         [](AssetFixture&, const char* file) {
             // Handing in a texture keeps the load from looking for "t.png", whose absence would
             // add a log line that has nothing to do with the list.
             Texture2D* texture = Texture2D::create(8, 8, std::vector<std::uint8_t>(8 * 8 * 4));
             return SpriteFrameCache::getInstance()->addSpriteFramesWithFile(file, texture);
         }},
        {"armature", "animations/a/a.ExportJson", formats::writeArmature(armature),
         [](AssetFixture&, const char* file) {
             auto text = FileUtils::getInstance()->getStringFromFile(file);
             // When the file cannot be read there is no text and the parser is not called, so the
             // failure is reported once rather than twice.
             return text && ArmatureDataManager::getInstance()->addArmatureData(file, *text);
         }},
        {"layout", "csb/l.csb", formats::writeLayout(layout),
         [](AssetFixture&, const char* file) { return CSLoader::createNode(file) != nullptr; }},
        {"timeline", "csb/l.csb", formats::writeLayout(layout),
         [](AssetFixture&, const char* file) { return CSLoader::createTimeline(file) != nullptr; }},
        {"particles", "plist/p.plist", formats::writeParticles({}),
         [](AssetFixture&, const char* file) { return ParticleSystem::create(file) != nullptr; }},
    };
}

TEST_F(LoaderFailureTest, BadFilesGiveOneLineNamingTheFileAndNothingElse) {
    struct Damage {
        const char* what;
        std::function<std::optional<std::string>(const std::string& valid)> apply;  // nothing: no file
    };
    // The damages fail at different stages: no file, no content, content cut in half, bytes that
    // fit no format, and finally well-formed JSON that is an array where a layout or armature is
    // expected to be an object.
    const Damage damages[] = {
        {"missing", [](const std::string&) { return std::nullopt; }},
        {"empty", [](const std::string&) { return std::string(); }},
        {"truncated", [](const std::string& valid) { return valid.substr(0, valid.size() / 2); }},
        {"garbage", [](const std::string&) { return std::string("\x01\x02{<not a file"); }},
        {"wrong shape", [](const std::string&) { return std::string("[1, 2, 3]"); }},
    };
    for (const Loader& loader : loaders()) {
        SCOPED_TRACE(loader.kind);
        logLines.clear();
        // The intact file is loaded first, silently, so that the failures below can only come from
        // the damage.
        writeAsset(loader.file, loader.valid);
        EXPECT_TRUE(loader.load(*this, loader.file));
        EXPECT_TRUE(logLines.empty()) << logLines.front();
        // The picture just loaded would otherwise be served from the cache under its name, and the
        // damaged file would never be read.
        TextureCache::getInstance()->removeAllTextures();
        for (const Damage& damage : damages) {
            SCOPED_TRACE(damage.what);
            // Must come before the damage is applied, because "missing" writes nothing and relies
            // on the old file being gone.
            std::filesystem::remove(root / loader.file);
            if (auto bytes = damage.apply(loader.valid))
                writeAsset(loader.file, *bytes);
            logLines.clear();
            EXPECT_FALSE(loader.load(*this, loader.file));
            ASSERT_EQ(logLines.size(), 1u);
            EXPECT_NE(logLines[0].find(loader.file), std::string::npos) << logLines[0];
        }
    }
}

TEST_F(LoaderFailureTest, WrongTypesInJsonNameTheField) {
    struct Case {
        const char* text;
        const char* field;
    };
    // Each text has one fault, paired with a fragment the message must contain. "bones[0] x" shows
    // that the message gives the path to the value, index included, and not just the key.
    const Case armatures[] = {
        {R"({"name": "a", "bones": [{"name": "b", "x": "left"}], "movements": []})", "bones[0] x"},
        {R"({"name": "a", "bones": [{"name": "b", "parent": "zz"}], "movements": []})", "parent"},
        {R"({"name": "a", "bones": [], "movements": [{"duration": 0}]})", "duration"},
        {R"({"name": "a", "bones": [], "movements": [{"tracks": [{"bone": "nobody"}]}]})", "unknown bone"},
    };
    for (const Case& c : armatures) {
        logLines.clear();
        EXPECT_FALSE(ArmatureData::parse("x.ExportJson", c.text));
        ASSERT_EQ(logLines.size(), 1u);
        EXPECT_NE(logLines[0].find(c.field), std::string::npos) << logLines[0];
    }
    // Covers values that have the right type but no valid meaning, such as an opacity of 300 or an
    // animation that starts at 9 and ends at 3.
    const Case layouts[] = {
        {R"({"root": {"type": "Button"}})", "unknown type"},
        {R"({"root": {"type": "Node", "children": [{"type": "Node", "opacity": 300}]}})",
         "children[0] opacity"},
        {R"({"root": {"type": "Node"}, "tracks": [{"node": "n", "property": "skew"}]})", "unknown property"},
        {R"({"root": {"type": "Node"}, "animations": [{"name": "a", "start": 9, "end": 3}]})", "ends before"},
    };
    for (const Case& c : layouts) {
        logLines.clear();
        EXPECT_FALSE(LayoutData::parse("x.csb", c.text));
        ASSERT_EQ(logLines.size(), 1u);
        EXPECT_NE(logLines[0].find(c.field), std::string::npos) << logLines[0];
    }
}

TEST_F(LoaderFailureTest, DeepNestingIsRefusedWithoutExhaustingTheStack) {
    std::string deep;
    // 100000 levels that are never closed. A parser that recursed once per level with no limit
    // would run out of stack here instead of returning.
    for (int i = 0; i < 100000; ++i)
        deep += R"({"type": "Node", "children": [)";
    logLines.clear();
    EXPECT_FALSE(LayoutData::parse("deep.csb", R"({"root": )" + deep));
    EXPECT_EQ(logLines.size(), 1u);
    // Here 200 levels are opened and closed properly, so depth is the only thing wrong and the
    // message must say so.
    std::string nested;
    for (int i = 0; i < 200; ++i)
        nested += R"({"type": "Node", "children": [)";
    nested += R"({"type": "Node"})";
    for (int i = 0; i < 200; ++i)
        nested += "]}";
    logLines.clear();
    EXPECT_FALSE(LayoutData::parse("nested.csb", R"({"root": )" + nested + "}"));
    ASSERT_EQ(logLines.size(), 1u);
    EXPECT_NE(logLines[0].find("deeper"), std::string::npos);
}

}  // namespace
}  // namespace engine::testing
