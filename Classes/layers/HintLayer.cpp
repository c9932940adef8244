/*
 * Shows one hint as a card over a dimmed screen and takes it away at a tap or the back key. init
 * builds the card with its subject and lines and starts the listeners, onEnter fits the layer to
 * the screen and marks the hint seen, and close removes it. The layer keeps only a pointer to the
 * hint, so the hint given to create must outlive the layer.
 */
#include "layers/HintLayer.h"

#include <algorithm>

#include "engine/actions/Actions.h"
#include "engine/core/Director.h"
#include "engine/core/Sprite.h"
#include "layers/PopupButtons.h"
#include "layers/PopupLayout.h"
#include "targets/TargetPicture.h"
#include "utility/AudioMgr.h"

namespace {

constexpr const char* kCardFrame = "hint_card.png";
constexpr const char* kTapLine = "font_tap_continue.png";
constexpr float kCardYShare = 0.56f;
// Within the card, from its centre: the subject on top, the words, the line at the foot.
constexpr float kSubjectY = 95;
// The longer side of a frame picture is brought to this size; creature pictures take the fixed
// scale below instead.
constexpr float kSubjectSize = 120;
constexpr float kTargetPictureScale = 1.4f;
constexpr float kWordsY = -25;
constexpr float kTapLineY = -125;
constexpr float kPopSeconds = 0.18f;
constexpr float kPopStartScale = 0.7f;

// A targetPicture above 0 wins over the frame. A hint with neither, such as a cat's, gives
// nullptr, and the card then shows its words without a subject.
engine::Sprite* subjectOf(const first_time_hints::Hint& hint) {
    if (hint.targetPicture > 0) {
        engine::Sprite* picture = target_picture::create(hint.targetPicture);
        if (picture)
            picture->setScale(kTargetPictureScale);
        return picture;
    }
    engine::Sprite* picture =
        hint.picture ? engine::Sprite::createWithSpriteFrameName(hint.picture) : nullptr;
    if (picture) {
        const engine::Size size = picture->getContentSize();
        const float longest = std::max(size.width, size.height);
        // A picture of 240 by 160 gets the scale 120 / 240 = 0.5 and shows as 120 by 80. The check
        // avoids dividing by zero for an empty picture.
        if (longest > 0)
            picture->setScale(kSubjectSize / longest);
    }
    return picture;
}

}  // namespace

HintLayer* HintLayer::create(const first_time_hints::Hint& hint) {
    return engine::createAndInit<HintLayer>(hint);
}

bool HintLayer::init(const first_time_hints::Hint& shown) {
    hint = &shown;
    const engine::Size visible = engine::Director::getInstance()->getVisibleSize();
    if (!LayerColor::init(PopupLayout::kDimColor, visible.width, visible.height))
        return false;
    engine::Sprite* cardPicture = engine::Sprite::createWithSpriteFrameName(kCardFrame);
    if (!cardPicture)
        return false;
    card = cardPicture;
    card->setName(kCardName);
    card->setPosition(visible.width / 2, visible.height * kCardYShare);
    card->setCascadeOpacityEnabled(true);
    addChild(card);
    const engine::Size size = cardPicture->getContentSize();
    const engine::Vec2 centre{size.width / 2, size.height / 2};
    if (engine::Sprite* subject = subjectOf(shown)) {
        subject->setPosition(centre + engine::Vec2{0, kSubjectY});
        card->addChild(subject);
    }
    // Each line is named after its own frame, so it can be found by the picture's name. A missing
    // picture only leaves its line out.
    for (auto [frame, y] : {std::pair{shown.words, kWordsY}, std::pair{kTapLine, kTapLineY}}) {
        if (engine::Sprite* line = engine::Sprite::createWithSpriteFrameName(frame)) {
            line->setName(frame);
            line->setPosition(centre + engine::Vec2{0, y});
            card->addChild(line);
        }
    }
    card->setScale(kPopStartScale);
    card->runAction(engine::EaseSineOut::create(engine::ScaleTo::create(kPopSeconds, 1)));
    PopupButtons::listen(
        this, [](engine::Touch*) {}, [this](engine::Touch*) { close(); },
        [this](engine::Touch*) { close(); });
    PopupButtons::listenForBack(this, [this] { close(); });
    return true;
}

// A parent standing at x = 60 puts this layer at -60, which cancels the shift.
void HintLayer::onEnter() {
    LayerColor::onEnter();
    // A full-screen layer over a level that stands shifted on a wider screen keeps to the screen.
    if (engine::Node* parent = getParent())
        setPositionX(-parent->getPositionX());
    // Done here and not in init, so that a card which was built but never entered a scene leaves
    // its hint unseen.
    first_time_hints::markSeen(*hint);
}

void HintLayer::close() {
    // Taps and the back key both end here; the flag lets only the first of them play the sound and
    // remove the layer.
    if (closed)
        return;
    closed = true;
    AudioMgr::playBubbleDockSound();
    // Comes last, as the removal may free this layer and its members with it.
    removeFromParent();
}
