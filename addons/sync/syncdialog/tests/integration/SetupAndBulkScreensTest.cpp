// The setup dialog, the bulk dialog's offline alert, the initialise and
// utility dialogs and the pulse of the dialogs' enter frames on an X
// server, as the shell opens them. Each screen is
// kept as sync_screens/<name>.png in the working folder (on a scaled
// desktop in sync_screens-1.5x or sync_screens-2x), its pixels read at the
// window's places whatever the scale.
#include "addons/sync/addon/SyncInitAddOn.h"
#include "addons/sync/bar/SyncPictures.h"
#include "addons/sync/bulk/BulkDialog.h"
#include "addons/sync/panel/tests/SyncPanelStack.h"

#include "framework/utilities/tests/integration/Gallery.h"
#include "widgets/buttons/COnOffButton.h"
#include "widgets/fields/CTextSlider.h"
#include "widgets/frames/CExpress.h"
#include "widgets/labels/CLabelDisplay.h"
#include "widgets/popups/CVPopup.h"
#include "widgets/binding/tests/AccessibleWalk.h"
#include "widgets/binding/tests/TabWalk.h"
#include "widgets/pictures/tests/DrawnTexts.h"
#include "widgets/pictures/tests/CaptionPlacement.h"
#include "widgets/pictures/tests/TextInk.h"

#include <QDir>
#include <QPaintEvent>
#include <QTemporaryDir>
#include <QSet>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <optional>
#include <vector>

namespace {

using namespace SyncAddOnTest;
using GenericEditor_vst_kelta_keltb::IGenericEditorPluginInterface;

// Lets a unique_ptr own the add-on although it is given back through its own Release() and not
// with delete.
struct OtherScreensReleaser {
    void operator()(IGenericEditorPluginInterface* addOn) const { addOn->Release(); }
};

// Holds one shell, one add-on and at most one open dialog. open() overwrites the widget pointer,
// so a test that walks several dialogs deletes each one before it opens the next; otherwise the
// earlier dialog would stay alive with nothing pointing to it.
class OtherDialogScreensTest : public testing::Test {
protected:
    OtherDialogScreensTest()
    {
        // Set before GP_initialize(), so that what looks up the XDG settings folder from here on
        // finds the temporary one and leaves the user's own settings alone.
        qputenv("XDG_CONFIG_HOME", settingsFolder.path().toLocal8Bit());
        stack.proxy.addInput(QStringLiteral("Orvane KELTA/KELTB Port1"));
        stack.proxy.addOutput(QStringLiteral("Orvane KELTA/KELTB Port1"));
        addOn->GP_initialize(stack.memapi(), &stack.services);
        // The shell gets the size that the tests expect of a grabbed dialog, 1014 by 655.
        stack.services.shell->resize(1014, 655);
        stack.services.shell->show();
    }
    // The dialog goes first, while the add-on and the stack still exist, since members are
    // destroyed only after this body. If the test has already deleted the dialog, the pointer is
    // null and the delete does nothing.
    ~OtherDialogScreensTest() override { delete widget; }

    // Creates the dialog with the given editor number, completes it with EX_postInitialize() and
    // only then shows it. The ASSERT leaves this helper alone and not the calling test, which is
    // why callers check the widget again before they use it. Online state and mode have to be set
    // before the call if the dialog is to start with them.
    void open(int number)
    {
        widget = addOn->GP_create(number, nullptr);
        ASSERT_NE(widget, nullptr);
        addOn->GP_extension(widget, nullptr)->EX_postInitialize(stack.memapi());
        widget->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(stack.services.shell.get()));
    }

