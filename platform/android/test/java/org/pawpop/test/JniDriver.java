package org.pawpop.test;

import java.io.File;
import java.nio.charset.StandardCharsets;
import java.util.Arrays;
import java.util.List;
import java.util.function.BooleanSupplier;

import org.pawpop.app.PawpopNative;

/**
 * The Java side of the phone, played in a real JVM: loads libpawpop.so, drives the game from
 * loading through the title and the map into a level and back, answers its requests as the
 * app's Java code would (purchases in the shop approved, declined and answered only after a
 * restart, Facebook replies with names outside the Basic Multilingual Plane), calls in from a
 * second thread, and checks every message it receives and the profile, again after a restart.
 * It reads the assets from a package, as a phone does, and listens to the sound the game makes.
 * Exits with 1 when a check fails.
 *
 * <p>Arguments: libpawpop.so, libpawpop_test_hooks.so, a package (zip) of the asset tree under
 * "assets/", a data folder (emptied first), and optionally a folder for screenshots.
 */
public final class JniDriver {
    private static final double FRAME = 1.0 / 60.0;
    private static final int WIDTH = 720;
    private static final int HEIGHT = 1280;
    private static final long PATIENCE_MILLIS = 120_000;
    private static final String PREFIX = "assets/";
    /** The loudest sample the game's limiter lets out: 97 % of full scale. */
    private static final int CEILING = (int) Math.round(0.97 * 32767);

    private static final String USER_NAME = "Zo\u00eb \uD83D\uDE3A\u0000 \uD835\uDD04\uD835\uDD2B\uD835\uDD2B\uD835\uDD1E";
    private static final String FRIEND_NAME = "\uD835\uDD04\uD835\uDD2B\uD835\uDD2B\uD835\uDD1E \uD83D\uDC31";
    private static final String ODD_NAME = "Bo|b; \uD83D\uDC36 100%";
    private static final String STORED_MESSAGES = "r1|u1|" + FRIEND_NAME + "|askLives|1;r2|u2|Bo%7Cb%3B \uD83D\uDC36 100%25|sendLives|2;";

    private final String assets;
    private final String data;
    private final File screenshots;
    private final GameMessages messages = new GameMessages();
    private final Speaker speaker = new Speaker();
    private final String library;
    private final Thread gameThread = Thread.currentThread();
    private int failures;
    private int checks;
    private GameMessages.Request unanswered;  // a purchase the first session leaves unanswered

    private JniDriver(String library, String assets, String data, File screenshots) {
        this.library = library;
        this.assets = assets;
        this.data = data;
        this.screenshots = screenshots;
    }

    public static void main(String[] args) throws Exception {
        if (args.length < 4) {
            System.err.println("usage: JniDriver LIBPAWPOP LIBHOOKS ASSET_PACKAGE DATA_FOLDER [SCREENSHOT_FOLDER]");
            System.exit(2);
        }
        System.load(new File(args[0]).getAbsolutePath());
        System.load(new File(args[1]).getAbsolutePath());
        File data = new File(args[3]);
        deleteTree(data);
        if (!data.mkdirs()) {
            throw new IllegalStateException("cannot make " + data);
        }
        File shots = args.length > 4 ? new File(args[4]) : null;
        if (shots != null) {
            shots.mkdirs();
        }
        JniDriver driver = new JniDriver(args[0], args[2], data.getPath(), shots);
        driver.run();
        System.out.println("JniDriver: " + driver.checks + " checks, " + driver.failures + " failed");
        System.exit(driver.failures == 0 ? 0 : 1);
    }

    private void run() throws Exception {
        stringsCrossWhole();
        aBadStartIsRefused();
        firstSession();
        secondSession();
        new ThreadTurns(assets, PREFIX, data, messages, this::check).run();
    }

    // ---- strings --------------------------------------------------------------------------

