/*
 * Checks how TMIDITransport::MIDIPorts fills a TMIDIPortList from an accessor's map, splitting
 * values such as "10;A" into number and name. The caller owns the result and releases it with
 * freeList(), which also empties the list, because one that still holds entries is not filled
 * again.
 */
#include "TransportTestSupport.h"

#include "framework/transport/TMIDIPortList.h"

#include <gtest/gtest.h>

#include <cstdlib>

using namespace TransportTest;

namespace {

QString nameOf(const TMIDIPortEntry& entry)
{
    // No length is given, so the name has to end with a zero char16_t.
    return QString::fromUtf16(reinterpret_cast<const char16_t*>(entry.name));
}

void freeList(TMIDIPortList& list)
{
    // The names go first, since their pointers are kept in the array freed after them.
    for (uint32_t i = 0; i < list.count; ++i)
        std::free(list.entries[i].name);
    std::free(list.entries);
    list = {0, nullptr};
}

TEST(TMIDIPortListTest, PortsAreSortedByTheirMapValuesAsText)
{
    MapAccessor accessor;
    const QUuid a = QUuid::fromString(QStringLiteral("{00112233-4455-6677-8899-aabbccddeeff}"));
    accessor.outputs[QUuid::createUuid()] = QStringLiteral("2;B");
    // Sorted as text, "10;A" comes before "1;C" because '0' is less than ';', and "2;B" is last:
    // the numbers run 10, 1, 2.
    accessor.outputs[a] = QStringLiteral("10;A");
    accessor.outputs[QUuid::createUuid()] = QStringLiteral("1;C");

    TMIDIPortList list{0, nullptr};
    TMIDITransport::MIDIPorts(&accessor, true, &list);
    ASSERT_EQ(list.count, 3u);
    EXPECT_EQ(list.entries[0].number, 10);
    EXPECT_EQ(list.entries[1].number, 1);
    EXPECT_EQ(list.entries[2].number, 2);
    EXPECT_EQ(nameOf(list.entries[0]), QStringLiteral("A"));
    EXPECT_EQ(nameOf(list.entries[1]), QStringLiteral("C"));
    EXPECT_EQ(nameOf(list.entries[2]), QStringLiteral("B"));
    // A plain memory copy of the QUuid would begin 33 22 11 00 on a little-endian machine, so the
    // bytes are checked one by one.
    const auto* raw = reinterpret_cast<const unsigned char*>(&list.entries[0].identity);
    for (int i = 0; i < 16; ++i)
        EXPECT_EQ(raw[i], (i << 4) | i) << "byte " << i; // 00 11 22 ... ff, big-endian order

    // A list that still holds entries is left alone.
    TMIDIPortEntry* before = list.entries;
    TMIDITransport::MIDIPorts(&accessor, true, &list);
    EXPECT_EQ(list.entries, before);
    freeList(list);
}

TEST(TMIDIPortListTest, ValuesWithoutNameOrIdentityKeepEmptyFields)
{
    MapAccessor accessor;
    // Without a ';' the text is not taken as a number either: the port is listed, but with number
    // 0 and an empty name.
    accessor.inputs[QUuid::createUuid()] = QStringLiteral("7");
    TMIDIPortList list{0, nullptr};
    TMIDITransport::MIDIPorts(&accessor, false, &list);
    ASSERT_EQ(list.count, 1u);
    EXPECT_EQ(list.entries[0].number, 0);
    EXPECT_EQ(nameOf(list.entries[0]), QString());
    freeList(list);

    TMIDITransport::MIDIPorts(&accessor, true, &list);
    EXPECT_EQ(list.count, 0u);
    EXPECT_EQ(list.entries, nullptr);
    // A null accessor is allowed and leaves the list empty.
    TMIDITransport::MIDIPorts(nullptr, false, &list);
    EXPECT_EQ(list.entries, nullptr);
}

} // namespace