    // Grabs the dialog, saves the picture and returns it for the test's own pixel checks. The
    // accessibility and legibility checks run on every kept screen; they are EXPECTs placed after
    // the save, so a failing screen still leaves its picture behind to look at.
    QImage keep(const QString& name)
    {
        // Runs the event loop for a moment, so that posted updates and notifications are handled
        // before the picture is taken.
        QTest::qWait(50);
        const QImage screen = widget->grab().toImage();
        const QString folder = QStringLiteral("sync_screens") + UtilitiesTest::densitySuffix();
        // QImage::save() does not create folders, and mkpath() also succeeds when the folder is
        // already there.
        QDir().mkpath(folder);
        EXPECT_TRUE(screen.save(QStringLiteral("%1/%2.png").arg(folder, name)));
        // What a screen reader finds on it.
        const QStringList unnamed = AccessibleWalk::unnamedControls(*widget);
        EXPECT_TRUE(unnamed.isEmpty()) << "unnamed: " << unnamed.join(QStringLiteral(", ")).toStdString();
        const QStringList wrong = AccessibleWalk::valuesNotFollowing(*widget);
        EXPECT_TRUE(wrong.isEmpty()) << wrong.join(QStringLiteral("\n")).toStdString();
        // How readable each string it draws is.
        const DrawnTexts::Legibility legibility = DrawnTexts::legibilityOf(*widget);
        EXPECT_TRUE(legibility.dim.isEmpty()) << legibility.dim.join(QStringLiteral("\n")).toStdString();
        std::printf("%s\n", DrawnTexts::summaryOf(name, legibility).c_str());
        return screen;
    }

    // Declared first and therefore destroyed last: the folder is removed only after the add-on and
    // the stack are gone.
    QTemporaryDir settingsFolder;
    SyncPanelStack stack;
    // Declared after the stack, so it is released before the memory interface and the services
    // that GP_initialize() handed to it are destroyed.
    std::unique_ptr<IGenericEditorPluginInterface, OtherScreensReleaser> addOn{j7r_factory()};
    // A QPointer turns null by itself when the dialog is deleted. The loops rely on this: after
    // their delete, neither the next open() nor the destructor meets a dangling pointer.
    QPointer<QWidget> widget;
};

TEST_F(OtherDialogScreensTest, TheSetupDialogShowsItsButtonsOverThePanel)
{
    open(3);
    const QImage screen = keep(QStringLiteral("setup"));
    // The size is compared in device-independent units, because a grab on a scaled desktop has
    // more pixels: at 2x it is 2028 by 1310, which still counts as 1014 by 655.
    EXPECT_EQ(screen.deviceIndependentSize().toSize(), QSize(1014, 655));
    const QWidget* ok = widget->findChild<QWidget*>(QStringLiteral("btnOK"));
    ASSERT_NE(ok, nullptr);
    // The centre of OK, mapped into the dialog's coordinates, must differ in colour from a point
    // near the corner; equal colours would mean that only background was drawn there.
    EXPECT_NE(TextInk::windowColour(screen, ok->mapTo(widget.data(), ok->rect().center())),
              TextInk::windowColour(screen, QPoint(10, 10)));
}

// Keys alone reach the setup and utility dialogs' controls: each Tab moves
// a focus the picture shows to another control of the dialog.
TEST_F(OtherDialogScreensTest, TabMovesAVisibleFocusThroughTheSetupAndUtilityDialogs)
{
    // Set before the dialogs open, because the utility dialog closes itself on any online state
    // but ready.
    stack.setOnline(2);
    for (const auto& [editor, name] : {std::pair{3, "setup"}, std::pair{4, "utility"}}) {
        SCOPED_TRACE(name);
        open(editor);
        ASSERT_FALSE(widget.isNull());
        // Qt reports a focus widget only while one of its windows is active, and an X server
        // activates windows asynchronously, so both the activation and the focus are waited for
        // before a key is sent.
        widget->window()->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(widget->window()));
        // Starts from the dialog itself, so that the first Tab has to move on to one of its
        // controls.
        widget->setFocus(Qt::OtherFocusReason);
        ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::focusWidget() != nullptr; }));
        QImage before = widget->grab().toImage();
        QSet<QWidget*> reached;
        for (int tab = 0; tab < 3; ++tab) {
            // The key goes to whatever holds the focus now, as a real key press would; the dialog
            // is the fallback when nothing does.
            QTest::keyClick(QApplication::focusWidget() != nullptr ? QApplication::focusWidget() : widget.data(),
                            Qt::Key_Tab);
            QWidget* focused = QApplication::focusWidget();
            ASSERT_NE(focused, nullptr);
            EXPECT_TRUE(widget->isAncestorOf(focused)) << "the focus stays in the dialog";
            EXPECT_TRUE(AccessibleWalk::isControl(*focused)) << focused->metaObject()->className();
            reached.insert(focused);
            QTest::qWait(20);
            const QImage after = widget->grab().toImage();
            // Each picture is compared with the one just before it and not with the first, so
            // every single step has to show a change.
            EXPECT_NE(after, before) << "Tab " << tab + 1 << " shows no change";
            before = after;
        }
        // The set drops repeats: a focus that only swaps between two controls passes the checks in
        // the loop but leaves 2 here.
        EXPECT_EQ(reached.size(), 3);
        delete widget;
    }
}

