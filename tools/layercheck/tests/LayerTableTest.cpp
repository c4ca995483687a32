/*
 * Checks the repository's layer table against the includes really found in the production sources,
 * and checks the table's rules against fixed pairs of paths. In both cases violation gets the
 * including file and the included path, and answers nothing for an allowed include or a text that
 * says why it is refused. The last tests build small tables of their own, so that linking, missing
 * folders and unknown libraries are tried apart from the repository's entries. Tests that scan
 * take the source root from KELTA_SOURCE_DIR, so their result changes with the source tree.
 */
#include "tools/layercheck/IncludeScan.h"
#include "tools/layercheck/LayerTable.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace LayerCheck {
namespace {

TEST(LayerTableTest, EveryProductionIncludeOfTheRepositoryRunsDownwards)
{
    const LayerTable& table = LayerTable::repository();
    std::vector<Include> const includes = productionIncludes(KELTA_SOURCE_DIR);
    // An empty scan, for example from a wrong source root, would let the loop below pass without
    // checking a single include.
    ASSERT_FALSE(includes.empty());
    for (const Include& include : includes) {
        // The optional holds a text only for a refused include. ADD_FAILURE does not end the test,
        // so one run lists every offending include.
        if (auto const why = table.violation(include.file, include.included))
            ADD_FAILURE() << include.file << ":" << include.line << " includes " << include.included << ": " << *why;
    }
}

TEST(LayerTableTest, RepositoryTableNamesOnlyLibrariesItDeclares)
{
    EXPECT_EQ(LayerTable::repository().inconsistency(), std::nullopt);
}

// Many edges appear in both directions, so a table that allowed too much fails as well as one that
// allowed too little.
TEST(LayerTableTest, RepositoryOrderAllowsDownwardEdgesOnly)
{
    struct Case {
        const char* from;
        const char* to;
        bool allowed;
    };
    // A refused row need not have an allowed reverse: console/routing and console/hostparams
    // refuse each other, and so do servers/contsrv/formats and its riff subfolder. The rows with
    // newfolder and elsewhere expect a refusal whether the folder stands on the including or the
    // included side.
    const Case cases[] = {
        {"model/cma/trees/A.cpp", "model/cma/specs/B.h", true},
        {"model/cma/core/A.cpp", "model/cma/trees/B.h", true},
        {"model/cma/core/A.cpp", "model/cma/specs/B.h", true},
        {"model/cma/specs/A.cpp", "model/cma/trees/B.h", false},
        {"model/cma/trees/A.h", "model/cma/core/B.h", false},
        {"servers/modelsrv/A.h", "servers/evtsrv/B.h", true},
        {"servers/evtsrv/A.h", "servers/modelsrv/B.h", false},
        {"servers/utilsrv/A.h", "servers/evtsrv/B.h", true},
        {"servers/evtsrv/A.h", "servers/utilsrv/B.h", false},
        {"servers/evtsrv/A.h", "foundation/wstd/B.h", true},
        {"foundation/wstd/A.h", "servers/evtsrv/B.h", false},
        {"servers/contsrv/formats/A.h", "servers/contsrv/files/B.h", true},
        {"servers/contsrv/files/A.h", "servers/contsrv/formats/B.h", false},
        {"servers/contsrv/files/A.h", "servers/modelsrv/B.h", true},
        {"servers/modelsrv/A.h", "servers/contsrv/files/B.h", false},
        {"model/cma/specs/A.h", "servers/modelsrv/B.h", true},
        {"servers/modelsrv/A.h", "model/cma/specs/B.h", false},
        {"model/bda/A.h", "model/cma/core/B.h", true},
        {"model/cma/core/A.h", "model/bda/B.h", false},
        {"model/bda/A.h", "model/appcs/B.h", false},
        {"framework/modelservice/A.h", "framework/memapi/B.h", true},
        {"framework/modelservice/A.h", "servers/modelsrv/B.h", true},
        {"framework/memapi/A.h", "model/cma/core/B.h", false},
        {"model/cma/core/A.h", "framework/memapi/B.h", false},
        {"console/memapi/A.h", "model/cma/core/B.h", true},
        {"console/display/A.h", "console/names/B.h", true},
        {"console/names/A.h", "console/display/B.h", false},
        {"console/routing/A.h", "console/hostparams/B.h", false},
        {"console/hostparams/A.h", "console/routing/B.h", false},
        {"console/memapi/A.h", "console/routing/B.h", true},
        {"vst/vstserver/A.h", "foundation/wstd/B.h", true},
        {"widgets/A.h", "genericeditor/B.h", false},
        {"servers/contsrv/formats/riff/A.h", "servers/contsrv/formats/B.h", false},
        {"servers/contsrv/formats/A.h", "servers/contsrv/formats/riff/B.h", false},
        {"model/cma/specs/A.h", "model/cma/newfolder/B.h", false},
        {"console/newfolder/A.h", "console/midi/B.h", false},
        {"console/memapi/A.h", "console/newfolder/B.h", false},
        {"console/A.h", "console/midi/B.h", false},
        {"elsewhere/A.h", "foundation/wstd/B.h", false},
    };
    for (const Case& c : cases) {
        auto const why = LayerTable::repository().violation(c.from, c.to);
        // An empty answer means allowed, hence the negation. The refusal text is added only when
        // there is one, so a row that was wrongly allowed prints just its two paths.
        EXPECT_EQ(!why.has_value(), c.allowed) << c.from << " -> " << c.to << (why ? ": " + *why : "");
    }
}

// An include, whether the repository's table allows it, and why.
struct ReasonedCase {
    const char* from;
    const char* to;
    bool allowed;
    // Printed when a row fails; it is not compared with the text that violation returns.
    const char* reason;
};

// Uses EXPECT and not ASSERT, so a wrong row does not hide the rows after it.
void expectRepositoryAnswers(std::initializer_list<ReasonedCase> cases)
{
    for (const ReasonedCase& c : cases) {
        auto const why = LayerTable::repository().violation(c.from, c.to);
        EXPECT_EQ(!why.has_value(), c.allowed)
            << c.reason << ": " << c.from << " -> " << c.to << (why ? ": " + *why : "");
    }
}

// Neighbouring rows change one side at a time. From widgets/keyboards, J7RIMemAPI.h is allowed and
// J7RSyncPort.h is not; J7RFactory.h is allowed from genericeditor/factory but not from
// genericeditor/document. The permission therefore hangs on the pair of folder and header, not on
// either alone.
TEST(LayerTableTest, OtherLibrariesReachTheInstrumentMemoryApiOnlyThroughItsPublicFace)
{
    expectRepositoryAnswers({
        {"widgets/keyboards/A.cpp", "console/memapi/J7RIMemAPI.h", true, "the public face"},
        {"addons/maineditor/window/A.cpp", "console/memapi/J7RIMemAPI.h", true, "the public face, from an add-on"},
        {"widgets/keyboards/A.cpp", "console/memapi/J7RSyncPort.h", false, "an engine header"},
        {"addons/sync/bar/A.cpp", "console/memapi/J7RProtocolPort.h", false, "an engine header, from an add-on"},
        {"widgets/binding/A.cpp", "console/memapi/J7RMidiHooksPort.h", false, "a port of the object's own components"},
        {"genericeditor/factory/A.cpp", "console/memapi/J7ROutputPort.h", false, "the shell's factory folder: the factory only"},
        {"genericeditor/factory/A.cpp", "console/memapi/J7RFactory.h", true, "the shell makes the memory API"},
        {"genericeditor/document/A.cpp", "console/memapi/J7RFactory.h", false, "only the shell's factory folder"},
        {"console/protocol/A.cpp", "console/memapi/J7RProtocolPort.h", false, "the rank order still holds inside"},
        {"console/memapi/A.cpp", "console/memapi/J7RSyncPort.h", true, "the engine's own folder"},
        {"widgets/keyboards/A.cpp", "console/midi/Address.h", true, "other console folders are no door"},
    });
}

// WindowMixerHost.cpp and MixerPartPanel.cpp lie in the same folder and get opposite answers, so
// an exception covers one file and not its folder. The last row shows that the refusal belongs to
// this one header: the same panel may include MixerSlot.h.
TEST(LayerTableTest, TheMainWindowHeaderIsIncludedOnlyFromItsFoldersAndTheListedFiles)
{
    constexpr const char* window = "addons/maineditor/window/MainEditorWindow.h";
    expectRepositoryAnswers({
        {"addons/maineditor/window/MainWindowParts.cpp", window, true, "the window's own folder"},
        {"addons/maineditor/addon/MainEditorAddOn.cpp", window, true, "the add-on that makes the window"},
        {"addons/maineditor/mixer/WindowMixerHost.cpp", window, true, "a listed file, until it moves to the faces"},
        {"addons/maineditor/mixer/MixerPartPanel.cpp", window, false, "a panel of a listed folder"},
        {"addons/maineditor/library/panels/LibraryArpeggio.cpp", window, false, "a library panel not listed"},
        {"addons/maineditor/mixer/MixerPartPanel.cpp", "addons/maineditor/window/MixerSlot.h", true,
         "another header of the window's folder"},
    });
}

// A listed file that no longer includes its closed header leaves the list,
// so that the list only shrinks.
TEST(LayerTableTest, EveryListedIncluderOfAClosedHeaderStillIncludesIt)
{
    // Scanned once, then searched again for each listed exception.
    std::vector<Include> const includes = productionIncludes(KELTA_SOURCE_DIR);
    for (const ClosedHeader& closed : LayerTable::repository().closedHeaders()) {
        for (std::string_view const file : closed.exceptions) {
            // File and header must match within the same include. Both are compared as exact text,
            // so an exception has to be spelled just as the scan reports the path.
            bool const stillIncludes = std::any_of(includes.begin(), includes.end(), [&](const Include& include) {
                return include.file == file && include.included == closed.header;
            });
            EXPECT_TRUE(stillIncludes) << file << " no longer includes " << closed.header << ": take it off the list";
        }
    }
}

// The whole text is compared, so a change of wording in violation has to be made here too. The
// three answers cover a wrong rank inside one library, a missing link between two libraries and a
// folder without a line.
TEST(LayerTableTest, AViolationNamesTheEdgeOrTheMissingFolder)
{
    const LayerTable& table = LayerTable::repository();
    EXPECT_EQ(table.violation("servers/evtsrv/A.h", "servers/modelsrv/B.h"),
              "servers/evtsrv -> servers/modelsrv: inside orv_syssrv only lower-ranked folders may be included");
    EXPECT_EQ(table.violation("foundation/wstd/A.h", "model/cma/specs/B.h"),
              "foundation/wstd -> model/cma/specs: orv_wstd does not link orv_cma");
    EXPECT_EQ(table.violation("model/cma/unlisted/A.h", "model/cma/core/B.h"),
              "folder model/cma/unlisted has no line in the layer table (tools/layercheck)");
}

TEST(LayerTableTest, ASubfolderWithoutALineFailsUnderAListedParent)
{
    // Both folders belong to lib, so only the ranks decide: top has 5 and may include top/low,
    // which has 0.
    LayerTable const table({{"lib", {}}}, {{"top", "lib", 5}, {"top/low", "lib", 0}});
    EXPECT_EQ(table.violation("top/A.h", "top/low/B.h"), std::nullopt);
    // If top/new took over its parent's rank 5, this include would be allowed; the refusal proves
    // that nothing is inherited.
    EXPECT_EQ(table.violation("top/new/A.h", "top/low/B.h"),
              "folder top/new has no line in the layer table (tools/layercheck)");
    EXPECT_EQ(table.violation("top/A.h", "top/new/B.h"),
              "folder top/new has no line in the layer table (tools/layercheck)");
    // Even an include that stays within one folder is refused while that folder has no line.
    EXPECT_EQ(table.violation("top/new/A.h", "top/new/B.h"),
              "folder top/new has no line in the layer table (tools/layercheck)");
}

// The links top to middle to bottom make bottom reachable from top in two steps. Since middle also
// links top, a search that did not remember the libraries it had visited could go round forever.
TEST(LayerTableTest, LinksCountThroughLinkedLibrariesAndSurviveCycles)
{
    LayerTable const table({{"top", {"middle"}}, {"middle", {"bottom", "top"}}, {"bottom", {}}},
                           {{"t", "top", 0}, {"m", "middle", 0}, {"b", "bottom", 0}});
    // Both folders have rank 0, yet the include is allowed: between different libraries the link
    // counts, not the rank.
    EXPECT_EQ(table.violation("t/A.h", "b/B.h"), std::nullopt);
    EXPECT_NE(table.violation("b/A.h", "t/B.h"), std::nullopt);
    // A cycle of links is not reported as an inconsistency; only unknown names are tried in the
    // next test.
    EXPECT_EQ(table.inconsistency(), std::nullopt);
}

// An unknown name can enter in two places, in a library's links or in a folder's line, and each
// has its own text.
TEST(LayerTableTest, ATableNamingAnUndeclaredLibraryIsInconsistent)
{
    EXPECT_EQ(LayerTable({{"a", {"ghost"}}}, {{"x", "a", 0}}).inconsistency(), "a links the unknown library ghost");
    EXPECT_EQ(LayerTable({{"a", {}}}, {{"x", "b", 0}}).inconsistency(), "folder x names the unknown library b");
}

} // namespace
} // namespace LayerCheck
