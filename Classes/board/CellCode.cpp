/*
 * Builds a picture's frame name: 51 gives bubble051.png.
 */
#include "board/CellCode.h"

#include <cstdio>

std::string CellCode::frameName(int value) {
    char name[24];
    std::snprintf(name, sizeof name, "bubble%03d.png", value);
    return name;
}
