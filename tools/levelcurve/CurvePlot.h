#pragma once

#include <string>
#include <vector>

#include "tools/levelcurve/CurveData.h"

namespace levelcurve {

/// Draws the curve into a PNG at `path`: a bar per chapter for its win rate, coloured by board
/// kind, a dot for its median shots left, and the bands behind; false when it cannot be written.
bool drawCurve(const std::vector<CurvePoint>& points, const std::string& path);

}  // namespace levelcurve
