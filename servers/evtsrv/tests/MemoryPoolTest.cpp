/*
 * Checks the pools that deal out blocks from memory an adapter supplies: heap, a shared segment or
 * a mapped file. The first four bytes of each memory are reserved, and blocks are named by offsets
 * counted from behind them, so two processes can mean the same block at different addresses. A
 * dynamic pool records blocks with the gap behind each and reuses gaps; a static pool fills
 * forward. A full pool that may extend asks its adapter for another one and chains a further pool,
 * whose offsets carry on where its own end.
 */
#include "servers/evtsrv/MemoryPool.h"
#include "servers/evtsrv/MemoryHolder.h"

#include <gtest/gtest.h>

#include <sys/ipc.h>
#include <sys/shm.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <memory>
#include <vector>

using namespace EvtSrv_vst_kelta_keltb;

namespace {

// Heap memory of exactly the asked size (plus the reserved word), so that
// pool layouts can be checked on small sizes.
class ExactHeapAdapter : public MemoryAdapter {
public:
    unsigned int getKind() const override { return Kind_Heap; }
    MemoryAdapter* createExtendAdapter() override { return new ExactHeapAdapter(); }
    void* allocMemory(unsigned long size, bool master) override
    {
        m_master = master;
        // Four bytes more for the reserved word, so a pool asked for 100 has 100 usable bytes.
        m_size = size + 4;
        m_bytes.assign(m_size, 0);
        m_memory = m_bytes.data();
        return m_memory;
    }

private:
    std::vector<unsigned char> m_bytes;
};

struct DynamicPoolTest : testing::Test {
    // 100 usable bytes, run as the master that assigns the blocks, and without extension, so a
    // full pool shows as a null result.
    DynamicMemoryPool pool{new ExactHeapAdapter(), 100, true, false, 0};

    unsigned long offset(void* address) const { return pool.getOffset(address); }
};

} // namespace

TEST(MemoryPoolTest, HeapMemoryComesInPages)
{
    // 10000 + 4 bytes round up to three pages of 4096, 12288 in all. Without the reserved word
    // 12284 are usable, and an extension would get twice that, 24568.
    StaticMemoryPool pool(MemoryPool::HeapMemory(), 10000, true, false, 0);
    EXPECT_EQ(pool.getAdapter()->getMemorySize(), 12288u);
    EXPECT_EQ(pool.getLimit() - pool.getBase(), 12284u);
    EXPECT_EQ(pool.getExtendMemorySize(), 24568u);
    EXPECT_EQ(pool.getStart(), static_cast<unsigned char*>(pool.getAdapter()->getMemory()) + 4);

    StaticMemoryPool large(MemoryPool::HeapMemory(), 40000, true, false, 0);
    // Ten pages leave 40956 usable bytes. Twice that would be 81912, so the upper limit of 65536
    // applies.
    EXPECT_EQ(large.getExtendMemorySize(), 65536u);
}

TEST_F(DynamicPoolTest, BestFitReusesMergedGaps)
{
    // Sizes round up to multiples of four: 10 takes 12, 20 stays and 30 takes 32. The blocks
    // therefore start at 0, 12 and 32, with a tail of 36.
    void* a = pool.allocMemory(10);
    void* b = pool.allocMemory(20);
    void* c = pool.allocMemory(30);
    EXPECT_EQ(offset(a), 0u);
    EXPECT_EQ(offset(b), 12u);
    EXPECT_EQ(offset(c), 32u);

    // A freed block loses its entry and its space is added to the gap of the block in front.
    pool.freeMemory(b);
    EXPECT_EQ(pool.getBlocks().at(0).used, 12u);
    EXPECT_EQ(pool.getBlocks().at(0).free, 20u);
    EXPECT_EQ(pool.getBlocks().count(12), 0u);

    void* d = pool.allocMemory(16);
    EXPECT_EQ(offset(d), 12u);

    // Best fit: the 4-byte gap behind d is taken before the tail.
    void* e = pool.allocMemory(3);
    EXPECT_EQ(offset(e), 28u);

    pool.freeMemory(static_cast<char*>(c) + 4); // not a block start
    EXPECT_EQ(pool.getBlocks().count(32), 1u);

    // The first block has no block in front to take its space, so its entry stays with 0 used and
    // 12 free.
    pool.freeMemory(a);
    EXPECT_EQ(pool.getBlocks().at(0).used, 0u);
    EXPECT_EQ(pool.getBlocks().at(0).free, 12u);
    EXPECT_EQ(offset(pool.allocMemory(12)), 0u);
    EXPECT_EQ(pool.allocMemory(100), nullptr); // full and not extendable
}

