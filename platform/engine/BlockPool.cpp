// Recycled memory for the engine's many small, short-lived blocks: free lists by size class.
#include "platform/engine/BlockPool.h"

#include <new>

#if defined(__SANITIZE_ADDRESS__)
#define ENGINE_BLOCKPOOL_PASSTHROUGH 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define ENGINE_BLOCKPOOL_PASSTHROUGH 1
#endif
#endif

namespace engine::blockpool {

namespace {
constexpr std::size_t kGrain = 16, kClasses = 64;  // blocks up to 1 KiB, in steps of 16 bytes

struct FreeBlock {
    FreeBlock* next;
};
// Plain pointers set up before any code runs: objects freed while the process exits still find their list.
constinit FreeBlock* lists[kClasses] = {};
std::size_t ClassOf(std::size_t size) { return (size + kGrain - 1) / kGrain; }  // 1 to kClasses when pooled
}  // namespace

void* Allocate(std::size_t size) {
#ifndef ENGINE_BLOCKPOOL_PASSTHROUGH
    const std::size_t c = ClassOf(size);
    if (c > 0 && c <= kClasses) {
        FreeBlock*& head = lists[c - 1];
        if (FreeBlock* b = head) {
            head = b->next;
            return b;
        }
        return ::operator new(c * kGrain);
    }
#endif
    return ::operator new(size);
}

void Release(void* block, std::size_t size) noexcept {
    if (!block) return;
#ifndef ENGINE_BLOCKPOOL_PASSTHROUGH
    const std::size_t c = ClassOf(size);
    if (c > 0 && c <= kClasses) {
        FreeBlock*& head = lists[c - 1];
        head = new (block) FreeBlock{head};
        return;
    }
#endif
    ::operator delete(block);
}

}  // namespace engine::blockpool
