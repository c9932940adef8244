#pragma once

#include "engine/core/Node.h"
#include "utility/FunnyNumber.h"

/// Points that float where they were scored and add up whatever is scored there while they
/// show: a cascade of pops or of landings reads as one rising total, never as a row of
/// numbers run together. The popup holds for a while after its last points, fades out and
/// removes itself; points that come while it fades bring it back.
class ScorePopup : public engine::Node {
public:
    /// The colour family of the digits for a total.
    using Colouring = NumberType (*)(int total);
    /// How a popup looks and how long it stays.
    struct Look {
        Colouring colouring = nullptr;
        bool separators = false;
        float spacing = 0;
        float holdSeconds = 0;  ///< after the last points, before the fade
        float fadeSeconds = 0;
    };

    /// A popup showing `points`; yields nothing when set-up fails.
    static ScorePopup* create(int points, const Look& look);

    using Node::init;
    /// Shows the first points and starts the popup's life.
    bool init(int points, const Look& look);

    /// Adds points to the total: the digits show it with a short pulse and the hold starts again.
    void add(int points);
    /// The points shown.
    int getTotal() const { return total; }
    /// The digits (replaced when the total changes colour).
    FunnyNumber* getNumber() const { return number; }

private:
    /// Shows the total in the colour it calls for.
    void showTotal();
    /// Holds, fades out and removes the popup, from now.
    void startLife();

    Look look;
    int total = 0;
    FunnyNumber* number = nullptr;  // a child
};