TEST_F(DynamicPoolTest, ResizeStaysInPlaceWhileTheGapAllows)
{
    auto* a = static_cast<unsigned char*>(pool.allocMemory(8));
    std::memcpy(a, "abcdefg", 8);
    EXPECT_EQ(pool.resizeMemory(a, 40), a);
    EXPECT_EQ(pool.getBlocks().at(0).used, 40u);
    void* b = pool.allocMemory(8);
    EXPECT_EQ(offset(b), 40u);

    // b now starts right at 40, so 44 bytes no longer fit in place. The content is copied to 48
    // and the old block is freed.
    auto* moved = static_cast<unsigned char*>(pool.resizeMemory(a, 44));
    ASSERT_NE(moved, nullptr);
    EXPECT_NE(moved, a);
    EXPECT_STREQ(reinterpret_cast<char*>(moved), "abcdefg");
    EXPECT_EQ(offset(moved), 48u);
    EXPECT_EQ(pool.getBlocks().at(0).used, 0u);

    // A failed resize leaves the old block valid at its old size.
    EXPECT_EQ(pool.resizeMemory(moved, 200), nullptr);
    EXPECT_EQ(pool.getBlocks().at(48).used, 44u);
    // Size 0 frees the block and also returns null, so null alone does not mean that the block
    // still exists.
    EXPECT_EQ(pool.resizeMemory(moved, 0), nullptr);
    EXPECT_EQ(pool.getBlocks().count(48), 0u);
}

TEST_F(DynamicPoolTest, PlacementAtAnOffsetMirrorsALayout)
{
    // A given offset is taken exactly or refused; the pool does not look for another place.
    EXPECT_EQ(offset(pool.allocMemory(8, 20)), 20u);
    EXPECT_EQ(pool.allocMemory(8, 24), nullptr); // inside the block at 20
    EXPECT_EQ(offset(pool.allocMemory(8)), 28u);
    // 40 + 80 = 120 goes past the end at 100.
    EXPECT_EQ(pool.allocMemory(80, 40), nullptr); // does not fit the gap

    // A client turns the offset it is given into an address and records no block, since the master
    // keeps the books.
    DynamicMemoryPool client(new ExactHeapAdapter(), 100, false, false, 0);
    EXPECT_EQ(client.allocMemory(8, 20), client.getStart() + 20);
    EXPECT_EQ(client.getBlocks().at(0).used, 0u);
    // An offset from a peer never reaches past the memory.
    EXPECT_EQ(client.allocMemory(8, 96), nullptr);
    EXPECT_EQ(client.allocMemory(8, 1000), nullptr);
}

TEST(MemoryPoolTest, FullPoolsChainExtensions)
{
    DynamicMemoryPool pool(new ExactHeapAdapter(), 16, true, true, 0);
    EXPECT_EQ(pool.getExtendMemorySize(), 32u);
    EXPECT_NE(pool.allocMemory(16), nullptr);
    // The 16 bytes are used up, so this block lands in an extension that starts at 16. Offsets run
    // on through the chain, and getAddress and freeMemory follow them into it.
    void* spilled = pool.allocMemory(8);
    ASSERT_NE(pool.getExtension(), nullptr);
    EXPECT_EQ(pool.getExtension()->getBase(), 16u);
    EXPECT_EQ(pool.getOffset(spilled), 16u);
    EXPECT_EQ(pool.getAddress(16), spilled);
    pool.freeMemory(spilled);
    EXPECT_EQ(pool.getOffset(pool.allocMemory(4)), 16u);
    pool.clearMemory();
    EXPECT_EQ(pool.getExtension(), nullptr);

    StaticMemoryPool fixed(new ExactHeapAdapter(), 16, true, false, 0);
    EXPECT_NE(fixed.allocMemory(16), nullptr);
    EXPECT_EQ(fixed.allocMemory(4), nullptr);
}

