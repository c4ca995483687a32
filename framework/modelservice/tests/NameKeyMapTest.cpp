/*
 * Checks a map from a scope and a name to a short: only exact matches are found, the first value
 * stays, and entries survive growth. tryEmplace tells whether it stored the value; find gives a
 * pointer to the value or null. Two of the tests start from the same five entries, and the last
 * one fills its own map.
 */
#include "framework/modelservice/NameKeyMap.h"

#include <gtest/gtest.h>

#include <QString>

#include <optional>

namespace ModelService_vst_kelta_keltb {
namespace {

QString text(const char16_t* units)
{
    // Without a length, fromUtf16 reads up to the terminating zero, so units must have one.
    return QString::fromUtf16(units);
}

// A map holding kPan in scopes 1 and 2, kPanLeft in scope 1, the empty
// name in scope 3 and a name outside Latin-1 in scope 4.
NameKeyMap sample()
{
    NameKeyMap map;
    EXPECT_TRUE(map.tryEmplace(1, u"kPan", 10));
    EXPECT_TRUE(map.tryEmplace(2, u"kPan", 20));
    EXPECT_TRUE(map.tryEmplace(1, u"kPanLeft", 11));
    EXPECT_TRUE(map.tryEmplace(3, QString(), 30));
    EXPECT_TRUE(map.tryEmplace(4, u"Fx\u00e9\u4e00", 40));
    return map;
}

TEST(NameKeyMap, ANameIsFoundOnlyInItsOwnScopeAndWholeCodeUnitByCodeUnit)
{
    struct Case {
        const char* what;
        short scope;
        QString name;
        std::optional<short> value;
    };
    NameKeyMap const map = sample();
    // The last case keeps only the low byte of each unit, which turns U+4E00 into U+0000. A map
    // comparing 8-bit copies would take it for the stored name. The length 4 keeps that zero in
    // the string.
    const Case cases[] = {
        {"the name in its scope", 1, text(u"kPan"), 10},
        {"the same name in another scope", 2, text(u"kPan"), 20},
        {"a scope that does not hold it", 5, text(u"kPan"), std::nullopt},
        {"a longer name sharing its start", 1, text(u"kPanLeft"), 11},
        {"a prefix of a stored name", 1, text(u"kPa"), std::nullopt},
        {"a name one unit longer", 2, text(u"kPanL"), std::nullopt},
        {"another case", 1, text(u"kpan"), std::nullopt},
        {"the empty name, stored as a null one", 3, text(u""), 30},
        {"a null name", 3, QString(), 30},
        {"the empty name where it is not stored", 1, QString(), std::nullopt},
        {"a name outside Latin-1", 4, text(u"Fx\u00e9\u4e00"), 40},
        {"the same name cut to 8 bits", 4, QString::fromLatin1("Fx\xe9\x00", 4), std::nullopt},
    };
    for (const Case& c : cases) {
        const short* found = map.find(c.scope, c.name);
        EXPECT_EQ(found != nullptr, c.value.has_value()) << c.what;
        // A case that fails the check above has a value on one side only, so neither side is read
        // unless both exist.
        if (found != nullptr && c.value) {
            EXPECT_EQ(*found, *c.value) << c.what;
        }
    }
}

TEST(NameKeyMap, TheFirstValueStoredUnderAKeyStays)
{
    NameKeyMap map = sample();
    EXPECT_FALSE(map.tryEmplace(1, u"kPan", 99));
    // A null name and an empty one are the same key, so this meets the entry stored under
    // QString().
    EXPECT_FALSE(map.tryEmplace(3, u"", 99));
    EXPECT_EQ(*map.find(1, u"kPan"), 10);
    EXPECT_EQ(*map.find(3, QString()), 30);
    EXPECT_EQ(map.size(), 5u);
}

TEST(NameKeyMap, EveryNameStaysFoundWhetherTheMapGrowsOrWasReserved)
{
    for (bool const reserved : {false, true}) {
        NameKeyMap map;
        if (reserved)
            map.reserve(20000, 8);
        // Scope and name both come from i: 9 is stored in scope 2 under "9". Values up to 19999
        // fit a short.
        for (int i = 0; i < 20000; ++i)
            ASSERT_TRUE(map.tryEmplace(static_cast<short>(i % 7), QString::number(i), static_cast<short>(i)));
        for (int i = 0; i < 20000; ++i) {
            const short* found = map.find(static_cast<short>(i % 7), QString::number(i));
            ASSERT_NE(found, nullptr) << i << (reserved ? " reserved" : " grown");
            EXPECT_EQ(*found, static_cast<short>(i));
            // The scope next to the right one must not answer. For i = 6 this asks scope 7, which
            // holds nothing at all.
            EXPECT_EQ(map.find(static_cast<short>(i % 7 + 1), QString::number(i)), nullptr) << i;
        }
        EXPECT_EQ(map.size(), 20000u);
    }
}

} // namespace
} // namespace ModelService_vst_kelta_keltb
