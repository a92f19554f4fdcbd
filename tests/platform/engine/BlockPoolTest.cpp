// The block pool: freed blocks come back for their own size class only; the sizes of derived classes count.
#include <gtest/gtest.h>

#include <memory>

#include "platform/engine/BlockPool.h"
#include "tests/platform/engine/EngineTestSupport.h"

using namespace engine;

namespace {
struct Small : Behaviour {
    int a = 1;
};
struct Large : Behaviour {
    char bulk[700] = {};
};
}  // namespace

TEST(BlockPool, AFreedBlockServesItsOwnSizeClassAgain) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "every block comes from the general allocator under the address sanitizer";
#else
    void* a = blockpool::Allocate(40);
    blockpool::Release(a, 40);
    void* other = blockpool::Allocate(72);  // another class: not the freed block
    EXPECT_NE(other, a);
    void* again = blockpool::Allocate(33);  // the same class as 40
    EXPECT_EQ(again, a);
    blockpool::Release(again, 33);
    blockpool::Release(other, 72);
    void* big = blockpool::Allocate(5000);  // past the classes: the general allocator's
    blockpool::Release(big, 5000);
    // A large component deleted through its base goes back to its own class, not to the base's.
    std::unique_ptr<Component> large = std::make_unique<Large>();
    Component* freed = large.get();
    large.reset();
    auto small = std::make_unique<Small>();
    EXPECT_NE(static_cast<Component*>(small.get()), freed);
    auto largeAgain = std::make_unique<Large>();
    EXPECT_EQ(static_cast<Component*>(largeAgain.get()), freed);
#endif
}