// Tab goes through each dialog's controls in reading order, its button
// rows in order, the focus ring moving, and Shift+Tab goes back.
TEST_F(OtherDialogScreensTest, TabGoesThroughEveryDialogInReadingOrder)
{
    // The editor number goes to open() and the mode to the kMode parameter; why names the dialog
    // in a failure. Editor 2 is listed twice because the mode decides between its part-voice and
    // voice forms.
    const struct {
        int editor;
        int mode;
        const char* why;
    } dialogs[] = {
        {1, 1, "Initialize Current Mixing"}, {2, 1, "Initialize Current Part Voice"}, {2, 0, "Initialize Current Voice"},
        {3, 1, "Setup"},  {4, 1, "Hardware Utility"}, {5, 1, "VSTi Setup"}, {6, 1, "Data Sync"},
        {7, 1, "Synchronisation"},
    };
    stack.setOnline(2);
    for (const auto& dialog : dialogs) {
        SCOPED_TRACE(dialog.why);
        // The mode is written before open(), so that the dialog is created with it already in
        // place.
        stack.memapi()->MAPI_setIndParam(ConsoleAddresses_vst_kelta_keltb::EditorState::element,
                                         ConsoleAddresses_vst_kelta_keltb::EditorState::kMode, 0, dialog.mode,
                                         stack.memapi()->MAPI_dirtyAllFlags(nullptr),
                                         MemAPI_vst_kelta_keltb::IMemAPI::kPostDefault);
        open(dialog.editor);
        ASSERT_FALSE(widget.isNull());
        widget->window()->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(widget->window()));
        TabWalk::expectTabInReadingOrder(*widget);
        delete widget;
    }
}

// The state is set to offline before the dialog opens, so this covers how the dialog starts and
// not how it reacts to a lost connection.
TEST_F(OtherDialogScreensTest, TheBulkDialogOfflineShowsTheConnectionAlertWithoutStart)
{
    stack.setOnline(0);
    open(6);
    auto* bulk = dynamic_cast<SyncInit_vst_kelta_keltb::BulkDialog*>(widget.data());
    ASSERT_NE(bulk, nullptr);
    const QImage screen = keep(QStringLiteral("bulk-offline"));
    // The alert line's stand-in lies over the background where the alert goes.
    EXPECT_NE(TextInk::windowColour(screen, QPoint(303 + 200, 101 + 8)),
              TextInk::windowColour(screen, QPoint(10, 10)));
    // isHidden() asks whether the button itself was hidden, whereas a false isVisible() could also
    // come from a parent that is not shown.
    EXPECT_TRUE(bulk->btnStart->isHidden());
}

