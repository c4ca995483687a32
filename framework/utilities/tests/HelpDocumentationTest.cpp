#include "ScriptedDialogs.h"

#include "framework/utilities/HelpDocumentation.h"
#include "framework/utilities/ModuleLocation.h"

#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QLocale>
#include <QTemporaryDir>
#include <QUrl>

#include <gtest/gtest.h>

using namespace NS_Utilities_vst_kelta_keltb;

namespace {

// Takes the place of the desktop's default application for files.
class OpenedFiles : public QObject {
    Q_OBJECT
public:
    OpenedFiles() { QDesktopServices::setUrlHandler("file", this, "open"); }
    ~OpenedFiles() override { QDesktopServices::unsetUrlHandler("file"); }
    QStringList paths;

public slots:
    void open(const QUrl& url) { paths.append(url.toLocalFile()); }
};

class HelpDocumentationTest : public testing::Test {
protected:
    QTemporaryDir module;
    UtilitiesTest::ScriptedDialogs user;
    OpenedFiles opened;
    QByteArray previousModule = qgetenv(ModuleLocationVariable);
    QLocale previousLocale;

    void SetUp() override { qputenv(ModuleLocationVariable, module.path().toLocal8Bit()); }
    void TearDown() override
    {
        qputenv(ModuleLocationVariable, previousModule);
        QLocale::setDefault(previousLocale);
    }

    QString place(const QString& language, const QString& document)
    {
        const QString folder = module.path() + "/help/" + language;
        QDir().mkpath(folder);
        QFile file(folder + "/" + document);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        return file.fileName();
    }
};

} // namespace

TEST_F(HelpDocumentationTest, TheUsersLanguageComesFirstThenEnglish)
{
    const QString english = place("English", "manual.pdf");
    const QString japanese = place("Japanese", "manual.pdf");
    place("English", "sync.pdf");

    QLocale::setDefault(QLocale(QLocale::Japanese, QLocale::Japan));
    ShowHelpDocumentation("Help", nullptr, "manual.pdf", nullptr);
    ShowHelpDocumentation("Help", nullptr, "sync.pdf", nullptr);
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    ShowHelpDocumentation("Help", nullptr, "manual.pdf", nullptr);

    EXPECT_EQ(opened.paths, (QStringList{japanese, module.path() + "/help/English/sync.pdf", english}));
    EXPECT_TRUE(user.boxes.empty());
}

TEST_F(HelpDocumentationTest, AMissingDocumentIsReportedWithAnEmptyName)
{
    ShowHelpDocumentation("Help", nullptr, "missing.pdf", nullptr);
    EXPECT_TRUE(opened.paths.isEmpty());
    ASSERT_EQ(user.boxes.size(), 1u);
    EXPECT_EQ(user.boxes[0].icon, QMessageBox::Warning);
    EXPECT_EQ(user.boxes[0].title, "Help");
    EXPECT_EQ(user.boxes[0].text,
              "Failed to load \"\" help document.\r\nPlease try re-installing the package.");
    EXPECT_FALSE(LaunchHelpSystem("", nullptr));
}

#include "HelpDocumentationTest.moc"
