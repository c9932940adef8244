#pragma once

// The scenes stand last: they include every folder of the game.
#include "board/BubbleClear.h"
#include "layers/PauseLayer.h"
#include "shooter/Cats.h"
