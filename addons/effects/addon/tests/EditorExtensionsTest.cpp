// The editor extensions and the building of an effect's stack, on the
// flanger's widget: binding to memory APIs of each kind, the interface's
// answers, the pass-through core and a construction that fails midway.

#include "addons/effects/addon/EffectStack.h"
#include "addons/effects/addon/InsertionEditors.h"
#include "addons/effects/flanger/FlangerWidget.h"
#include "addons/effects/tables/FlangerTables.h"

#include "console/memapi/tests/MemAPIFixture.h"

#include "framework/memapi/CSimpleNotifier.h"
#include "framework/memapi/tests/support/FakeMemAPI.h"

#include <QPointer>
#include <QVariant>

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

namespace {

using namespace HvmAddOn_vst_kelta_keltb;
using HvmFlanger_vst_kelta_keltb::HvmFlangerEditor;
using ChorusFlanger = HvmChorusEditorIEditorExtensions<HvmFlangerEditor>;

// findChildren searches the whole tree below the widget, so a notifier counts only while it is a
// Qt descendant of it.
int notifierCount(const QWidget& widget)
{
    return int(widget.findChildren<MemAPI_vst_kelta_keltb::CSimpleNotifier*>().size());
}

TEST(HvmEditorExtensionsTest, BindingTakesOnlyAnInstrumentMemoryAPIAndAnotherReplacesTheFirstNotifiers)
{
    ChorusFlanger editor;
    // A fresh editor holds a null memory API, so null compares equal to it and EX_postInitialize
    // returns 0 before it releases or binds anything.
    EXPECT_EQ(editor.EX_postInitialize(nullptr), 0);
    EXPECT_EQ(editor.memapi(), nullptr);
    EXPECT_EQ(notifierCount(editor), 0);

    // This one differs from the null held, so the call goes through release, setMemAPI and bind;
    // memapi() must still be null afterwards and no notifier may exist.
    MemAPITest::FakeMemAPI plain;
    EXPECT_EQ(editor.EX_postInitialize(&plain), 0);
    EXPECT_EQ(editor.memapi(), nullptr);
    EXPECT_EQ(notifierCount(editor), 0);

    auto first = ConsoleMemAPITest::makeMemAPI(ConsoleMemAPITest::quietProbe());
    EXPECT_EQ(editor.EX_postInitialize(first.get()), 0);
    EXPECT_EQ(editor.memapi(), first.get());
    ASSERT_EQ(notifierCount(editor), 16);
    // A QPointer turns null when its object is destroyed, which lets the test see below that
    // rebinding deletes the old notifiers and does not just forget them.
    QPointer<HvmEditor::CSimpleNotifier> firstSlot = editor.notifier(0);
    // Slots count from 0 and addresses from 1, so slot 0 has kParameter1 and slot 15 has
    // kParameter16.
    EXPECT_EQ(firstSlot->namedAddress(), QStringLiteral("00kMultiChorusParam16/kParameter1"));
    EXPECT_EQ(editor.notifier(15)->namedAddress(), QStringLiteral("00kMultiChorusParam16/kParameter16"));

    EXPECT_EQ(editor.EX_postInitialize(first.get()), 0); // repeated: nothing new
    EXPECT_EQ(notifierCount(editor), 16);
    EXPECT_EQ(editor.notifier(0), firstSlot.data());

    auto second = ConsoleMemAPITest::makeMemAPI(ConsoleMemAPITest::quietProbe());
    EXPECT_EQ(editor.EX_postInitialize(second.get()), 0);
    EXPECT_TRUE(firstSlot.isNull());
    // 16 and not 32, because the former notifiers are released before the new ones are made.
    EXPECT_EQ(notifierCount(editor), 16);
    EXPECT_EQ(editor.memapi(), second.get());
}

TEST(HvmEditorExtensionsTest, TheInterfaceKeepsNoStateRunsNoCommandAndNamesItsModuleOnlyWhenSet)
{
    ChorusFlanger editor;
    QVariant state;
    EXPECT_EQ(editor.ppd_save(&state), 0);
    // ppd_save reports 0 but leaves the variant as it was, hence still invalid.
    EXPECT_FALSE(state.isValid());
    EXPECT_EQ(editor.ppd_load(&state), 0);
    EXPECT_EQ(editor.EX_execute(), MemAPI_vst_kelta_keltb::MemAPI_NotImplemented);
    GenericEditor_vst_kelta_keltb::IGenericEditorPluginInterface* module = nullptr;
    // setModule was not called, so m_module is null and the call fails; the null out pointer on
    // the next line fails by the same condition.
    EXPECT_EQ(editor.EX_module(&module), MemAPI_vst_kelta_keltb::MemAPI_Failure);
    EXPECT_EQ(editor.EX_module(nullptr), MemAPI_vst_kelta_keltb::MemAPI_Failure);
}

TEST(HvmPassThroughCoreTest, ProcessCopiesExactlyTheFramesOfBothChannels)
{
    HvmPassThroughCore core(nullptr);
    float in0[4] = {1, 2, 3, 4};
    float in1[4] = {5, 6, 7, 8};
    float out0[4] = {};
    float out1[4] = {};
    float* inputs[] = {in0, in1};
    float* outputs[] = {out0, out1};
    // With zero frames the output keeps its initial 0 and does not take the input's 1.
    core.DoProcess(inputs, outputs, 0);
    EXPECT_EQ(out0[0], 0.0f);
    // Three of the four frames: index 2 receives 3 and 7, while index 3 keeps 0, so nothing is
    // written past the frame count.
    core.DoProcess(inputs, outputs, 3);
    EXPECT_EQ(out0[2], 3.0f);
    EXPECT_EQ(out1[2], 7.0f);
    EXPECT_EQ(out0[3], 0.0f);
    EXPECT_EQ(out1[3], 0.0f);
    EXPECT_EQ(core.sampleRate(), 44100.0);
}

// A page that counts itself and fails in the step its test chooses.
class EditorExtensionsFailingPage : public WLib_vst_kelta_keltb::WOldGuiEditor {
public:
    EditorExtensionsFailingPage(WLib_vst_kelta_keltb::WEditorWrapper* wrapper, int& alive, bool failOnOpen)
        : WOldGuiEditor(wrapper), m_alive(alive), m_failOnOpen(failOnOpen)
    {
        // The counter belongs to the test and outlives the page. It falls again in the destructor,
        // so 0 at the end means that each page made was also destroyed.
        ++m_alive;
    }
    ~EditorExtensionsFailingPage() override { --m_alive; }
    void Open() override
    {
        // buildEffectStack opens the page last, so this throw comes when effect, page and storage
        // have already left their unique pointers.
        if (m_failOnOpen)
            throw std::runtime_error("page");
    }

private:
    int& m_alive;
    bool m_failOnOpen;
};

// Builds the stack inside its own constructor, as the real widgets do. When that throws, the
// finished HvmEditor base is destroyed, but the destructor of this class does not run.
class EditorExtensionsFailingHost : public HvmEditor {
public:
    EditorExtensionsFailingHost(int& alive, bool failInFactory, bool failOnOpen)
        : HvmEditor(nullptr, nullptr, {}, kChorus)
    {
        using namespace HvmFlanger_vst_kelta_keltb;
        static const KVP_J7RIndexInfo indexList[] = {{0, 0}, {-2, -1}};
        const EffectTables tables{VST_Param, kNumParams, EffectTables_vst_kelta_keltb::BankDefineOf(ProgramDefault),
                                  indexList, nullptr};
        buildEffectStack(*this, tables, [&](WLib_vst_kelta_keltb::WEditorWrapper* wrapper) {
            // Fails before a page exists, so the count stays 0 and only effect and storage are
            // left to free.
            if (failInFactory)
                throw std::runtime_error("factory");
            return new EditorExtensionsFailingPage(wrapper, alive, failOnOpen);
        });
    }
};

// Whatever step fails, what the earlier steps made is freed (the leak
// checker of the sanitizer build sees the rest).
TEST(EffectStackTest, AConstructionThatFailsFreesWhatItHadMade)
{
    // One step fails in each round: the factory when inFactory is true, the opening when it is
    // false. In the second round alive rises to 1 and has to come back to 0.
    for (bool inFactory : {true, false}) {
        int alive = 0;
        EXPECT_THROW(EditorExtensionsFailingHost(alive, inFactory, !inFactory), std::runtime_error) << inFactory;
        EXPECT_EQ(alive, 0) << inFactory;
    }
}

} // namespace
