// The information area over the instrument's real memory API: what it
// explains of a bound control, the targets of an assignable knob, help
// texts and the idle text, and the hold after an undo.
#include "addons/maineditor/infoarea/InfoAreaWindow.h"
#include "addons/maineditor/infoarea/InformationArea.h"

#include "console/memapi/tests/MemAPIFixture.h"
#include "framework/memapi/CSimpleNotifier.h"

#include <QStringList>

#include <gtest/gtest.h>

namespace {

using MainEditor_vst_kelta_keltb::InformationArea;
using MemAPI_vst_kelta_keltb::CSimpleNotifier;

constexpr unsigned int allFlags = 0xFFFFFFFF;

// Stands in for the main window and records every text written, so tests can check both the latest
// text and whether there was a write at all.
class InfoAreaTestWindow : public MainEditor_vst_kelta_keltb::InfoAreaWindow {
public:
    J7RIMemAPI_vst_kelta_keltb* memapi() const override { return memapiHolder.get(); }
    bool isVoiceMode() const override { return voiceMode; }
    int currentPart() const override { return part; }
    bool hasInfoPanel() const override { return panel; }
    void setInfoText(const QString& text) override { texts.append(text); }

    // The marker tells a label that was never written from one that was set to an empty text.
    QString shown() const { return texts.isEmpty() ? QStringLiteral("<nothing>") : texts.last(); }

    ConsoleMemAPITest::MemAPIHolder memapiHolder = ConsoleMemAPITest::makeMemAPI(ConsoleMemAPITest::quietProbe());
    bool voiceMode = false;
    int part = 3;
    bool panel = true;
    QStringList texts;
};

class InformationAreaFixture : public testing::Test {
protected:
    // A control bound to one parameter, as a bound widget's proxy is.
    CSimpleNotifier* control(const QString& address, int channel)
    {
        // No slot is passed, so the control itself triggers nothing; when the shown text follows a
        // value, the area's own notifiers did it.
        return CSimpleNotifier::Create(memapi(), &owner, address, channel, nullptr);
    }
    J7RIMemAPI_vst_kelta_keltb& memapi() { return *window.memapiHolder; }
    void set(short element, short param, short channel, int value)
    {
        memapi().MAPI_setIndParam(element, param, channel, value, allFlags,
                                  MemAPI_vst_kelta_keltb::IMemAPI::kPostDefault);
    }
    // Asks the memory API for the expected text with the same kind of call the area uses, so the
    // tests don't fix the wording of any value.
    QString display(short element, short param, short channel, int value)
    {
        QString text;
        memapi().MAPI_getDisplayStringForValue(channel, 0, &text, nullptr, value, 0, element, param);
        return text;
    }