// Opens the dialogs one after the other and checks the size, that the dialog is still open, and
// that the close button's centre stands out from the background. The close button's object name
// differs between the dialogs, so the table carries it.
TEST_F(OtherDialogScreensTest, TheInitialiseAndUtilityDialogsShowTheirCloseButtonOverTheirBackground)
{
    struct Screen {
        int editor;
        const char* name;
        const char* close;
        const char* why;
    };
    const Screen screens[] = {
        {1, "init-mixing", "closeButton", "Edit, Initialize Current Mixing..."},
        {2, "init-part", "closeButton", "Edit, Initialize Current Part Voice..."},
        {4, "hardware-utility", "btnClose",
         "File, Hardware Utility..., which stays open only while the editor is ready"},
    };
    stack.setOnline(2);
    for (const Screen& shown : screens) {
        SCOPED_TRACE(shown.why);
        open(shown.editor);
        const QImage screen = keep(QString::fromLatin1(shown.name));
        EXPECT_EQ(screen.deviceIndependentSize().toSize(), QSize(1014, 655));
        // Checked after keep(), whose wait has run the event loop: a dialog that closed itself on
        // an online notification fails here.
        ASSERT_FALSE(widget.isNull());
        EXPECT_TRUE(widget->isVisible());
        const QWidget* close = widget->findChild<QWidget*>(QString::fromLatin1(shown.close));
        ASSERT_NE(close, nullptr);
        EXPECT_NE(TextInk::windowColour(screen, close->mapTo(widget.data(), close->rect().center())),
                  TextInk::windowColour(screen, QPoint(10, 10)));
        delete widget;
    }
}

// Looks up the labels drawn on a background picture. The first row with that path wins, and an
// unknown path gives an empty span and no failure. The span only refers to the row's labels and
// does not copy them.
std::span<const Pictures_vst_kelta_keltb::PictureLabel> labelsOf(const char* path)
{
    // Wrapping the path in a string_view makes the comparison go by characters and not by pointer.
    for (const Pictures_vst_kelta_keltb::PictureRow& row : SyncInit_vst_kelta_keltb::SyncPictures::pictureRows())
        if (std::string_view(row.path) == path)
            return row.labels;
    return {};
}

// The captions of every control a person cannot tell by its value alone.
using CaptionPlacement::Named;
// Pairs a control's object name with the caption it belongs to. The names are those given in
// Utility's setupUi(), so a control renamed there has to be renamed here. Controls that show one
// parameter share a caption: dial, value field and frequency label all belong to Master Tune.
constexpr Named UtilityCaptions[] = {
    {"noteShift", "Master Note Shift"},
    {"textNoteShift", "Master Note Shift"},
    {"tune", "Master Tune"},
    {"textTune", "Master Tune"},
    {"labelTuneFreq", "Master Tune"},
    {"powerOnMode", "Power on Mode"},
    {"basicReceiveChannel", "Basic Receive Channel"},
    {"basicTransmitChannel", "Basic Transmit Channel"},
    {"midiSync", "MIDI Sync"},
    {"clockOut", "MIDI Clock Out"},
    {"bankSelect", "Bank Select"},
    {"programChange", "Program Change"},
    {"localControl", "Local Control"},
    {"controllerReset", "Controller Reset"},
};
// Serves both forms of editor 2, in a mixing and in voice mode.
constexpr Named PartVoiceCaptions[] = {
    {"btnCommon", "Common"},
    {"btnWave", "with Wave Assignment"},
};
// Kept apart from the part-voice captions because these buttons are checked on the dialog's
// elementBackground frame, with a background picture of its own.
constexpr Named ElementCaptions[] = {
    {"btnsElement", "Element"},
};

