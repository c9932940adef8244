package org.pawpop.app;

/**
 * The native side of Pawpop, as the activity sees it. The library ("libpawpop.so") registers
 * these methods when it is loaded (System.loadLibrary("pawpop")).
 *
 * <p>Threading: call start on the thread that draws the game (a GLSurfaceView's renderer
 * thread), and step, stop and the rest on that thread too: the game belongs to the thread that
 * last started it. From any other thread, step, stop and a second start are refused while that
 * thread lives, and the other calls are queued for the start of the next frame; once it has
 * ended, a start on another thread takes the game over. message may be called from any thread
 * at any time and is handled at the start of a frame of a running game, on the game's thread,
 * even when it came before start or while the game stopped. The listener is called on the
 * game's thread, from inside start, step or a touch.
 */
public final class PawpopNative {
    /** Receives each request of the game (ads, analytics, purchases, Facebook) as one JSON text. */
    public interface MessageListener {
        void onGameMessage(String json);
    }

    private PawpopNative() {}

    /**
     * Starts the game: where the asset tree is (the APK, getApplicationInfo().sourceDir, with
     * the entries' prefix "assets/"; or a folder, with the prefix ignored), a folder the game
     * may write (the profile lives there), and the drawing surface in pixels. False when it
     * cannot start.
     */
    public static native boolean start(String assetPath, String assetPrefix, String dataFolder, int width,
                                       int height, MessageListener listener);

    /** Ends the game and lets the listener go; start may be called again afterwards. */
    public static native void stop();

    /** The drawing surface changed size (pixels). */
    public static native void surfaceChanged(int width, int height);

    /**
     * A new surface came with a new OpenGL ES context (onSurfaceCreated once the game runs):
     * the game's pictures go up again in it before the next frame.
     */
    public static native void surfaceCreated();

    /** Runs one frame of the given length in seconds; false once the game has ended. */
    public static native boolean step(double seconds);

    /** A finger (pointer id) went down at a surface pixel, y growing downwards. */
    public static native void touchDown(int id, float x, float y);

    /** A finger that is down moved. */
    public static native void touchMove(int id, float x, float y);

    /** A finger lifted. */
    public static native void touchUp(int id, float x, float y);

    /** A finger was taken away (the gesture was cancelled). */
    public static native void touchCancel(int id, float x, float y);

    /** The back key was pressed and released. */
    public static native void backKey();

    /** The activity went to the background (onPause). */
    public static native void pause();

    /** The activity came back (onResume). */
    public static native void resume();

    /**
     * Fills the array with the game's sound: interleaved 16-bit stereo frames (left, right)
     * at 44100 frames a second, for an AudioTrack. Called by the activity's audio thread, one
     * thread at a time; it never blocks. Silence while no game runs or the app is paused.
     */
    public static native void mixAudio(short[] frames);

    /** A reply of the Java side to one of the game's requests, as one JSON text; any thread. */
    public static native void message(String json);
}
