// A picture of the main window in the shell, saved beside the widget
// gallery's pictures (bin/../gallery/main_window.png), and what a person
// sees in it: its size, the page frame's colour, the mode bar and the
// online button's frame.
#include "addons/maineditor/modebar/ModeSyncPictures.h"
#include "addons/maineditor/window/tests/fakes/WindowFixture.h"

#include <QDir>
#include <QTest>

namespace {

using namespace MainEditorTest;
namespace ModeSyncPictures = MainEditor_vst_kelta_keltb::ModeSyncPictures;

class MainWindowGallery : public MainWindowFixture {};

TEST_F(MainWindowGallery, TheWindowPictureShowsThePageFrameAndTheModeBarWhereTheyStand)
{
    open();
    services.shell->resize(1014, 700);
    services.shell->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(services.shell.get()));
    window->show();
    runEvents(30);
    const QImage picture = window->grab().toImage();
    const QDir folder(QCoreApplication::applicationDirPath() + QStringLiteral("/../gallery"));
    folder.mkpath(QStringLiteral("."));
    ASSERT_TRUE(picture.save(folder.filePath(QStringLiteral("main_window.png"))));

    EXPECT_EQ(picture.size(), QSize(1014, 655));
    struct Point {
        const char* what;
        QPoint at;
        QColor colour;
    };
    const QImage online = ModeSyncPictures::onlineStrip().toImage();
    const Point points[] = {
        {"page frame, tree strip", {900, 300}, QColor(51, 51, 51)},
        {"page frame, bottom right", {1013, 542}, QColor(51, 51, 51)},
        {"mode bar between voice and song", {53, 10}, ModeSyncPictures::modeBackground().toImage().pixelColor(53, 7)},
        {"online button, offline frame", {180, 10}, online.pixelColor(33, 7)},
    };
    for (const Point& point : points)
        EXPECT_EQ(picture.pixelColor(point.at), point.colour) << point.what;
    services.shell->hide();
}

} // namespace