// Each dialog's captions on its grabbed picture, and its title beside its
// close box (the mode chooses the part-voice dialog's title).
TEST_F(OtherDialogScreensTest, EveryDialogShowsItsTitleAndACaptionBesideEachControl)
{
    // The frame is the object name of the widget whose picture is checked, either the dialog
    // itself or a child. An empty close name means that the frame has no close box, and the title
    // check is then left out.
    struct Dialog {
        int editor;
        int mode;
        const char* background;
        const char* frame;
        const char* close;
        std::span<const Named> captions;
        const char* why;
    };
    // Editor 2 fills three rows: its main frame once for each mode, and its element frame, which
    // lies in the same dialog but is grabbed by itself.
    const Dialog dialogs[] = {
        {1, 1, ":/img/srdn_bak_mix_init.png", "initMixingBackground", "closeButton", {}, "Initialize Current Mixing"},
        {2, 1, ":/img/srdn_bak_voi_mul_init.png", "setupBackground", "closeButton", PartVoiceCaptions,
         "Initialize Current Part Voice, in a mixing"},
        {2, 0, ":/img/srdn_bak_voi_voi_init.png", "setupBackground", "closeButton", PartVoiceCaptions,
         "Initialize Current Voice, in voice mode"},
        {2, 1, ":/img/srdn_bak_init_voi_element.png", "elementBackground", "", ElementCaptions,
         "the elements of a normal voice"},
        {3, 1, ":/img/srdn_bak_setup.png", "setupBackground", "btnClose", {}, "Setup"},
        {4, 1, ":/img/srdn_bak_hard_utility.png", "utilityBackground", "btnClose", UtilityCaptions,
         "Hardware Utility"},
        {6, 1, ":/img/srdn_bak_bulk.png", "bulkBackground", "btnClose", {}, "Data Sync"},
    };
    stack.setOnline(2);
    for (const Dialog& shown : dialogs) {
        SCOPED_TRACE(shown.why);
        stack.memapi()->MAPI_setIndParam(ConsoleAddresses_vst_kelta_keltb::EditorState::element,
                                         ConsoleAddresses_vst_kelta_keltb::EditorState::kMode, 0, shown.mode,
                                         stack.memapi()->MAPI_dirtyAllFlags(nullptr),
                                         MemAPI_vst_kelta_keltb::IMemAPI::kPostDefault);
        open(shown.editor);
        ASSERT_FALSE(widget.isNull());
        // findChild() searches descendants only, so the dialog's own name has to be compared first
        // for the case that the dialog is the frame.
        auto* frame = widget->objectName() == QLatin1String(shown.frame)
                          ? widget.data()
                          : widget->findChild<QWidget*>(QString::fromLatin1(shown.frame));
        ASSERT_NE(frame, nullptr) << shown.frame;
        const QImage grabbed = frame->grab().toImage();
        const auto labels = labelsOf(shown.background);
        // The background is brought to the grab's pixel format, so that the two pictures do not
        // differ merely in how they store a colour.
        const QImage background =
            SyncInit_vst_kelta_keltb::SyncPictures::picture(shown.background).toImage().convertToFormat(grabbed.format());
        CaptionPlacement::expectCaptionsBelong(*frame, grabbed, background, labels, shown.captions);
        // Looks at the first character: for an empty name that is the terminating zero.
        if (*shown.close != 0) {
            const QWidget* close = widget->findChild<QWidget*>(QString::fromLatin1(shown.close));
            ASSERT_NE(close, nullptr);
            CaptionPlacement::expectTitleBesideClose(*frame, grabbed, labels, *close);
        }
        delete widget;
    }
}

// The value a text widget (a list, a value field or a label) shows; none
// for any other widget.
std::optional<QString> valueShownBy(const QWidget& widget)
{
    // qobject_cast gives null for any other class, so each widget falls through to the first type
    // that fits it.
    if (const auto* list = qobject_cast<const CVPopup_vst_kelta_keltb*>(&widget))
        return list->shownText();
    if (const auto* field = qobject_cast<const CTextSlider_vst_kelta_keltb*>(&widget))
        return field->displayText();
    if (const auto* label = qobject_cast<const CLabelDisplay_vst_kelta_keltb*>(&widget))
        return label->text();
    // Not a text widget at all, as opposed to one whose text happens to be empty; the caller skips
    // both.
    return std::nullopt;
}