// Exact heap memory whose extensions are counted; after `budget` of them it
// has no memory left, so a runaway chain ends instead of exhausting the heap.
class CountedHeapAdapter : public ExactHeapAdapter {
public:
    // The counter is held by reference and passed on to each extension, so it counts the whole
    // chain and must outlive the pools.
    CountedHeapAdapter(int& made, int budget) : m_made(made), m_budget(budget) {}
    MemoryAdapter* createExtendAdapter() override
    {
        ++m_made;
        return new CountedHeapAdapter(m_made, m_budget);
    }
    void* allocMemory(unsigned long size, bool master) override
    {
        return m_made > m_budget ? nullptr : ExactHeapAdapter::allocMemory(size, master);
    }

private:
    int& m_made;
    int m_budget;
};

TEST(MemoryPoolTest, RequestsNoExtensionCanHoldFailWithoutEndlessChaining)
{
    constexpr int budget = 64;
    int made = 0;
    DynamicMemoryPool dynamicPool(new CountedHeapAdapter(made, budget), 16, true, true, 0);
    EXPECT_EQ(dynamicPool.allocMemory(1000000), nullptr);
    // Doubling from 32 up to the limit of 65536 takes 12 sizes, so 20 leaves room for a growing
    // chain while a runaway one would reach the budget of 64.
    EXPECT_LT(made, 20);
    EXPECT_NE(dynamicPool.allocMemory(64), nullptr);

    // The new pool's adapters compare this same counter with the budget, so it starts again from
    // 0.
    made = 0;
    StaticMemoryPool staticPool(new CountedHeapAdapter(made, budget), 16, true, true, 0);
    EXPECT_EQ(staticPool.allocMemory(1000000), nullptr);
    EXPECT_LT(made, 20);
    EXPECT_NE(staticPool.allocMemory(64), nullptr);
}

TEST(MemoryPoolTest, StaticPoolFillsFromTheFront)
{
    StaticMemoryPool pool(new ExactHeapAdapter(), 100, true, true, 0);
    EXPECT_EQ(pool.allocMemory(0), nullptr);
    // 38 rounds up to 40, which becomes the fill offset. An offset below it, such as 36, is
    // refused. One above it, 44, skips the bytes between and moves the fill offset to 52.
    EXPECT_EQ(pool.getOffset(pool.allocMemory(38)), 0u);
    EXPECT_EQ(pool.getFillOffset(), 40u);
    EXPECT_EQ(pool.allocMemory(8, 36), nullptr);
    EXPECT_EQ(pool.getOffset(pool.allocMemory(8, 44)), 44u);
    EXPECT_EQ(pool.getFillOffset(), 52u);

    auto* first = static_cast<unsigned char*>(pool.getAddress(0));
    std::memcpy(first, "kept", 5);
    // The larger block goes to the front of the free space at 52 with its content copied. The old
    // place is not used again until the pool is cleared.
    auto* moved = static_cast<unsigned char*>(pool.resizeMemory(first, 16));
    EXPECT_EQ(pool.getOffset(moved), 52u);
    EXPECT_STREQ(reinterpret_cast<char*>(moved), "kept");

    pool.clearMemory();
    EXPECT_EQ(pool.getFillOffset(), 0u);
}

TEST(MemoryPoolTest, PoolWithoutMemoryFailsEveryRequest)
{
    testing::internal::CaptureStderr();
    // The file cannot be opened, so the pool ends up with no usable bytes. Although it may extend,
    // a request must not start a chain.
    DynamicMemoryPool pool(MemoryPool::MappedMemory("/nonexistent/evtsrv-pool"), 100, true, true, 0);
    const std::string log = testing::internal::GetCapturedStderr();
    EXPECT_NE(log.find("MappedMemoryAdapter:: failed : open"), std::string::npos);
    EXPECT_NE(log.find("MemoryPool:: failed : create memory"), std::string::npos);
    EXPECT_EQ(pool.getLimit(), pool.getBase());
    EXPECT_EQ(pool.allocMemory(4), nullptr);
    EXPECT_EQ(pool.getExtension(), nullptr);
}

