#pragma once

// The engine knows no game: against the layout.
#include "engine/core/Node.h"
#include "utility/AudioMgr.h"