// Every value the setup and utility dialogs show, measured on the grabbed
// screen: at least 4.5:1 against its ground and 8 pixels of ink. Prints
// each dialog's lowest contrast and smallest ink.
TEST_F(OtherDialogScreensTest, EveryValueOfTheSetupAndUtilityDialogsIsLegible)
{
    stack.setOnline(2);
    for (const auto& [editor, name] : {std::pair{3, "setup"}, std::pair{4, "utility"}}) {
        SCOPED_TRACE(name);
        open(editor);
        ASSERT_FALSE(widget.isNull());
        QTest::qWait(50);
        const QImage screen = widget->grab().toImage();
        // Both minimums start high so that the first measured value replaces them; even black on
        // white reaches a contrast of only 21:1.
        double lowest = 100;
        int smallest = 100;
        int measured = 0;
        QList<QWidget*> all = widget->findChildren<QWidget*>();
        for (QWidget* shown : all) {
            const std::optional<QString> text = valueShownBy(*shown);
            // Hidden widgets have no pixels of their own on the grab, and blank texts have no ink
            // to measure. The order matters: the text is read only once has_value() has held.
            if (!shown->isVisibleTo(widget.data()) || !text.has_value() || text->trimmed().isEmpty())
                continue;
            // The widget's rectangle is mapped into the dialog's coordinates, because the picture
            // shows the whole dialog.
            const TextInk::Ink ink =
                TextInk::inkOnItsGround(screen, QRect(shown->mapTo(widget.data(), QPoint(0, 0)), shown->size()));
            EXPECT_GE(ink.contrast, 4.5) << shown->objectName().toStdString() << " \"" << text->toStdString() << '"';
            EXPECT_GE(ink.rows, 8) << shown->objectName().toStdString() << " \"" << text->toStdString() << '"';
            std::printf("  %s \"%s\": %.1f:1, %d px\n", qPrintable(shown->objectName()), qPrintable(*text),
                        ink.contrast, ink.rows);
            lowest = std::min(lowest, ink.contrast);
            smallest = std::min(smallest, ink.rows);
            ++measured;
        }
        // Without this the test would pass when the loop finds nothing to measure; at least four
        // values are required.
        EXPECT_GT(measured, 3);
        std::printf("%s: %d values, lowest contrast %.1f:1, smallest ink %d px\n", name, measured, lowest, smallest);
        delete widget;
    }
}

// Every paint of the application's widgets, as the widget and the region in
// the coordinates of the dialog.
class DialogPaints : public QObject {
public:
    // A filter on the application object sees the events of all widgets, so paints outside the
    // dialog are recorded as well. The destructor touches only the application, since the pulse
    // test deletes the dialog before the recorder goes out of scope.
    explicit DialogPaints(QWidget& dialog) : m_dialog(dialog) { qApp->installEventFilter(this); }
    ~DialogPaints() override { qApp->removeEventFilter(this); }

    struct Paint {
        QWidget* widget;
        QRect onDialog;
    };
    std::vector<Paint> paints;

protected:
    // Only records: it returns false in every case, so the widget still receives the event and
    // paints as usual.
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        auto* widget = qobject_cast<QWidget*>(watched);
        if (event->type() != QEvent::Paint || widget == nullptr)
            return false;
        // A paint region is in the widget's own coordinates. One at (0, 0) of a widget that sits
        // at (100, 50) in the dialog is recorded at (100, 50).
        const QRect region = static_cast<QPaintEvent*>(event)->region().boundingRect();
        // mapTo() needs a target that is the widget itself or an ancestor, and isAncestorOf() is
        // false for the dialog itself, hence the two tests. Any other widget is mapped by way of
        // the screen.
        const QPoint origin = widget == &m_dialog || m_dialog.isAncestorOf(widget)
                                  ? widget->mapTo(&m_dialog, QPoint(0, 0))
                                  : m_dialog.mapFromGlobal(widget->mapToGlobal(QPoint(0, 0)));
        paints.push_back({widget, region.translated(origin)});
        return false;
    }

private:
    QWidget& m_dialog;
};

// Waits for the frame's next picture.
void nextPulse(const CExpress& frame)
{
    // The cache key identifies the pixmap's contents, so a changed key shows that the frame has a
    // new picture without comparing pixels. The wait runs the event loop, which lets the pulse go
    // on.
    const qint64 shown = frame.backgroundPixmap().cacheKey();
    QTRY_VERIFY_WITH_TIMEOUT(frame.backgroundPixmap().cacheKey() != shown, 20000);
}