    /** Java strings become the same UTF-8 as Java makes, and back, NULs and all. */
    private void stringsCrossWhole() {
        String[] texts = {"", "plain", "Zo\u00eb", "\uD83D\uDE3A", "a\u0000b", "\u0000", FRIEND_NAME, ODD_NAME,
                          USER_NAME, "\u4e2d\u6587 \u0627\u0644"};
        for (String text : texts) {
            byte[] expected = text.getBytes(StandardCharsets.UTF_8);
            check(Arrays.equals(TestHooks.utf8Of(text), expected), "UTF-8 of " + escaped(text));
            check(text.equals(TestHooks.stringOfUtf8(expected)), "string of the UTF-8 of " + escaped(text));
        }
        // A surrogate without its partner has no UTF-8 form: it becomes U+FFFD.
        String[][] lone = {{"\uD83D", "\uFFFD"}, {"x\uDE3Ay", "x\uFFFDy"}, {"\uDE3A\uD83D", "\uFFFD\uFFFD"}};
        for (String[] c : lone) {
            check(Arrays.equals(TestHooks.utf8Of(c[0]), c[1].getBytes(StandardCharsets.UTF_8)), "UTF-8 of " + escaped(c[0]));
        }
        // Ill-formed UTF-8 reads as Java's own decoder reads it, except that an encoded
        // surrogate (the halves modified UTF-8 writes) is not one character but three bytes
        // that each break off, as the Unicode standard recommends.
        check("\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD".equals(TestHooks.stringOfUtf8(bytesOf(0xED, 0xA0, 0xBD, 0xED, 0xB8, 0xBA))),
              "encoded surrogates are not characters");
        int[][] broken = {{0xC0, 0x80}, {0xF0, 0x9F, 0x98}, {0xFF}, {0x80, 0x41},
                          {0xE2, 0x82, 0x41}, {0xF4, 0x90, 0x80, 0x80}, {0xE0, 0x80, 0x80}, {0xF8, 0x88, 0x80, 0x80, 0x80},
                          {0x61, 0xF0, 0x9F, 0x98, 0xBA, 0x62}, {0xF0, 0x9F, 0x41, 0x98, 0xBA}};
        for (int[] c : broken) {
            byte[] bytes = bytesOf(c);
            String expected = new String(bytes, StandardCharsets.UTF_8);
            String actual = TestHooks.stringOfUtf8(bytes);
            check(expected.equals(actual), "string of " + Arrays.toString(c) + ": " + escaped(actual) + ", Java reads "
                                               + escaped(expected));
        }
    }

    // ---- start ----------------------------------------------------------------------------

    private void aBadStartIsRefused() {
        check(!PawpopNative.step(FRAME), "no frame before a start");
        PawpopNative.touchDown(0, 10, 10);  // ignored, and no harm done
        PawpopNative.message("{}");
        check(!PawpopNative.start(assets + ".missing", PREFIX, data, WIDTH, HEIGHT, messages), "a missing package is refused");
        check(!PawpopNative.start(library, PREFIX, data, WIDTH, HEIGHT, messages), "a file that is no package is refused");
        check(!PawpopNative.start(assets, PREFIX, data, 0, HEIGHT, messages), "a surface without pixels is refused");
        check(!PawpopNative.start(assets, PREFIX, data, WIDTH, HEIGHT, null), "a start without a listener is refused");
        short[] quiet = new short[2 * 100];
        PawpopNative.mixAudio(quiet);
        check(Arrays.equals(quiet, new short[2 * 100]), "no game, no sound");
        check(messages.count() == 0, "nothing was sent");
    }

