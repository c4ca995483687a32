#include "framework/utilities/BitmapFonts.h"
#include "framework/utilities/DirectoryListing.h"
#include "framework/utilities/GuiThread.h"
#include "framework/utilities/InputState.h"
#include "framework/utilities/Language.h"
#include "framework/utilities/ModuleLocation.h"
#include "framework/utilities/ResultCodes.h"
#include "framework/utilities/TextTrim.h"
#include "framework/utilities/WidgetTree.h"

#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QFile>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetrics>
#include <QImage>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QPointer>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <thread>

using namespace NS_Utilities_vst_kelta_keltb;

TEST(GuiThreadTest, OnlyTheApplicationsThreadIsTheGuiThread)
{
    EXPECT_TRUE(mainThreadRunning());
    // Both start true, so the false expected below can only come from the worker having written
    // it.
    bool elsewhere = true;
    bool elsewhereAgain = true;
    std::thread([&] {
        elsewhere = mainThreadRunning();
        elsewhereAgain = mainThreadRunning();
    }).join();
    EXPECT_FALSE(elsewhere);
    // Each thread's answer stays its own, however often it is asked.
    EXPECT_FALSE(elsewhereAgain);
    EXPECT_TRUE(mainThreadRunning());
}

TEST(GuiThreadTest, ModalDialogsAndPopupsAreSeenAndPopupsClosed)
{
    EXPECT_FALSE(isActiveModalWidget());
    {
        QDialog dialog;
        dialog.setModal(true);
        dialog.show();
        EXPECT_TRUE(isActiveModalWidget());
    }
    EXPECT_FALSE(isActiveModalWidget());

    // With no popup open there is nothing to close, and that counts as success.
    EXPECT_TRUE(cancelPopupWidgets());
    QMenu menu;
    menu.addAction("item");
    menu.popup(QPoint(10, 10));
    // The menu must really be open before the calls below, or finding it closed afterwards would
    // prove nothing.
    ASSERT_EQ(QApplication::activePopupWidget(), &menu);
    bool elsewhere = true;
    std::thread([&] { elsewhere = cancelPopupWidgets(); }).join();
    EXPECT_FALSE(elsewhere); // another thread cannot close it
    EXPECT_TRUE(cancelPopupWidgets());
    EXPECT_FALSE(menu.isVisible());
}

TEST(GuiThreadTest, OnlyTheTwoCancelCodesMeanAborted)
{
    // The code does not fit a signed 32-bit int, so the cast turns it into -2147483641. The code
    // one higher, 0x80000008, must not match.
    EXPECT_TRUE(aborted(static_cast<int>(0x80000007)));
    EXPECT_TRUE(aborted(1223));
    EXPECT_FALSE(aborted(0));
    EXPECT_FALSE(aborted(static_cast<int>(0x80000008)));
}

TEST(TextTrimTest, CharactersGoWhereTheHorizontalAlignmentSays)
{
    const QFont font("DejaVu Sans", 12);
    QImage device(10, 10, QImage::Format_ARGB32);
    // Widths are taken with the same font and device that trimText is given, so a limit such as
    // width("..fgh") is exactly as wide as the text expected back.
    const QFontMetrics metrics(font, &device);
    const auto width = [&](const char* s) { return metrics.horizontalAdvance(QString(s)); };
    ASSERT_GT(width("abcdefgh"), width("abcdefg"));

    // Left alignment loses characters at the front, centring in the middle, and right, justified
    // or no alignment at the end; left and right together also lose them at the end. In "abc..gh"
    // the letters d to f gave way to the mark. Vertical flags change nothing, and a limit of 0
    // still returns the mark, though it is wider than that.
    struct Case {
        Qt::Alignment alignment;
        int maxWidth;
        const char* expected;
    } cases[] = {
        {Qt::AlignLeft, width("abcdefgh"), "abcdefgh"},
        {Qt::AlignHCenter, width("abcdefgh") + 5, "abcdefgh"},
        {Qt::AlignLeft, width("..fgh"), "..fgh"},
        {Qt::AlignLeft | Qt::AlignVCenter, width("..fgh"), "..fgh"},
        {Qt::AlignRight, width("abcd.."), "abcd.."},
        {Qt::AlignLeft | Qt::AlignRight, width("abcd.."), "abcd.."},
        {Qt::AlignJustify, width("abcd.."), "abcd.."},
        {Qt::Alignment(), width("abcd.."), "abcd.."},
        {Qt::AlignHCenter, width("abc..gh"), "abc..gh"},
        {Qt::AlignHCenter, 0, ".."},
        {Qt::AlignLeft, 0, ".."},
    };
    for (const Case& c : cases)
        EXPECT_EQ(trimText(&device, font, "abcdefgh", c.maxWidth, "..", c.alignment), c.expected)
            << int(c.alignment) << " " << c.maxWidth;
}

