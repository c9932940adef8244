#pragma once

#include <algorithm>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "GameFixture.h"
#include "engine/armature/ArmatureDataManager.h"
#include "engine/assets/AsyncLoader.h"
#include "engine/assets/TextureCache.h"
#include "engine/assets/TextureContainer.h"
#include "engine/bridge/MessageBridge.h"
#include "engine/core/MainThreadQueue.h"
#include "pawpop/TextureKey.h"
#include "scenes/LoadingScene.h"
#include "scenes/StartScene.h"
#include "tools/formats/ArmatureWriter.h"
#include "tools/formats/FrameListWriter.h"
#include "tools/formats/TextureContainerWriter.h"

namespace game::testing {

// What the loading screen must load, spelled out here rather than taken from the game's own
// tables, so that a slip in those tables shows up.
inline const std::vector<std::string> kOrderedSheetNames = {"layouts", "bubbles", "selects",
                                                            "signs",   "others",  "numbers"};
inline const std::vector<std::string> kArmatureNames = {
    "bubble_break",    "bubble_clear",     "cat_cerulean",    "cat_pink",        "cat_pink_skill",
    "cat_purple",      "cat_purple_skill", "colorful",        "exchange_bubble", "fire_bomb",
    "hexagon_sprite",  "light_bubble",     "light_effect",    "rabbit_sprite",   "rhombus_sprite",
    "success_failure", "triangle_sprite",  "lightbombeffect",
};
inline const std::string kLoadingAnimation = "app_loading";
inline const std::string kCover = "map/app_loading_cover.png";

/// A door the loader thread waits at while it is shut: it holds a load for as long as a
/// test wants, as a slow disk would.
class LoaderGate {
public:
    /// Waits (on the loader thread) while the gate is shut.
    void pass() {
        std::unique_lock lock(mutex_);
        reached_ = true;
        changed_.notify_all();
        changed_.wait(lock, [this] { return open_; });
    }
    /// Shuts the gate for the loads that reach it from now on.
    void shut() {
        std::lock_guard lock(mutex_);
        open_ = false;
    }
    /// Lets every waiting and later load through.
    void open() {
        std::lock_guard lock(mutex_);
        open_ = true;
        changed_.notify_all();
    }
    /// Waits until a load is held at the gate.
    void waitUntilReached() {
        std::unique_lock lock(mutex_);
        changed_.wait(lock, [this] { return reached_; });
    }

private:
    std::mutex mutex_;
    std::condition_variable changed_;
    bool open_ = true;
    bool reached_ = false;
};

/// A profile that tells the fixture when the first value is written.
class WatchedStore : public engine::MemorySettingsStore {
public:
    std::function<void()> onWrite;

    void setIntegerForKey(const std::string& key, int value) override {
        notify();
        MemorySettingsStore::setIntegerForKey(key, value);
    }
    void setBoolForKey(const std::string& key, bool value) override {
        notify();
        MemorySettingsStore::setBoolForKey(key, value);
    }
    void setStringForKey(const std::string& key, const std::string& value) override {
        notify();
        MemorySettingsStore::setStringForKey(key, value);
    }

private:
    void notify() {
        if (onWrite)
            onWrite();
    }
};

/// A silent player that tells the fixture when something is preloaded.
class WatchedAudio : public engine::NullAudioPlayer {
public:
    std::function<void()> onPreload;