    private void firstSession() throws Exception {
        // What a GLSurfaceView gives its renderer thread before onSurfaceChanged.
        check(TestHooks.makeGlSurface(WIDTH, HEIGHT), "an OpenGL ES context on the game's thread");
        check(PawpopNative.start(assets, PREFIX, data, WIDTH, HEIGHT, messages), "the game starts from its package");
        check(TestHooks.drawsWithGles(), "the game draws with OpenGL ES");
        check(!PawpopNative.start(assets, PREFIX, data, WIDTH, HEIGHT, messages), "a second start is refused");
        List<GameMessages.Request> loading = messages.all();
        check(GameMessages.events(loading).equals(List.of("hideAdmobBM", "hideAdmobBP", "showAdmobB")),
              "the loading screen hides and shows the banners: " + loading);
        for (GameMessages.Request r : loading) {
            check("userActions".equals(r.method) && "AdsNormalGroup".equals(r.group) && r.info == null && r.callback == null,
                  "an ad request goes to the ad group without info: " + r);
        }
        checkAllOnGameThread(loading);

        check(runUntilScreen("StartScene"), "the title shows after loading");
        screenshot("title.png");
        steps(60);
        double titleMusic = speaker.rmsOfLast(Speaker.RATE / 2);
        check(titleMusic > 300, "the title's music is heard: " + (int) titleMusic + " RMS over half a second");
        int before = messages.count();
        tap("startmenu_rank_11");
        List<GameMessages.Request> rank = messages.since(before);
        check(GameMessages.events(rank).equals(List.of("GoogleSbLeader", "GoogleJia")) && "1".equals(rank.get(0).info)
              && rank.get(0).group.startsWith("group_") && "AdsNormalGroup".equals(rank.get(1).group),
              "the leaderboard button asks for the board with the highest level played: " + rank);
        before = messages.count();
        tap("startmenu_start_9");
        check(runUntilScreen("MapScene"), "start leads to the map");
        check(GameMessages.events(messages.since(before)).equals(List.of("um_starlvel")), "start on the first level is told");
        GameMessages.Request started = messages.last("um_starlvel");
        check(started != null && "0".equals(started.info) && started.group.startsWith("group_"),
              "from the title's own group, with info \"0\": " + started);

        before = messages.count();
        check(reachTheLevel(), "a tap on the map's first level opens the level");
        List<GameMessages.Request> entry = messages.since(before);
        GameMessages.Request level = messages.last("um_starlvel");
        check(level != null && "1".equals(level.info), "the level tells its number: " + level);
        check(GameMessages.events(entry).containsAll(List.of("um_starlvel", "hideAdmobB", "hideAdmobBM", "hideAdmobBP")),
              "the level hides the banners: " + entry);
        screenshot("level.png");

        tapAwayTheFirstTimeHints();
        playAShotWithTwoFingers();
        pauseFromASecondThreadAndResume();
        socialRepliesReachAScreen();
        repliesThatMatchNothingAreDropped();
        aListenerThatThrowsDoesNotStopTheGame();
        aReplyForAScreenThatHasGoneIsDropped();
        aLongSessionKeepsItsFootprint();
        theAppGoesToTheBackgroundAndComesBack();
        theSurfaceChangesSize();
        leaveTheLevelForTheMap();
        purchasesInTheShopAreApprovedAndDeclined();
        leaveTheMapWithTheBackKey();

        PawpopNative.stop();
        check(!PawpopNative.step(FRAME), "no frame after stop");
        check(speaker.loudest() <= CEILING, "the sound never clips: its loudest sample is " + speaker.loudest());
    }

    private void secondSession() {
        int before = messages.count();
        check(PawpopNative.start(assets, PREFIX, data, WIDTH, HEIGHT, messages), "the game starts again in the same process");
        check(GameMessages.events(messages.since(before)).equals(List.of("hideAdmobBM", "hideAdmobBP", "showAdmobB")),
              "the loading screen again");
        check(STORED_MESSAGES.equals(TestHooks.storedMessages()),
              "the friends' requests are read back: " + escaped(TestHooks.storedMessages()));
        check(TestHooks.needsAutoLogin(), "a player who logged in before is logged in again automatically");
        check(runUntilScreen("StartScene"), "the title shows again");
        aPurchaseAnsweredAfterTheRestartIsCreditedOnce();
        logInAgainAutomatically();
        quitThroughTheExitFlow();
    }

    /** The state is asked for; when it comes, the login follows. */
    private void logInAgainAutomatically() {
        String group = openProbe();
        int before = messages.count();
        TestHooks.probeAutoLogin();
        check(GameMessages.events(messages.since(before)).equals(List.of("fb_getState")), "the state is asked for");
        PawpopNative.message(reply(group, "FbStatusCallBack", "{\"callBack\":{\"mState\":1}}"));
        steps(1);
        check(GameMessages.events(messages.since(before)).equals(List.of("fb_getState", "fb_login", "probeFbState")),
              "the login follows the state: " + messages.since(before));
        TestHooks.closeProbe();
        steps(1);
    }

    /** The back key on the title asks to quit; "yes" asks the Java side for its exit flow. */
    private void quitThroughTheExitFlow() {
        PawpopNative.backKey();
        runUntil(() -> TestHooks.runningScreen().contains("QuitLayer"), 60);
        check(TestHooks.runningScreen().contains("QuitLayer"), "the back key on the title asks to quit: "
                                                                + TestHooks.runningScreen());
        steps(60);  // the popup opens
        int before = messages.count();
        tap("btn_bg_green_3_0");
        GameMessages.Request exit = messages.last("showExit");
        check(exit != null && messages.count() > before && "AdsNormalGroup".equals(exit.group),
              "\"yes\" asks for the exit flow: " + messages.since(before));
        PawpopNative.stop();  // what the exit flow ends with
    }

