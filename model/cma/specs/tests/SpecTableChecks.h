#pragma once

#include "model/cma/specs/ParamSpecRecords.h"
#include "servers/modelsrv/ParameterSpecInterface.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace SpecTableChecks {

using namespace CMA_vst_kelta_keltb;

// A record of any width, widened for comparison.
struct RowView {
    const char* name;
    uint32_t count;
    uint32_t maximum;
    uint32_t minimum;
    uint32_t center;
    uint32_t initial;
    const ValueNames* names;
};

template <typename T> RowView view(const ParamSpecRecord<T>& r)
{
    return RowView{r.name, r.count, r.maximum, r.minimum, r.center, r.initial, r.valueNames};
}

// What a row must hold: its fields and the names of its lowest and highest
// value (null for a row shown as a plain number).
struct RowCase {
    const char* label;
    RowView row;
    const char* name;
    uint32_t minimum;
    uint32_t maximum;
    uint32_t center;
    uint32_t initial;
    const char* lowestName;
    const char* highestName;
};

inline void checkRow(const RowCase& c)
{
    SCOPED_TRACE(c.label);
    EXPECT_STREQ(c.row.name, c.name);
    EXPECT_EQ(c.row.minimum, c.minimum);
    EXPECT_EQ(c.row.maximum, c.maximum);
    EXPECT_EQ(c.row.count, c.maximum - c.minimum + 1);
    EXPECT_EQ(c.row.center, c.center);
    EXPECT_EQ(c.row.initial, c.initial);
    if (c.lowestName == nullptr) {
        EXPECT_EQ(c.row.names, nullptr);
        return;
    }
    ASSERT_NE(c.row.names, nullptr);
    EXPECT_STREQ(c.row.names->nameOf(c.minimum), c.lowestName);
    EXPECT_STREQ(c.row.names->nameOf(c.maximum), c.highestName);
}

// One value name in the middle of a list.
struct NameCase {
    const ValueNames* list;
    uint32_t value;
    const char* name;
};

inline void checkName(const NameCase& c)
{
    SCOPED_TRACE(std::to_string(c.value) + " " + c.name);
    EXPECT_STREQ(c.list->nameOf(c.value), c.name);
}

// Every named position of every parameter of a spec reads back: the value of
// its name has that name again.
template <typename T> void checkRoundTrips(ModelSrv_vst_kelta_keltb::ParameterSpecInterface<T>& spec)
{
    for (uint16_t p = 0; p < spec.parameterSum(); ++p) {
        if (!spec.isNeedConvertName(p))
            continue;
        for (uint32_t i = 0; i < spec.sum(p); ++i) {
            std::string const name = spec.nameFromIndex(p, 255, 0, i);
            if (name.empty())
                continue;
            T value{};
            ASSERT_TRUE(spec.valueFromName(p, 255, 0, name.c_str(), &value)) << p << " " << name;
            EXPECT_EQ(spec.nameFromValue(p, 255, 0, value), name) << p;
        }
    }
}

} // namespace SpecTableChecks