    void preloadBackgroundMusic(const std::string& path) override {
        notify();
        NullAudioPlayer::preloadBackgroundMusic(path);
    }
    void preloadEffect(const std::string& path) override {
        notify();
        NullAudioPlayer::preloadEffect(path);
    }

private:
    void notify() {
        if (onPreload)
            onPreload();
    }
};

/// Remembers every request sent to the platform.
class RecordingPeer : public engine::BridgePeer {
public:
    void receive(const std::string& jsonText) override { sent.push_back(jsonText); }
    std::vector<std::string> sent;
};

/// The game fixture with the loading screen's content written as real files (sheets packed
/// with the build's key, frame lists, animations) and a watch on what the screen loads.
///
/// The watch writes down, in the order they happen:
///   "decode FILE"    a picture's bytes reached its decoder, so its load was asked for
///   "sheet NAME"     a sheet's frames are registered
///   "armature NAME"  an animation is ready to create
///   "profile"        the first value is written to the profile
///   "audio"          the first sound is preloaded
///   "title"          the title scene is shown
/// Loads run on the loader thread; each frame waits for it to go idle before stepping, so the
/// order is the same on every run.
class LoadingFixture : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        director->reset();  // the loading scene is the first scene
        engine::SettingsStore::install(&profile);
        engine::AudioPlayer::install(&sounds);
        profile.onWrite = [this] { noteOnce(&profileWritten, "profile"); };
        sounds.onPreload = [this] { noteOnce(&soundsPreloaded, "audio"); };
        engine::MessageBridge::get().setPeer(&peer);
        // Animation textures are ".png" files; here they hold plain containers, so no image
        // library is needed.
        engine::TextureCache::getInstance()->registerDecoder(
            ".png", [this](const std::string& name, const auto& bytes) {
                noteFromLoader("decode " + name);
                return engine::TextureContainer::decode(name, bytes);
            });
    }

    void TearDown() override {
        gate.open();
        engine::AsyncLoader::getInstance()->shutdown();
        engine::MainThreadQueue::getInstance()->clear();
        director->reset();
        // The decoders outlive this fixture: leave ones that capture nothing.
        engine::TextureContainer::registerDecoder();
        engine::TextureCache::getInstance()->registerDecoder(
            ".png", [](const std::string& name, const auto& bytes) {
                return engine::TextureContainer::decode(name, bytes);
            });
        engine::TextureCache::getInstance()->removeAllTextures();
        engine::ArmatureDataManager::getInstance()->removeAll();
        engine::MessageBridge::get().setPeer(nullptr);
        GameFixture::TearDown();
    }

    // ---- content ---------------------------------------------------------------------

    /// The six sheets, packed with `key`, each with one frame "NAME_probe.png".
    void writeSheets(const engine::XteaKey& key = buildKey()) {
        for (const std::string& sheet : kOrderedSheetNames) {
            writeBytes("pictures/" + sheet + ".pvr.ccz",
                       formats::writeTextureContainer(pixels(4, 4), 4, 4, key));
            formats::FrameListDesc list{sheet + ".pvr.ccz", 4, 4, {{sheet + "_probe.png", 0, 0, 4, 4}}};
            writeAsset("pictures/" + sheet + ".plist", formats::writeFrameList(list));
        }
    }

    /// The 18 animations and the loading animation, one bone and one looping movement each.
    void writeAnimations(const std::string& damagedData = "") {
        std::vector<std::string> names = kArmatureNames;
        names.push_back(kLoadingAnimation);
        for (const std::string& name : names) {
            const std::string folder = "animations/" + name + "/" + name;
            writeBytes(folder + "0.png", formats::writeTextureContainer(pixels(4, 4), 4, 4));
            formats::FrameListDesc list{name + "0.png", 4, 4, {{name + "_body.png", 0, 0, 4, 4}}};
            writeAsset(folder + "0.plist", formats::writeFrameList(list));
            formats::ArmatureDesc armature;
            armature.name = name;
            armature.bones = {{.name = "body", .frame = name + "_body.png"}};
            armature.movements = {{.name = "loading", .duration = 30, .loop = true},
                                  {.name = "other", .duration = 10}};
            const bool damaged = !damagedData.empty() && name != kLoadingAnimation;
            writeAsset(folder + ".ExportJson", damaged ? damagedData : formats::writeArmature(armature));
        }
    }

    /// The loading screen's cover, as large as it is drawn.
    void writeCover() { writeBytes(kCover, formats::writeTextureContainer(pixels(320, 480), 320, 480)); }

    /// Everything the loading screen loads.
    void writeAllContent() {
        writeSheets();
        writeAnimations();
        writeCover();
    }

    static engine::XteaKey buildKey() {
        return {pawpop::kTextureKey[0], pawpop::kTextureKey[1], pawpop::kTextureKey[2],
                pawpop::kTextureKey[3]};
    }

    // ---- running it ------------------------------------------------------------------

    /// Runs the loading scene as the first scene, as the application does at launch.
    void launch() {
        engine::Scene* loadingScene = LoadingScene::createScene();
        ASSERT_NE(loadingScene, nullptr);
        loading = dynamic_cast<LoadingScene*>(loadingScene->getChildren().at(0));
        ASSERT_NE(loading, nullptr);
        director->runWithScene(loadingScene);
        // The scene installed the container decoder; watch it from here on.
        engine::TextureCache::getInstance()->registerDecoder(
            engine::TextureContainer::kSuffix, [this](const std::string& name, const auto& bytes) {
                noteFromLoader("decode " + name);
                gate.pass();
                return engine::TextureContainer::decode(name, bytes);
            });
    }

    /// One frame: lets the loader finish what it was asked for, notes it, steps, notes what
    /// the step made ready.
    void watchedFrame() {
        engine::AsyncLoader::getInstance()->waitUntilIdle();
        takeLoaderNotes();
        director->step(kFrame);
        noteReadiness();
    }

    /// Runs watched frames until the title shows; false when it does not within 20 s.
    bool runUntilTitle() {
        for (int frame = 0; frame < 1200 && !titleShown(); ++frame)
            watchedFrame();
        return titleShown();
    }

    bool titleShown() const {
        engine::Scene* running = director->getRunningScene();
        return running && running->getChildrenCount() == 1 &&
               dynamic_cast<StartScene*>(running->getChildren()[0]) != nullptr;
    }

    /// The notes whose text starts with `prefix`.
    std::vector<std::string> notesStartingWith(const std::string& prefix) const {
        std::vector<std::string> found;
        for (const std::string& note : notes) {
            if (note.rfind(prefix, 0) == 0)
                found.push_back(note);
        }
        return found;
    }

    /// Adds what the loader noted so far to the notes.
    void takeLoaderNotes() {
        std::lock_guard lock(loaderNotesMutex);
        notes.insert(notes.end(), loaderNotes.begin(), loaderNotes.end());
        loaderNotes.clear();
    }

    WatchedStore profile;
    WatchedAudio sounds;
    RecordingPeer peer;
    LoaderGate gate;
    LoadingScene* loading = nullptr;  // held by its scene
    std::vector<std::string> notes;