    // ---- the level ------------------------------------------------------------------------

    private boolean reachTheLevel() {
        long deadline = System.currentTimeMillis() + PATIENCE_MILLIS;
        while (System.currentTimeMillis() < deadline) {
            String screen = TestHooks.runningScreen();
            if (screen.startsWith("GameScene")) {
                steps(240);  // the target banner shows and the cat gets ready
                return true;
            }
            if (screen.contains("ChapterTargetLayer")) {
                tap("btn_bg_green");  // the level-start popup's play
            } else if (screen.startsWith("MapScene")) {
                tap("mapbtn001");
            }
            steps(90);
        }
        return false;
    }

    /** A newcomer's first level shows its first-time hints on cards: a tap takes each away. */
    private void tapAwayTheFirstTimeHints() {
        check(runUntil(() -> TestHooks.nodeCenter("hint_card") != null, 300), "a newcomer's first level shows a hint");
        int before = messages.count();
        for (int i = 0; i < 10 && TestHooks.nodeCenter("hint_card") != null; i++) {
            PawpopNative.touchDown(11, WIDTH / 2f, HEIGHT / 2f);
            PawpopNative.touchUp(11, WIDTH / 2f, HEIGHT / 2f);
            steps(2);
        }
        check(TestHooks.nodeCenter("hint_card") == null, "taps take the hints away");
        check(messages.count() == before, "hints ask the platform for nothing");
    }

    /** Aims with one finger while a second one comes and goes, then shoots. */
    private void playAShotWithTwoFingers() {
        int before = messages.count();
        PawpopNative.touchDown(3, 360, 900);
        steps(2);
        PawpopNative.touchMove(3, 300, 700);
        PawpopNative.touchDown(5, 600, 1000);  // a second finger
        PawpopNative.touchMove(5, 610, 990);
        steps(2);
        PawpopNative.touchUp(5, 610, 990);
        PawpopNative.touchMove(3, 280, 600);
        PawpopNative.touchDown(3, 10, 10);  // repeated: ignored
        speaker.pull(Speaker.RATE / 20);
        double tune = speaker.rmsOfLast(Speaker.RATE / 20);
        long shot = speaker.mark();
        PawpopNative.touchUp(3, 280, 600);  // the shot
        // Its sound is heard within 50 ms: some 5 ms of the next 50 ms rise well over the tune.
        speaker.pull(Speaker.RATE / 20);
        double loudestPiece = 0;
        for (long at = shot; at < shot + Speaker.RATE / 20; at += Speaker.RATE / 200) {
            loudestPiece = Math.max(loudestPiece, speaker.rms(at, at + Speaker.RATE / 200));
        }
        check(loudestPiece > 1.6 * tune + 300, "the shot is heard within 50 ms: " + (int) loudestPiece + " RMS over "
                                                + (int) tune + " before it");
        PawpopNative.touchUp(3, 280, 600);  // repeated: ignored
        PawpopNative.touchCancel(9, 1, 1);  // never down: ignored
        steps(180);
        screenshot("shot.png");
        check(TestHooks.runningScreen().startsWith("GameScene"), "the level goes on after a shot");
        check(messages.count() == before, "a shot asks the platform for nothing");
    }

    private void pauseFromASecondThreadAndResume() throws InterruptedException {
        float[] pause = TestHooks.nodeCenter("btn_pause");
        check(pause != null, "the level has a pause button");
        if (pause == null) {
            return;
        }
        int before = messages.count();
        Thread finger = new Thread(() -> {
            PawpopNative.touchDown(7, pause[0], pause[1]);
            PawpopNative.touchUp(7, pause[0], pause[1]);
        }, "second thread");
        finger.start();
        finger.join();
        check(messages.count() == before, "a touch from another thread waits for the next frame");
        runUntil(() -> TestHooks.runningScreen().contains("PauseLayer"), 120);
        check(TestHooks.runningScreen().contains("PauseLayer"), "the pause popup opens: " + TestHooks.runningScreen());
        List<GameMessages.Request> entry = messages.since(before);
        check(GameMessages.events(entry).equals(List.of("showAdmobIPAUSE", "hideAdmobB", "hideAdmobBM", "showAdmobBP")),
              "the pause popup's requests: " + entry);
        checkAllOnGameThread(entry);
        steps(60);
        screenshot("pause.png");
        tap("btn_resume");
        runUntil(() -> !TestHooks.runningScreen().contains("PauseLayer"), 180);
        check(!TestHooks.runningScreen().contains("PauseLayer"), "resume closes the popup");
    }

