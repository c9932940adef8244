#pragma once

#include <vector>

namespace engine {

class Ref;

/// Collects autoreleased objects and drops one reference of each when drained.
/// The director drains the pool at the end of every frame.
class AutoreleasePool {
public:
    /// The calling thread's pool (the director drains the main thread's).
    static AutoreleasePool& getInstance();

    /// Adds one pending release for `object`.
    void addObject(Ref* object);
    /// Releases everything added so far (objects added while draining wait for the next drain).
    void clear();
    /// Number of pending releases.
    std::size_t size() const { return objects_.size(); }

private:
    std::vector<Ref*> objects_;
};

}  // namespace engine
