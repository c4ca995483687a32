// The hardware utility dialog as the shell opens it: the master tune's
// frequency text, a tune change sent to the instrument at once, and the
// dialog closing when the editor leaves the online-and-ready state.
#include "addons/sync/utility/Utility.h"
#include "addons/sync/addon/SyncInitAddOn.h"
#include "addons/sync/panel/tests/SyncPanelStack.h"

#include "widgets/dials/CPopupDial.h"
#include "widgets/labels/CLabelDisplay.h"

#include <QTest>

#include <gtest/gtest.h>

namespace {

using namespace SyncAddOnTest;
using GenericEditor_vst_kelta_keltb::IGenericEditorPluginInterface;
using SyncInit_vst_kelta_keltb::Utility_vst_kelta_keltb;

// The add-on is given back through its own Release(), so a unique_ptr can hold it without calling
// delete.
struct UtilityAddOnReleaser {
    void operator()(IGenericEditorPluginInterface* addOn) const { addOn->Release(); }
};

TEST(UtilityTuneTest, TheFrequencyTextHasOneDecimal)
{
    // Neighbouring steps can share a text: 1023 is 0.1 cent below 440 Hz, about 439.97, which
    // rounds to 440.0. The rows 0 and 2047 lie 102.4 cents below and 102.3 cents above.
    const std::pair<int, const char*> rows[] = {
        {1024, "440.0Hz"}, {0, "414.7Hz"}, {2047, "466.8Hz"}, {1023, "440.0Hz"}, {1025, "440.0Hz"}};
    for (const auto& [value, text] : rows)
        EXPECT_EQ(Utility_vst_kelta_keltb::tuneFrequencyText(value), QString::fromLatin1(text)) << value;
}

class UtilityFixture : public testing::Test {
protected:
    UtilityFixture()
    {
        addOn->GP_initialize(stack.memapi(), &stack.services);
        stack.services.shell->show();
        // State 2 comes before the dialog is created, because the dialog closes itself in other
        // states.
        stack.setOnline(2);
        widget = addOn->GP_create(4, nullptr);
        addOn->GP_extension(widget, nullptr)->EX_postInitialize(stack.memapi());
        widget->show();
        utility = dynamic_cast<Utility_vst_kelta_keltb*>(widget.data());
    }
    // The dialog goes first; then the members are destroyed in reverse order, so the add-on is
    // released while the stack still exists.
    ~UtilityFixture() override { delete widget; }

    SyncPanelStack stack;
    std::unique_ptr<IGenericEditorPluginInterface, UtilityAddOnReleaser> addOn{j7r_factory()};
    QPointer<QWidget> widget;
    Utility_vst_kelta_keltb* utility = nullptr;
};

TEST_F(UtilityFixture, TheTuneKnobSendsItsValueAndShowsItsFrequency)
{
    ASSERT_NE(utility, nullptr);
    ASSERT_TRUE(utility->isVisible());
    // Moving to 1000 first, 2.4 cents below 440 Hz, makes the later 1024 a real change of value.
    utility->tune->setValue(1000);
    EXPECT_EQ(utility->labelTuneFreq->text(), QStringLiteral("439.4Hz"));
    utility->tune->setValue(1024);
    EXPECT_EQ(utility->labelTuneFreq->text(), QStringLiteral("440.0Hz"));
    // The bytes may stand anywhere in a written message, and the test waits up to three seconds
    // for them to arrive.
    const QByteArray change = QByteArray::fromHex("00000200040000");
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
            for (const QByteArray& message : stack.proxy.written())
                if (message.contains(change))
                    return true;
            return false;
        },
        3000));
}

TEST_F(UtilityFixture, TheDialogClosesWhenTheEditorLeavesTheOnlineAndReadyState)
{
    ASSERT_NE(utility, nullptr);
    ASSERT_TRUE(utility->isVisible());
    stack.setOnline(1);
    EXPECT_FALSE(utility->isVisible());
}

} // namespace