    /** The back key pauses the level and resumes it; then it pauses again, and quit leaves. */
    private void leaveTheLevelForTheMap() {
        PawpopNative.backKey();
        runUntil(() -> TestHooks.runningScreen().contains("PauseLayer"), 120);
        check(TestHooks.runningScreen().contains("PauseLayer"), "the back key pauses the level: " + TestHooks.runningScreen());
        steps(60);
        PawpopNative.backKey();
        runUntil(() -> !TestHooks.runningScreen().contains("PauseLayer"), 120);
        check(!TestHooks.runningScreen().contains("PauseLayer"), "and in the popup resumes it");
        PawpopNative.backKey();
        runUntil(() -> TestHooks.runningScreen().contains("PauseLayer"), 120);
        steps(60);
        tap("btn_quit");
        check(runUntilScreen("MapScene"), "the pause popup's quit leads back to the map");
        steps(150);  // the map scrolls to the level
    }

    private void leaveTheMapWithTheBackKey() {
        PawpopNative.backKey();
        steps(30);
        check(PawpopNative.step(FRAME), "the game goes on after the back key on the map");
    }

    // ---- purchases ------------------------------------------------------------------------

    /**
     * The map's peas panel opens the shop; a pack approved is credited to the profile, one
     * declined is not, and while a purchase waits the packs ask for nothing. A last purchase
     * is left unanswered for the next session.
     */
    private void purchasesInTheShopAreApprovedAndDeclined() {
        tap("bar_peas");
        runUntil(() -> TestHooks.runningScreen().contains("ShopLayer"), 120);
        check(TestHooks.runningScreen().contains("ShopLayer"), "the peas panel opens the shop: "
                                                                 + TestHooks.runningScreen());
        steps(30);
        screenshot("shop.png");
        Object[][] cases = {{"shop_3499", "3", true, 25000}, {"shop_4999", "4", false, 0}};
        for (Object[] c : cases) {
            int peas = TestHooks.profileInt("current_peas", -1);
            int before = messages.count();
            tap((String) c[0]);
            tap("shop_899");  // the first purchase waits: this asks nothing
            List<GameMessages.Request> asked = messages.since(before);
            GameMessages.Request buy = asked.size() == 1 ? asked.get(0) : null;
            check(buy != null && "buyGoods".equals(buy.event) && "BuyCallBack".equals(buy.callback)
                  && c[1].equals(buy.info) && "PurchaseGroup".equals(buy.group),
                  "a pack asks once for its product: " + asked);
            if (buy == null) {
                continue;
            }
            boolean approve = (Boolean) c[2];
            answerPurchase(buy, approve);
            steps(1);
            int now = TestHooks.profileInt("current_peas", -1);
            check(now == peas + (Integer) c[3], c[0] + (approve ? " approved is credited: " : " declined credits nothing: ")
                                                    + now + " peas, " + peas + " before");
        }
        int before = messages.count();
        tap("shop_199");
        unanswered = messages.last("buyGoods");
        check(messages.count() == before + 1 && unanswered != null && "0".equals(unanswered.info),
              "a last pack is asked for: " + messages.since(before));
        check(TestHooks.profileString("pending_purchases").endsWith(":0;"),
              "and recorded in the profile: " + TestHooks.profileString("pending_purchases"));
        PawpopNative.backKey();  // the shop closes; the purchase goes on waiting
        steps(30);
        check(!TestHooks.runningScreen().contains("ShopLayer"), "the back key closes the shop");
    }

    /** The store answers the last session's purchase now: it is credited once. */
    private void aPurchaseAnsweredAfterTheRestartIsCreditedOnce() {
        if (unanswered == null) {
            check(false, "a purchase was left unanswered");
            return;
        }
        int peas = TestHooks.profileInt("current_peas", -1);
        answerPurchase(unanswered, true);
        steps(1);
        answerPurchase(unanswered, true);  // the store says it twice
        steps(1);
        int now = TestHooks.profileInt("current_peas", -1);
        check(now == peas + 1000, "the purchase is credited once after the restart: " + now + " peas, " + peas + " before");
        String recorded = TestHooks.profileString("pending_purchases");
        check(recorded.isEmpty(), "and no longer recorded: " + recorded);
    }

