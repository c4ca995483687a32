/*
 * Pins down how DoubleEndedByteVector lays out its bytes between a front and a back reserve.
 * Vector exposes the storage size and the start index, so the tests can tell a move within the
 * storage from a reallocation. Most of them start from holding, which fills a vector through
 * push_back with chosen reserves. The rest covers access outside the data, resizing, comparison
 * and copying.
 */
#include "foundation/wstd/DoubleEndedByteVector.h"
#include "foundation/wstd/tests/CapturedErrors.h"

#include <gtest/gtest.h>

#include <climits>
#include <stdexcept>
#include <string>

using namespace WSTD_vst_kelta_keltb;

namespace {

// Shows where the data sits in the storage.
class Vector : public DoubleEndedByteVector {
public:
    using DoubleEndedByteVector::DoubleEndedByteVector;
    unsigned long capacity() const { return m_storage.size(); }
    unsigned long beginIndex() const { return m_begin; }
    std::string bytes() const { return std::string(begin(), end()); }
};

// Zero reserves select the defaults. The data starts at index front as long as the bytes fit into
// the back reserve.
Vector holding(const std::string& bytes, unsigned long front = 0, unsigned long back = 0)
{
    Vector v(front, back);
    for (char c : bytes)
        v.push_back(static_cast<unsigned char>(c));
    return v;
}

} // namespace

TEST(DoubleEndedByteVector, ReservesDefaultWhenZero)
{
    struct Case {
        Vector v;
        unsigned long capacity;
        unsigned long begin;
    };
    // The defaults are 12 bytes in front and 100 behind. A single argument sets the back reserve,
    // so 50 gives 12 + 50 = 62; with two, the front comes first, and 5 and 0 give 5 + 100 = 105.
    const Case cases[] = {
        {Vector(0), 112, 12},  {Vector(0, 0), 112, 12}, {Vector(50), 62, 12},
        {Vector(5, 7), 12, 5}, {Vector(5, 0), 105, 5},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.capacity, c.v.capacity());
        EXPECT_EQ(c.begin, c.v.beginIndex());
        EXPECT_TRUE(c.v.empty());
    }
}

TEST(DoubleEndedByteVector, PushBackFillsTheBackReserveThenReallocates)
{
    Vector v(0);
    for (int i = 0; i < 100; ++i)
        v.push_back(static_cast<unsigned char>(i));
    EXPECT_EQ(112u, v.capacity());
    EXPECT_EQ(12u, v.beginIndex());
    // The 100 bytes have filled indexes 12 to 111. One more reallocates to 12 + 100 + 100 = 212,
    // with the front reserve kept.
    v.push_back(100);
    EXPECT_EQ(212u, v.capacity());
    EXPECT_EQ(12u, v.beginIndex());
    ASSERT_EQ(101u, v.size());
    for (unsigned long i = 0; i < v.size(); ++i)
        EXPECT_EQ(i, v[i]);
}

TEST(DoubleEndedByteVector, PushBackAtTheStorageEndMovesTheDataForwardWhenThereIsRoom)
{
    Vector v = holding("abcde", 20, 5);
    ASSERT_EQ(25u, v.capacity());
    // The data occupies 20 to 24, the end of the storage. It moves down to 15 to 19, and the new
    // byte takes index 20 without a reallocation.
    v.push_back('f');
    EXPECT_EQ(25u, v.capacity());
    EXPECT_EQ(15u, v.beginIndex());
    EXPECT_EQ("abcdef", v.bytes());
}

TEST(DoubleEndedByteVector, PushBackIntoEmptyDataAtTheStorageEndRestartsBeforeTheBackReserve)
{
    Vector v = holding("a", 1, 1);
    v.pop_front();
    // Popping the only byte has left begin at 2, the end of the storage. The next push starts
    // again at 2 - 1 = 1.
    ASSERT_EQ(2u, v.beginIndex());
    v.push_back('b');
    EXPECT_EQ(2u, v.capacity());
    EXPECT_EQ(1u, v.beginIndex());
    EXPECT_EQ("b", v.bytes());
}

TEST(DoubleEndedByteVector, PushFrontFillsTheFrontReserveThenMovesTheDataUp)
{
    Vector v(0);
    // Twenty bytes do not fit into the front reserve of 12, yet the storage has room: they end up
    // at indexes 4 to 23 with the capacity unchanged.
    v.push_front(0xFF, 20);
    EXPECT_EQ(std::string(20, '\xFF'), v.bytes());
    EXPECT_EQ(112u, v.capacity());
    EXPECT_EQ(4u, v.beginIndex());

    v.push_front('x', 0);
    EXPECT_EQ(20u, v.size());
}

TEST(DoubleEndedByteVector, PushFrontReallocatesWhenTheDataCannotMoveUp)
{
    Vector v = holding("bc", 1, 1);
    v.push_front('a', 3);
    EXPECT_EQ("aaabc", v.bytes());
    // Checks only that the data lies within the storage, so the test does not depend on how much
    // is allocated.
    EXPECT_LE(v.beginIndex() + v.size(), v.capacity());
}

