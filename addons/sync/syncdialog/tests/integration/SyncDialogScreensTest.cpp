// The synchronisation dialog on an X server, as the shell opens it over a
// chosen port: running at 40 % on the global data, and after an error.
// Each screen is kept as sync_screens/<name>.png in the working folder (on
// a scaled desktop in sync_screens-1.5x or sync_screens-2x), its pixels read
// at the window's places whatever the scale.
#include "addons/sync/addon/SyncInitAddOn.h"
#include "addons/sync/bar/SyncBar.h"
#include "addons/sync/bar/SyncPictures.h"
#include "addons/sync/panel/tests/SyncPanelStack.h"
#include "addons/sync/syncdialog/SyncDialog.h"

#include "console/qobject/J7RQObject.h"
#include "framework/utilities/tests/integration/Gallery.h"

#include "widgets/binding/tests/AccessibleWalk.h"
#include "widgets/pictures/tests/DrawnTexts.h"
#include "widgets/pictures/tests/TextInk.h"

#include <QDir>
#include <QLabel>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <cstdio>

namespace {

using namespace SyncAddOnTest;
using GenericEditor_vst_kelta_keltb::IGenericEditorPluginInterface;
using SyncInit_vst_kelta_keltb::SyncBar;
using SyncInit_vst_kelta_keltb::SyncDialog_vst_kelta_keltb;

struct SyncScreensReleaser {
    void operator()(IGenericEditorPluginInterface* addOn) const { addOn->Release(); }
};

// A push button of the dialog by object name, and its picture strip.
struct SyncScreensButton {
    const char* name;
    const char* picture;
};

// The bar's place in the dialog.
const QPoint SyncScreensBar(220, 426);

class SyncDialogScreensTest : public testing::Test {
protected:
    SyncDialogScreensTest()
    {
        qputenv("XDG_CONFIG_HOME", settingsFolder.path().toLocal8Bit());
        stack.proxy.addInput(QStringLiteral("Orvane KELTA/KELTB Port1"));
        stack.proxy.addOutput(QStringLiteral("Orvane KELTA/KELTB Port1"));
        stack.proxy.addInput(QStringLiteral("Orvane KELTA/KELTB Port4"));
        stack.proxy.addOutput(QStringLiteral("Orvane KELTA/KELTB Port4"));
        stack.preferences.setProperty(578, QStringLiteral("KELTA/KELTB"));
        addOn->GP_initialize(stack.memapi(), &stack.services);
        stack.services.shell->resize(1014, 655);
        stack.services.shell->show();
        widget = addOn->GP_create(7, nullptr);
        addOn->GP_extension(widget, nullptr)->EX_postInitialize(stack.memapi());
        widget->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(stack.services.shell.get()));
        sync = dynamic_cast<SyncDialog_vst_kelta_keltb*>(widget.data());
    }
    ~SyncDialogScreensTest() override
    {
        if (sync != nullptr && sync->state() == SyncDialog_vst_kelta_keltb::StateRunning)
            sync->abortSync();
        delete widget;
    }

    // The dialog as drawn on the screen, kept under name.
    QImage keep(const QString& name)
    {
        QTest::qWait(50);
        const QImage screen = widget->grab().toImage();
        const QString folder = QStringLiteral("sync_screens") + UtilitiesTest::densitySuffix();
        QDir().mkpath(folder);
        EXPECT_TRUE(screen.save(QStringLiteral("%1/%2.png").arg(folder, name)));
        // What a screen reader finds on it.
        const QStringList unnamed = AccessibleWalk::unnamedControls(*widget);
        EXPECT_TRUE(unnamed.isEmpty()) << "unnamed: " << unnamed.join(QStringLiteral(", ")).toStdString();
        const QStringList wrong = AccessibleWalk::valuesNotFollowing(*widget);
        EXPECT_TRUE(wrong.isEmpty()) << wrong.join(QStringLiteral("\n")).toStdString();
        // How readable each string it draws is.
        const DrawnTexts::Legibility legibility = DrawnTexts::legibilityOf(*widget);
        EXPECT_TRUE(legibility.dim.isEmpty()) << legibility.dim.join(QStringLiteral("\n")).toStdString();
        std::printf("%s\n", DrawnTexts::summaryOf(name, legibility).c_str());
        return screen;
    }

