// The user's guide as a reader meets it: every link and picture of the
// page in the repository, the same guide staged where Help looks for it in
// the plug-in bundle and in the standalone editor, and Help opening it there
// in the desktop's browser or, without one, in the editor's own window.
#include "tools/guidecheck/GuideLinks.h"

#include "framework/utilities/HelpDocumentation.h"
#include "framework/utilities/ModuleLocation.h"

#include <QApplication>
#include <QDesktopServices>
#include <QDialog>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QTextDocument>
#include <QUrl>

#include <gtest/gtest.h>

#include <memory>

namespace {

using namespace GuideCheck;

// Both the file name below docs/guide and the name handed to Help, so the staged copy has to keep
// it.
const QString GuideName = QStringLiteral("VST_KELTA_KELTB.html");
const QString GuideTitle = QStringLiteral("KELTA/KELTB Editor: user's guide");

QString sourceGuide()
{
    return QStringLiteral(KELTA_SOURCE_DIR "/docs/guide");
}

// The folder below which Help looks for help/<language>/: our libraries' folder.
const char* const ModuleFolders[] = {
    KELTA_VST3_BUNDLE "/Contents/x86_64-linux",
    KELTA_STANDALONE_STAGE "/lib/vst3/KELTA_KELTB.vst3/Contents/x86_64-linux",
};

// Holds the one QApplication that all tests here share; widgets, pixmaps and windows need it to
// exist first.
class GuideApplication : public testing::Environment {
public:
    void SetUp() override { m_app = std::make_unique<QApplication>(m_argc, m_argv); }
    void TearDown() override { m_app.reset(); }

private:
    // QApplication keeps a reference to the count and uses the argument array for as long as it
    // lives. Both are therefore members, declared before m_app so that they are destroyed after
    // it.
    int m_argc = 1;
    char m_name[16] = "guidecheck";
    char* m_argv[2] = {m_name, nullptr};
    std::unique_ptr<QApplication> m_app;
};

// The initializer runs before main, so the environment is registered by the time the tests start.
// GoogleTest takes ownership of the object and deletes it.
[[maybe_unused]] testing::Environment* const application =
    testing::AddGlobalTestEnvironment(new GuideApplication);

// Stands in for the desktop's program that opens documents.
class DocumentOpener : public QObject {
    Q_OBJECT
public:
    // Qt calls the slot by its name, which works through the meta-object; that is why the class
    // needs Q_OBJECT and the moc file included at the end.
    DocumentOpener() { QDesktopServices::setUrlHandler(QStringLiteral("file"), this, "open"); }
    // Qt would otherwise go on sending file addresses to an object that is gone.
    ~DocumentOpener() override { QDesktopServices::unsetUrlHandler(QStringLiteral("file")); }
    QStringList opened;
public slots:
    void open(const QUrl& url) { opened << url.toLocalFile(); }
};

// Creates the parent folders as needed. A failed ASSERT leaves just this function, not the test
// that called it.
void write(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

TEST(GuideLinksTest, TheGuideOpensEveryLinkAndPictureItNamesAndShowsEveryPictureItHolds)
{
    const QString page = sourceGuide() + "/" + GuideName;
    // The lambda returns a value, and ASSERT macros work only in functions returning void, hence
    // EXPECT inside it.
    const GuideReferences references = referencesOf([&] {
        QFile file(page);
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        return QString::fromUtf8(file.readAll());
    }());
    // Both floors guard against a page that is read but yields hardly any references, for which
    // the loop below would have nothing to report.
    ASSERT_GT(references.links.size(), 20) << "the contents' links were not found";
    ASSERT_GT(references.pictures.size(), 20) << "the pictures were not found";
    for (const QString& broken : brokenReferences(page, sourceGuide() + "/pictures"))
        ADD_FAILURE() << broken.toStdString();
}

// Builds a small guide for each case in a temporary folder and compares the full list of findings.
TEST(GuideLinksTest, AReaderMissesBrokenAnchorsFilesAndPicturesAndLinksThatLeave)
{
    QImage red(8, 8, QImage::Format_RGB32);
    red.fill(Qt::red);
    struct Case {
        const char* body;
        QStringList broken;
        const char* why;
    };
    // Each body but the last shows red.png, because that file is in the pictures folder every time
    // and would add a finding of its own if left out. The last case leaves it out on purpose.
    const Case cases[] = {
        {"<h2 id=\"a\">A</h2><a href=\"#a\">a</a><img src=\"pictures/red.png\">", {}, "all found"},
        {"<a name=\"b\"></a><a href=\"#b\">b</a><img src=\"pictures/red.png\">", {}, "a named anchor counts"},
        {"<a href=\"#gone\">x</a><img src=\"pictures/red.png\">", {"link #gone names no anchor of the page"},
         "an anchor the page lacks"},
        {"<a href=\"other.html\">x</a><img src=\"pictures/red.png\">",
         {"link other.html names no file beside the page"}, "a file that is not there"},
        {"<a href=\"https://example.org/\">x</a><img src=\"pictures/red.png\">",
         {"link https://example.org/ leaves the guide"}, "the guide opens where no network may be"},
        {"<img src=\"pictures/red.png\"><img src=\"pictures/none.png\">", {"picture pictures/none.png is missing"},
         "a picture that is not there"},
        {"<img src=\"pictures/red.png\"><img src=\"pictures/spoiled.png\">",
         {"picture pictures/spoiled.png does not load"}, "a picture that does not load"},
        {"<p>no pictures</p>", {"red.png is not shown by the page"}, "a picture the page left behind"},
    };
    for (const Case& c : cases) {
        // A fresh folder for each case, removed at the end of the turn, so no picture is carried
        // over to the next.
        QTemporaryDir folder;
        QDir().mkpath(folder.filePath("pictures"));
        ASSERT_TRUE(red.save(folder.filePath("pictures/red.png")));
        // Written just for the case that names it; elsewhere it would be reported as a file the
        // page does not show.
        if (QByteArray(c.body).contains("spoiled.png"))
            write(folder.filePath("pictures/spoiled.png"), "not a picture");
        write(folder.filePath("page.html"), QByteArray("<html><body>") + c.body + "</body></html>");
        EXPECT_EQ(brokenReferences(folder.filePath("page.html"), folder.filePath("pictures")), c.broken) << c.why;
    }
}

TEST(GuideLinksTest, TheBundleAndTheStandaloneEditorCarryTheGuideWhereHelpLooks)
{
    for (const char* module : ModuleFolders) {
        SCOPED_TRACE(module);
        const QDir staged(QString::fromUtf8(module) + "/help/English");
        // Walks the source guide with its subfolders, so a file added there must be staged in both
        // places for the test to pass.
        QDirIterator files(sourceGuide(), QDir::Files, QDirIterator::Subdirectories);
        int count = 0;
        while (files.hasNext()) {
            const QString source = files.next();
            // The path below the guide's folder is kept, so pictures/x.png must be found at
            // help/English/pictures/x.png.
            const QString relative = QDir(sourceGuide()).relativeFilePath(source);
            QFile original(source);
            QFile copy(staged.filePath(relative));
            ASSERT_TRUE(original.open(QIODevice::ReadOnly));
            ASSERT_TRUE(copy.open(QIODevice::ReadOnly)) << relative.toStdString() << " is not staged";
            EXPECT_EQ(copy.readAll(), original.readAll()) << relative.toStdString();
            ++count;
        }
        // An empty source folder would compare nothing and pass; the count rules that out.
        EXPECT_GT(count, 20);
    }
}

// Runs Help twice for each staged folder: first with a handler that takes the document, then
// without one, so that the editor has to show the guide in its own window.
TEST(GuideLinksTest, HelpOpensTheStagedGuideInTheBrowserOrElseInAWindowOfTheEditor)
{
    // Kept because the loop overwrites the variable for the whole process.
    const QByteArray previousModule = qgetenv(NS_Utilities_vst_kelta_keltb::ModuleLocationVariable);
    for (const char* module : ModuleFolders) {
        SCOPED_TRACE(module);
        // Points Help at the staged module in place of the one the test program runs from.
        qputenv(NS_Utilities_vst_kelta_keltb::ModuleLocationVariable, module);
        const QString guide = QString::fromUtf8(module) + "/help/English/" + GuideName;
        {
            // The inner block ends the opener's life, and with it the handler, before the second
            // call. Otherwise that call would find a browser again and open no window.
            DocumentOpener browser;
            NS_Utilities_vst_kelta_keltb::ShowHelpDocumentation("Help", nullptr, GuideName, nullptr);
            // Comparing with a one-element list checks the path and also that the guide is opened
            // just once.
            EXPECT_EQ(browser.opened, QStringList{guide}) << "the desktop's browser gets the staged guide";
        }

        // The offscreen platform has no program that opens documents.
        QWidget editor;
        editor.resize(1014, 679);
        NS_Utilities_vst_kelta_keltb::ShowHelpDocumentation("Help", &editor, GuideName, nullptr);
        // The window is looked up among the editor's children by object name, so it must have the
        // editor as its parent.
        auto* window = editor.findChild<QDialog*>("helpWindow");
        ASSERT_NE(window, nullptr) << "without a browser the editor shows the guide itself";
        EXPECT_EQ(window->windowTitle(), GuideTitle);
        auto* browser = window->findChild<QTextBrowser*>();
        ASSERT_NE(browser, nullptr);
        EXPECT_EQ(browser->source(), QUrl::fromLocalFile(guide));
        EXPECT_TRUE(browser->toPlainText().contains("1. Installing the plug-in and opening it in a host"));
        QFile file(guide);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        // Takes the pictures from the staged page itself, so the window is checked against what
        // that copy names.
        for (const QString& picture : referencesOf(QString::fromUtf8(file.readAll())).pictures) {
            // The document may hand back a decoded image or the raw bytes of the file, so both
            // forms are turned into a QImage before the test for null.
            const QVariant loaded = browser->document()->resource(QTextDocument::ImageResource, QUrl(picture));
            const QImage image = loaded.canConvert<QImage>() ? qvariant_cast<QImage>(loaded)
                                                             : QImage::fromData(loaded.toByteArray());
            EXPECT_FALSE(image.isNull()) << picture.toStdString() << " does not show in the window";
        }

        const QDir gallery(QStringLiteral(KELTA_GALLERY_DIR));
        // Creates the gallery folder itself if it is not there; saving into a missing folder would
        // fail.
        gallery.mkpath(QStringLiteral("."));
        // Both turns of the loop save under the same name, so the picture that remains is from the
        // last module.
        EXPECT_TRUE(window->grab().save(gallery.filePath(QStringLiteral("help_window.png"))));
    }
    qputenv(NS_Utilities_vst_kelta_keltb::ModuleLocationVariable, previousModule);
}

} // namespace

#include "GuideLinksTest.moc"
