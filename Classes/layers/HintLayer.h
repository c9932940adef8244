#pragma once

#include "engine/core/Scene.h"
#include "layers/FirstTimeHints.h"

/// A first-time hint on a card over the screen: what it is about, the words that say what
/// it is and what to do, and "Tap to continue". It swallows touches; a tap anywhere or the
/// back key takes it away. The hint counts as seen once the card is on screen.
class HintLayer : public engine::LayerColor {
public:
    /// The name of the card (automation finds it by name).
    static constexpr const char* kCardName = "hint_card";
    /// The card of `hint`; nothing when the card's picture is missing.
    static HintLayer* create(const first_time_hints::Hint& hint);
    using LayerColor::init;
    /// Builds the card and listens.
    bool init(const first_time_hints::Hint& hint);
    /// Marks the hint seen: it is on screen.
    void onEnter() override;
    /// Takes the card away (once).
    void close();

    /// The card, which holds the subject, the words and the line under them.
    engine::Node* getCard() const { return card; }

private:
    const first_time_hints::Hint* hint = nullptr;  // one of the catalogue's, which lives for ever
    engine::Node* card = nullptr;
    bool closed = false;
};
