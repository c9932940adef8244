/*
 * Shows a short floating note over a button that can't do its job now: either the service needs a
 * phone, or a feature opens at a later level. Both entry points check the button, build the note
 * sprite and hand it to floatOver, which places it in the button's parent and animates it. The
 * note removes itself at the end, so callers keep nothing.
 */
#include "layers/ButtonNote.h"

#include "engine/actions/Actions.h"
#include "engine/bridge/MessageBridge.h"
#include "engine/core/Sprite.h"
#include "utility/FunnyNumber.h"

namespace {

constexpr const char* kPhoneNote = "font_on_the_phone.png";
constexpr const char* kOpensAtNote = "font_opens_at_level.png";
// The level's number stands in the room the plate leaves at its right.
constexpr float kNumberXShare = 0.84f;
constexpr float kNumberScale = 0.6f;
// Both kinds of note share this tag, so under one parent a new note replaces the old one, even one
// over a neighbouring button.
constexpr int kNoteTag = 7201;
constexpr float kRise = 70;
constexpr float kRiseSeconds = 1.1f;
// Hold and fade together last 0.7 + 0.4 = 1.1 seconds, the same as the rise, so the note
// disappears just as it stops moving.
constexpr float kHoldSeconds = 0.7f;
constexpr float kFadeSeconds = 0.4f;

/// Floats `note` up from just over `button`, in the button's parent, over its neighbours.
void floatOver(engine::Node* button, engine::Sprite* note) {
    engine::Node* parent = button->getParent();
    parent->removeChildByTag(kNoteTag);  // one note at a time
    const engine::Rect box = button->getBoundingBox();
    note->setPosition(box.getMidX(), box.getMaxY() + note->getContentSize().height * 0.3f);
    // Without this the fade would not reach the level number, which is a child of the note.
    note->setCascadeOpacityEnabled(true);
    parent->addChild(note, button->getLocalZOrder() + 1, kNoteTag);
    note->runAction(engine::Spawn::create(
        engine::EaseSineOut::create(engine::MoveBy::create(kRiseSeconds, {0, kRise})),
        engine::Sequence::create(engine::DelayTime::create(kHoldSeconds),
                                 engine::FadeOut::create(kFadeSeconds), engine::RemoveSelf::create())));
}

}  // namespace

namespace button_note {

void showIfNoPhone(engine::Node* button) {
    // The parent is required because floatOver adds the note to it.
    if (!button || !button->getParent() || engine::MessageBridge::get().opensPhoneServices())
        return;
    if (engine::Sprite* note = engine::Sprite::createWithSpriteFrameName(kPhoneNote)) {
        note->setName(kPhoneNote);
        floatOver(button, note);
    }
}

void showOpensAt(engine::Node* button, int level) {
    if (!button || !button->getParent() || level <= 0)
        return;
    engine::Sprite* note = engine::Sprite::createWithSpriteFrameName(kOpensAtNote);
    if (!note)
        return;
    note->setName(kOpensAtNote);
    // If the number can't be created, the plate still appears without it.
    if (FunnyNumber* number = FunnyNumber::create(NumberType::Yellow, false, 0, 0)) {
        number->setNumber(level);
        const engine::Size size = note->getContentSize();
        number->setPosition(size.width * kNumberXShare, size.height / 2);
        number->setScale(kNumberScale);
        note->addChild(number);
    }
    floatOver(button, note);
}

}  // namespace button_note
