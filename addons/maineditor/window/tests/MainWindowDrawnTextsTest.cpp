// The texts of the main window as a person sees them: what the information
// area, the mixers' labels and the keyboard panel show is on their faces,
// judged from their pixels, not from what their text properties hold.
#include "addons/maineditor/infoarea/InformationArea.h"
#include "addons/maineditor/keyboard/Keyboard.h"
#include "addons/maineditor/mixer/MixerPartBar.h"
#include "addons/maineditor/mixer/MixerPartPanel.h"
#include "addons/maineditor/mixer/tests/FactoryWindowSuite.h"
#include "addons/maineditor/tree/TreeAndInfo.h"
#include "addons/maineditor/window/MainEditorWindow.h"
#include "addons/maineditor/window/MainWindowParts.h"

#include "console/memapi/tests/MemAPIFixture.h"
#include "console/qobject/J7RQObject.h"
#include "widgets/buttons/COnOffButton.h"
#include "widgets/dials/CDial.h"
#include "widgets/frames/CExpress.h"
#include "widgets/labels/tests/DrawnText.h"

#include "addons/maineditor/modebar/ModeSync.h"
#include "console/qobject/J7RQObject.h"
#include "framework/memapi/TMIDIProxyInOut.h"
#include "widgets/buttons/COnOffButton.h"

#include <QCursor>
#include <QFontMetrics>
#include <QDir>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>

namespace {

using namespace MainEditor_vst_kelta_keltb;
using WidgetTest::drawsText;

class MainWindowDrawnTexts : public MainEditorTest::FactoryWindowSuite {
public:
    CLabelDisplay_vst_kelta_keltb& infoLabel() const
    {
        return *static_cast<TreeAndInfo*>(window->treeAndInfo())->info();
    }
    QAbstractButton* editModeSwitch() const { return window->treeAndInfo()->slideButton(); }
    Keyboard* keyboard() const { return qobject_cast<Keyboard*>(window->keyboard()); }
    // The keyboard panel and the six mixers.
    QList<QWidget*> keyboardAndMixers() const
    {
        QList<QWidget*> panels{keyboard()};
        for (int kind = 0; kind < MixerKindCount; ++kind)
            panels.append(window->mixer(MixerKind(kind)));
        return panels;
    }
    MixerPartPanel* mixer() const { return qobject_cast<MixerPartPanel*>(window->currentMixer()); }

protected:
    // The shell is on the screen and the pointer rests where nothing is explained.
    void SetUp() override
    {
        ASSERT_TRUE(QTest::qWaitForWindowExposed(shared->panels.services.shell.get()));
        leave();
    }

    // The pointer comes onto the widget (the screen's cursor too, so that
    // what Qt works out from it under an X server agrees).
    static void enter(QWidget* widget)
    {
        const QPoint centre = widget->rect().center();
        QCursor::setPos(widget->mapToGlobal(centre));
        QTest::mouseMove(widget, centre);
    }
    // The pointer leaves for the shell's menu bar, where nothing is explained.
    void leave() const
    {
        QWidget* shell = shared->panels.services.shell.get();
        QCursor::setPos(shell->mapToGlobal(QPoint(2, 2)));
        QTest::mouseMove(shell, QPoint(2, 2));
    }
};

struct InfoTextCase {
    const char* reason;
    std::function<QWidget*(MainWindowDrawnTexts&)> control;
    // Empty: the composed explanation, which the memory API's texts make.
    QString expected;
};

const QString MixEditModeHelp = QStringLiteral("Edit Mode Switch\n  Mix Edit Mode\n  Ctrl+Left");
const QString PartEditModeHelp = QStringLiteral("Edit Mode Switch\n  Part Edit Mode\n  Ctrl+Right");

} // namespace

