/*
 * Tests where help documents are found and how they are shown. The fixture points the module
 * folder variable at a temporary folder, fills its help folder by language through place(), and
 * watches two outlets: opened collects the files handed to the desktop, user.boxes the message
 * boxes. The variable and the default locale belong to the whole process, so TearDown puts the
 * saved values back. The last test removes the desktop outlet and inspects the window shown
 * instead.
 */
#include "ScriptedDialogs.h"

#include "framework/utilities/HelpDocumentation.h"
#include "framework/utilities/ModuleLocation.h"

#include <QDesktopServices>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QLocale>
#include <QPointer>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QUrl>
#include <QWidget>

#include <gtest/gtest.h>

#include <memory>

using namespace NS_Utilities_vst_kelta_keltb;

namespace {

// Takes the place of the desktop's default application for files.
class OpenedFiles : public QObject {
    Q_OBJECT
public:
    // The handler is called by its name, so open() has to be a slot, and the class needs Q_OBJECT
    // and the moc include at the end.
    OpenedFiles() { QDesktopServices::setUrlHandler("file", this, "open"); }
    // A handler left registered would lead to a destroyed object.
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
    // A default-constructed QLocale takes the default locale of that moment, before a test changes
    // it.
    QLocale previousLocale;

    void SetUp() override { qputenv(ModuleLocationVariable, module.path().toLocal8Bit()); }
    void TearDown() override
    {
        qputenv(ModuleLocationVariable, previousModule);
        QLocale::setDefault(previousLocale);
    }

    QString place(const QString& language, const QString& document, const QByteArray& content = {})
    {
        const QString folder = module.path() + "/help/" + language;
        // The document may lie in a subfolder, so the folder made is its parent, not just the
        // language's.
        QDir().mkpath(QFileInfo(folder + "/" + document).path());
        QFile file(folder + "/" + document);
        // EXPECT, because ASSERT can only be used in functions that return void.
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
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

    // Japanese has its own manual.pdf, which wins. sync.pdf exists only in English, and German has
    // no folder at all, so both of those calls end at the English file.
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
    // The message quotes an empty name, not "missing.pdf".
    EXPECT_EQ(user.boxes[0].text,
              "Failed to load \"\" help document.\r\nPlease try re-installing the package.");
    EXPECT_FALSE(LaunchHelpSystem("", nullptr));
}

TEST_F(HelpDocumentationTest, WithoutAProgramThatOpensItTheDocumentShowsInAWindowOfItsOwn)
{
    // The offscreen platform has no program that opens documents.
    QDesktopServices::unsetUrlHandler("file");
    const QString guide = place("English", "guide.html",
                                "<html><head><title>The guide</title></head><body><h1>Start here</h1>"
                                "<p><img src=\"pictures/red.png\"></p></body></html>");
    QImage red(40, 40, QImage::Format_RGB32);
    red.fill(Qt::red);
    ASSERT_TRUE(QDir().mkpath(module.path() + "/help/English/pictures"));
    ASSERT_TRUE(red.save(module.path() + "/help/English/pictures/red.png"));
    auto owner = std::make_unique<QWidget>();

    ShowHelpDocumentation("Help", owner.get(), "guide.html", nullptr);
    ShowHelpDocumentation("Help", owner.get(), "guide.html", nullptr);

    EXPECT_TRUE(user.boxes.empty());
    // Looking among direct children only also shows that the window was given to the owner passed
    // in.
    const QList<QDialog*> windows = owner->findChildren<QDialog*>("helpWindow", Qt::FindDirectChildrenOnly);
    ASSERT_EQ(windows.size(), 1) << "shown again, the document's window is raised, not doubled";
    const QPointer<QDialog> window = windows.first();
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(window->windowTitle(), "The guide");
    auto* browser = window->findChild<QTextBrowser*>();
    ASSERT_NE(browser, nullptr);
    EXPECT_EQ(browser->source(), QUrl::fromLocalFile(guide));
    EXPECT_TRUE(browser->toPlainText().contains("Start here"));
    // Grabbing paints the viewport, pictures included. Nothing else in the page is pure red, so a
    // single such pixel shows that the relative path was resolved against the document's folder.
    const QImage drawn = browser->viewport()->grab().toImage();
    bool pictureDrawn = false;
    for (int y = 0; y < drawn.height() && !pictureDrawn; ++y)
        for (int x = 0; x < drawn.width() && !pictureDrawn; ++x)
            pictureDrawn = drawn.pixelColor(x, y) == QColor(Qt::red);
    EXPECT_TRUE(pictureDrawn) << "the picture beside the document is drawn";

    owner.reset();
    EXPECT_TRUE(window.isNull()) << "the window closes with its owner";
}

#include "HelpDocumentationTest.moc"