    // ---- replies --------------------------------------------------------------------------

    private void socialRepliesReachAScreen() throws InterruptedException {
        String group = openProbe();
        // The state arrives on another thread and is handled on the game's.
        Thread platform = new Thread(() -> PawpopNative.message(reply(group, "FbStatusCallBack", "{\"callBack\":{\"mState\":3}}")),
                                     "platform thread");
        platform.start();
        platform.join();
        steps(1);
        GameMessages.Request state = messages.last("probeFbState");
        check(state != null && "3".equals(state.info), "the state reaches the screen: " + state);
        check(state != null && state.thread == gameThread, "on the game's thread");

        PawpopNative.message(reply(group, "FbUserCallBack", "{\"callBack\":{\"mUserId\":\"1001\",\"mUser\":" + Json.quote(USER_NAME)
                                                                 + ",\"path\":\"me.png\"}}"));
        steps(1);
        GameMessages.Request user = messages.last("probeUser");
        check(user != null && USER_NAME.equals(user.info), "the user's name arrives whole: " + (user == null ? null : escaped(user.info)));
        check(TestHooks.profileBool("FaceBookEverLogin"), "the login is remembered");

        // The same request twice, a name with the stored list's separators, one without a name.
        String list = "[{\"rid\":\"r1\",\"uid\":\"u1\",\"uname\":" + Json.quote(FRIEND_NAME) + ",\"action\":\"askLives\",\"heart\":\"1\"},"
                      + "{\"rid\":\"r1\",\"uid\":\"u9\",\"uname\":\"again\",\"action\":\"askLives\"},"
                      + "{\"rid\":\"r2\",\"uid\":\"u2\",\"uname\":" + Json.quote(ODD_NAME) + ",\"action\":\"sendLives\",\"heart\":2},"
                      + "{\"rid\":\"r3\",\"uid\":\"u3\",\"action\":\"askLives\"}]";
        PawpopNative.message(reply(group, "FbMsgCallBack", "{\"list\":" + list + "}"));
        steps(1);
        GameMessages.Request listed = messages.last("probeMessages");
        check(listed != null && STORED_MESSAGES.equals(listed.info), "the requests are listed once each: "
                                                                       + (listed == null ? null : escaped(listed.info)));
        check(STORED_MESSAGES.equals(TestHooks.profileString("loadMsg")), "and stored in the profile");

        int before = messages.count();
        TestHooks.probeFaceBook(24, "FbMsgCallBack", "u1");
        List<GameMessages.Request> ask = messages.since(before);
        check(ask.size() == 1 && "fb_askLives".equals(ask.get(0).event) && group.equals(ask.get(0).group)
              && "FbMsgCallBack".equals(ask.get(0).callback) && "u1".equals(ask.get(0).info),
              "once logged in, a Facebook request is sent: " + ask);
        TestHooks.closeProbe();
        steps(1);
    }

    private void repliesThatMatchNothingAreDropped() {
        String group = openProbe();
        int before = messages.count();
        int peas = TestHooks.profileInt("current_peas", -1);
        String state = "{\"callBack\":{\"mState\":2}}";
        String[] replies = {"", "not json", "[]", "{\"to_group\":7}", reply("group_99999", "FbStatusCallBack", state),
                            reply(group, "NoSuchCallBack", state), reply("AdsNormalGroup", "FbStatusCallBack", state),
                            reply(group + "\\u0000", "FbStatusCallBack", state),
                            "{\"to_group\":\"" + group + "\u0000\",\"calling_method_name\":\"FbStatusCallBack\"}",
                            // a sale told to a screen, not to the purchases' group
                            reply(group, "BuyCallBack", "{\"buyCallBack\":{\"resultCode\":1,\"sku\":1}}")};
        for (String text : replies) {
            PawpopNative.message(text);
        }
        PawpopNative.message(null);
        steps(2);
        check(messages.count() == before, "replies that match no screen reach none: " + messages.since(before));
        check(TestHooks.profileInt("current_peas", -1) == peas, "and credit nothing");
        TestHooks.closeProbe();
        steps(1);
    }