private:
    void writeBytes(const std::string& name, const std::vector<std::uint8_t>& bytes) {
        writeAsset(name, std::string(bytes.begin(), bytes.end()));
    }

    static std::vector<std::uint8_t> pixels(int width, int height) {
        return std::vector<std::uint8_t>(static_cast<std::size_t>(width * height * 4), 200);
    }

    void noteOnce(bool* done, const std::string& note) {
        if (*done)
            return;
        noteReadiness();  // whatever became ready before this happened comes first
        *done = true;
        notes.push_back(note);
    }

    // Called on the loader thread, or on the main thread for the pictures loaded at once.
    void noteFromLoader(const std::string& note) {
        std::lock_guard lock(loaderNotesMutex);
        loaderNotes.push_back(note);
    }

    void noteReadiness() {
        for (const std::string& sheet : kOrderedSheetNames) {
            if (engine::SpriteFrameCache::getInstance()->hasSpriteFrame(sheet + "_probe.png"))
                noteNew("sheet " + sheet);
        }
        std::vector<std::string> names = {kLoadingAnimation};
        names.insert(names.end(), kArmatureNames.begin(), kArmatureNames.end());
        for (const std::string& name : names) {
            if (engine::ArmatureDataManager::getInstance()->getArmatureData(name))
                noteNew("armature " + name);
        }
        if (titleShown())
            noteNew("title");
    }

    void noteNew(const std::string& note) {
        if (std::find(notes.begin(), notes.end(), note) == notes.end())
            notes.push_back(note);
    }

    bool profileWritten = false;
    bool soundsPreloaded = false;
    std::mutex loaderNotesMutex;
    std::vector<std::string> loaderNotes;  // written on the loader thread
};

}  // namespace game::testing
