#pragma once

#include <cstddef>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/audio/Mixer.h"
#include "engine/backends/null/NullRenderBackend.h"
#include "engine/core/Geometry.h"
#include "engine/host/HostCore.h"

namespace engine {
class Application;
class AssetSource;
class GlesRenderBackend;
class BridgePeer;
}  // namespace engine

/// The game behind a phone's activity, without the Java side: the assets (the app's package
/// or a folder) and the data folder, the profile, the drawing surface, frames, touches in
/// surface pixels, the back key, the life cycle, the platform's messages and the sound that
/// the activity's audio thread pulls (the engine's side of each brought up by the host
/// core). The JNI front end forwards each native method here; tests drive it directly.
///
/// The game draws with OpenGL ES when start finds a context current on its thread (the
/// GLSurfaceView's), and into the null renderer otherwise. Going to the background frees
/// what the renderer holds on the GPU, and a new surface tells it that its context went; the
/// next frame makes everything again in the context then current.
///
/// The game belongs to the thread that last started it (the activity's drawing thread). A
/// call from any other thread, or one made while the game is inside a call of its own (the
/// Java side answering a message at once), is queued and runs at the start of the next frame,
/// in the order the calls came. While that thread lives, only it steps and stops the game and
/// another start is refused; once it has ended without stopping (a recreated activity gets a
/// new drawing thread), a start from any thread ends the old game and starts anew there, and a
/// stop from any thread ends it. Messages from the platform are always queued, and are kept
/// whatever the life cycle does (sent before the start, or waiting when the game stops) until
/// a game runs to handle them.
class AndroidHost {
public:
    /// The longest step of one frame, in seconds: a stalled phone does not make the game jump.
    static constexpr double kLongestStep = 0.1;
    /// Messages kept while no game runs to handle them; past this the oldest goes (logged).
    static constexpr std::size_t kMostWaitingMessages = 256;

    /// What start needs: where the assets are (a folder, or an archive such as the APK whose
    /// entries under `assetPrefix` are the asset tree), where the game may write, the
    /// surface's pixels.
    struct Setup {
        std::string assetPath;
        std::string dataFolder;
        int width = 0;
        int height = 0;
        std::string assetPrefix;
    };
    /// The platform's side of one start.
    struct Link {
        /// Runs once the game belongs to the caller, before it launches (the JNI front end takes
        /// the Java listener); false refuses the start. Empty: nothing to connect.
        std::function<bool()> connect;
        /// Runs once this start's game has ended, on whichever thread ends it: lets go of what
        /// `connect` took.
        std::function<void()> disconnect;
        /// Whether the starting thread still runs, asked from other threads (the JNI front end
        /// asks Java). Empty: the host watches the thread itself.
        std::function<bool()> threadAlive;
    };

    /// A host that sends the game's requests to `peer` and runs `application`.
    AndroidHost(engine::BridgePeer& peer, engine::Application& application);
    ~AndroidHost();
    AndroidHost(const AndroidHost&) = delete;
    AndroidHost& operator=(const AndroidHost&) = delete;

    /// Opens the assets, the data folder and the profile and launches the game on the calling
    /// thread, which the game then belongs to; false (logged) when a game runs on a thread that
    /// lives, the assets cannot be read, a folder or size is unusable, connecting fails, or the
    /// game does not start.
    bool start(const Setup& setup, Link link = {});
    /// Ends the game and closes everything: from the game's thread outside the game's own
    /// calls, or from any thread once that one has ended. False (logged) when refused or no
    /// game runs.
    bool stop();
    /// True between a successful start and stop.
    bool isStarted() const;

    /// The surface changed size (pixels).
    void setSurfaceSize(int width, int height);
    /// A new surface came with a new context (onSurfaceCreated after the first): what the
    /// renderer had on the GPU went with the old one.
    void surfaceCreated();
    /// True while the game draws with OpenGL ES.
    bool drawsWithGles() const { return gles_ != nullptr; }
    /// Runs one frame of `seconds` (at most kLongestStep), after the queued calls and messages;
    /// while in the background only those run. False once the game has ended or is not running.
    bool step(double seconds);

