package org.pawpop.app;

import android.app.Activity;
import android.media.AudioAttributes;
import android.media.AudioFormat;
import android.media.AudioTrack;
import android.opengl.GLSurfaceView;
import android.os.Bundle;
import android.view.MotionEvent;

import javax.microedition.khronos.egl.EGLConfig;
import javax.microedition.khronos.opengles.GL10;

/**
 * The thin activity that runs Pawpop on a phone. It is not built here (it needs the Android
 * SDK); docs/android.md tells how it is packaged. Everything the game does happens on the
 * GLSurfaceView's renderer thread: the activity hands each event over with queueEvent. The
 * sound is pulled by an audio thread of its own into an AudioTrack. The assets are read
 * straight from the APK. PlatformServices (ads, analytics, billing and Facebook, answering
 * through PawpopNative.message) is the app's own class.
 */
public class PawpopActivity extends Activity implements PawpopNative.MessageListener {
    static {
        System.loadLibrary("pawpop");
    }

    private static final int SOUND_RATE = 44100;
    /** Frames of one pull: 10 ms, so a sound starts within a few buffers of its event. */
    private static final int SOUND_FRAMES = 441;

    private GLSurfaceView view;
    private PlatformServices services;
    private boolean started;
    private long lastFrameNanos;
    private AudioTrack track;
    private Thread sound;
    private volatile boolean sounding;

    @Override
    protected void onCreate(Bundle saved) {
        super.onCreate(saved);
        final String apk = getApplicationInfo().sourceDir;  // the asset tree is read from the package itself
        final String data = getFilesDir().getAbsolutePath();
        services = new PlatformServices(this);  // ads, analytics, billing, Facebook: replies through PawpopNative.message
        view = new GLSurfaceView(this);
        view.setEGLContextClientVersion(2);
        view.setEGLConfigChooser(8, 8, 8, 8, 24, 8);
        view.setRenderer(new GLSurfaceView.Renderer() {
            @Override
            public void onSurfaceCreated(GL10 unused, EGLConfig config) {
                if (started) {
                    PawpopNative.surfaceCreated();  // the old context went with its textures
                }
            }

            @Override
            public void onSurfaceChanged(GL10 unused, int width, int height) {
                if (!started) {
                    started = PawpopNative.start(apk, "assets/", data, width, height, PawpopActivity.this);
                    lastFrameNanos = System.nanoTime();
                } else {
                    PawpopNative.surfaceChanged(width, height);
                }
            }

            @Override
            public void onDrawFrame(GL10 unused) {
                long now = System.nanoTime();
                double seconds = (now - lastFrameNanos) / 1e9;
                lastFrameNanos = now;
                if (started && !PawpopNative.step(seconds)) {
                    runOnUiThread(PawpopActivity.this::finish);
                }
            }
        });
        setContentView(view);
    }

    /** Called on the renderer thread; the services answer on whatever thread they like. */
    @Override
    public void onGameMessage(String json) {
        runOnUiThread(() -> services.handle(json));
    }

    @Override
    public boolean onTouchEvent(MotionEvent event) {
        final int action = event.getActionMasked();
        final int index = event.getActionIndex();
        final int count = event.getPointerCount();
        final int[] ids = new int[count];
        final float[] xs = new float[count];
        final float[] ys = new float[count];
        for (int i = 0; i < count; i++) {
            ids[i] = event.getPointerId(i);
            xs[i] = event.getX(i);
            ys[i] = event.getY(i);
        }
        view.queueEvent(() -> {
            switch (action) {
                case MotionEvent.ACTION_DOWN:
                case MotionEvent.ACTION_POINTER_DOWN:
                    PawpopNative.touchDown(ids[index], xs[index], ys[index]);
                    break;
                case MotionEvent.ACTION_MOVE:
                    for (int i = 0; i < count; i++) {
                        PawpopNative.touchMove(ids[i], xs[i], ys[i]);
                    }
                    break;
                case MotionEvent.ACTION_UP:
                case MotionEvent.ACTION_POINTER_UP:
                    PawpopNative.touchUp(ids[index], xs[index], ys[index]);
                    break;
                case MotionEvent.ACTION_CANCEL:
                    for (int i = 0; i < count; i++) {
                        PawpopNative.touchCancel(ids[i], xs[i], ys[i]);
                    }
                    break;
                default:
                    break;
            }
        });
        return true;
    }

    @Override
    public void onBackPressed() {
        view.queueEvent(PawpopNative::backKey);  // the game decides; its exit flow asks for "showExit"
    }

    /** The audio thread: pulls the game's mix and writes it to the track, which paces it. */
    private void startSound() {
        int bytes = Math.max(AudioTrack.getMinBufferSize(SOUND_RATE, AudioFormat.CHANNEL_OUT_STEREO,
                                                         AudioFormat.ENCODING_PCM_16BIT), SOUND_FRAMES * 4 * 2);
        track = new AudioTrack.Builder()
                    .setAudioAttributes(new AudioAttributes.Builder()
                                            .setUsage(AudioAttributes.USAGE_GAME)
                                            .setContentType(AudioAttributes.CONTENT_TYPE_MUSIC)
                                            .build())
                    .setAudioFormat(new AudioFormat.Builder()
                                        .setSampleRate(SOUND_RATE)
                                        .setEncoding(AudioFormat.ENCODING_PCM_16BIT)
                                        .setChannelMask(AudioFormat.CHANNEL_OUT_STEREO)
                                        .build())
                    .setBufferSizeInBytes(bytes)
                    .setTransferMode(AudioTrack.MODE_STREAM)
                    .build();
        track.play();
        sounding = true;
        sound = new Thread(() -> {
            android.os.Process.setThreadPriority(android.os.Process.THREAD_PRIORITY_URGENT_AUDIO);
            short[] frames = new short[SOUND_FRAMES * 2];
            while (sounding) {
                PawpopNative.mixAudio(frames);
                track.write(frames, 0, frames.length);  // blocks until the track has room
            }
        }, "pawpop sound");
        sound.start();
    }

    private void stopSound() {
        sounding = false;
        try {
            sound.join();
        } catch (InterruptedException e) {
            Thread.currentThread().interrupt();
        }
        track.stop();
        track.release();
    }

    @Override
    protected void onPause() {
        view.queueEvent(PawpopNative::pause);
        view.onPause();
        stopSound();
        super.onPause();
    }

    @Override
    protected void onResume() {
        super.onResume();
        startSound();
        view.onResume();
        view.queueEvent(PawpopNative::resume);
    }

    @Override
    protected void onDestroy() {
        view.queueEvent(PawpopNative::stop);
        super.onDestroy();
    }
}