    InfoAreaTestWindow window;
    QObject owner;
    // Declared last and therefore destroyed first, while the window it refers to still exists.
    InformationArea area{window};
};

TEST_F(InformationAreaFixture, AControlBoundToOneParameterShowsItsPathNameAndValueAndFollowsTheValue)
{
    CSimpleNotifier* volume = control(QStringLiteral("FEkMultiPartParam8/kVolume"), 3);
    set(volume->element, volume->param, 3, 90);
    area.showInfoParam(volume);
    const QStringList lines = window.shown().split('\n');
    // Path, name and value make three lines; the fourth is the empty piece after the final line
    // end.
    ASSERT_EQ(lines.size(), 4) << window.shown().toStdString();
    EXPECT_FALSE(lines[0].isEmpty());
    EXPECT_FALSE(lines[1].isEmpty());
    EXPECT_EQ(lines[2], "  " + display(volume->element, volume->param, 3, 90));
    EXPECT_EQ(lines[3], "");

    set(volume->element, volume->param, 3, 17);
    // showInfoParam() isn't called again, so the new value can only arrive through a notifier.
    EXPECT_TRUE(window.shown().endsWith("  " + display(volume->element, volume->param, 3, 17) + "\n"));
}

TEST_F(InformationAreaFixture, AnAssignableKnobListsTheDestinationsOfTheControllerSetsItDrives)
{
    CSimpleNotifier* knob = control(QStringLiteral("FEkMultiPartParam8/kAssignableKnob1Value"), 3);
    // Sets 1, 2 and 5 driven by knob 1 ("AS1", 7); set 3 by it with no
    // destination, set 4 by knob 2.
    const struct {
        int set, source, destination;
    } sets[] = {{1, 7, 5}, {2, 7, 9}, {3, 7, 0}, {4, 8, 6}, {5, 7, 12}, {6, 0, 3}};
    // By the address formula, set 1 is written to 37 and 38, set 2 to 40 and 41, and set 5 to 49
    // and 50.
    for (const auto& s : sets) {
        set(49, short(34 + 3 * s.set), 3, s.source);
        set(49, short(35 + 3 * s.set), 3, s.destination);
    }
    area.showInfoParam(knob);
    const QString d1 = display(49, 38, 3, 5), d2 = display(49, 41, 3, 9), d5 = display(49, 50, 3, 12);
    ASSERT_FALSE(d1.isEmpty() || d2.isEmpty() || d5.isEmpty());
    // Set 3 drops out for its destination 0, sets 4 and 6 because their sources 8 and 0 aren't 7.
    // The three left fill one line of two and one line of one.
    EXPECT_TRUE(window.shown().endsWith("Target\n  " + d1 + "  " + d2 + "\n  " + d5 + "\n"))
        << window.shown().toStdString();

    // A change of a controller set recomposes the list.
    set(49, 50, 3, 0);
    // Parameter 50 is the destination of set 5. The knob's own value is unchanged, so this update
    // comes from the controller set notifiers.
    EXPECT_TRUE(window.shown().endsWith("Target\n  " + d1 + "  " + d2 + "\n")) << window.shown().toStdString();
}

TEST_F(InformationAreaFixture, InVoiceModeTheControllerSetsAreReadOnChannelZero)
{
    // Set 1 is driven by the knob on channel 0 only; on channel 3, the window's current part, its
    // source is 0. Reading the wrong channel would therefore swap the two results.
    CSimpleNotifier* knob = control(QStringLiteral("FEkMultiPartParam8/kAssignableKnob1Value"), 3);
    set(49, 37, 0, 7);
    set(49, 38, 0, 5);
    set(49, 37, 3, 0);
    for (const bool voiceMode : {true, false}) {
        window.voiceMode = voiceMode;
        // The area isn't told of a mode change, so the knob is explained anew in each round.
        area.showInfoParam(knob);
        EXPECT_EQ(window.shown().contains("Target"), voiceMode) << window.shown().toStdString();
    }
}

TEST_F(InformationAreaFixture, HelpTextsReplaceTheExplanationAtOnceAndGoWithTheirWidget)
{
    CSimpleNotifier* solo = control(QStringLiteral("FEkMultiPartParam8/kVolume"), 4);
    area.setInfoHideMessage(QStringLiteral("idle"));
    area.showInfoParam(solo);
    EXPECT_NE(window.shown(), "idle");

    area.appendInfoMessageList(solo, QStringLiteral("Part5\nSolo Switch\n  On"));
    EXPECT_EQ(window.shown(), "Part5\nSolo Switch\n  On");
    area.removeInfoMessageList(solo);
    // Withdrawing the text also ends the explanation of the control, so the idle text appears and
    // not the parameter's path, name and value.
    EXPECT_EQ(window.shown(), "idle");

    area.appendInfoMessageList(solo, QStringLiteral("Part5\nSolo Switch\n  Off"));
    area.showInfoParam(solo);
    ASSERT_EQ(window.shown(), "Part5\nSolo Switch\n  Off");
    delete solo;
    EXPECT_EQ(area.currentItem(), nullptr);
    // The pointer is dangling by now and is used only as a lookup key.
    EXPECT_FALSE(area.hasHelpText(solo));
    EXPECT_EQ(window.shown(), "idle");
}

TEST_F(InformationAreaFixture, TheIdleTextWaitsWhileAControlIsExplained)
{
    CSimpleNotifier* volume = control(QStringLiteral("FEkMultiPartParam8/kVolume"), 3);
    area.showInfoParam(volume);
    const QString explained = window.shown();
    area.setInfoHideMessage(QStringLiteral("Mixing Compare"));
    // The new idle text is stored but not written, because the control's parameter notifiers
    // exist; hideInfo() then brings it up.
    EXPECT_EQ(window.shown(), explained);
    area.hideInfo();
    EXPECT_EQ(window.shown(), "Mixing Compare");
    area.setInfoHideMessage(QString());
    EXPECT_EQ(window.shown(), "");
}

TEST_F(InformationAreaFixture, AMessageStaysWhileExplainedValuesChange)
{
    CSimpleNotifier* volume = control(QStringLiteral("FEkMultiPartParam8/kVolume"), 3);
    area.showInfoParam(volume);
    // The message ends the explanation and deletes its notifiers, so the value set next has
    // nothing left to recompose.
    area.showInfoMessage(QStringLiteral("note"));
    set(volume->element, volume->param, 3, 33);
    EXPECT_EQ(window.shown(), "note");
}

TEST_F(InformationAreaFixture, DuringTheHoldControlsLeaveTheLabelAloneAndAfterItTheHelpTextShows)
{
    CSimpleNotifier* solo = control(QStringLiteral("FEkMultiPartParam8/kVolume"), 4);
    area.appendInfoMessageList(solo, QStringLiteral("help"));
    area.holdText(QStringLiteral("Undo"), 100);
    // Only the current item changes here. When the timer fires, updateInfo(false) finds its help
    // text, which needs no notifiers.
    area.showInfoParam(solo);
    EXPECT_EQ(window.shown(), "Undo");
    // The limit of 2000 ms leaves ample room for the 100 ms hold. The area stops the timer and
    // writes the label in the same timer event, so the text is there once the wait ends.
    EXPECT_TRUE(ConsoleMemAPITest::waitFor([&] { return !area.isHolding(); }, 2000));
    EXPECT_EQ(window.shown(), "help");
}

TEST_F(InformationAreaFixture, WithoutThePanelNothingIsShownButTheStateChanges)
{
    window.panel = false;
    CSimpleNotifier* volume = control(QStringLiteral("FEkMultiPartParam8/kVolume"), 3);
    area.appendInfoMessageList(volume, QStringLiteral("help"));
    area.showInfoParam(volume);
    area.setInfoHideMessage(QStringLiteral("idle"));
    // Each path to the label tests for the panel first, while the current item is stored before
    // that test is reached.
    EXPECT_TRUE(window.texts.isEmpty());
    EXPECT_EQ(area.currentItem(), volume);
}

TEST_F(InformationAreaFixture, ReplacingAPageDropsTheExplanationOfAControlInsideIt)
{
    QObject page;
    QObject outside;
    // The notifier is created as a child of page, which is the parent link hideInfoInside()
    // follows.
    auto* inside = CSimpleNotifier::Create(memapi(), nullptr, QStringLiteral("FEkMultiPartParam8/kVolume"), 3, nullptr,
                                           new CSimpleNotifier(&page, "inside"));
    area.showInfoParam(inside);
    // Neither a null page nor an unrelated one may end the explanation.
    area.hideInfoInside(nullptr);
    area.hideInfoInside(&outside);
    EXPECT_EQ(area.currentItem(), inside);
    area.hideInfoInside(&page);
    EXPECT_EQ(area.currentItem(), nullptr);
}

} // namespace