// The pulse of the frame behind each dialog's default button: while the
// dialog is open it paints the frame's own rectangle and nothing else; a
// hidden frame paints nothing.
TEST_F(OtherDialogScreensTest, AnOpenDialogPaintsOnlyItsPulsingFrameAndNothingWhileTheFrameIsHidden)
{
    struct Case {
        int editor;
        int online;
        bool frameShown;
        const char* reason;
    };
    // Data Sync is listed online and offline, so the same dialog shows both outcomes: a visible
    // frame that paints and a hidden one that does not.
    const Case cases[] = {
        {1, 2, true, "Initialize Current Mixing: the frame behind Start pulses"},
        {2, 2, true, "Initialize Current Part Voice: the frame behind Start pulses"},
        {3, 2, true, "Setup: the frame behind OK pulses"},
        {5, 2, true, "the host's audio-input setup: the frame behind OK pulses"},
        {6, 2, true, "Data Sync online: the frame behind Start pulses"},
        {6, 0, false, "Data Sync offline: Start and its frame are hidden, the pulse shows nothing"},
        {7, 2, true, "Synchronize waiting for Start, as after File > Open: the frame behind Start pulses"},
    };
    // The synchronisation dialog offers Start once both of its ports are there.
    stack.proxy.addInput(QStringLiteral("Orvane KELTA/KELTB Port4"));
    stack.proxy.addOutput(QStringLiteral("Orvane KELTA/KELTB Port4"));
    stack.preferences.setProperty(578, QStringLiteral("KELTA/KELTB"));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reason);
        // Set before open(), because the bulk dialog decides by it whether Start and its frame are
        // shown.
        stack.setOnline(c.online);
        open(c.editor);
        ASSERT_FALSE(widget.isNull());
        auto* frame = widget->findChild<CExpress*>(QStringLiteral("frameEnter"));
        ASSERT_NE(frame, nullptr);
        EXPECT_EQ(c.frameShown, frame->isVisible());
        // The frame's pulse is counted by the paints of its parent widget, and the frame's
        // geometry is in that parent's coordinates, so it is mapped to the dialog before it is
        // compared.
        const auto* holder = qobject_cast<QWidget*>(frame->parent());
        const QRect frameOnDialog(holder->mapTo(widget.data(), frame->geometry().topLeft()), frame->geometry().size());
        // A marker, updated after the pulses, is painted in the same pass as
        // anything their last one asked for.
        // Opaque, so that nothing beneath it is painted with it; the dialog owns it.
        auto* marker = new QWidget(widget.data());
        marker->setAutoFillBackground(true);
        marker->setPalette(QPalette(Qt::black));
        marker->setGeometry(0, 0, 4, 4);
        marker->show();
        // One full pulse and the pending events pass before recording starts, so that the paints
        // of opening the dialog and of first showing the marker are not counted.
        nextPulse(*frame);
        QCoreApplication::processEvents();
        const DialogPaints seen(*widget);
        nextPulse(*frame);
        nextPulse(*frame);
        marker->update();
        // Waiting for the marker gives the hidden case a definite end: with the marker painted and
        // nothing else recorded, the two pulses really asked for nothing.
        QTRY_VERIFY_WITH_TIMEOUT(std::any_of(seen.paints.begin(), seen.paints.end(),
                                             [&](const DialogPaints::Paint& paint) { return paint.widget == marker; }),
                                 20000);
        int framePaints = 0;
        int paintsBesideTheMarker = 0;
        for (const DialogPaints::Paint& paint : seen.paints) {
            if (paint.widget == marker)
                continue;
            // The union of two rectangles equals the frame only when the paint lies inside it.
            // With a frame from 10 to 30, a paint from 12 to 17 leaves the union as it is, while
            // one from 5 to 10 widens it and fails.
            EXPECT_EQ(paint.onDialog | frameOnDialog, frameOnDialog)
                << paint.widget->objectName().toStdString() << " painted beyond the frame";
            framePaints += paint.widget == holder ? 1 : 0;
            ++paintsBesideTheMarker;
        }
        // Two pulses were awaited, so at least two paints are due; a further pulse may arrive
        // during the wait for the marker, so the count is not exact.
        if (c.frameShown)
            EXPECT_GE(framePaints, 2) << "each pulse paints the frame";
        else
            EXPECT_EQ(paintsBesideTheMarker, 0) << "the hidden frame's pulse painted";
        delete widget;
    }
}

} // namespace
