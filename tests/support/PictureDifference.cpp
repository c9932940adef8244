/*
 * Compares two RGBA pictures pixel by pixel, tolerating small scattered differences but not solid
 * patches of large ones. comparePictures gathers the counts, within turns them into a verdict,
 * describe into a sentence, and writeDifference saves both pictures with a third that shows where
 * they differ. The counts already depend on the tolerance given to comparePictures, so within
 * needs the same one. Alpha takes no part in the comparison.
 */
#include "PictureDifference.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <sstream>

#include "engine/assets/PictureCodecs.h"

namespace test_support {

// With a closeShare of 0.75, up to 2500 of 10000 pixels may be off, but a single far-off patch
// fails the pair whatever the share.
bool PictureDifference::within(const Tolerance& tolerance) const {
    const double all = static_cast<double>(pixels);
    return sameSize && static_cast<double>(pixels - notClose) >= tolerance.closeShare * all && patches == 0;
}

std::string PictureDifference::describe() const {
    if (!sameSize)
        return "the pictures differ in size";
    std::ostringstream out;
    out << notClose << " of " << pixels << " pixels off by more than a step or two ("
        << (pixels ? 100.0 * static_cast<double>(notClose) / static_cast<double>(pixels) : 0.0) << " %), "
        << far << " far off, " << patches << " inside far-off patches, the largest difference " << largest
        << " at (" << largestX << ", " << largestY << ")";
    return out.str();
}

PictureDifference comparePictures(const RgbaPicture& a, const RgbaPicture& b, const Tolerance& tolerance) {
    PictureDifference difference;
    if (a.width != b.width || a.height != b.height || a.rgba.size() != b.rgba.size()) {
        difference.sameSize = false;
        return difference;
    }
    difference.pixels = static_cast<std::size_t>(a.width) * static_cast<std::size_t>(a.height);
    std::vector<bool> far(difference.pixels);
    for (std::size_t i = 0; i < difference.pixels; ++i) {
        // A pixel is as far off as its worst colour channel; the channels are not summed.
        int worst = 0;
        for (int channel = 0; channel < 3; ++channel)
            worst = std::max(worst, std::abs(a.rgba[i * 4 + channel] - b.rgba[i * 4 + channel]));
        if (worst > tolerance.close)
            ++difference.notClose;
        if (worst > tolerance.largest) {
            ++difference.far;
            far[i] = true;
        }
        // Strictly greater, so among equal differences the first in row order gives the reported
        // position.
        if (worst > difference.largest) {
            difference.largest = worst;
            difference.largestX = static_cast<int>(i % static_cast<std::size_t>(a.width));
            difference.largestY = static_cast<int>(i / static_cast<std::size_t>(a.width));
        }
    }
    // Far-off runs along each row, then squares whose rows all hold such a run.
    const int side = tolerance.patchSide;
    std::vector<int> run(difference.pixels, 0);
    for (int y = 0; y < a.height; ++y) {
        for (int x = 0; x < a.width; ++x) {
            const std::size_t i =
                static_cast<std::size_t>(y) * static_cast<std::size_t>(a.width) + static_cast<std::size_t>(x);
            // Length of the far-off run ending at this pixel, restarted in each row: flags 0 1 1 0
            // 1 give 0 1 2 0 1.
            run[i] = far[i] ? (x > 0 ? run[i - 1] : 0) + 1 : 0;
        }
    }
    for (int x = side - 1; x < a.width; ++x) {
        int rows = 0;
        for (int y = 0; y < a.height; ++y) {
            rows = run[static_cast<std::size_t>(y) * static_cast<std::size_t>(a.width) +
                       static_cast<std::size_t>(x)] >= side
                       ? rows + 1
                       : 0;
            if (rows >= side)
                ++difference.patches;
        }
    }
    return difference;
}

std::string writeDifference(const std::string& folder, const std::string& name, const std::string& nameA,
                            const RgbaPicture& a, const std::string& nameB, const RgbaPicture& b) {
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    const std::string base = folder + "/" + name;
    engine::writePng(base + "-" + nameA + ".png", a);
    engine::writePng(base + "-" + nameB + ".png", b);
    // Pixels of unequal buffers cannot be paired, so the first picture's path is returned instead.
    if (a.rgba.size() != b.rgba.size())
        return base + "-" + nameA + ".png";
    RgbaPicture shown = a;
    for (std::size_t i = 0; i + 3 < shown.rgba.size(); i += 4) {
        int worst = 0;
        for (int channel = 0; channel < 3; ++channel)
            worst = std::max(worst, std::abs(a.rgba[i + channel] - b.rgba[i + channel]));
        // Dividing the sum by 12 gives a quarter of the average, so white becomes 63 and leaves
        // room for the red: a difference of 10 adds 80, and one of 24 on white reaches 255.
        const int grey = (a.rgba[i] + a.rgba[i + 1] + a.rgba[i + 2]) / 12;
        shown.rgba[i] = static_cast<std::uint8_t>(std::min(255, grey + worst * 8));
        shown.rgba[i + 1] = static_cast<std::uint8_t>(grey);
        shown.rgba[i + 2] = static_cast<std::uint8_t>(grey);
        shown.rgba[i + 3] = 255;
    }
    std::string path = base + "-difference.png";
    engine::writePng(path, shown);
    return path;
}

}  // namespace test_support
