#pragma once

#include <cstdint>
#include <utility>

namespace engine {

/// Intrusive reference count shared by every engine object.
///
/// An object starts with one reference. `autorelease()` hands that reference to the
/// frame's release pool, so an object made by `create()` and never attached is freed at
/// the end of the frame, while one that a parent, an action or a RefPtr retains lives on.
class Ref {
public:
    Ref(const Ref&) = delete;
    Ref& operator=(const Ref&) = delete;

    /// Adds one reference.
    void retain();
    /// Drops one reference; the object is deleted when none is left.
    void release();
    /// Hands one reference to the current release pool, which drops it at the end of the frame.
    Ref* autorelease();
    /// Number of references held now (for tests and diagnostics).
    std::uint32_t getReferenceCount() const { return referenceCount_; }

protected:
    Ref() = default;
    virtual ~Ref();

private:
    std::uint32_t referenceCount_ = 1;
};

/// Owning smart pointer for Ref objects: retains on copy, releases on destruction.
template <class T>
class RefPtr {
public:
    RefPtr() = default;
    RefPtr(T* object) : object_(object) {  // NOLINT: implicit on purpose, like a raw pointer
        if (object_)
            object_->retain();
    }
    RefPtr(const RefPtr& other) : RefPtr(other.object_) {}
    RefPtr(RefPtr&& other) noexcept : object_(std::exchange(other.object_, nullptr)) {}
    ~RefPtr() {
        if (object_)
            object_->release();
    }
    RefPtr& operator=(RefPtr other) noexcept {
        std::swap(object_, other.object_);
        return *this;
    }

    T* get() const { return object_; }
    T* operator->() const { return object_; }
    T& operator*() const { return *object_; }
    explicit operator bool() const { return object_ != nullptr; }
    operator T*() const { return object_; }  // NOLINT: reads like the raw pointer it wraps

    /// Drops the reference held, if any.
    void reset() { RefPtr().swap(*this); }
    void swap(RefPtr& other) noexcept { std::swap(object_, other.object_); }

private:
    T* object_ = nullptr;
};

/// Builds a T, runs its init with the given arguments and autoreleases it; yields nothing
/// (and frees the object) when init fails. Every engine and game `create` goes through this.
template <class T, class... Args>
T* createAndInit(Args&&... args) {
    T* object = new T();
    if (!object->init(std::forward<Args>(args)...)) {
        object->release();
        return nullptr;
    }
    object->autorelease();
    return object;
}

}  // namespace engine