TEST(DoubleEndedByteVector, PopsDropOneByteAndIgnoreEmptyData)
{
    Vector v = holding("abc");
    // Each pop returns the number of bytes left, not the byte removed.
    EXPECT_EQ(2u, v.pop_front());
    EXPECT_EQ(1u, v.pop_back());
    EXPECT_EQ("b", v.bytes());
    EXPECT_EQ(0u, v.pop_back());
    const unsigned long begin = v.beginIndex();
    EXPECT_EQ(0u, v.pop_front());
    EXPECT_EQ(0u, v.pop_back());
    EXPECT_EQ(begin, v.beginIndex());
}

TEST(DoubleEndedByteVector, SubscriptBeyondTheDataIsReportedAndGivesADetachedZero)
{
    Vector v = holding("ab", 1, 1);
    const Vector& constant = v;
    // Index 2 is the first one past the data. For ULONG_MAX, adding a nonzero start index would
    // wrap round to a small number.
    for (unsigned long i : {2ul, 3ul, 1000000ul, ULONG_MAX}) {
        SCOPED_TRACE(i);
        // Starts at 1 so that a zero can only come from the reads.
        unsigned char read = 1;
        const std::string errors = errorsOf([&] {
            // The written 'z' must not show up in the reads that follow. This write and the three
            // reads account for the four messages.
            v.at(i) = 'z';
            read = v[i];
            read |= constant.at(i) | constant[i];
        });
        EXPECT_EQ(0, read);
        const std::string message = "ByteStream subscript out of range\n";
        EXPECT_EQ(message + message + message + message, errors);
    }
    EXPECT_EQ("ab", v.bytes());
    EXPECT_EQ('b', v.at(1));
}

TEST(DoubleEndedByteVector, FrontAndBackThrowOnlyOutsideTheStorage)
{
    Vector v = holding("a", 1, 1);
    EXPECT_EQ('a', *v.front());
    EXPECT_EQ('a', *v.back());
    v.pop_front(); // begin is now the storage's end
    EXPECT_THROW(v.front(), std::out_of_range);

    Vector w(1, 1);
    w.push_front('a', 1);
    w.pop_back(); // begin 0, no data
    // Index 0 still lies within the storage, although there is no data; the last byte would be one
    // before it, so back throws.
    EXPECT_NO_THROW(w.front());
    EXPECT_THROW(w.back(), std::out_of_range);
}

TEST(DoubleEndedByteVector, ResizeWithinTheStorageShowsWhatItHeld)
{
    Vector v = holding("abc");
    v.resize(1);
    // Shrinking only shortens the range, so growing again uncovers the old bytes.
    v.resize(3);
    EXPECT_EQ("abc", v.bytes());
    v.clear();
    EXPECT_TRUE(v.empty());
    v.resize(2);
    EXPECT_EQ("ab", v.bytes());
}

TEST(DoubleEndedByteVector, ResizeBeyondTheStorageReallocatesWithZeros)
{
    Vector v = holding("abc", 4, 8);
    v.resize(20);
    EXPECT_EQ(4u + 20 + 8, v.capacity());
    EXPECT_EQ(4u, v.beginIndex());
    EXPECT_EQ(std::string("abc") + std::string(17, '\0'), v.bytes());

    // Called directly, it also shrinks the storage, to 4 + 2 + 8 = 14, and cuts the data to the
    // new size.
    v.reallocation(2);
    EXPECT_EQ("ab", v.bytes());
    EXPECT_EQ(4u + 2 + 8, v.capacity());

    // The request must fail before anything has changed, as the next check confirms.
    EXPECT_THROW(v.resize(ULONG_MAX), std::length_error);
    EXPECT_EQ("ab", v.bytes());
}

TEST(DoubleEndedByteVector, EqualityLooksAtTheBytesOnly)
{
    EXPECT_TRUE(holding("abc", 1, 1) == holding("abc", 30, 2));
    EXPECT_FALSE(holding("abc") != holding("abc", 30, 2));
    EXPECT_TRUE(holding("abc") != holding("abd"));
    EXPECT_TRUE(holding("abc") != holding("ab"));
    EXPECT_TRUE(Vector(3) == Vector(4));
}

TEST(DoubleEndedByteVector, CopiesTakeReservesAndBytes)
{
    const Vector original = holding("abc", 3, 4);
    Vector copy(original);
    EXPECT_EQ("abc", copy.bytes());
    EXPECT_EQ(original.capacity(), copy.capacity());
    // Built with the default reserves, so a start index of 3 shows that the assignment took over
    // those of the original.
    Vector assigned(0);
    assigned = original;
    EXPECT_EQ("abc", assigned.bytes());
    EXPECT_EQ(3u, assigned.beginIndex());
    EXPECT_EQ(original.capacity(), assigned.capacity());
}

TEST(DoubleEndedByteVector, SelfAssignmentIsRefusedWithItsShiftJisMessage)
{
    Vector v = holding("abc");
    Vector& same = v;
    const std::string errors = errorsOf([&] { v = same; });
    EXPECT_EQ("abc", v.bytes());
    // Compared as raw bytes, which makes the check independent of the encoding of the source file.
    EXPECT_EQ("\x8e\xa9\x95\xaa\x82\xc9\x91\xe3\x93\xfc\x82\xcd\x82\xc5\x82\xab\x82\xc8\x82\xa2!\n", errors);
}