TEST_F(MainWindowDrawnTexts, TheInformationAreaDrawsWhatItExplainsUnderThePointer)
{
    const InfoTextCase cases[] = {
        {"the tree's edit-mode switch carries a help text of the window",
         [](MainWindowDrawnTexts& t) { return static_cast<QWidget*>(t.editModeSwitch()); }, MixEditModeHelp},
        {"a strip's voice label carries the mixer's help text",
         [](MainWindowDrawnTexts& t) { return static_cast<QWidget*>(t.mixer()->strip(4)->voiceLibraryLabel()); },
         QString()},
        {"a strip's dial is explained by its parameter's path, name and value",
         [](MainWindowDrawnTexts& t) {
             return static_cast<QWidget*>(t.mixer()->strip(2)->findChild<CDial_vst_kelta_keltb*>());
         },
         QString()},
        {"the keyboard panel's MIDI-monitor switch carries the panel's help text",
         [](MainWindowDrawnTexts& t) { return static_cast<QWidget*>(t.keyboard()->midiMonitorSw); }, QString()},
    };
    ASSERT_TRUE(infoLabel().isVisible());
    for (const InfoTextCase& c : cases) {
        SCOPED_TRACE(c.reason);
        QWidget* control = c.control(*this);
        ASSERT_NE(control, nullptr);
        enter(control);
        const QString shown = infoLabel().text();
        if (!c.expected.isEmpty()) {
            EXPECT_EQ(shown, c.expected);
        }
        EXPECT_FALSE(shown.trimmed().isEmpty());
        EXPECT_TRUE(drawsText(infoLabel(), shown));
        leave();
        EXPECT_TRUE(drawsText(infoLabel(), QString())) << "the idle text is empty";
    }
}

// Only the mixer screen's switch text was ever given: the slide tells the
// screen it shows, at once while the pointer rests on the switch. The
// gallery keeps the window with the edit screen's text
// (bin/../gallery/main_window_edit_mode_help.png).
TEST_F(MainWindowDrawnTexts, TheEditModeSwitchsHelpTextFollowsTheSlide)
{
    QAbstractButton* slide = editModeSwitch();
    ASSERT_FALSE(window->isEditScreenShown());
    enter(slide);
    EXPECT_TRUE(drawsText(infoLabel(), MixEditModeHelp));
    QTest::mouseClick(slide, Qt::LeftButton);
    EXPECT_TRUE(window->isEditScreenShown());
    EXPECT_TRUE(drawsText(infoLabel(), PartEditModeHelp)) << "renewed as the slide starts";
    ASSERT_TRUE(ConsoleMemAPITest::waitFor([&] { return !window->isSlideRunning(); }, 5000));
    EXPECT_TRUE(drawsText(infoLabel(), PartEditModeHelp));
    const QDir gallery(QCoreApplication::applicationDirPath() + QStringLiteral("/../gallery"));
    gallery.mkpath(QStringLiteral("."));
    EXPECT_TRUE(window->grab().save(gallery.filePath(QStringLiteral("main_window_edit_mode_help.png"))));
    QTest::mouseClick(slide, Qt::LeftButton);
    EXPECT_FALSE(window->isEditScreenShown());
    EXPECT_TRUE(drawsText(infoLabel(), MixEditModeHelp));
    ASSERT_TRUE(ConsoleMemAPITest::waitFor([&] { return !window->isSlideRunning(); }, 5000));
    leave();
}

namespace {

// The instrument side's proxy of a MIDI service that does not run until the
// test clears its problem.
class StoppedServiceProxy : public MemAPI_vst_kelta_keltb::TMIDIProxyInOut {
public:
    bool write(int, const void*) override { return false; }
    void setReceiveChannelMessages(bool) override {}
    QString serviceName() const override { return QStringLiteral("JACK"); }
    QString serviceProblem() const override { return problem; }

    QString problem = QStringLiteral("no JACK server \"default\" runs");
};

} // namespace

