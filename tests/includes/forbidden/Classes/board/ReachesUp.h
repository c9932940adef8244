#pragma once

// The board reaching up to a scene: against the layout.
#include "scenes/GameScene.h"
// Its own folder and the folders below it are allowed.
#include "board/BubbleClear.h"
#include "targets/TaskManager.h"
#include "utility/AudioMgr.h"