    QTemporaryDir settingsFolder;
    SyncPanelStack stack;
    std::unique_ptr<IGenericEditorPluginInterface, SyncScreensReleaser> addOn{j7r_factory()};
    QPointer<QWidget> widget;
    SyncDialog_vst_kelta_keltb* sync = nullptr;
};

TEST_F(SyncDialogScreensTest, RunningAtFortyPercentOnTheGlobalData)
{
    ASSERT_NE(sync, nullptr);
    sync->startSync();
    ASSERT_EQ(sync->state(), SyncDialog_vst_kelta_keltb::StateRunning);
    sync->setNext(J7REditorMidi_vst_kelta_keltb::kSyncGlobalParameters,
                  J7REditorMidi_vst_kelta_keltb::kInstrumentToComputer);
    sync->setProgress(40);
    const QImage screen = keep(QStringLiteral("sync-running"));
    EXPECT_EQ(screen.deviceIndependentSize().toSize(), QSize(1014, 655));
    EXPECT_EQ(sync->bar()->shownText(), QStringLiteral("Synchronizing Global"));
    // The fill reaches 40 % of the bar's 571 pixels.
    EXPECT_EQ(TextInk::windowColour(screen, SyncScreensBar + QPoint(228, 5)), QColor(102, 26, 26));
    EXPECT_EQ(TextInk::windowColour(screen, SyncScreensBar + QPoint(229, 5)), QColor(Qt::black));
}

TEST_F(SyncDialogScreensTest, AfterAnError)
{
    ASSERT_NE(sync, nullptr);
    sync->startSync();
    ASSERT_EQ(sync->state(), SyncDialog_vst_kelta_keltb::StateRunning);
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return sync->state() == SyncDialog_vst_kelta_keltb::StateStopped; }, 10000));
    const QImage screen = keep(QStringLiteral("sync-error"));
    const QImage alert = SyncInit_vst_kelta_keltb::SyncPictures::errorPicture(sync->bar()->error()).toImage();
    EXPECT_EQ(TextInk::windowColour(screen, SyncScreensBar + QPoint(3, 5)),
              TextInk::windowColour(alert, QPoint(3, 5)));
    // Close and start are shown in their released picture, over a background of another colour.
    const QColor background = TextInk::windowColour(screen, QPoint(10, 10));
    const SyncScreensButton buttons[] = {
        {"btnClose", ":/img/srdn_nsw_close.png"},
        {"btnStart", ":/img/srdn_nsw_set_start.png"},
    };
    for (const SyncScreensButton& button : buttons) {
        const QWidget* shown = widget->findChild<QWidget*>(QString::fromLatin1(button.name));
        ASSERT_NE(shown, nullptr) << button.name;
        const QImage released = SyncInit_vst_kelta_keltb::SyncPictures::picture(button.picture).toImage();
        const QColor drawn = TextInk::windowColour(screen, shown->geometry().center());
        EXPECT_EQ(drawn, TextInk::windowColour(released, shown->rect().center())) << button.name;
        EXPECT_NE(drawn, background) << button.name;
    }
}

} // namespace

// The advice shown while the MIDI service is down writes its service's
// name whole: the hyphens of a JACK server's name are drawn as ink.
TEST_F(SyncDialogScreensTest, WhileTheMIDIServiceIsDown)
{
    auto* advice = widget->findChild<QLabel*>(QStringLiteral("lblServiceProblem"));
    ASSERT_NE(advice, nullptr);
    const auto adviceFor = [&](const char* problem) {
        stack.proxy.service = QStringLiteral("JACK");
        stack.proxy.problem = QString::fromLatin1(problem);
        emit stack.memapi()->qObject()->midiServiceChanged();
        EXPECT_TRUE(advice->isVisibleTo(widget.data()));
        return advice->grab().toImage();
    };
    const QImage spaced = adviceFor("no JACK server \"h rel none\" runs");
    const QImage hyphened = adviceFor("no JACK server \"h-rel-none\" runs");
    EXPECT_TRUE(advice->text().startsWith(QStringLiteral("Offline: no JACK server \"h-rel-none\" runs.")));
    EXPECT_NE(spaced, hyphened);
    keep(QStringLiteral("sync-service-down"));
}
