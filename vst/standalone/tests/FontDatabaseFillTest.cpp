#include "vst/standalone/FontDatabaseFill.h"

#include <gtest/gtest.h>

#include <QFont>
#include <QFontDatabase>
#include <QFontMetrics>

using namespace VstStandalone_vst_kelta_keltb;

// The GUI thread lays text out while the fill runs, as the host's start-up
// may: it waits for the fill and sees the whole database.
TEST(FontDatabaseFillTest, FontsUsedWhileTheFillRunsSeeTheFilledDatabase)
{
    FontDatabaseFill fill;
    const int advance = QFontMetrics(QFont()).horizontalAdvance(QStringLiteral("Part 1"));
    const QStringList whileFilling = QFontDatabase::families();
    fill.wait();
    fill.wait();
    EXPECT_GT(advance, 0);
    EXPECT_FALSE(whileFilling.isEmpty());
    EXPECT_EQ(whileFilling, QFontDatabase::families());
}
