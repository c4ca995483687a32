// Add-ons loaded from a Plugins/ folder of the test's own, filled with the
// test add-on libraries under the names each case needs.
#include "genericeditor/addons/AddOnLoader.h"
#include "genericeditor/tests/TestAddOnQueries.h"

#include "framework/loadcheck/tests/support/ElfCut.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <dlfcn.h>
#include <unistd.h>

namespace {

using namespace GenericEditor_vst_kelta_keltb;

const QString built = QStringLiteral(SHELL_TEST_ADDONS_DIR "/");

// Asks the add-on itself for its name, so a test can tell which library was really loaded,
// whatever its file is called.
QString nameOf(const TAddOnDescriptor& descriptor)
{
    return QString::fromLatin1(
        static_cast<const char*>(descriptor.addOn->GP_queryInterface(ShellTest::TestAddOnName)));
}

// Each test gets an empty temporary module folder, which is removed with its contents when the
// fixture object goes.
class AddOnFolder : public testing::Test {
protected:
    // Puts the built library `library` into Plugins/ as `path`.
    void place(const QString& library, const QString& path)
    {
        const QString target = plugins() + path;
        // Makes Plugins/ too, along with any folders named in `path`.
        QDir().mkpath(QFileInfo(target).absolutePath());
        // The copy fails if the target exists, so a test needs a new path for each call.
        ASSERT_TRUE(QFile::copy(built + library, target)) << qPrintable(target);
    }
    // The built library `library` in Plugins/ as `path`, cut short inside
    // what the loader maps, as an interrupted copy leaves it.
    void placeCut(const QString& library, const QString& path)
    {
        const std::vector<char> bytes = ElfCut::bytesOf(QFile::encodeName(built + library).toStdString());
        ElfCut::writeFile(QFile::encodeName(plugins() + path).toStdString(), bytes,
                          ElfCut::insideLoadedPart(bytes));
    }
    void write(const QString& path, const QByteArray& bytes)
    {
        // No folder is made here; an earlier place() must have created Plugins/.
        QFile file(plugins() + path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    QString plugins() const { return module.path() + QStringLiteral("/Plugins/"); }
    QStringList loadedNames(const AddOnScan& scan) const
    {
        QStringList names;
        // Joins the file's name and the add-on's own, as in "top.so=addon_good".
        for (const auto& descriptor : scan.addOns)
            names << QFileInfo(descriptor->library).fileName() + QLatin1Char('=') + nameOf(*descriptor);
        return names;
    }

    QTemporaryDir module;
};

TEST_F(AddOnFolder, EveryLibraryEndingInSoIsFoundInAnyCaseAndAtAnyDepth)
{
    place("addon_good.so", "top.so");
    place("addon_good.so", "nested/deeper/inner.so");
    place("addon_good.so", "LOUD.SO");
    // This name and the next contain .so but do not end in it; they must be neither loaded nor
    // refused.
    place("addon_good.so", "libx.so.1");
    place("addon_good.so", "notes.so.txt");

    // The module path ends in a slash here and has none in the other tests; both forms must work.
    AddOnScan scan = loadAddOns(module.path() + QLatin1Char('/'));
    QStringList names = loadedNames(scan);
    // Sorted so that the test does not depend on the order of the scan; capitals come before small
    // letters, so LOUD.SO is first.
    names.sort();
    EXPECT_EQ(names, (QStringList{"LOUD.SO=addon_good", "inner.so=addon_good", "top.so=addon_good"}));
    EXPECT_TRUE(scan.refusals.isEmpty()) << qPrintable(scan.refusals.join('\n'));
    for (const auto& descriptor : scan.addOns) {
        EXPECT_EQ(descriptor->folder.absolutePath(), QFileInfo(descriptor->library).absolutePath());
        EXPECT_TRUE(descriptor->classId.isNull());
    }
}

// One good library lies among five that fail at different stages, from a file that is no library
// to a factory that returns nothing. Each failure must give its own message and must not stop the
// good one from loading.
TEST_F(AddOnFolder, LibrariesThatCannotServeAreRefusedByNameWithTheReasonAndTheOthersLoad)
{
    place("addon_good.so", "good.so");
    place("addon_nofactory.so", "nofactory.so");
    place("addon_nullfactory.so", "nullfactory.so");
    place("addon_unresolved.so", "unresolved.so");
    write("text.so", "this is no library\n");
    placeCut("addon_good.so", "cut.so");

    AddOnScan scan = loadAddOns(module.path());
    EXPECT_EQ(loadedNames(scan), QStringList{"good.so=addon_good"});

    struct Refusal {
        const char* file;
        const char* reason;
    };
    // The reasons are fragments to be found within the messages, so the rest of the wording is
    // free.
    const Refusal expected[] = {
        {"nofactory.so", "no j7r_factory"},
        {"nullfactory.so", "j7r_factory made no add-on"},
        {"unresolved.so", "shell_test_symbol_nobody_defines"},
        {"text.so", "not loaded"},
        {"cut.so", "is cut short: a loaded segment"},
    };
    // With the search below, the equal count rules out a second message for a file or one for
    // good.so.
    ASSERT_EQ(scan.refusals.size(), qsizetype(std::size(expected))) << qPrintable(scan.refusals.join('\n'));
    for (const Refusal& refusal : expected) {
        SCOPED_TRACE(refusal.file);
        // The messages name the resolved path, which can differ from the folder's own path where
        // that leads through a symbolic link.
        const QString path = QFileInfo(plugins() + refusal.file).canonicalFilePath();
        bool found = false;
        // The path and the reason must stand in the same message, so a reason given for another
        // file does not count.
        for (const QString& message : scan.refusals)
            found = found || (message.startsWith(path + ':') && message.contains(refusal.reason));
        EXPECT_TRUE(found) << qPrintable(scan.refusals.join('\n'));
    }
}

TEST_F(AddOnFolder, OneRealFileLoadsOnceHoweverManyNamesItHas)
{
    place("addon_good.so", "first.so");
    // A hard link gives one file two names with different canonical paths, so comparing paths
    // would not find the duplicate. Which of the two names is kept is left open.
    ASSERT_EQ(::link(QFile::encodeName(plugins() + "first.so").constData(),
                     QFile::encodeName(plugins() + "second.so").constData()),
              0);
    AddOnScan scan = loadAddOns(module.path());
    EXPECT_EQ(scan.addOns.size(), 1u);
}

TEST_F(AddOnFolder, ALibraryOfTheSameNameLoadedElsewhereIsNeverTaken)
{
    // The decoy stays open during the scan, because the dynamic linker may answer a request with a
    // library already loaded under the same name.
    void* decoy = dlopen(SHELL_TEST_DECOY_DIR "/libsame.so", RTLD_NOW | RTLD_LOCAL);
    ASSERT_NE(decoy, nullptr) << dlerror();
    place("libsame.so", "libsame.so");
    AddOnScan scan = loadAddOns(module.path());
    // The name comes from the loaded add-on, not just from the path the loader recorded.
    EXPECT_EQ(loadedNames(scan), QStringList{"libsame.so=libsame"});
}

// A module without add-ons is an ordinary case: the scan comes back empty and gives no refusal.
TEST_F(AddOnFolder, AMissingFolderLoadsNothing)
{
    AddOnScan scan = loadAddOns(module.path() + QStringLiteral("/nowhere"));
    EXPECT_TRUE(scan.addOns.empty());
    EXPECT_TRUE(scan.refusals.isEmpty());
}

} // namespace
