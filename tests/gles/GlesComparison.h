#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "PictureDifference.h"
#include "engine/backends/gles/EglOffscreen.h"
#include "engine/backends/gles/GlesRenderBackend.h"
#include "engine/render/PictureRenderBackend.h"
#include "engine/render/RenderQueue.h"

/// The OpenGL ES renderer on a pbuffer context and the CPU rasterizer beside it, drawing
/// the same queue into pictures of the same size. A frame whose two pictures differ beyond
/// the tolerance fails, with both pictures and their difference written to the suite's
/// output folder.
class GlesComparison {
public:
    /// Makes the context and both renderers; false when EGL or the shaders fail (logged).
    bool open(int width, int height) {
        context = engine::EglOffscreen::create(width, height);
        if (!context)
            return false;
        gles = engine::GlesRenderBackend::create(width, height);
        cpu = engine::PictureRenderBackend::create(width, height);
        return gles && cpu;
    }
    /// Both pictures take another size (the GPU's surface is made anew, as a phone's is).
    bool resize(int width, int height) {
        if (!context->resize(width, height))
            return false;
        gles->setSurfaceSize(width, height);
        cpu = engine::PictureRenderBackend::create(width, height);
        return cpu != nullptr;
    }

    test_support::RgbaPicture drawGles(const engine::RenderQueue& queue) {
        gles->render(queue);
        return {gles->getSurfaceWidth(), gles->getSurfaceHeight(), gles->readPixels()};
    }
    test_support::RgbaPicture drawCpu(const engine::RenderQueue& queue) {
        cpu->render(queue);
        return cpu->toPicture();
    }

    /// Success when both renderers draw `queue` alike within `tolerance`.
    ::testing::AssertionResult drawAlike(const engine::RenderQueue& queue, const std::string& name,
                                         const test_support::Tolerance& tolerance = {}) {
        const test_support::RgbaPicture onGpu = drawGles(queue);
        const test_support::RgbaPicture onCpu = drawCpu(queue);
        lastDifference = test_support::comparePictures(onGpu, onCpu, tolerance);
        if (lastDifference.within(tolerance))
            return ::testing::AssertionSuccess();
        const std::string picture =
            test_support::writeDifference(PAWPOP_TEST_OUTPUT, name, "gles", onGpu, "cpu", onCpu);
        return ::testing::AssertionFailure()
               << name << ": OpenGL ES and the CPU rasterizer differ: " << lastDifference.describe()
               << "; see " << picture;
    }

    std::unique_ptr<engine::EglOffscreen> context;
    std::unique_ptr<engine::GlesRenderBackend> gles;
    std::unique_ptr<engine::PictureRenderBackend> cpu;
    test_support::PictureDifference lastDifference;
};
