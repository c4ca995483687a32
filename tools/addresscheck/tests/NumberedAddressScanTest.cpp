/*
 * Feeds short source texts to the address scan and checks which lines it reports, then turns the
 * scan on the repository itself. The first three tests need no files: they pin which spellings
 * count as numbered, how a switch decides what its cases mean, and how a hit is reported. The last
 * test reads the tree below KELTA_SOURCE_DIR and fails once for each address that is written by
 * number outside the catalogue.
 */
#include "tools/addresscheck/NumberedAddressScan.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace AddressCheck {
namespace {

struct Line {
    const char* text;
    // True if the scan must report at least one hit for the text.
    bool numbered;
};

TEST(NumberedAddressScanTest, ConstantsComparisonsRangesAndCasesWithNumbersAreFlagged)
{
    // The false rows mark the limits of the rule: an int constant, a comparison with 0, a range
    // whose end is an expression such as kParts - 1, and numbers that stand in a comment or a
    // string.
    const Line lines[] = {
        {"constexpr short kVoiceCommon = 48;", true},
        {"inline constexpr short kElement = 202;", true},
        {"static constexpr std::int16_t kParam{3};", true},
        {"short const kSelectPart = 8;", true},
        {"constexpr std::array<short, 4> keptEditFlags = {1, 2, 3, 5};", true},
        {"constexpr short controllerSources[] = {37, 40, 43};", true},
        {"    return (translated && (a.element == 30 || a.element == 31)) ||", true},
        {"    } else if (a.element >= 19 && a.element <= 199) {", true},
        {"        return param == 6 || param == 7;", true},
        {"    if (42 == address->param)", true},
        {"constexpr ParameterRange systemParam8[] = {{1, 22}};", true},
        {"constexpr ParameterRange hostMultiPart[] = {{12, 13}, {15, 16}, {44, 47}};", true},
        {"inline constexpr NumberRange userElements{19, 199};", true},
        {"constexpr NumberRange quickSetup = {0, 1};", true},
        {"constexpr short kFirst = Block::MultiPartParam8::element;", false},
        {"constexpr int kSyncDialog = 7;", false},
        {"for (short part = 0; part < kParts; ++part)", false},
        {"    if (numberParam == 0)", false},
        {"    if ((first.channel >= kUnset || first.channel == kBlock) && first.param >= 0)", false},
        {"    if (element < 0 || element >= voice.elements.size())", false},
        {"inline constexpr NumberRange partChannels{0, kParts - 1};", false},
        {"constexpr ParameterRange receive[] = {named(multiPartParam8Rows, \"kReceiveChannel\")};", false},
        {"const ParameterRange& range = set.parameters[0]; int limits[] = {1, 2};", false},
        {"    if (a.element == Block::VoiceCommon::element && a.param == VoiceCommon::kType)", false},
        {"// a.element == 30 is the first insertion block", false},
        {"    text = \"param == 3\";", false},
        {"/* constexpr short kOld = 5; */ int x = 0;", false},
    };
    // Each row is scanned as a text of its own, so no comment or switch opened in one row can
    // affect the next.
    for (const Line& line : lines)
        EXPECT_EQ(!numberedAddresses(line.text).empty(), line.numbered) << line.text;
}

TEST(NumberedAddressScanTest, NumberedCasesCountOnlyInASwitchOverAnAddress)
{
    std::string const text = "switch (a.element) {\n"    // 1
                             "case 26:\n"                // 2
                             "    if (x) { y(); }\n"     // 3
                             "case Block::X::element:\n" // 4
                             "    switch (kind) {\n"     // 5
                             "    case 2:\n"             // 6
                             "        break;\n"          // 7
                             "    }\n"                   // 8
                             "case 42:\n"                // 9
                             "    break;\n"              // 10
                             "}\n"                       // 11
                             "switch (result)\n"         // 12
                             "{\n"                       // 13
                             "case 1:\n"                 // 14
                             "    break;\n"              // 15
                             "}\n"                       // 16
                             "switch (param)\n"          // 17
                             "{\n"                       // 18
                             "case 7: /* case 8: */\n"   // 19
                             "}\n";                      // 20
    std::vector<int> lines;
    // The call in the loop header still sees the outer text; the name bound here hides it only in
    // the loop's body.
    for (const auto& [line, text] : numberedAddresses(text))
        lines.push_back(line);
    EXPECT_EQ(lines, (std::vector<int>{2, 9, 19}));
}

TEST(NumberedAddressScanTest, TheFlaggedLineIsReportedAsWritten)
{
    // The hit is put on the second line to show that counting starts at 1.
    std::string const text = "int a;\n"
                             "constexpr short kName = 1; // \"the name\"\n";
    auto const found = numberedAddresses(text);
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0].first, 2);
    // The comment and its quoted words come back too, although the scan ignores both when it looks
    // for numbers.
    EXPECT_EQ(found[0].second, "constexpr short kName = 1; // \"the name\"");
}

TEST(NumberedAddressScanTest, CodeOnTheMemoryApiNamesAddressesOnlyThroughTheCatalogue)
{
    auto const sources = memoryApiClientSources(KELTA_SOURCE_DIR);
    // Without a known client among the sources, an empty or misplaced scan would let the loop
    // below pass with nothing checked. The comparison also needs paths relative to the root.
    ASSERT_TRUE(std::any_of(sources.begin(), sources.end(), [](const std::filesystem::path& file) {
        return file == "console/routing/LeafRouter.cpp";
    }));
    for (const NumberedAddress& address : numberedAddressesOutsideCatalogue(KELTA_SOURCE_DIR))
        ADD_FAILURE() << address.file << ":" << address.line
                      << " writes an address by number: " << address.text;
}

} // namespace
} // namespace AddressCheck
