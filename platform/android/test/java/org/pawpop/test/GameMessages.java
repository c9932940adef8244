package org.pawpop.test;

import java.util.ArrayList;
import java.util.List;
import java.util.Map;

import org.pawpop.app.PawpopNative;

/** The Java side's ears: every request the game sends, read back, with the thread it came on. */
final class GameMessages implements PawpopNative.MessageListener {
    /** One request of the game; absent keys are null. */
    static final class Request {
        final String json;
        final String method;
        final String group;
        final String event;
        final String callback;
        final String info;
        /** The purchase a "buyGoods" request names, which its answer names back. */
        final String purchaseId;
        final Thread thread;

        Request(String json, Thread thread) {
            this.json = json;
            this.thread = thread;
            Map<String, Object> call = Json.parseObject(json);
            method = (String) call.get("calling_method_name");
            @SuppressWarnings("unchecked")
            Map<String, Object> params = (Map<String, Object>) call.get("calling_method_params");
            group = (String) params.get("to_group");
            event = (String) params.get("eventcode");
            callback = (String) params.get("to_be_called");
            info = (String) params.get("info");
            purchaseId = (String) params.get("purchase_id");
        }

        @Override
        public String toString() {
            return json;
        }
    }

    private final List<Request> received = new ArrayList<>();
    private String throwOn;

    @Override
    public synchronized void onGameMessage(String json) {
        Request request = new Request(json, Thread.currentThread());
        received.add(request);
        if (request.event.equals(throwOn)) {
            throwOn = null;
            throw new IllegalStateException("the listener fails on " + request.event + ", as a careless one might");
        }
    }

    /** The listener throws once, on the next request with that event. */
    synchronized void throwOnNext(String event) {
        throwOn = event;
    }

    /** Every request so far. */
    synchronized List<Request> all() {
        return new ArrayList<>(received);
    }

    /** The requests that came after the first `from`. */
    synchronized List<Request> since(int from) {
        return new ArrayList<>(received.subList(from, received.size()));
    }

    /** How many requests came so far. */
    synchronized int count() {
        return received.size();
    }

    /** The last request with that event, or null. */
    synchronized Request last(String event) {
        for (int i = received.size() - 1; i >= 0; i--) {
            if (received.get(i).event.equals(event)) {
                return received.get(i);
            }
        }
        return null;
    }

    /** The events of a run of requests. */
    static List<String> events(List<Request> requests) {
        List<String> names = new ArrayList<>();
        for (Request r : requests) {
            names.add(r.event);
        }
        return names;
    }
}