TEST(MemoryPoolTest, MemoryDescriptionsRoundTrip)
{
    // Client-side pools: only their adapters' descriptions matter here.
    testing::internal::CaptureStderr();
    // A size of 0 and the client role are enough here, because the kind, key and file name sit in
    // the adapter.
    StaticMemoryPool shared(MemoryPool::SharedMemory(4242), 0, false, false, 0);
    StaticMemoryPool mapped(MemoryPool::MappedMemory("/nonexistent/image.bin"), 0, false, false, 0);
    StaticMemoryPool heap(MemoryPool::HeapMemory(), 0, true, false, 0);
    testing::internal::GetCapturedStderr();
    for (MemoryPool* pool : {&shared, &mapped, &heap}) {
        MemoryHolder holder(0);
        MemoryPool::SerializeMemory(pool, holder);
        holder.rewind();
        // The caller owns the new adapter. Nothing may remain unread, or whatever follows the
        // description in an event would be read from the wrong place.
        std::unique_ptr<MemoryAdapter> copy(MemoryPool::DeserializeMemory(holder));
        EXPECT_EQ(copy->getKind(), pool->getAdapter()->getKind());
        EXPECT_EQ(holder.getRemainingSize(), 0u);
        if (pool == &shared) {
            EXPECT_EQ(static_cast<SharedMemoryAdapter*>(copy.get())->getKey(), 4242u);
        } else if (pool == &mapped) {
            EXPECT_EQ(static_cast<MappedMemoryAdapter*>(copy.get())->getFileName(), "/nonexistent/image.bin");
        }
    }

    // A description cut short gives a heap adapter, never a stray read.
    MemoryHolder cut(0);
    cut.write<uint32_t>(MemoryAdapter::Kind_Mapped);
    // Announces 1000 bytes of file name, but none follow.
    cut.write<uint32_t>(1000);
    cut.rewind();
    testing::internal::CaptureStderr();
    std::unique_ptr<MemoryAdapter> fallback(MemoryPool::DeserializeMemory(cut));
    testing::internal::GetCapturedStderr();
    EXPECT_EQ(fallback->getKind(), MemoryAdapter::Kind_Heap);
}

TEST(SharedMemoryTest, SegmentsAreOwnerOnlyAndShareTheirExtensionKey)
{
    DynamicMemoryPool master(MemoryPool::SharedMemory(), 100, true, true, 0);
    ASSERT_NE(master.getStart(), nullptr);
    auto* masterAdapter = static_cast<SharedMemoryAdapter*>(master.getAdapter());
    // Size 0 and no create flag only look the segment up.
    const int id = shmget(static_cast<key_t>(masterAdapter->getKey()), 0, 0);
    ASSERT_GE(id, 0);
    shmid_ds info{};
    ASSERT_EQ(shmctl(id, IPC_STAT, &info), 0);
    EXPECT_EQ(info.shm_perm.mode & 0777, 0600u);

    DynamicMemoryPool client(MemoryPool::SharedMemory(static_cast<int>(masterAdapter->getKey())), 100, false,
                             true, 0);
    ASSERT_NE(client.getStart(), nullptr);
    // Both pools map the same segment in this process, so what is written through one has to show
    // through the other.
    std::memcpy(master.allocMemory(8), "shared", 7);
    EXPECT_STREQ(reinterpret_cast<char*>(client.getStart()), "shared");

    // The master goes first: it chooses the key of the extension and leaves it in the segment's
    // reserved word, where the client's adapter finds it.
    std::unique_ptr<MemoryAdapter> next(masterAdapter->createExtendAdapter());
    std::unique_ptr<MemoryAdapter> seen(client.getAdapter()->createExtendAdapter());
    EXPECT_EQ(static_cast<SharedMemoryAdapter*>(seen.get())->getKey(),
              static_cast<SharedMemoryAdapter*>(next.get())->getKey());
}

