/*
 * Tests cutting a band from a pixmap strip, removing and copying folder trees, and showing widgets
 * through the event loop. The tree tests work in a temporary folder where symbolic links lead out
 * of the work tree, and check that operations meeting such a link leave the files outside intact.
 * Removal and copying answer with a boolean, but a false answer can still leave a partial effect
 * on disk, so the tests look at the folders as well.
 */
#include "framework/utilities/J7R_Utils.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QTemporaryDir>
#include <QThread>
#include <QWidget>

#include <gtest/gtest.h>

#include <atomic>
#include <memory>

namespace {

void writeJ7RUtilsFile(const QString& path, const QByteArray& content)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    // A failed ASSERT returns from this helper alone; the calling test carries on.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(content);
}

QByteArray readJ7RUtilsFile(const QString& path)
{
    QFile file(path);
    // A file that cannot be opened reads as empty, so comparing with the expected content also
    // fails when the file is gone.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A work folder "tree" beside a folder "outside" that the tree reaches only
// through symbolic links: one to a file, one to a folder.
class J7RUtilsTreeTest : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_root.isValid());
        writeJ7RUtilsFile(path("tree/a.txt"), "a");
        writeJ7RUtilsFile(path("tree/sub/b.txt"), "b");
        writeJ7RUtilsFile(path("tree/sub/deeper/c.txt"), "c");
        writeJ7RUtilsFile(path("outside/keep.txt"), "keep");
        writeJ7RUtilsFile(path("outside/folder/kept.txt"), "kept");
        // The first argument is the target, the second the link that is created.
        ASSERT_TRUE(QFile::link(path("outside/keep.txt"), path("tree/file-link")));
        ASSERT_TRUE(QFile::link(path("outside/folder"), path("tree/sub/folder-link")));
    }

    QString path(const QString& relative) const { return m_root.filePath(relative); }

    void expectOutsideUntouched() const
    {
        EXPECT_EQ(readJ7RUtilsFile(path("outside/keep.txt")), "keep");
        EXPECT_EQ(readJ7RUtilsFile(path("outside/folder/kept.txt")), "kept");
    }

    QTemporaryDir m_root;
};

} // namespace

TEST(J7RUtilsPixmapTest, ABandIsTheHeightDividedByTheCount)
{
    // 40 rows in 3 bands of 13: band 2 is rows 26 to 38, row 39 is in none.
    QImage strip(5, 40, QImage::Format_ARGB32);
    // The red value of a pixel is its row number, so a band tells where it was cut from. Index 2
    // of 3 starts at 2 * 13 = 26 and ends at 26 + 13 - 1 = 38.
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 5; ++x)
            strip.setPixel(x, y, qRgb(y, 0, 0));
    const QPixmap pixmap = QPixmap::fromImage(strip);
    struct Case {
        int index, count, height, firstRow;
    } cases[] = {{2, 3, 13, 26}, {0, 3, 13, 0}, {0, 1, 40, 0}, {3, 4, 10, 30}};
    for (const Case& c : cases) {
        const QImage band = J7R_Utils::extractPixmap(pixmap, c.index, c.count).toImage();
        ASSERT_EQ(band.size(), QSize(5, c.height)) << c.index << " of " << c.count;
        EXPECT_EQ(qRed(band.pixel(0, 0)), c.firstRow);
        EXPECT_EQ(qRed(band.pixel(4, c.height - 1)), c.firstRow + c.height - 1);
    }
}

TEST_F(J7RUtilsTreeTest, RemovalDeletesLinksButNeverWhatTheyPointTo)
{
    EXPECT_TRUE(J7R_Utils::removeDirRecursive(QDir(path("tree"))));
    EXPECT_FALSE(QFileInfo::exists(path("tree")));
    expectOutsideUntouched();
}

TEST_F(J7RUtilsTreeTest, AHiddenEntryKeepsItsFolderAndTheAnswerIsFalse)
{
    // The hidden file stays, so neither sub nor tree can be removed, but the removal still goes on
    // through the other entries instead of stopping there.
    writeJ7RUtilsFile(path("tree/sub/.hidden"), "h");
    EXPECT_FALSE(J7R_Utils::removeDirRecursive(QDir(path("tree"))));
    EXPECT_TRUE(QFileInfo::exists(path("tree/sub/.hidden")));
    EXPECT_FALSE(QFileInfo::exists(path("tree/sub/deeper")));
    EXPECT_FALSE(QFileInfo::exists(path("tree/sub/b.txt")));
    expectOutsideUntouched();
}

