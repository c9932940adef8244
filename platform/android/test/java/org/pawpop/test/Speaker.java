package org.pawpop.test;

import org.pawpop.app.PawpopNative;

/**
 * What the player hears: pulls the game's sound as the activity's AudioTrack thread would,
 * one frame's worth after each frame the driver runs, and keeps the last seconds of it to
 * measure. It also remembers the loudest sample it ever heard.
 */
final class Speaker {
    static final int RATE = 44100;
    /** The sound of one frame of 1/60 s. */
    static final int FRAMES_PER_STEP = RATE / 60;
    private static final int KEPT = RATE * 4;

    private final short[] kept = new short[KEPT * 2];  // a ring of stereo frames
    private long heard;  // frames pulled since the start
    private int loudest;

    /** Pulls `frames` frames of sound now. */
    void pull(int frames) {
        short[] buffer = new short[frames * 2];
        PawpopNative.mixAudio(buffer);
        for (int i = 0; i < frames; i++) {
            int at = (int) ((heard + i) % KEPT) * 2;
            kept[at] = buffer[2 * i];
            kept[at + 1] = buffer[2 * i + 1];
            loudest = Math.max(loudest, Math.max(Math.abs(buffer[2 * i]), Math.abs(buffer[2 * i + 1])));
        }
        heard += frames;
    }

    /** Pulls the sound of one game frame. */
    void step() {
        pull(FRAMES_PER_STEP);
    }

    /** Frames pulled since the start: a mark to measure from. */
    long mark() {
        return heard;
    }

    /** The root mean square of both channels over the frames from `from` to `to` (marks). */
    double rms(long from, long to) {
        if (to <= from || heard - from > KEPT) {
            return 0;
        }
        double sum = 0;
        for (long f = from; f < to; f++) {
            int at = (int) (f % KEPT) * 2;
            sum += (double) kept[at] * kept[at] + (double) kept[at + 1] * kept[at + 1];
        }
        return Math.sqrt(sum / (2.0 * (to - from)));
    }

    /** The root mean square of the last `frames` frames. */
    double rmsOfLast(int frames) {
        return rms(heard - frames, heard);
    }

    /** The loudest sample heard since the start. */
    int loudest() {
        return loudest;
    }
}
