#pragma once

#include <algorithm>
#include <atomic>
#include <bit>
#include <cstddef>
#include <vector>

namespace engine {

/// A ring of items between one producer thread and one consumer thread, without locks: the
/// memory is set aside once, so neither side ever allocates or waits. Commands to the sound
/// thread and decoded music go through it.
template <typename T>
class SpscRing {
public:
    /// Room for at least `capacity` items (rounded up to a power of two).
    explicit SpscRing(std::size_t capacity) : items_(std::bit_ceil(std::max<std::size_t>(capacity, 2))) {}

    /// The items that can be written now (producer).
    std::size_t writable() const {
        return items_.size() -
               (head_.load(std::memory_order_relaxed) - tail_.load(std::memory_order_acquire));
    }
    /// The items that can be read now (consumer).
    std::size_t readable() const {
        return head_.load(std::memory_order_acquire) - tail_.load(std::memory_order_relaxed);
    }
    /// The room the ring has in all.
    std::size_t capacity() const { return items_.size(); }

    /// Adds one item; false when the ring is full (producer).
    bool push(const T& item) { return write(&item, 1) == 1; }
    /// Copies in as many of `count` items as there is room for, and returns how many (producer).
    std::size_t write(const T* from, std::size_t count) {
        const std::size_t head = head_.load(std::memory_order_relaxed);
        const std::size_t taken = std::min(count, writable());
        for (std::size_t i = 0; i < taken; ++i)
            items_[(head + i) & (items_.size() - 1)] = from[i];
        head_.store(head + taken, std::memory_order_release);
        return taken;
    }

    /// Takes the next item; false when there is none (consumer).
    bool pop(T& item) {
        if (readable() == 0)
            return false;
        item = peek(0);
        discard(1);
        return true;
    }
    /// The item `offset` places after the next one, which must be readable (consumer).
    const T& peek(std::size_t offset) const {
        return items_[(tail_.load(std::memory_order_relaxed) + offset) & (items_.size() - 1)];
    }
    /// Drops the next `count` readable items (consumer).
    void discard(std::size_t count) {
        tail_.store(tail_.load(std::memory_order_relaxed) + count, std::memory_order_release);
    }

private:
    std::vector<T> items_;
    alignas(64) std::atomic<std::size_t> head_{0};  // the next item to write
    alignas(64) std::atomic<std::size_t> tail_{0};  // the next item to read
};

}  // namespace engine
