#include "model/cma/trees/AdditionalParameterModel.h"
#include "model/cma/trees/ArpeggioParameterModel.h"
#include "model/cma/trees/MasterParameterModel.h"
#include "model/cma/trees/MultiParameterModel.h"
#include "model/cma/trees/RemoteParameterModel.h"
#include "model/cma/trees/SystemParameterModel.h"
#include "model/cma/trees/VoiceParameterModel.h"
#include "model/cma/trees/WaveParameterModel.h"
#include "model/cma/trees/tests/TreeTestSupport.h"

#include "servers/evtsrv/MemoryHolder.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

using namespace CMA_vst_kelta_keltb;
using EvtSrv_vst_kelta_keltb::EventPortManager;
using EvtSrv_vst_kelta_keltb::MemoryHolder;
using ModelSrv_vst_kelta_keltb::ModelNode;
using ModelSrv_vst_kelta_keltb::ModelPart;
using ModelSrv_vst_kelta_keltb::ModelPartClass_Part;
using ModelSrv_vst_kelta_keltb::ModelPartIndex_All;
using ModelSrv_vst_kelta_keltb::ModelRes_Success;
using ModelSrv_vst_kelta_keltb::ModelRoot;

namespace {

// One kind of tree, built as the core model server builds it and set to its
// initial values.
struct TreeKind {
    const char* name;
    std::function<std::unique_ptr<ModelRoot>(EventPortManager*)> make;
    std::function<void(ModelRoot&)> initialize;
};

template <typename Root, typename... Args>
TreeKind kind(const char* name, void (*initialize)(Root&), Args... args)
{
    return {name, [=](EventPortManager* manager) { return std::make_unique<Root>(manager, args...); },
            [initialize](ModelRoot& root) { initialize(static_cast<Root&>(root)); }};
}

const TreeKind treeKinds[] = {
    kind<MultiParameterModel>(
        "multi", [](MultiParameterModel& root) { root.initialize(true); }, MultiModelSpec{16, 2, 2}),
    kind<VoiceParameterModel>(
        "voice", [](VoiceParameterModel& root) { root.initialize(0, true); }, uint16_t{0},
        VoiceModelSpec{16, 2, 73}),
    kind<VoiceParameterModel>(
        "drum voice", [](VoiceParameterModel& root) { root.initialize(1, true); }, uint16_t{1},
        VoiceModelSpec{16, 2, 73}),
    kind<VoiceParameterModel>(
        "metronome", [](VoiceParameterModel& root) { root.initialize(1, true); }, uint16_t{16},
        VoiceModelSpec{1, 2, 1}),
    kind<WaveParameterModel>(
        "wave", [](WaveParameterModel& root) { root.initialize(); }, WaveformModelSpec{1, 1, 1}),
    kind<ArpeggioParameterModel>("arpeggio",
                                 [](ArpeggioParameterModel& root) { root.initialize(true, true, true); }),
    kind<SystemParameterModel>(
        "system", [](SystemParameterModel& root) { root.initialize(true); }, SystemModelSpec{0, 2, 2, 0, 6}),
    kind<MasterParameterModel>(
        "master", [](MasterParameterModel& root) { root.initialize(true); }, MasterModelSpec{4}),
    kind<RemoteParameterModel>(
        "remote", [](RemoteParameterModel& root) { root.initialize(true); }, RemoteModelSpec{12}),
    kind<AdditionalParameterModel>("additional",
                                   [](AdditionalParameterModel& root) { root.initialize(true); }),
};

// A tree of one kind served in the process on a manager of its own.
class Tree {
public:
    explicit Tree(const TreeKind& kind)
        : m_manager(TreeTest::makeManager()), m_root(kind.make(m_manager.get()))
    {
        m_root->startAsLocalServer("", false);
        kind.initialize(*m_root);
        // Slots that no initialisation reaches (elements a voice type does
        // not use, the wave tree) hold zeros below their ranges; taking the
        // tree's own image brings them into range, as any load does.
        std::vector<unsigned char> own = image();
        m_root->setMemoryImage(own.data(), static_cast<uint32_t>(own.size()), true, ModelPartIndex_All);
    }

    ~Tree() { m_root->stop(true); }

    ModelRoot& root() { return *m_root; }

    std::vector<unsigned char> image()
    {
        auto const* bytes = static_cast<const unsigned char*>(m_root->getMemory(ModelPartIndex_All));
        return {bytes, bytes + m_root->getMemorySize(ModelPartIndex_All)};
    }

