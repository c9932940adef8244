/*
 * Counts references inside each object and parks deferred releases in a per-thread pool until
 * clear drops them.
 */
#include "engine/core/Ref.h"

#include "engine/core/Assert.h"
#include "engine/core/AutoreleasePool.h"

namespace engine {

Ref::~Ref() = default;

void Ref::retain() {
    PAWPOP_ASSERT(referenceCount_ > 0, "retain of a released object");
    ++referenceCount_;
}

void Ref::release() {
    PAWPOP_ASSERT(referenceCount_ > 0, "release of a released object");
    if (--referenceCount_ == 0)
        delete this;
}

Ref* Ref::autorelease() {
    AutoreleasePool::getInstance().addObject(this);
    return this;
}

AutoreleasePool& AutoreleasePool::getInstance() {
    // One pool per thread: the loader thread drains its own after handing objects over.
    static thread_local AutoreleasePool pool;
    return pool;
}

void AutoreleasePool::addObject(Ref* object) {
    objects_.push_back(object);
}

void AutoreleasePool::clear() {
    // The list is swapped out first because a release may run a destructor that autoreleases
    // again; that object lands in the emptied list and waits for the next clear.
    std::vector<Ref*> draining;
    draining.swap(objects_);
    for (Ref* object : draining)
        object->release();
}

}  // namespace engine