// Offline for want of a MIDI service, the online button says why and what
// to do, in its tool tip and in the information area under the pointer;
// once the service runs it says nothing of it. The gallery keeps the window
// (bin/../gallery/main_window_offline_advice.png).
TEST_F(MainWindowDrawnTexts, OfflineForWantOfAMidiServiceTheOnlineButtonSaysWhyAndWhatToDo)
{
    StoppedServiceProxy proxy;
    J7RIMemAPI_vst_kelta_keltb* memapi = window->memapi();
    memapi->MAPI_associate(&proxy, memapi->MAPI_prefs(), 1, nullptr);
    emit memapi->qObject()->midiServiceChanged();
    QWidget* online = window->modeSync()->onlineButton();
    EXPECT_EQ(online->toolTip(), QStringLiteral("Offline: no JACK server \"default\" runs.\n"
                                                "Start the JACK server, then connect the instrument."));
    enter(online);
    const QString shown = infoLabel().text();
    EXPECT_TRUE(shown.startsWith(QStringLiteral("Online Switch\n  Offline: no JACK server"))) << shown.toStdString();
    EXPECT_EQ(shown.simplified(), QStringLiteral("Online Switch Offline: no JACK server \"default\" runs. Start the "
                                                 "JACK server, then connect the instrument."));
    EXPECT_TRUE(drawsText(infoLabel(), shown));
    // Every line is drawn whole in the information area, none cut at its edge.
    const QFontMetrics metrics(infoLabel().font());
    const QStringList lines = shown.split(QLatin1Char('\n'));
    for (const QString& line : lines)
        EXPECT_LE(metrics.horizontalAdvance(line), infoLabel().contentsRect().width()) << line.toStdString();
    EXPECT_LE(int(lines.size()) * metrics.lineSpacing(), infoLabel().contentsRect().height());
    const QDir gallery(QCoreApplication::applicationDirPath() + QStringLiteral("/../gallery"));
    gallery.mkpath(QStringLiteral("."));
    EXPECT_TRUE(window->grab().save(gallery.filePath(QStringLiteral("main_window_offline_advice.png"))));
    leave();

    proxy.problem.clear();
    emit memapi->qObject()->midiServiceChanged();
    EXPECT_TRUE(online->toolTip().isEmpty());
    enter(online);
    EXPECT_FALSE(infoLabel().text().contains(QStringLiteral("Offline"))) << infoLabel().text().toStdString();
    leave();
    memapi->MAPI_associate(nullptr, memapi->MAPI_prefs(), 1, nullptr);
}

// Every label a person sees on one of the six mixers (once its tab and
// layout show it) and on the keyboard panel shows the text it holds.
TEST_F(MainWindowDrawnTexts, EveryLabelOfTheMixersAndTheKeyboardPanelDrawsItsText)
{
    const QList<QWidget*> panels = keyboardAndMixers();
    int labels = 0;
    for (QWidget* panel : panels) {
        ASSERT_NE(panel, nullptr);
        for (CLabelDisplay_vst_kelta_keltb* label : panel->findChildren<CLabelDisplay_vst_kelta_keltb*>()) {
            if (!label->isVisibleTo(panel))
                continue;
            ++labels;
            EXPECT_TRUE(drawsText(*label, label->text())) << panel->objectName().toStdString();
        }
    }
    EXPECT_GT(labels, 16) << "a label a strip at least";
}

// The texts the mixers and the keyboard panel paint as elements onto their
// widgets are on those widgets' faces: each element's place differs from
// the face drawn with its text taken away.
TEST_F(MainWindowDrawnTexts, EveryTextElementOfTheMixersAndTheKeyboardPanelIsPainted)
{
    const QList<QWidget*> panels = keyboardAndMixers();
    int elements = 0;
    for (QWidget* panel : panels) {
        for (CExpress* element : panel->findChildren<CExpress*>()) {
            auto* face = qobject_cast<QWidget*>(element->parent());
            const QString text = element->text();
            if (face == nullptr || element->isHidden() || !face->isVisibleTo(panel) || text.trimmed().isEmpty())
                continue;
            ++elements;
            const QImage shown = WidgetTest::faceOf(*face).copy(element->geometry());
            element->setText(QString());
            const QImage without = WidgetTest::faceOf(*face).copy(element->geometry());
            element->setText(text);
            EXPECT_NE(shown, without) << panel->objectName().toStdString() << ": " << text.toStdString();
            EXPECT_EQ(WidgetTest::faceOf(*face).copy(element->geometry()), shown) << text.toStdString();
        }
    }
    EXPECT_GT(elements, 0);
}

// Last of the suite: the undo report holds the area for a while.
TEST_F(MainWindowDrawnTexts, TheCompareTextAndTheUndoReportAreDrawnInTheInformationArea)
{
    window->parts().infoArea().setInfoHideMessage(QStringLiteral("Mixing Compare"));
    EXPECT_TRUE(drawsText(infoLabel(), QStringLiteral("Mixing Compare")));
    window->parts().infoArea().setInfoHideMessage(QString());
    EXPECT_TRUE(drawsText(infoLabel(), QString()));

    stack.memapi->qObject()->emitPerformedUndoRedo(
        true, {MemAPI_vst_kelta_keltb::IMemAPI::TSingleBaseAddress{37, 2, 1}});
    const QString report = infoLabel().text();
    EXPECT_TRUE(report.startsWith(QStringLiteral("Undo\n"))) << report.toStdString();
    EXPECT_TRUE(drawsText(infoLabel(), report));
}
