// The level's first-time hints: what the player meets here for the first time (the board
// kind, its specials, the boosters it offers) on cards one after another, then the hand that
// shows how the cat shoots, each once per player.
#include <vector>

#include "board/BubbleClear.h"
#include "engine/store/SettingsStore.h"
#include "layers/AimHint.h"
#include "layers/FirstTimeHints.h"
#include "layers/HintLayer.h"
#include "layers/PopupOrder.h"
#include "scenes/GameScene.h"
#include "shooter/CatFactory.h"
#include "utility/GameItems.h"
#include "utility/ProfileKeys.h"

using namespace scene_layout;

void GameScene::showFirstTimeHints() {
    if (!first_time_hints::areShown() || !board)
        return;
    std::vector<char> codes;
    for (int row = 0; row < board->getRowCount(); ++row) {
        for (int col = 0; col < board->getColumnCount(); ++col)
            codes.push_back(board->getCellCode(row, col));
    }
    std::vector<int> items;
    for (int item : {kHammerItem, kPaintItem, kAimingItem, kBombItem}) {
        if (const GameItems* button = getItemButton(item); button && button->getAvailable())
            items.push_back(item);
    }
    std::vector<engine::Node*> cards;
    for (const first_time_hints::Hint* hint : first_time_hints::forLevel(mode, codes, items)) {
        if (first_time_hints::seen(*hint))
            continue;
        if (HintLayer* card = HintLayer::create(*hint))
            cards.push_back(card);
    }
    const int catNumber = CatFactory::builtCatNumber(
        engine::SettingsStore::get().getIntegerForKey(profile::kCurrentCat, profile::kCurrentCatDefault));
    popup_order::showInTurn(this, cards, kHintZ, [this, catNumber] {
        if (!shootingEnabled || first_time_hints::seen(first_time_hints::catHint(catNumber)))
            return;
        if (AimHint* hand = AimHint::create(catNumber, launchPoint))
            addChild(hand, kHintZ);
    });
}
