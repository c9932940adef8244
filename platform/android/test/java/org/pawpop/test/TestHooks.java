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

    /** Draws the running scene into a PNG file. */
    static native boolean screenshot(String path);
}
