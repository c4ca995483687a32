// Pictures of the main window's blocking screens, saved beside the widget
// gallery's pictures (bin/../gallery/): the sync screen at 50 %, the lock
// screen and the wait screen, and what a person sees in them.
#include "addons/maineditor/screens/ScreenConstants.h"
#include "addons/maineditor/window/MainWindowParts.h"
#include "addons/maineditor/window/tests/fakes/WindowFixture.h"

#include <QDir>
#include <QLabel>
#include <QTest>

#include <functional>

namespace {

using namespace MainEditorTest;
namespace Screens = MainEditor_vst_kelta_keltb::Screens;

class MainWindowScreensGallery : public MainWindowFixture {
protected:
    // Called after open(), since it shows the window. A failed ASSERT here leaves this helper and
    // not the test that called it.
    void showShell()
    {
        services.shell->resize(1014, 679);
        services.shell->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(services.shell.get()));
        window->show();
        runEvents(30);
    }
    // Returns the picture that it saved, so the pixels checked are those a person sees in the
    // file. It uses EXPECT because ASSERT cannot be used in a function that returns a value.
    QImage save(QWidget& widget, const char* name)
    {
        const QImage picture = widget.grab().toImage();
        const QDir folder(QCoreApplication::applicationDirPath() + QStringLiteral("/../gallery"));
        folder.mkpath(QStringLiteral("."));
        EXPECT_TRUE(picture.save(folder.filePath(QString::fromLatin1(name))));
        return picture;
    }
};

TEST_F(MainWindowScreensGallery, TheSyncScreenAtHalfwayFillsTheLeftHalfOfItsBar)
{
    open();
    showShell();
    auto& sync = window->parts().screens().syncScreens();
    sync.waitSync(true);
    sync.progressSync(50);
    runEvents(30);
    const QImage picture = save(*window, "main_window_sync_50.png");
    // The sampled row lies four below the top of the bar, inside it and not on its upper edge.
    const int row = Screens::SyncBarRect.y() + 4;
    // Columns 300 to 504 are the filled side and 505 to 780 the empty one. The change must fall
    // exactly between 504 and 505, so progress drawn one pixel off fails.
    EXPECT_EQ(picture.pixelColor(300, row), picture.pixelColor(504, row));
    EXPECT_NE(picture.pixelColor(504, row), picture.pixelColor(505, row));
    EXPECT_EQ(picture.pixelColor(505, row), picture.pixelColor(780, row));
    sync.waitSync(false);
    services.shell->hide();
}

TEST_F(MainWindowScreensGallery, TheLockAndWaitScreensTintTheShellWithTheirMessageInTheMiddle)
{
    open();
    showShell();
    auto& screens = window->parts().screens();
    // Each case pairs a picture's name with the call that turns its screen on or off, so both
    // screens go through the same steps.
    const struct {
        const char* file;
        std::function<void(bool)> show;
    } cases[] = {
        {"main_window_lock.png", [&](bool on) { screens.selfLock(on); }},
        {"main_window_wait.png", [&](bool on) { screens.waitBulk(on, true); }},
    };
    for (const auto& c : cases) {
        c.show(true);
        runEvents(30);
        // The shell's main widget is grabbed here and not the window, because these screens cover
        // the shell.
        const QImage picture = save(*services.mainWidget, c.file);
        const QPoint middle(services.mainWidget->width() / 2, services.mainWidget->height() / 2);
        // The middle carries the message and the corner at (5, 5) just the tint, so equal colours
        // would mean that no message was drawn there.
        EXPECT_NE(picture.pixelColor(middle), picture.pixelColor(5, 5)) << c.file;
        // The screen is taken down before the next case, or the lock screen would still be up in
        // the wait screen's picture.
        c.show(false);
    }
    services.shell->hide();
}

} // namespace