TEST_F(J7RUtilsTreeTest, ACopyRecreatesLinksAsLinksAndReplacesFiles)
{
    // A file with other content already stands at the target, so the copy has to overwrite it.
    writeJ7RUtilsFile(path("copy/a.txt"), "old");
    QDir to(path("copy"));
    // With a null flag there is nothing to cancel the copy.
    EXPECT_TRUE(J7R_Utils::copyDirRecursive(QDir(path("tree")), to, nullptr));

    EXPECT_EQ(readJ7RUtilsFile(path("copy/a.txt")), "a");
    EXPECT_EQ(readJ7RUtilsFile(path("copy/sub/deeper/c.txt")), "c");
    const QFileInfo fileLink(path("copy/file-link"));
    const QFileInfo folderLink(path("copy/sub/folder-link"));
    EXPECT_TRUE(fileLink.isSymLink());
    EXPECT_TRUE(folderLink.isSymLink());
    EXPECT_EQ(folderLink.symLinkTarget(), path("outside/folder"));

    // A second copy over the first replaces the links instead of writing
    // through them into the outside folder.
    EXPECT_TRUE(J7R_Utils::copyDirRecursive(QDir(path("tree")), to, nullptr));
    expectOutsideUntouched();
    // Anything written through folder-link would appear in this listing beside kept.txt.
    EXPECT_EQ(QDir(path("outside/folder")).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
              QStringList{"kept.txt"});
}

TEST_F(J7RUtilsTreeTest, ALinkWhereAFolderGoesIsReplacedNotWrittenThrough)
{
    QDir().mkpath(path("copy"));
    // The target has a link where the source has the real folder sub. If the link were kept, b.txt
    // would land in outside/folder.
    ASSERT_TRUE(QFile::link(path("outside/folder"), path("copy/sub")));
    QDir to(path("copy"));
    EXPECT_TRUE(J7R_Utils::copyDirRecursive(QDir(path("tree")), to, nullptr));
    EXPECT_FALSE(QFileInfo(path("copy/sub")).isSymLink());
    EXPECT_EQ(readJ7RUtilsFile(path("copy/sub/b.txt")), "b");
    EXPECT_EQ(QDir(path("outside/folder")).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
              QStringList{"kept.txt"});
}

TEST_F(J7RUtilsTreeTest, CopyAnswersFalseForAMissingSourceAndForACancel)
{
    QDir missingTarget(path("nowhere/copy"));
    // A missing source must be noticed before the target is created.
    EXPECT_FALSE(J7R_Utils::copyDirRecursive(QDir(path("missing")), missingTarget, nullptr));
    EXPECT_FALSE(missingTarget.exists());

    // A cancel set before the call still creates the target, copies nothing
    // and is no success.
    const std::atomic<bool> cancelled{true};
    QDir to(path("deep/new/copy"));
    EXPECT_FALSE(J7R_Utils::copyDirRecursive(QDir(path("tree")), to, &cancelled));
    EXPECT_TRUE(to.exists());
    EXPECT_TRUE(to.entryList(QDir::AllEntries | QDir::NoDotAndDotDot).isEmpty());
}

TEST(J7RUtilsShowTest, AShowWaitsForTheEventLoopAndADeletedWidgetIsSkipped)
{
    QWidget shown;
    J7R_Utils::widgetShow(shown);
    // The call only queues the show, so the widget is still hidden until events are processed.
    EXPECT_FALSE(shown.isVisible());
    QApplication::processEvents();
    EXPECT_TRUE(shown.isVisible());

    auto gone = std::make_unique<QWidget>();
    J7R_Utils::widgetShow(*gone);
    // The show is still pending when the widget is deleted; processing the events must not touch
    // it.
    gone.reset();
    QApplication::processEvents();

    // From another thread the widget is shown on the GUI thread.
    QWidget fromThread;
    std::unique_ptr<QThread> poster(QThread::create([&] { J7R_Utils::widgetShow(fromThread); }));
    poster->start();
    // Waiting makes sure that the request is queued before the events are processed, and that the
    // thread has ended before its object is deleted.
    poster->wait();
    QApplication::processEvents();
    EXPECT_TRUE(fromThread.isVisible());
}
