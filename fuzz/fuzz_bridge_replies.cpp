// Feeds arbitrary bytes to what reads the platform's replies and the stored message list.
// The first byte picks the reader: even, the bytes are a stored message list and a stored
// list of purchases waiting for their answers (kept to the most kept, each once with a pack
// that exists, and written back in the same form); odd, a reply,
// delivered through the bridge (seeds address the screen's group "group_1") and handed to
// every reply handler of the screen. Whatever is read must keep the list's promises (at
// most the most kept, each with a request id, no text too long, no id twice from replies),
// and the stored form of any list must read back as the same list.
#include <cstddef>
#include <cstdint>
#include <string>

#include "bridge/FaceBookUtil.h"
#include "bridge/PurchaseUtil.h"
#include "bridge/QuorvelUtil.h"
#include "engine/bridge/MessageBridge.h"
#include "engine/core/AutoreleasePool.h"
#include "engine/core/Log.h"
#include "engine/store/MemorySettingsStore.h"
#include "engine/store/SettingsStore.h"

namespace {

/// The screen replies are addressed to; it answers nothing.
class Screen : public QuorvelUtil {};

void checkList(bool uniqueIds) {
    const FaceBookUtil::MsgList& list = FaceBookUtil::getInstance()->getMsgLsit();
    if (list.size() > FaceBookUtil::kMaxMessages)
        __builtin_trap();
    for (std::size_t i = 0; i < list.size(); ++i) {
        const MsgInfo& m = *list[i];
        if (m.rid.empty())
            __builtin_trap();
        for (const std::string* text : {&m.rid, &m.uid, &m.uname, &m.action, &m.heart}) {
            if (text->size() > FaceBookUtil::kMaxFieldBytes)
                __builtin_trap();
        }
        for (std::size_t j = 0; uniqueIds && j < i; ++j) {
            if (list[j]->rid == m.rid)
                __builtin_trap();
        }
    }
}

/// The stored form of the list reads back as the same list, and stores the same again.
void checkRoundTrip() {
    FaceBookUtil* social = FaceBookUtil::getInstance();
    const FaceBookUtil::MsgList before = social->getMsgLsit();
    const std::string stored = social->getMsgCountInfoString();
    social->setMsgLsit({});
    social->parseMsgCountInfoString(stored);
    const FaceBookUtil::MsgList& after = social->getMsgLsit();
    if (after.size() != before.size() || social->getMsgCountInfoString() != stored)
        __builtin_trap();
    for (std::size_t i = 0; i < after.size(); ++i) {
        if (!after[i]->sameAs(*before[i]))
            __builtin_trap();
    }
}

/// The stored purchases read as at most the most kept, each once, each of a pack for sale.
void checkPurchases(const std::string& text) {
    engine::SettingsStore::get().setStringForKey("pending_purchases", text);
    const std::vector<PurchaseUtil::Purchase> recorded = PurchaseUtil::getInstance()->getRecorded();
    if (recorded.size() > PurchaseUtil::kMaxRecorded)
        __builtin_trap();
    for (std::size_t i = 0; i < recorded.size(); ++i) {
        if (recorded[i].id <= 0 || !PurchaseUtil::packOf(recorded[i].productId))
            __builtin_trap();
        for (std::size_t j = 0; j < i; ++j) {
            if (recorded[j].id == recorded[i].id)
                __builtin_trap();
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static engine::MemorySettingsStore store;
    static Screen* screen = [] {
        engine::setLogSink([](const std::string&) {});
        engine::SettingsStore::install(&store);
        return new Screen();  // "group_1", alive for the whole run
    }();
    if (size == 0)
        return 0;
    const std::string text(reinterpret_cast<const char*>(data + 1), size - 1);
    FaceBookUtil* social = FaceBookUtil::getInstance();
    social->setMsgLsit({});
    if (data[0] % 2 == 0) {
        social->parseMsgCountInfoString(text);
        checkList(false);
        checkPurchases(text);
    } else {
        engine::MessageBridge::get().deliver(text);
        screen->FbStatusCallBack(text);
        screen->FbUserCallBack(text);
        screen->FbMsgCallBack(text);
        checkList(true);
    }
    checkRoundTrip();
    engine::AutoreleasePool::getInstance().clear();
    return 0;
}
