/*
 * Runs tables of texts through the value parsers and the host detection and compares the results.
 * A value text either fits its form as a whole or yields nothing, while a version text may carry
 * other words around its numbers, and parts that can't be read are -1.
 */
#include "vst/plugin/HostDetection.h"
#include "vst/plugin/ValueParsers.h"

#include <gtest/gtest.h>

#include <optional>

using namespace VstPlugin_vst_kelta_keltb;

namespace {

TEST(ValueParsers, TakeASignOrASideAndDigitsOnly)
{
    struct Case {
        const char* text;
        std::optional<int> plusMinus;
        std::optional<int> pan;
    };
    // No text suits both parsers: signs and bare digits go to plusMinus, a side letter or C to
    // leftRightPan. Left is negative, so L20 is -20, and letters work in either case. The centre
    // is written C, as L0 is refused.
    const Case cases[] = {
        {"+10", 10, std::nullopt},
        {"-3", -3, std::nullopt},
        {"5", 5, std::nullopt},
        {"L20", std::nullopt, -20},
        {"r20", std::nullopt, 20},
        {"C", std::nullopt, 0},
        {"c", std::nullopt, 0},
        {"Q5", std::nullopt, std::nullopt},
        {"L0", std::nullopt, std::nullopt},
        {"", std::nullopt, std::nullopt},
        {"+", std::nullopt, std::nullopt},
        {"L", std::nullopt, std::nullopt},
        // What a bare number reader would take up to the first letter.
        {"5x", std::nullopt, std::nullopt},
        {"+1:", std::nullopt, std::nullopt},
        {"R2a", std::nullopt, std::nullopt},
        {"L-5", std::nullopt, std::nullopt},
        {" 5", std::nullopt, std::nullopt},
        {"1234567", std::nullopt, std::nullopt},
        {"R9999999999", std::nullopt, std::nullopt},
    };
    for (Case const& c : cases) {
        EXPECT_EQ(ValueParsers::plusMinus(c.text), c.plusMinus) << c.text;
        EXPECT_EQ(ValueParsers::leftRightPan(c.text), c.pan) << c.text;
    }
}

TEST(HostDetection, ClassifiesHostsByTheFirstNameThatMatches)
{
    struct Case {
        const char* name;
        HostDetection::Kind kind;
    };
    // The second name holds two edition names and yields a single kind, so the order in which
    // HostDetection tries its names matters. Upper and lower case make no difference.
    const Case cases[] = {
        {"Cubase Elements 7", HostDetection::kEssential},
        {"Cubase Artist / Cubase AI", HostDetection::kStudio},
        {"cubase le", HostDetection::kLe},
        {"CUBASE", HostDetection::kFull},
        {"Nuendo 6", HostDetection::kNuendo},
        {"Standalone", HostDetection::kUnknown},
        {"", HostDetection::kUnknown},
    };
    for (Case const& c : cases)
        EXPECT_EQ(HostDetection(c.name, "").kind(), c.kind) << c.name;
}

TEST(HostDetection, ReadsVersionsAndComparesThemPartByPart)
{
    struct Case {
        const char* version;
        int major, minor, revision;
        int against75; // compareVersion(7, 5, -1)
    };
    // A major or minor number counts once a dot follows it, so 7.5 has a major of 7 but no minor,
    // and its -1 then compares as less than 5. For 8.0.10 the major decides, although the minor 0
    // is below 5. The -1 asked for as revision leaves that part out, so 7.5.20 compares as equal.
    const Case cases[] = {
        {"Version 7.5.20", 7, 5, 20, 0},
        {"8.0.10", 8, 0, 10, 1},
        {"7.0.2", 7, 0, 2, -1},
        {"7.5", 7, -1, -1, -1},
        {"7", -1, -1, -1, -1},
        {"7.5.20 build 3", 7, 5, 20, 0},
        {"none", -1, -1, -1, -1},
    };
    for (Case const& c : cases) {
        HostDetection const host("Cubase", c.version);
        EXPECT_EQ(host.major(), c.major) << c.version;
        EXPECT_EQ(host.minor(), c.minor) << c.version;
        EXPECT_EQ(host.revision(), c.revision) << c.version;
        EXPECT_EQ(host.compareVersion(7, 5, -1), c.against75) << c.version;
    }
    // The edition counts as well as the version: an LE isn't a newer host even at 9.0.0.
    EXPECT_TRUE(HostDetection("Nuendo", "6.5.0").isNewerHost());
    EXPECT_FALSE(HostDetection("Cubase LE", "9.0.0").isNewerHost());
    EXPECT_TRUE(HostDetection("Cubase", "5.0.9").needsAudioPortConnection(false));
    EXPECT_FALSE(HostDetection("Nuendo", "5.0.0").needsAudioPortConnection(false));
    EXPECT_FALSE(HostDetection("Standalone", "").needsAudioPortConnection(true));
    EXPECT_TRUE(HostDetection("Other", "").needsAudioPortConnection(false));
}

} // namespace