    /// A finger went down, moved, lifted or was taken away, at a surface pixel (y down).
    void touchDown(int id, float x, float y);
    void touchMove(int id, float x, float y);
    void touchUp(int id, float x, float y);
    void touchCancel(int id, float x, float y);
    /// The back key was pressed and released.
    void backKey();
    /// The app went to the background: held fingers are taken away, frames and music stop,
    /// the profile is made durable.
    void pause();
    /// The app came back.
    void resume();
    /// A message of the platform (any thread, any time): delivered on the game's thread at the
    /// start of the next frame of a running game.
    void message(std::string jsonText);
    /// Fills `frames` frames of interleaved 16-bit stereo at kSoundRate (the activity's audio
    /// thread, or any one thread at a time): silence while no game runs or the app is away.
    /// Never blocks, never allocates.
    void mixAudio(std::int16_t* out, std::size_t frames) { core_.getMixer()->pull(out, frames); }
    /// The frames a second mixAudio makes.
    static constexpr int kSoundRate = engine::Mixer::kDefaultRate;
    /// Draws the running scene at the surface's size into a PNG file (game thread): through
    /// OpenGL ES and read back from the surface when the game draws with it, else off-screen
    /// on the CPU; false (logged) when it cannot.
    bool saveScreenshot(const std::string& path) const;
    /// Draws the running scene through OpenGL ES and reads the surface back (RGBA, top row
    /// first) into `rgba`; false when the game does not draw with OpenGL ES.
    bool readGlesScreen(std::vector<std::uint8_t>* rgba, int* width, int* height) const;

private:
    enum class TouchPhase { Down, Move, Up, Cancel };
    enum class Life { Stopped, Starting, Running, Stopping };
    /// A call or a message waiting for the next frame; a message (`call` empty) outlives a stop.
    struct Waiting {
        std::function<void()> call;
        std::string message;
    };

    /// Runs `call` now when on the game's thread and not inside a call of the game's own;
    /// otherwise queues it for the next frame. `what` names it in the log.
    void onGameThread(const char* what, std::function<void()> call);
    bool onGameThreadNow() const;
    /// True when a game runs and belongs to the calling thread.
    bool ownsRunningGame() const;
    /// True when the thread the game belongs to has ended (life mutex held).
    bool ownerGoneLocked() const;
    /// Runs what waits for this frame, in the order it came.
    void runWaiting();
    /// Launches the game of `setup` from `assets` on this thread (Starting, owned by the caller).
    bool launch(const Setup& setup, std::shared_ptr<engine::AssetSource> assets, Link& link);
    /// Ends the game and takes the host's services out of the engine (Stopping, by the caller).
    void shutdown();
    /// Draws with OpenGL ES when a context is current on this thread and nothing draws yet.
    void attachRenderer(int width, int height);
    /// The context may go: frees the renderer's GPU objects while it is still current, or
    /// forgets them when it has gone already.
    void releaseRenderer();
    void touch(TouchPhase phase, int id, float x, float y);
    void dispatchTouch(TouchPhase phase, int id, engine::Vec2 world);
    void cancelAllTouches();

    engine::BridgePeer& peer_;
    engine::Application& application_;
    engine::HostCore core_{engine::HostCore::Sound::Mixed};  // its mixer lives as long as the host
    engine::NullRenderBackend renderer_;
    std::unique_ptr<engine::GlesRenderBackend> gles_;

    mutable std::mutex lifeMutex_;  // guards life_, owner_, ownerAlive_
    Life life_ = Life::Stopped;
    std::thread::id owner_;
    std::function<bool()> ownerAlive_;
    std::function<void()> disconnect_;  // the running game's; owner only

    std::mutex waitingMutex_;  // guards waiting_
    std::deque<Waiting> waiting_;

    bool busy_ = false;  // game thread only
    bool inBackground_ = false;
    std::map<int, engine::Vec2> fingersDown_;  // where each finger down was last seen
};