TEST(DirectoryListingTest, FilesAreListedByAbsolutePathAndFoldersOnlyEntered)
{
    QTemporaryDir temp;
    const QDir root(temp.path());
    ASSERT_TRUE(root.mkpath("sub/deeper"));
    for (const char* name : {"a.txt", "sub/b.txt", "sub/deeper/c.txt"}) {
        QFile file(root.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    // Neither link may show up in a listing. Following "link" would list b.txt and c.txt a second
    // time, and "alias.txt" would list a.txt under another name.
    ASSERT_TRUE(QFile::link(root.filePath("sub"), root.filePath("link")));
    ASSERT_TRUE(QFile::link(root.filePath("a.txt"), root.filePath("alias.txt")));

    QDir dir(temp.path());
    QStringList flat;
    enumDirectory(dir, flat, false);
    EXPECT_EQ(flat, QStringList{root.filePath("a.txt")});

    // Found files are added to the caller's list, so an entry already in it must survive.
    QStringList all{"kept"};
    enumDirectory(dir, all, true);
    // Sorting makes the comparison independent of the order in which files are found. "kept" comes
    // last because '/' sorts before 'k'.
    all.sort();
    EXPECT_EQ(all, (QStringList{root.filePath("a.txt"), root.filePath("sub/b.txt"),
                                root.filePath("sub/deeper/c.txt"), "kept"}));
}

TEST(ModuleLocationTest, TheModuleFolderIsTheLibrarysOrTheOneTheEnvironmentNames)
{
    QString bundle = "com.example.other";
    const QByteArray previous = qgetenv(ModuleLocationVariable);
    // The variable outranks the library's own folder, so it has to be gone while that folder is
    // asked for.
    qunsetenv(ModuleLocationVariable);
    const QString own = moduleLocation(&bundle);
    // The bundle name makes no difference to the answer.
    EXPECT_EQ(own, moduleLocation(nullptr));
    EXPECT_TRUE(own.endsWith('/'));
    EXPECT_TRUE(QFile::exists(own + "libvst_kelta_keltb_utilities.so")) << own.toStdString();

    qputenv(ModuleLocationVariable, "/opt/editor");
    // The closing slash is added when the variable lacks one, so callers can append a file name
    // directly, as done with own above.
    EXPECT_EQ(moduleLocation(&bundle), "/opt/editor/");
    qputenv(ModuleLocationVariable, previous);
}

TEST(InputStateTest, CommandAndControlBothReadAsControl)
{
    // Meta reads as Control, so holding both gives a single Control flag. The keypad flag is
    // dropped.
    struct Case {
        Qt::KeyboardModifiers held;
        Qt::KeyboardModifiers seen;
    } cases[] = {
        {Qt::NoModifier, Qt::NoModifier},
        {Qt::ShiftModifier, Qt::ShiftModifier},
        {Qt::AltModifier, Qt::AltModifier},
        {Qt::ControlModifier, Qt::ControlModifier},
        {Qt::MetaModifier, Qt::ControlModifier},
        {Qt::MetaModifier | Qt::ControlModifier | Qt::ShiftModifier, Qt::ControlModifier | Qt::ShiftModifier},
        {Qt::KeypadModifier, Qt::NoModifier},
    };
    for (const Case& c : cases)
        EXPECT_EQ(editorModifiers(c.held), c.seen) << int(c.held);
    // The test does not choose the modifiers here, so it asks only that Meta is absent.
    EXPECT_FALSE(modifierState() & Qt::MetaModifier);
}

TEST(InputStateTest, DelaysSleepAtLeastTheirTimeAndNegativeOnesNotAtAll)
{
    QElapsedTimer timer;
    timer.start();
    // A negative delay has to return at once: -50 taken as an unsigned 32-bit count of
    // milliseconds would be a wait of more than 49 days.
    milisecondDelay(-50);
    milisecondDelay(30);
    // Only a lower bound can be relied on, since a busy machine may sleep longer.
    EXPECT_GE(timer.elapsed(), 30);
}

TEST(LanguageTest, TheJapaneseFlagIsOffUntilSet)
{
    EXPECT_FALSE(isLanguageJp());
    setIsLanguageJp(true);
    EXPECT_TRUE(isLanguageJp());
    // The flag outlives the test, and the first expectation needs it off when the tests are
    // repeated in one process.
    setIsLanguageJp(false);
    EXPECT_FALSE(isLanguageJp());
}

// The instrument's bitmap families are not installed here: a widget that
// asks for one gets the smoothed stand-in, still named by the family it
// stands in for; any other font of a widget's own loses anti-aliasing.
TEST(BitmapFontsTest, OwnFontsGetTheStandInOfTheirBitmapFamilyAndOthersKeepTheirSmoothing)
{
    ASSERT_FALSE(QFontDatabase::hasFamily(QStringLiteral("SOREL VJ font 10")));
    QWidget window;
    QFont bitmap("SOREL VJ font 10");
    bitmap.setPointSize(14);
    bitmap.setBold(true);
    bitmap.setStyleStrategy(QFont::NoAntialias);
    window.setFont(bitmap);
    auto* inheriting = new QWidget(&window);
    auto* other = new QLabel(inheriting);
    QFont dejaVu("DejaVu Sans");
    dejaVu.setPixelSize(13);
    other->setFont(dejaVu);

    adjustFont(&window);
    const auto expectStandIn = [](const QFont& font) {
        EXPECT_EQ(font.family(), QStringLiteral("SOREL VJ font 10"));
        EXPECT_EQ(font.pixelSize(), 12);
        EXPECT_TRUE(font.bold());
        EXPECT_EQ(font.styleStrategy() & (QFont::PreferAntialias | QFont::NoAntialias), QFont::PreferAntialias);
        EXPECT_EQ(QFontInfo(font).family(), QStringLiteral("DejaVu Sans"));
    };
    expectStandIn(window.font());
    EXPECT_FALSE(inheriting->testAttribute(Qt::WA_SetFont));
    expectStandIn(inheriting->font());
    EXPECT_EQ(other->font().pixelSize(), 13);
    EXPECT_FALSE(other->font().styleStrategy() & QFont::NoAntialias);
    // A page adjusted again inside its window keeps the stand-in.
    adjustFont(&window);
    expectStandIn(window.font());
    // A null widget is accepted.
    adjustFont(nullptr);

    // The size goes by the family's name. Case matters, so the lower-case spelling gives 0, as
    // does a family that is not one of the bitmap fonts.
    const std::pair<const char*, int> sizes[] = {{"SOREL VJ font 7 Bold", 7}, {"SOREL VJ font 7 Reg", 7},
                                                 {"SOREL VJ font 8", 8},      {"SOREL VJ font Ferrow 8", 8},
                                                 {"sorel vj font 8", 0},      {"Osaka", 0}};
    for (auto [family, size] : sizes)
        EXPECT_EQ(bitmapFontPixelSize(family), size) << family;
}

// A text wider than its field at the stand-in's size is drawn as large as
// the field allows down to eleven pixels, and narrower at eleven pixels
// where it still does not fit; other fonts stay as they are.
TEST(BitmapFontsTest, AStandInShrinksToItsFieldDownToElevenPixelsThenNarrows)
{
    const QFont standIn = bitmapFontStandIn(QFont(QStringLiteral("SOREL VJ font 10")));
    const QString caption = QStringLiteral("EQ Mid F(Hz)");
    QFont demibold = standIn;
    demibold.setWeight(QFont::DemiBold);
    const int natural = QFontMetrics(demibold).horizontalAdvance(caption);
    QFont eleven = demibold;
    eleven.setPixelSize(11);
    const int atEleven = QFontMetrics(eleven).horizontalAdvance(caption);
    QFont other(QStringLiteral("DejaVu Sans"));
    other.setPixelSize(10);
    struct Case {
        const char* why;
        QFont font;
        int width;
        int pixels;
        bool narrowed;
        bool fits;
    };
    const Case cases[] = {
        {"fits at its own size", standIn, natural, 12, false, true},
        {"fits at eleven pixels", standIn, atEleven, 11, false, true},
        {"one pixel too narrow at eleven", standIn, atEleven - 1, 11, true, true},
        {"far too narrow", standIn, 10, 11, true, false},
        {"no stand-in", other, 10, 10, false, false},
    };
    for (const Case& shown : cases) {
        const QFont fitted = fittedStandIn(shown.font, caption, shown.width);
        EXPECT_EQ(fitted.pixelSize(), shown.pixels) << shown.why;
        EXPECT_EQ(fitted.families(), shown.font.families()) << shown.why;
        EXPECT_EQ(fitted.weight(), shown.font.families().size() > 1 ? QFont::DemiBold : other.weight()) << shown.why;
        // AnyStretch is 0 and therefore below Unstretched (100), though it asks for no narrowing,
        // so it has to be ruled out separately.
        EXPECT_EQ(fitted.stretch() < QFont::Unstretched && fitted.stretch() != QFont::AnyStretch, shown.narrowed)
            << shown.why;
        if (shown.fits)
            EXPECT_LE(QFontMetrics(fitted).horizontalAdvance(caption), shown.width) << shown.why;
    }
}

namespace {

// The glyphs of a text drawn in a font: its smoothed pixels' coverage.
QImage drawnText(const QFont& font, const QString& text)
{
    // White text on black makes each grey value the coverage of its pixel.
    QImage image(40, 24, QImage::Format_Grayscale8);
    image.fill(Qt::black);
    QPainter painter(&image);
    painter.setFont(font);
    painter.setPen(Qt::white);
    painter.drawText(image.rect(), Qt::AlignCenter, text);
    return image;
}

// Rows holding ink: how high the text stands.
int inkHeight(const QImage& image)
{
    // Both ends start outside the image, so the first inked row sets them: ink in rows 8 to 15
    // gives 15 - 8 + 1 = 8. A blank image of 24 rows gives -24, which fails a minimum of 8.
    // Coverage of 96 or less is taken for a faint smoothed edge and does not count as ink.
    int top = image.height();
    int bottom = -1;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qGray(image.pixel(x, y)) > 96) {
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
    return bottom - top + 1;
}

// Counts the pixels whose grey differs by more than 96. b is read at a's coordinates, so it must
// be at least as large; drawnText makes both 40 x 24.
int differingPixels(const QImage& a, const QImage& b)
{
    int count = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            count += std::abs(qGray(a.pixel(x, y)) - qGray(b.pixel(x, y))) > 96 ? 1 : 0;
    return count;
}

} // namespace

// The value texts of the smallest stand-in stand eight pixels of ink, their
// thin digits too, and the characters a person mixes up at five pixels
// look apart.
TEST(BitmapFontsTest, TheSmallestStandInKeepsLookalikeCharactersApart)
{
    const QFont font = bitmapFontStandIn(QFont(QStringLiteral("SOREL VJ font 7 Reg")));
    for (const char* digits : {"0", "1", "2", "7"})
        EXPECT_GE(inkHeight(drawnText(fittedStandIn(font, QLatin1String(digits), 40), QLatin1String(digits))), 8)
            << digits;
    const std::pair<const char*, const char*> lookalikes[] = {{"G", "0"}, {"4", "9"}, {"1", "l"}};
    for (auto [a, b] : lookalikes)
        EXPECT_GE(differingPixels(drawnText(font, QLatin1String(a)), drawnText(font, QLatin1String(b))), 6)
            << a << " and " << b;
}

TEST(WidgetTreeTest, WidgetsAreCountedAtAnyDepth)
{
    QWidget root;
    auto* child = new QWidget(&root);
    new QWidget(child);
    // A plain QObject must not count: root, child, the widget inside child and the label make 4.
    new QObject(&root);
    new QLabel(&root);
    EXPECT_EQ(numberOfWidgets(&root), 4);
    // Null counts beyond a single tree, and other widgets may be alive in the process, so only a
    // lower bound is known.
    EXPECT_GE(numberOfWidgets(nullptr), 4);
    EXPECT_EQ(checkForSystemLimit(&root, "any", true), &root);
}

TEST(WidgetTreeTest, ACoverGreysOutATreeOnceAndIsUndoneOrDiscarded)
{
    // On the heap and without a parent, because the last hideShowWidgets call below gives the page
    // up for deletion.
    auto* page = new QWidget;
    page->resize(30, 20);
    auto* a = new QLabel("a", page);
    auto* b = new QLabel("b", page);
    page->show();
    const auto covers = [&] { return page->findChildren<QWidget*>(CoverWidgetName); };

    hideShowWidgets(true, page, false);
    // The repeated call has to find the cover already there and add no second one.
    hideShowWidgets(true, page, false);
    ASSERT_EQ(covers().size(), 1);
    QWidget* cover = covers().front();
    EXPECT_TRUE(cover->isVisible());
    EXPECT_EQ(cover->geometry(), QRect(0, 0, 30, 20));
    EXPECT_FALSE(a->isVisible());
    EXPECT_FALSE(b->isVisible());

    hideShowWidgets(false, page, false);
    // Undoing without the last flag only hides the cover, so the pointer to it is still good here.
    EXPECT_FALSE(cover->isVisible());
    EXPECT_TRUE(a->isVisible());
    EXPECT_TRUE(b->isVisible());

    page->hide();
    // With the last flag set, undoing also takes the cover out of the tree, and it shows the page
    // that was hidden just before.
    hideShowWidgets(false, page, true);
    EXPECT_TRUE(covers().isEmpty());
    EXPECT_TRUE(page->isVisible());

    hideShowWidgets(true, page, false);
    const QPointer<QWidget> guard = page;
    // With both flags true the page itself is discarded. Its deletion is deferred, which is why
    // covers() can still use page on the next line.
    hideShowWidgets(true, page, true);
    EXPECT_TRUE(covers().isEmpty());
    // No event loop runs in this test, so the deferred deletion has to be delivered by hand before
    // guard can turn null.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(guard.isNull());
}
