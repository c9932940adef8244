#pragma once

#include <mutex>
#include <string>
#include <vector>

#include "engine/core/Log.h"

namespace audiogen::testing {

/// Collects every logged line while it lives. The generator works on several threads, so
/// lines are collected under a lock.
class LogCapture {
public:
    LogCapture() {
        engine::setLogSink([this](const std::string& line) {
            std::lock_guard<std::mutex> hold(mutex_);
            lines_.push_back(line);
        });
    }
    ~LogCapture() { engine::setLogSink(nullptr); }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    /// The lines logged so far.
    std::vector<std::string> lines() const {
        std::lock_guard<std::mutex> hold(mutex_);
        return lines_;
    }

private:
    mutable std::mutex mutex_;
    std::vector<std::string> lines_;
};

}  // namespace audiogen::testing
