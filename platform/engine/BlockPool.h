// Recycled memory for the engine's many small, short-lived blocks: objects, components and tweens.
#pragma once
#include <cstddef>

namespace engine {

// Freed blocks wait in a list per size class and are handed out again, so a frame that makes and destroys
// labels, effects and projectiles does not go to the general allocator for them. Nothing is given back until
// the process ends. Main thread only, like the objects themselves. Under the address sanitizer every block
// comes from the general allocator, so a use after free is still caught.
namespace blockpool {
void* Allocate(std::size_t size);
void Release(void* block, std::size_t size) noexcept;
}  // namespace blockpool

// An allocator for the engine's small lists (an object's components, a behaviour's bound calls) that takes
// their room from the pool.
template <class T>
struct PoolAllocator {
    using value_type = T;
    PoolAllocator() = default;
    template <class U>
    PoolAllocator(const PoolAllocator<U>&) noexcept {}
    T* allocate(std::size_t n) { return static_cast<T*>(blockpool::Allocate(n * sizeof(T))); }
    void deallocate(T* p, std::size_t n) noexcept { blockpool::Release(p, n * sizeof(T)); }
    template <class U>
    bool operator==(const PoolAllocator<U>&) const noexcept {
        return true;
    }
};

// The class operators that route a class (and everything derived from it) through the pool. Deleting
// through a virtual destructor passes the size of the class that was made.
#define ENGINE_POOLED_ALLOCATION                                                                              \
    static void* operator new(std::size_t size) { return ::engine::blockpool::Allocate(size); }              \
    static void operator delete(void* block, std::size_t size) noexcept {                                     \
        ::engine::blockpool::Release(block, size);                                                            \
    }

}  // namespace engine