    // Sets every element of every leaf, one by one as a client would, to
    // values drawn from seed: numbers are corrected by their specs, texts
    // start with blanks. The tree's own rules run as they do for a user.
    void vary(unsigned seed) { varyPart(*m_root, seed); }

private:
    void varyPart(ModelPart& part, unsigned seed)
    {
        if (part.getClass() != ModelPartClass_Part) {
            for (ModelPart* child : static_cast<ModelNode&>(part).getChildren())
                varyPart(*child, seed);
            return;
        }
        uint16_t const elements = part.getElementSum();
        if (elements == 0) {
            std::vector<unsigned char> text(part.getMemorySize(ModelPartIndex_All), 0);
            std::string const name = "  v" + std::to_string(seed) + " x";
            std::memcpy(text.data(), name.data(), std::min(name.size(), text.size() - 1));
            part.setToServer(text.data(), ModelPartIndex_All, m_root.get(), false);
            return;
        }
        for (uint16_t p = 0; p < elements; ++p) {
            uint32_t const value = (seed * 37 + p * 11) % 97;
            unsigned char bytes[4];
            std::memcpy(bytes, &value, sizeof bytes);
            part.setToServer(bytes, p, m_root.get(), false);
        }
    }

    std::unique_ptr<EventPortManager> m_manager;
    std::unique_ptr<ModelRoot> m_root;
};

// The names of the leaves whose slices differ between two trees of one kind.
void collectDifferences(ModelPart& a, ModelPart& b, const std::string& path, std::vector<std::string>& found)
{
    if (a.getClass() != ModelPartClass_Part) {
        auto const& left = static_cast<ModelNode&>(a).getChildren();
        auto const& right = static_cast<ModelNode&>(b).getChildren();
        for (size_t i = 0; i < left.size() && i < right.size(); ++i) {
            const char* name = left[i]->getName();
            collectDifferences(*left[i], *right[i], path + "/" + (name ? name : std::to_string(i)), found);
        }
        return;
    }
    uint32_t const size = a.getMemorySize(ModelPartIndex_All);
    if (std::memcmp(a.getMemory(ModelPartIndex_All), b.getMemory(ModelPartIndex_All), size) != 0)
        found.push_back(path);
}

std::vector<std::string> differences(Tree& a, Tree& b)
{
    std::vector<std::string> found;
    collectDifferences(a.root(), b.root(), "", found);
    return found;
}

// The two whole-tree transfer forms: save one tree, load the result into another.
struct Form {
    const char* name;
    std::function<uint32_t(Tree& from, Tree& to)> transfer;
};

const Form forms[] = {
    {"text",
     [](Tree& from, Tree& to) {
         std::stringstream text;
         uint32_t const saved = from.root().save(text, ModelPartIndex_All);
         return saved != ModelRes_Success ? saved : to.root().load(text, false, ModelPartIndex_All);
     }},
    {"binary",
     [](Tree& from, Tree& to) {
         MemoryHolder holder(992);
         uint32_t const saved = from.root().save(holder, ModelPartIndex_All);
         return saved != ModelRes_Success ? saved : to.root().load(holder, false, ModelPartIndex_All);
     }},
};

} // namespace

TEST(TreeRoundTrip, EveryTreeLoadsBackWhatItSaves)
{
    // Seed 0 leaves the source at its defaults; the target always starts
    // elsewhere, so the load has to change it.
    for (const TreeKind& kind : treeKinds) {
        for (const Form& form : forms) {
            for (unsigned seed : {0u, 1u, 2u}) {
                SCOPED_TRACE(std::string(kind.name) + ", " + form.name + ", seed " + std::to_string(seed));
                Tree source(kind);
                if (seed != 0)
                    source.vary(seed);
                Tree target(kind);
                target.vary(seed + 7);
                EXPECT_EQ(ModelRes_Success, form.transfer(source, target));
                EXPECT_EQ(std::vector<std::string>{}, differences(source, target));
            }
        }
    }
}
TEST(TreeRoundTrip, ALoadWithOneBadLineChangesNothing)
{
    for (const TreeKind& kind : treeKinds) {
        SCOPED_TRACE(kind.name);
        Tree source(kind);
        source.vary(3);
        std::stringstream saved;
        ASSERT_EQ(ModelRes_Success, source.root().save(saved, ModelPartIndex_All));
        // The last number of the text becomes a line that no leaf can read,
        // so that every other value comes before it.
        std::string text = saved.str();
        size_t end = text.size();
        size_t start = end;
        while (end > 0) {
            start = text.rfind('\n', end - 2) + 1;
            if (end - 1 > start && text.find_first_not_of("0123456789", start) == end - 1)
                break;
            end = start;
        }
        ASSERT_GT(end, 0u);
        text.replace(start, end - 1 - start, "not a value");

        Tree target(kind);
        std::vector<unsigned char> const before = target.image();
        std::istringstream bad(text);
        EXPECT_NE(ModelRes_Success, target.root().load(bad, false, ModelPartIndex_All));
        EXPECT_TRUE(before == target.image());
    }
}
