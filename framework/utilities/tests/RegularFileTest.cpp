// Opening for reading only what is a regular file, at once, whatever
// stands in its place.
#include "FifoWatch.h"

#include "framework/utilities/RegularFile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace NS_Utilities_vst_kelta_keltb;

namespace {

// The two flags differ only for a path with nothing at it: it cannot be opened, yet it counts as
// regular or absent.
struct PlaceCase {
    const char* reason;
    QString path;
    bool opens;
    bool regularOrAbsent;
};

} // namespace

TEST(RegularFile, OnlyARegularFileOpensAndKeepsItsName)
{
    QTemporaryDir dir;
    {
        // The inner scope closes the file, so its content is written out before the cases read it.
        QFile file(dir.filePath("song.V4E"));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("content");
    }
    ASSERT_TRUE(QDir(dir.path()).mkdir("folder"));
    // Opening a FIFO for reading normally blocks until a writer comes, so the code under test has
    // to recognise it without opening it.
    UtilitiesTest::FifoWatch fifo(dir.filePath("pipe"));
    ASSERT_TRUE(fifo.made());
    const PlaceCase cases[] = {
        {"a regular file", dir.filePath("song.V4E"), true, true},
        {"nothing at the path", dir.filePath("none"), false, true},
        {"a folder", dir.filePath("folder"), false, false},
        {"a FIFO nobody writes to", dir.filePath("pipe"), false, false},
        {"a device", QStringLiteral("/dev/null"), false, false},
    };
    for (const PlaceCase& c : cases) {
        SCOPED_TRACE(c.reason);
        QFile file(c.path);
        QString why;
        EXPECT_EQ(openRegularFile(file, &why), c.opens);
        EXPECT_EQ(file.isOpen(), c.opens);
        // A reason is given exactly when opening fails.
        EXPECT_EQ(why.isEmpty(), c.opens) << why.toStdString();
        EXPECT_EQ(file.fileName().toStdString(), c.path.toStdString());
        if (c.opens) {
            EXPECT_EQ(file.readAll(), QByteArray("content"));
        }
        EXPECT_EQ(isRegularFileOrAbsent(c.path), c.regularOrAbsent);
    }
    // Checked after the loop, so it covers both the opening function and the plain query.
    EXPECT_FALSE(fifo.opened()) << "the FIFO was opened for reading";
}
