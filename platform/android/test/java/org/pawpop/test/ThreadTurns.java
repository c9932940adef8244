package org.pawpop.test;

import java.util.concurrent.CountDownLatch;
import java.util.concurrent.atomic.AtomicBoolean;
import java.util.concurrent.atomic.AtomicInteger;

import org.pawpop.app.PawpopNative;

/**
 * Starts and stops from threads that come and go, as a phone's activities do: each new
 * activity draws on a new GLSurfaceView thread, and an activity the system ended leaves its
 * thread gone without a stop. The game belongs to the thread that last started it; once that
 * thread has ended, a start on another one takes over. Every thread here is a real Java thread
 * that ends.
 */
final class ThreadTurns {
    /** Where a failed expectation is told. */
    interface Checks {
        void check(boolean ok, String what);
    }

    /** What a thread does with the game it may own. */
    private interface Turn {
        void run() throws Exception;
    }

    private static final double FRAME = 1.0 / 60.0;
    private static final int WIDTH = 720;
    private static final int HEIGHT = 1280;
    private static final long PATIENCE_MILLIS = 120_000;

    private final String assets;
    private final String prefix;
    private final String data;
    private final GameMessages messages;
    private final Checks checks;

    ThreadTurns(String assets, String prefix, String data, GameMessages messages, Checks checks) {
        this.assets = assets;
        this.prefix = prefix;
        this.data = data;
        this.messages = messages;
        this.checks = checks;
    }

    /** Runs every case; no game runs when it returns. */
    void run() throws Exception {
        twoStartsAtOnceMakeOneGame();
        aStopDuringTheStartLeavesTheGameTalkingToJava();
        aThreadThatEndsWithoutStoppingHandsTheGameOn();
    }

    /** Two drawing threads start at the same moment, and both live on a while: one game. */
    private void twoStartsAtOnceMakeOneGame() throws Exception {
        CountDownLatch go = new CountDownLatch(1);
        CountDownLatch tried = new CountDownLatch(2);
        AtomicInteger won = new AtomicInteger();
        Thread[] starters = new Thread[2];
        for (int i = 0; i < starters.length; i++) {
            starters[i] = new Thread(() -> {
                try {
                    go.await();
                    if (start()) {
                        won.incrementAndGet();
                    }
                    tried.countDown();
                    tried.await();  // both live until both have tried
                } catch (InterruptedException e) {
                    Thread.currentThread().interrupt();
                }
            }, "renderer " + i);
            starters[i].start();
        }
        go.countDown();
        for (Thread t : starters) {
            t.join();
        }
        checks.check(won.get() == 1, "of two starts at the same moment exactly one wins: " + won.get());
        // Both threads have ended: a stop from this one ends the game they left.
        PawpopNative.stop();
        checks.check(!PawpopNative.step(FRAME), "a stop ends the game whose thread has gone");
    }

    /**
     * A stop from another thread (a late onDestroy) while a drawing thread starts the game is
     * refused, and the game goes on talking to Java: its requests reach the listener.
     */
    private void aStopDuringTheStartLeavesTheGameTalkingToJava() throws Exception {
        AtomicBoolean started = new AtomicBoolean();
        AtomicBoolean startReturned = new AtomicBoolean();
        CountDownLatch stopping = new CountDownLatch(1);
        Thread stopper = new Thread(() -> {
            stopping.countDown();
            while (!startReturned.get()) {
                PawpopNative.stop();
            }
        }, "ui thread");
        stopper.start();
        int[] asked = {0};
        Thread renderer = onThread("renderer 3", () -> {
            stopping.await();
            started.set(start());
            startReturned.set(true);
            if (!started.get()) {
                return;
            }
            runUntilScreen("StartScene");
            int before = messages.count();
            tap("startmenu_rank_11");  // the leaderboard: asks Java for it
            asked[0] = messages.count() - before;
            PawpopNative.stop();
        });
        renderer.join();
        stopper.join();
        checks.check(started.get(), "the game starts while another thread asks to stop it");
        checks.check(asked[0] == 2, "and its requests reach the listener: " + asked[0]);
    }

    /**
     * A drawing thread starts the game and ends without a stop (the system ended its
     * activity): the game waits, and the next drawing thread's start ends it and starts anew.
     */
    private void aThreadThatEndsWithoutStoppingHandsTheGameOn() throws Exception {
        boolean[] first = {false};
        onThread("renderer 4", () -> {
            first[0] = start() && runUntilScreen("StartScene");
        }).join();
        checks.check(first[0], "a drawing thread starts the game and ends without a stop");

        boolean[] second = {false, false};
        int[] asked = {0};
        onThread("renderer 5", () -> {
            second[0] = start();
            second[1] = runUntilScreen("StartScene");
            int before = messages.count();
            tap("startmenu_rank_11");
            asked[0] = messages.count() - before;
            PawpopNative.stop();
            second[1] &= !PawpopNative.step(FRAME);
        }).join();
        checks.check(second[0], "the next drawing thread's start takes the game over");
        checks.check(second[1] && asked[0] == 2, "plays it to the title, talks to Java (" + asked[0]
                                                   + " requests) and stops it");
    }

    // ---- helpers --------------------------------------------------------------------------

    private boolean start() {
        return PawpopNative.start(assets, prefix, data, WIDTH, HEIGHT, messages);
    }

    /** Runs `turn` on a new thread, now; a failure in it is a failed check. */
    private Thread onThread(String name, Turn turn) {
        Thread thread = new Thread(() -> {
            try {
                turn.run();
            } catch (Exception e) {
                checks.check(false, name + " failed: " + e);
            }
        }, name);
        thread.start();
        return thread;
    }

    private boolean runUntilScreen(String screen) {
        long deadline = System.currentTimeMillis() + PATIENCE_MILLIS;
        while (System.currentTimeMillis() < deadline) {
            if (TestHooks.runningScreen().startsWith(screen)) {
                return true;
            }
            PawpopNative.step(FRAME);
        }
        return false;
    }

    private void tap(String node) {
        float[] at = TestHooks.nodeCenter(node);
        if (at == null) {
            checks.check(false, "no " + node + " on " + TestHooks.runningScreen());
            return;
        }
        PawpopNative.touchDown(1, at[0], at[1]);
        for (int i = 0; i < 2; i++) {
            PawpopNative.step(FRAME);
        }
        PawpopNative.touchUp(1, at[0], at[1]);
        PawpopNative.step(FRAME);
    }
}