    private void aListenerThatThrowsDoesNotStopTheGame() {
        String group = openProbe();
        messages.throwOnNext("probeFbState");
        PawpopNative.message(reply(group, "FbStatusCallBack", "{\"callBack\":{\"mState\":2}}"));
        steps(1);
        int before = messages.count();
        TestHooks.probeFaceBook(27, "", "");
        check(messages.count() == before + 1, "requests still arrive after the listener threw");
        check(PawpopNative.step(FRAME), "and the game goes on");
        TestHooks.closeProbe();
        steps(1);
    }

    private void aReplyForAScreenThatHasGoneIsDropped() {
        String group = openProbe();
        TestHooks.closeProbe();
        steps(1);
        int before = messages.count();
        PawpopNative.message(reply(group, "FbStatusCallBack", "{\"callBack\":{\"mState\":2}}"));
        PawpopNative.message(reply(group, "FbMsgCallBack", "{\"list\":[]}"));
        steps(2);
        check(messages.count() == before, "a reply to a screen that has gone reaches nothing");
    }

    /**
     * Thousands of frames, each with a reply in and a request out, inside one native call
     * (where a leaked local reference would pile up and -Xcheck:jni would say so), then as
     * many through the ordinary calls.
     */
    private void aLongSessionKeepsItsFootprint() {
        String group = openProbe();
        String state = reply(group, "FbStatusCallBack", "{\"callBack\":{\"mState\":5}}");
        int before = messages.count();
        // Meanwhile an audio thread of its own pulls the sound, as the activity's does.
        java.util.concurrent.atomic.AtomicBoolean playing = new java.util.concurrent.atomic.AtomicBoolean(true);
        Thread audio = new Thread(() -> {
            short[] frames = new short[2 * 441];
            while (playing.get()) {
                PawpopNative.mixAudio(frames);
            }
        }, "audio thread");
        audio.start();
        int frames = TestHooks.stepFramesInOneCall(3000, FRAME, state);
        playing.set(false);
        try {
            audio.join();
        } catch (InterruptedException e) {
            Thread.currentThread().interrupt();
        }
        check(frames == 3000, "3000 frames in one call: " + frames);
        steps(1);
        check(messages.count() - before == 3000, "every reply answered in one call: " + (messages.count() - before));
        before = messages.count();
        for (int i = 0; i < 3000; i++) {
            PawpopNative.message(state);
            PawpopNative.step(FRAME);
        }
        check(messages.count() - before == 3000, "every reply answered call by call: " + (messages.count() - before));
        TestHooks.closeProbe();
        steps(1);
    }

    private void theAppGoesToTheBackgroundAndComesBack() throws InterruptedException {
        String screen = TestHooks.runningScreen();
        PawpopNative.touchDown(4, 360, 700);
        steps(30);
        check(speaker.rmsOfLast(Speaker.RATE / 4) > 300, "the level's music plays");
        PawpopNative.pause();
        speaker.step();  // the sound fades out within this buffer
        long away = speaker.mark();
        PawpopNative.touchMove(4, 300, 600);  // the finger was taken away
        PawpopNative.touchUp(4, 300, 600);
        TestHooks.destroyGlSurface();  // the context goes, with every texture in it
        steps(30);
        check(speaker.rms(away, speaker.mark()) == 0, "the game is silent from the second buffer after the pause on");
        check(screen.equals(TestHooks.runningScreen()), "the level waits in the background");
        // Back in the foreground a GLSurfaceView makes a new context and surface.
        check(TestHooks.makeGlSurface(WIDTH, HEIGHT), "a new OpenGL ES context");
        PawpopNative.surfaceCreated();
        PawpopNative.surfaceChanged(WIDTH, HEIGHT);
        Thread ui = new Thread(PawpopNative::resume, "ui thread");
        ui.start();
        ui.join();
        steps(30);
        check(PawpopNative.step(FRAME) && screen.equals(TestHooks.runningScreen()), "and comes back");
        check(speaker.rmsOfLast(Speaker.RATE / 4) > 300, "with its music");
        screenshot("resumed.png");
    }

