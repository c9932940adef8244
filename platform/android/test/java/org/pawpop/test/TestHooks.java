package org.pawpop.test;

/** The test program's view into the game, from libpawpop_test_hooks.so (see TestHooks.cpp). */
final class TestHooks {
    private TestHooks() {}

    /** The running scene's layers and the screens over them, e.g. "GameScene/PauseLayer". */
    static native String runningScreen();

    /** The surface pixel at the middle of the first shown node of that name, or null. */
    static native float[] nodeCenter(String name);

    /** Adds a probe screen over the running scene; it says "probeOpened" from its own group. */
    static native boolean openProbe();

    /** Removes the probe. */
    static native void closeProbe();

    /** The probe sends a Facebook request. */
    static native void probeFaceBook(int code, String callback, String info);

    /** The probe asks for an automatic login. */
    static native void probeAutoLogin();

    /** A text of the profile, empty when absent. */
    static native String profileString(String key);

    /** A number of the profile, or `absent`. */
    static native int profileInt(String key, int absent);

    /** A flag of the profile, false when absent. */
    static native boolean profileBool(String key);

    /** The stored form of the social record's message list. */
    static native String storedMessages();

    /** True when the social record wants an automatic login. */
    static native boolean needsAutoLogin();

    /** Runs frames inside one native call, each after the reply (if not null) came in. */
    static native int stepFramesInOneCall(int frames, double seconds, String reply);

    /** The UTF-8 bytes the library makes of a Java string. */
    static native byte[] utf8Of(String text);

    /** The Java string the library makes of UTF-8 bytes. */
    static native String stringOfUtf8(byte[] bytes);

    /** Writes the surface as OpenGL ES drew it into a PNG file; false when it differs from the CPU's picture. */
    static native boolean screenshot(String path);

    /** Makes an OpenGL ES context with a surface of that size, current on the calling thread. */
    static native boolean makeGlSurface(int width, int height);

    /** Gives the surface another size, keeping the context. */
    static native boolean resizeGlSurface(int width, int height);

    /** Destroys the context and its surface, as a phone does when the app goes to the background. */
    static native void destroyGlSurface();

    /** True while the game draws with OpenGL ES. */
    static native boolean drawsWithGles();
}
