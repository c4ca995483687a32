/*
 * Asks for each family from four threads at once and once more afterwards, and compares the
 * answers with what QFontDatabase says.
 */
#include "framework/utilities/InstalledFamilies.h"

#include <QFontDatabase>

#include <gtest/gtest.h>

#include <thread>
#include <vector>

using NS_Utilities_vst_kelta_keltb::installedFamily;

namespace {

TEST(InstalledFamilies, EachAnswerIsTheFontDatabasesOnEveryThreadAndEveryTime)
{
    // An installed family, the editor's bitmap families (installed or not
    // on this machine) and one no machine has.
    QStringList families = QFontDatabase::families().mid(0, 2);
    families << QStringLiteral("SOREL VJ font 8") << QStringLiteral("Osaka")
             << QStringLiteral("No Such Family 7f3a");
    for (const QString& family : families) {
        SCOPED_TRACE(family.toStdString());
        const bool expected = QFontDatabase::hasFamily(family);
        std::vector<std::thread> threads;
        // The threads write their answers at the same time. Elements of a vector of char are
        // separate memory locations, while those of a vector of bool can share a byte and would
        // race.
        std::vector<char> answers(4);
        // The index is captured by value because the loop goes on changing it while the threads
        // run.
        for (std::size_t t = 0; t < answers.size(); ++t)
            threads.emplace_back([&, t] { answers[t] = installedFamily(family); });
        for (auto& thread : threads)
            thread.join();
        for (char answer : answers)
            EXPECT_EQ(bool(answer), expected);
        EXPECT_EQ(installedFamily(family), expected) << "asked again";
    }
    EXPECT_FALSE(installedFamily(QStringLiteral("No Such Family 7f3a")));
}

} // namespace