    private void theSurfaceChangesSize() {
        float[] small = TestHooks.nodeCenter("btn_pause");
        check(TestHooks.resizeGlSurface(WIDTH * 3 / 2, HEIGHT * 3 / 2), "a larger surface");
        PawpopNative.surfaceChanged(WIDTH * 3 / 2, HEIGHT * 3 / 2);
        steps(1);
        screenshot("large.png");
        float[] large = TestHooks.nodeCenter("btn_pause");
        check(small != null && large != null && Math.abs(large[1] - small[1] * 1.5f) < 1
              && Math.abs(large[0] - small[0] * 1.5f) < 1, "the picture follows the surface");
        PawpopNative.surfaceChanged(0, 0);  // refused
        check(TestHooks.resizeGlSurface(WIDTH, HEIGHT), "the surface as it was");
        PawpopNative.surfaceChanged(WIDTH, HEIGHT);
        steps(1);
    }

    // ---- helpers --------------------------------------------------------------------------

    /** Opens the probe screen and returns its group, learned from its first request. */
    private String openProbe() {
        check(TestHooks.openProbe(), "the probe opens");
        GameMessages.Request opened = messages.last("probeOpened");
        return opened == null ? "none" : opened.group;
    }

    /** What the app's store would answer, naming the purchase the request named. */
    private void answerPurchase(GameMessages.Request buy, boolean approve) {
        PawpopNative.message(reply(buy.group, buy.callback, "{\"buyCallBack\":{\"resultCode\":" + (approve ? 1 : 0)
                                                                 + ",\"sku\":" + buy.info + ",\"purchaseId\":"
                                                                 + buy.purchaseId + "}}"));
    }

    private static String reply(String group, String method, String params) {
        return "{\"to_group\":" + Json.quote(group) + ",\"calling_method_name\":" + Json.quote(method)
               + ",\"calling_method_params\":" + params + "}";
    }

    private void tap(String node) {
        float[] at = TestHooks.nodeCenter(node);
        if (at == null) {
            at = new float[] {WIDTH / 2f, HEIGHT / 2f};  // a stand-in screen without that node
        }
        tapAt(1, at[0], at[1]);
    }

    private void tapAt(int id, float x, float y) {
        PawpopNative.touchDown(id, x, y);
        steps(2);
        PawpopNative.touchUp(id, x, y);
        steps(1);
    }

    /** Runs frames, each followed by its sound. */
    private void steps(int frames) {
        for (int i = 0; i < frames; i++) {
            PawpopNative.step(FRAME);
            speaker.step();
        }
    }

    private boolean runUntilScreen(String screen) {
        return runUntil(() -> TestHooks.runningScreen().startsWith(screen), Integer.MAX_VALUE);
    }

    /** Steps frames until the condition holds, at most `frames` or two minutes. */
    private boolean runUntil(BooleanSupplier done, int frames) {
        long deadline = System.currentTimeMillis() + PATIENCE_MILLIS;
        for (int i = 0; i < frames && System.currentTimeMillis() < deadline; i++) {
            if (done.getAsBoolean()) {
                return true;
            }
            PawpopNative.step(FRAME);
            speaker.step();
        }
        return done.getAsBoolean();
    }

    private void checkAllOnGameThread(List<GameMessages.Request> requests) {
        for (GameMessages.Request r : requests) {
            check(r.thread == gameThread, "sent on the game's thread: " + r + " came on " + r.thread.getName());
        }
    }

    private void screenshot(String name) {
        if (screenshots != null) {
            check(TestHooks.screenshot(new File(screenshots, name).getPath()), "screenshot " + name);
        }
    }

    private synchronized void check(boolean ok, String what) {
        checks++;
        if (!ok) {
            failures++;
            System.out.println("JniDriver: FAILED: " + what);
        }
    }

    private static String escaped(String text) {
        if (text == null) {
            return "null";
        }
        StringBuilder out = new StringBuilder();
        text.codePoints().forEach(c -> out.append(c >= 0x20 && c < 0x7F ? String.valueOf((char) c) : String.format("\\u{%x}", c)));
        return out.toString();
    }

    private static byte[] bytesOf(int... values) {
        byte[] bytes = new byte[values.length];
        for (int i = 0; i < values.length; i++) {
            bytes[i] = (byte) values[i];
        }
        return bytes;
    }

    private static void deleteTree(File file) {
        File[] children = file.listFiles();
        if (children != null) {
            for (File child : children) {
                deleteTree(child);
            }
        }
        file.delete();
    }
}
