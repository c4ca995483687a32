// Pictures of the main window's mixer and edit screens in the shell, saved
// beside the widget gallery's pictures (bin/../gallery/main_window.png,
// main_window_edit.png), and what a person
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
    // The steps keep their order because the picture is grabbed from what stands on the screen:
    // the shell gets its size, is exposed, and the window then has time to lay itself out.
    open();
    services.shell->resize(1014, 700);
    services.shell->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(services.shell.get()));
    window->show();
    runEvents(30);
    const QImage picture = window->grab().toImage();
    const QDir folder(QCoreApplication::applicationDirPath() + QStringLiteral("/../gallery"));
    // Saving an image does not create directories, so the folder itself is made first; mkpath
    // succeeds when it is already there.
    folder.mkpath(QStringLiteral("."));
    ASSERT_TRUE(picture.save(folder.filePath(QStringLiteral("main_window.png"))));

    // The window is 45 rows lower than the shell's 700, and its last column is 1013, the one
    // sampled below.
    EXPECT_EQ(picture.size(), QSize(1014, 655));
    struct Point {
        const char* what;
        QPoint at;
        QColor colour;
    };
    // Two expected colours are read from the mode bar's own pictures, so the test checks where
    // they are drawn and not a fixed colour. Both are sampled three rows lower in the window: row
    // 7 of the picture is row 10 here.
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

TEST_F(MainWindowGallery, TheEditScreenPictureShowsTheSmallMixerBesideThePageFrame)
{
    open();
    services.shell->resize(1014, 700);
    services.shell->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(services.shell.get()));
    window->show();
    window->screenShift(true);
    runEvents(30);
    const QImage picture = window->grab().toImage();
    const QDir folder(QCoreApplication::applicationDirPath() + QStringLiteral("/../gallery"));
    folder.mkpath(QStringLiteral("."));
    ASSERT_TRUE(picture.save(folder.filePath(QStringLiteral("main_window_edit.png"))));

    // The mixer covers columns 0 to 289, which leaves six columns before the page frame at 296.
    // Its last row is 21 + 522 - 1 = 542, the row sampled at the bottom right.
    EXPECT_EQ(window->pageFrame()->x(), 296);
    EXPECT_EQ(window->mixer(MixerKind::PartS)->geometry(), QRect(0, 21, 290, 522));
    const QColor frame(51, 51, 51);
    EXPECT_EQ(picture.pixelColor(400, 300), frame) << "the page frame's tree strip, where the large mixer stood";
    EXPECT_EQ(picture.pixelColor(1013, 542), frame) << "the page frame's bottom right";
    services.shell->hide();
}

} // namespace
