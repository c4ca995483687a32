#include "vst/abi/Tuid.h"

#include <gtest/gtest.h>

using VstAbi_vst_kelta_keltb::Tuid;

namespace {

TEST(Tuid, WordsAreLaidOutAsTheInterfacesCompareThem)
{
    // The C headers' own id of the stream interface, built the same way.
    static constexpr v3_tuid kStream = V3_ID(0xC3BF6EA2, 0x30994752, 0x9B6BF990, 0x1EE33E9B);
    Tuid const id = Tuid::fromWords(0xC3BF6EA2, 0x30994752, 0x9B6BF990, 0x1EE33E9B);
    EXPECT_TRUE(id.matches(kStream));
    EXPECT_TRUE(id.matches(v3_bstream_iid));
    EXPECT_FALSE(id.matches(v3_funknown_iid));
    EXPECT_FALSE(id.matches(nullptr));
    EXPECT_EQ(id.text(), "C3BF6EA2309947529B6BF9901EE33E9B");
}

TEST(Tuid, TextRoundTripsAndRejectsWhatIsNoId)
{
    Tuid const id = Tuid::fromWords(0x40EC5B27, 0x5A344EE8, 0x9CF6DA97, 0x232D3A8C);
    EXPECT_EQ(Tuid::fromText(id.text()), id);
    EXPECT_EQ(Tuid::fromText("40ec5b275a344ee89cf6da97232d3a8c"), id);
    for (const char* bad : {"", "40EC5B275A344EE89CF6DA97232D3A8", "40EC5B275A344EE89CF6DA97232D3A8CC",
                            "40EC5B27-5A344EE8-9CF6DA97-232D3A", "G0EC5B275A344EE89CF6DA97232D3A8C"})
        EXPECT_FALSE(Tuid::fromText(bad).has_value()) << bad;
}

TEST(Tuid, CopiesIntoAnInterfaceField)
{
    v3_tuid field{};
    Tuid const id = Tuid::fromWords(1, 2, 3, 4);
    id.copyTo(field);
    EXPECT_EQ(Tuid(field), id);
}

} // namespace