TEST(SharedMemoryTest, ClientDoesNotTakeItsOwnSegmentForAnExtension)
{
    // Before the master extends, the first word of its segment holds the
    // segment's own key; an offset beyond it must not alias the segment.
    DynamicMemoryPool master(MemoryPool::SharedMemory(), 200000, true, true, 0);
    ASSERT_NE(master.getStart(), nullptr);
    const auto key = static_cast<int>(static_cast<SharedMemoryAdapter*>(master.getAdapter())->getKey());
    DynamicMemoryPool client(MemoryPool::SharedMemory(key), 200000, false, true, 0);
    ASSERT_NE(client.getStart(), nullptr);
    testing::internal::CaptureStderr();
    // An offset past the limit sends the client looking for an extension. The key it finds is that
    // of the segment it already has, so the search has to end there with null.
    EXPECT_EQ(client.allocMemory(8, client.getLimit() + 8), nullptr);
    testing::internal::GetCapturedStderr();
}

TEST(SharedMemoryTest, PoolsSetUpAtOnceGetTheirOwnKeys)
{
    // Two editors on two threads may each ask for a key before either has
    // created its segment.
    const unsigned int first = SharedMemoryAdapter::getUnusedKey();
    // No segment exists yet for the first key, so asking the system alone would offer it again;
    // keys already given out have to be remembered.
    const unsigned int second = SharedMemoryAdapter::getUnusedKey();
    EXPECT_NE(first, second);
    StaticMemoryPool one(MemoryPool::SharedMemory(static_cast<int>(first)), 100, true, false, 0);
    StaticMemoryPool other(MemoryPool::SharedMemory(static_cast<int>(second)), 100, true, false, 0);
    EXPECT_NE(one.getStart(), nullptr);
    EXPECT_NE(other.getStart(), nullptr);
}

TEST(SharedMemoryTest, SegmentsOfOthersAreNeitherTakenNorRemoved)
{
    const unsigned int key = SharedMemoryAdapter::getUnusedKey();
    // IPC_EXCL makes sure that the segment is new and belongs to the test, which stands in for
    // another program.
    const int foreign = shmget(static_cast<key_t>(key), 4096, 0600 | IPC_CREAT | IPC_EXCL);
    ASSERT_GE(foreign, 0);

    EXPECT_NE(SharedMemoryAdapter::getUnusedKey(), key);
    {
        // The block ends the adapter before the next check, so its destructor is tested too:
        // having failed to create the segment, it must not remove it.
        SharedMemoryAdapter adapter(key);
        EXPECT_EQ(adapter.allocMemory(100, true), nullptr);
    }
    EXPECT_EQ(shmget(static_cast<key_t>(key), 0, 0), foreign);
    // Shared segments outlive the process, so the test removes the one it made.
    shmctl(foreign, IPC_RMID, nullptr);
}

TEST(MappedMemoryTest, FileMustHoldTheWholeMapping)
{
    char path[] = "/tmp/evtsrv-mapped-XXXXXX";
    const int fd = mkstemp(path);
    ASSERT_GE(fd, 0);
    // 1000 bytes are less than the page that 100 + 4 bytes are rounded up to. Touching a mapped
    // page beyond the end of its file raises SIGBUS, so a short file has to be refused at mapping
    // time.
    ASSERT_EQ(ftruncate(fd, 1000), 0);
    {
        testing::internal::CaptureStderr();
        MappedMemoryAdapter adapter(path);
        EXPECT_EQ(adapter.allocMemory(100, true), nullptr);
        EXPECT_NE(testing::internal::GetCapturedStderr().find("file smaller than the mapping"),
                  std::string::npos);
    }
    ASSERT_EQ(ftruncate(fd, 4096), 0);
    {
        // The adapter ends with this block, before the file is read back through its descriptor.
        MappedMemoryAdapter adapter(path);
        auto* memory = static_cast<char*>(adapter.allocMemory(100, true));
        ASSERT_NE(memory, nullptr);
        std::memcpy(memory + 4, "disk", 4);
    }
    char back[4] = {};
    // Reads from file offset 4, behind the reserved word, to show that the write reached the file
    // and not a private copy.
    EXPECT_EQ(pread(fd, back, 4, 4), 4);
    EXPECT_EQ(std::memcmp(back, "disk", 4), 0);
    close(fd);
    unlink(path);
}
