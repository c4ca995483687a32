// The main window as a person and a screen reader meet it, on a real X
// server with the real memory API: every page its trees open, in mixing
// and in voice mode, and the mixers. Each screen is kept beside the widget
// gallery's pictures (bin/../gallery/main_window_<screen>.png); on each,
// every control a person can reach has an accessible name, and each bound
// control's accessible value is its parameter's display text and follows
// the parameter; every string it draws stands 4.5:1 and 8 pixels of ink,
// and every EQ knob has its caption over it, all in one size.
#include "addons/maineditor/effect/EffectParamVariants.h"
#include "addons/maineditor/effect/EffectPictures.h"
#include "addons/maineditor/element/pitchfilter/PitchFilterPictures.h"
#include "addons/maineditor/mixer/tests/WindowWithPanels.h"
#include "addons/maineditor/pagemaker/TablePageMaker.h"
#include "addons/maineditor/partcommon/PagePictures.h"
#include "addons/maineditor/tree/TreeADFenlink.h"
#include "addons/maineditor/tree/TreeAndInfo.h"
#include "addons/maineditor/tree/TreeMultiCommon.h"
#include "addons/maineditor/tree/TreePart.h"
#include "addons/maineditor/window/tests/fakes/InstrumentStack.h"

#include "console/addresses/AddressCounts.h"
#include "console/addresses/InsideAddresses.h"
#include "framework/memapi/TMemProxy.h"
#include "framework/utilities/tests/integration/Gallery.h"
#include "widgets/binding/ReadingOrder.h"
#include "widgets/binding/tests/AccessibleWalk.h"
#include "widgets/binding/tests/TabWalk.h"
#include "widgets/pictures/PictureLine.h"
#include "widgets/pictures/PictureMaker.h"
#include "widgets/pictures/PictureTextFit.h"
#include "widgets/pictures/tests/CaptionPlacement.h"
#include "widgets/pictures/tests/DrawnTexts.h"
#include "widgets/buttons/COnOffButton.h"
#include "widgets/buttons/CRadioButton.h"
#include "widgets/dials/CDial.h"
#include "widgets/frames/CExpress.h"
#include "widgets/popups/CVPopup.h"

#include <QDir>
#include <QLabel>
#include <QSet>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <optional>
#include <vector>

namespace {

using namespace MainEditor_vst_kelta_keltb;
using Window = MainEditorIEditorExtensions_vst_kelta_keltb;
namespace EditorState = ConsoleAddresses_vst_kelta_keltb::EditorState;
namespace EditFlag = ConsoleAddresses_vst_kelta_keltb::EditFlag;

constexpr int VoiceMode = 0;
constexpr int SongMode = 3;

using Pictures_vst_kelta_keltb::LabelStyle;
using Pictures_vst_kelta_keltb::PictureLabel;

// The pixel size every EQ knob's caption is drawn at: the captions' own.
constexpr int EqCaptionPixels = 10;

// The labels of the picture the page stands on: those of the row of the
// pages' picture tables whose picture the page shows.
std::span<const PictureLabel> backgroundLabels(CEditor& page)
{
    const QImage shown = page.backgroundPixmap().toImage().convertToFormat(QImage::Format_RGB32);
    for (const Pictures_vst_kelta_keltb::PictureTable table :
         {PartCommon_vst_kelta_keltb::PagePictures::pictureRows(), EffectPictures::pictureRows(),
          PitchFilter_vst_kelta_keltb::PitchFilterPictures::pictureRows()})
        for (const Pictures_vst_kelta_keltb::PictureRow& row : table)
            if (row.kind == Pictures_vst_kelta_keltb::PictureKind::Background &&
                row.size == shown.deviceIndependentSize().toSize() &&
                Pictures_vst_kelta_keltb::picture(QLatin1String(row.path), table)
                        .toImage()
                        .convertToFormat(QImage::Format_RGB32) == shown)
                return row.labels;
    return {};
}

// Whether the caption names the control: each of its words begins the
// name's word in the same place from the end ("EQ Low Freq" or "Low Freq"
// for "EQ Low Frequency").
bool abbreviates(const QString& caption, const QString& name)
{
    const QStringList short_ = caption.split(QLatin1Char(' '));
    const QStringList whole = name.split(QLatin1Char(' '));
    if (short_.size() > whole.size())
        return false;
    const qsizetype skipped = whole.size() - short_.size();
    for (qsizetype i = 0; i < short_.size(); ++i)
        if (!whole[skipped + i].startsWith(short_[i]))
            return false;
    return true;
}

// The frame whose background the widget stands on.
const QWidget* groundOf(const QWidget& widget)
{
    const QWidget* frame = widget.parentWidget();
    while (frame != nullptr && qobject_cast<const CBgFrame_vst_kelta_keltb*>(frame) == nullptr)
        frame = frame->parentWidget();
    return frame;
}

// Each EQ knob the page shows on its own picture has a caption of its own over it, as the
// grabbed page draws it: the caption nearest to the knob names it, its
// words stand above the knob within reach and across its middle,
// uncovered, and they fit their place at the one size of EQ captions.
int expectEqCaptionsOverTheirKnobs(CEditor& page)
{
    int knobs = 0;
    const std::span<const PictureLabel> labels = backgroundLabels(page);
    const QImage grabbed = page.grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QImage background = page.backgroundPixmap().toImage().convertToFormat(QImage::Format_RGB32);
    for (const CDial_vst_kelta_keltb* knob : page.findChildren<CDial_vst_kelta_keltb*>()) {
        if (!knob->isVisibleTo(&page) || groundOf(*knob) != &page ||
            !knob->accessibleName().startsWith(QLatin1String("EQ ")))
            continue;
        SCOPED_TRACE(knob->accessibleName().toStdString());
        ++knobs;
        EXPECT_FALSE(labels.empty()) << "no labels for the page's picture";
        const QRect place(knob->mapTo(&page, QPoint(0, 0)), knob->size());
        std::optional<PictureLabel> caption;
        for (const PictureLabel& label : labels)
            if (label.style == LabelStyle::Caption &&
                (!caption || CaptionPlacement::gapBetween(label.place, place) <
                                 CaptionPlacement::gapBetween(caption->place, place)))
                caption = label;
        if (!caption) {
            ADD_FAILURE() << "no caption";
            continue;
        }
        const QString words = QString::fromUtf8(caption->text);
        EXPECT_TRUE(abbreviates(words, knob->accessibleName())) << "the nearest caption is " << caption->text;
        const QRect ink = CaptionPlacement::wordsBox(grabbed, caption->place);
        EXPECT_FALSE(ink.isEmpty()) << caption->text << " is not drawn";
        EXPECT_LT(ink.bottom(), place.top()) << caption->text << " stands beside or under its knob";
        EXPECT_LE(CaptionPlacement::gapBetween(ink, place), CaptionPlacement::Reach) << caption->text;
        EXPECT_TRUE(ink.left() <= place.center().x() && place.center().x() <= ink.right())
            << caption->text << " stands aside of its knob";
        EXPECT_LE(CaptionPlacement::coveredShare(background, grabbed, caption->place), 0.1) << caption->text;
        EXPECT_EQ(Pictures_vst_kelta_keltb::fittedPixels(QRectF(caption->place),
                                                         Pictures_vst_kelta_keltb::PictureLine(words, false),
                                                         EqCaptionPixels, false),
                  EqCaptionPixels)
            << caption->text << " is drawn smaller than the other EQ captions";
    }
    return knobs;
}

// Whether two drawn pieces are one string written in parts on one line (a
// menu's underlined letter and the rest of its word), meeting at a pixel.
bool onePieceAfterAnother(const QRect& a, const QRect& b)
{
    return a.top() == b.top() && a.height() == b.height() && (a & b).width() <= 1;
}

// No string the window draws runs into another: the places of any two
// drawn strings lie apart.
void expectTextsApart(QWidget& window)
{
    const std::vector<DrawnTexts::Text> texts = DrawnTexts::drawnBy(window);
    for (std::size_t i = 0; i < texts.size(); ++i)
        for (std::size_t j = i + 1; j < texts.size(); ++j)
            EXPECT_TRUE(!texts[i].place.intersects(texts[j].place) ||
                        onePieceAfterAnother(texts[i].place, texts[j].place))
                << "\"" << texts[i].text.toStdString() << "\" at (" << texts[i].place.x() << ","
                << texts[i].place.y() << ") " << texts[i].place.width() << "x" << texts[i].place.height()
                << " runs into \"" << texts[j].text.toStdString() << "\" at (" << texts[j].place.x() << ","
                << texts[j].place.y() << ") " << texts[j].place.width() << "x" << texts[j].place.height();
}

// The captions of the page's picture as the grabbed page shows them: each
// one's words drawn and uncovered, none over another or over a control.
void expectPictureCaptionsApart(CEditor& page)
{
    const std::span<const PictureLabel> labels = backgroundLabels(page);
    const QImage grabbed = page.grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QImage background = page.backgroundPixmap().toImage().convertToFormat(QImage::Format_RGB32);
    CaptionPlacement::expectCaptionsDrawnApart(background, grabbed, labels);
    // On a scaled desktop a letter's edge may fall on the device row that
    // halves the window's pixel next to its place at 1x: the words and a
    // control meet there by less than a window pixel, which is no overlap.
    const bool scaled = background.devicePixelRatio() > 1;
    for (const PictureLabel& label : labels)
        for (const QWidget* control : page.findChildren<QWidget*>())
            if (control->isVisibleTo(&page) && AccessibleWalk::isControl(*control) && groundOf(*control) == &page) {
                const QRect overlap = CaptionPlacement::wordsBox(background, label.place)
                                          .intersected(QRect(control->mapTo(&page, QPoint(0, 0)), control->size()));
                EXPECT_TRUE(overlap.isEmpty() || (scaled && (overlap.height() == 1 || overlap.width() == 1)))
                    << label.text << " lies under " << control->objectName().toStdString();
            }
}

void settleWindow()
{
    for (int i = 0; i < 30; ++i)
        QApplication::processEvents(QEventLoop::AllEvents, 10);
}

class MainWindowWalk : public ::testing::Test {
protected:
    void setMode(int mode)
    {
        stack.set(EditorState::element, EditorState::kMode, 0, mode);
        settleWindow();
    }
    // The first part's filter page, chosen in the part tree in song mode.
    void openFilterPage()
    {
        ASSERT_TRUE(QTest::qWaitForWindowExposed(panels.services.shell.get()));
        setMode(SongMode);
        window.selectMultiPart(0, true);
        window.editMode();
        ASSERT_TRUE(QTest::qWaitFor([&] { return !window.isSlideRunning(); }, 5000));
        click(partTree().selectElement1);
        click(partTree().selectElementFilter);
        click(partTree().selectElementFilterTypeFEG);
    }
    TreePart& partTree() const { return *qobject_cast<TreeAndInfo*>(window.treeAndInfo())->treePart(); }
    TreeMultiCommon& multiTree() const
    {
        return *qobject_cast<TreeAndInfo*>(window.treeAndInfo())->treeMultiCommon();
    }
    TreeADFenlink& audioTree() const { return *qobject_cast<TreeAndInfo*>(window.treeAndInfo())->treeADFenlink(); }
    void click(QAbstractButton* button)
    {
        ASSERT_NE(button, nullptr);
        QTest::mouseClick(button, Qt::LeftButton, {}, button->rect().center());
        settleWindow();
    }
    // The screen kept as a picture, and what a screen reader finds on it.
    void keepAndWalk(const QString& screen, QWidget& walked)
    {
        SCOPED_TRACE(screen.toStdString());
        EXPECT_TRUE(window.grab().save(folder.filePath(QStringLiteral("main_window_%1.png").arg(screen))));
        const QStringList unnamed = AccessibleWalk::unnamedControls(walked);
        EXPECT_TRUE(unnamed.isEmpty()) << "unnamed: " << unnamed.join(QStringLiteral(", ")).toStdString();
        const QStringList wrong = AccessibleWalk::valuesNotFollowing(walked);
        EXPECT_TRUE(wrong.isEmpty()) << wrong.join(QStringLiteral("\n")).toStdString();
        const DrawnTexts::Legibility legibility = DrawnTexts::legibilityOf(*walked.window());
        EXPECT_GT(legibility.texts, 0);
        EXPECT_TRUE(legibility.dim.isEmpty()) << legibility.dim.join(QStringLiteral("\n")).toStdString();
        EXPECT_TRUE(legibility.small.isEmpty()) << legibility.small.join(QStringLiteral("\n")).toStdString();
        std::printf("%s\n", DrawnTexts::summaryOf(screen, legibility).c_str());
        expectTextsApart(*walked.window());
    }
    void walkPage(const char* name, int mode, TreePage kind)
    {
        // As a person reads it: once the window's slide to the page ended.
        ASSERT_TRUE(QTest::qWaitFor([&] { return !window.isSlideRunning(); }, 5000)) << name;
        settleWindow();
        CEditor* page = window.currentEditPage();
        ASSERT_NE(page, nullptr) << name;
        ASSERT_EQ(TablePageMaker::kindOf(*page), kind) << name;
        const int eqKnobs = expectEqCaptionsOverTheirKnobs(*page);
        expectPictureCaptionsApart(*page);
        TabWalk::expectTabInReadingOrder(*page);
        if (kind == TreePage::PartCommonGeneral || kind == TreePage::ElementLFOEQ ||
            kind == TreePage::MultiCommonMasterFXEQ)
            EXPECT_GT(eqKnobs, 0) << name << " shows its EQ knobs";
        keepAndWalk(QStringLiteral("%1-%2").arg(QString::fromLatin1(name),
                                               mode == VoiceMode ? QStringLiteral("voice") : QStringLiteral("mixing")),
                    *page);
    }

    QDir folder = UtilitiesTest::gallery();
    MainEditorTest::InstrumentStack stack;
    MainEditorTest::WindowWithPanels panels{stack.memapi.get()};
    Window& window = *panels.window;
};

TEST_F(MainWindowWalk, EveryPageOfThePartTreeInBothModes)
{
    ASSERT_TRUE(QTest::qWaitForWindowExposed(panels.services.shell.get()));
    for (const int mode : {SongMode, VoiceMode}) {
        setMode(mode);
        if (mode == VoiceMode)
            window.selectVoicePart(true);
        else
            window.selectMultiPart(0, true);
        window.editMode();
        ASSERT_TRUE(QTest::qWaitFor([&] { return !window.isSlideRunning(); }, 5000));
        settleWindow();
        TreePart& tree = partTree();
        const struct {
            const char* name;
            std::vector<QAbstractButton*> clicks;
            TreePage kind;
        } pages[] = {
            {"general", {tree.selectNormalPartCommon, tree.selectPartCommonGeneral}, TreePage::PartCommonGeneral},
            {"arpeggiator", {tree.selectPartCommonArpeggiator}, TreePage::PartCommonArpeggiator},
            {"controlset", {tree.selectPartCommonControlSet}, TreePage::PartCommonControlSet},
            {"lfo", {tree.selectPartCommonLFO}, TreePage::PartCommonLFO},
            {"part_effect", {tree.selectPartCommonEffect}, TreePage::PartCommonEffect},
            {"oscillator", {tree.selectElement1, tree.selectElementOscillatorPitch}, TreePage::ElementOscillatorPitch},
            {"filter", {tree.selectElementFilter, tree.selectElementFilterTypeFEG}, TreePage::ElementFilterTypeFEG},
            {"filterscale", {tree.selectElementFilterScale}, TreePage::ElementFilterScale},
            {"amplitude", {tree.selectElementAmplitude, tree.selectElementAmplitudeLevelPanAEG},
             TreePage::ElementAmplitudeLevelPanAEG},
            {"amplitudescale", {tree.selectElementAmplitudeScale}, TreePage::ElementAmplitudeScale},
            {"lfoeq", {tree.selectElementLFOEQ}, TreePage::ElementLFOEQ},
            {"elementall", {tree.selectNormalElementAll}, TreePage::ElementAll},
        };
        for (const auto& page : pages) {
            for (QAbstractButton* button : page.clicks)
                click(button);
            walkPage(page.name, mode, page.kind);
        }
    }
    panels.services.shell->hide();
}

// Keys alone reach the page's controls: each Tab moves a focus that the
// picture shows to another control.
TEST_F(MainWindowWalk, TabMovesAVisibleFocusThroughThePage)
{
    openFilterPage();
    CEditor* page = window.currentEditPage();
    ASSERT_NE(page, nullptr);
    panels.services.shell->activateWindow();
    page->setFocus(Qt::MouseFocusReason);
    ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::focusWidget() != nullptr; }));
    QImage before = panels.services.shell->grab().toImage();
    QSet<QWidget*> reached;
    std::optional<QPoint> last;
    for (int tab = 0; tab < 3; ++tab) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        settleWindow();
        QWidget* focused = QApplication::focusWidget();
        ASSERT_NE(focused, nullptr);
        EXPECT_TRUE(AccessibleWalk::isControl(*focused)) << focused->metaObject()->className();
        EXPECT_TRUE(page->isAncestorOf(focused)) << "the focus stays on the page";
        reached.insert(focused);
        // In reading order: on the same row further right, or further down.
        const QPoint at = focused->mapTo(page, QPoint(0, 0));
        if (last)
            EXPECT_TRUE(at.y() - last->y() >= Widgets_vst_kelta_keltb::ReadingRowHeight ||
                        (std::abs(at.y() - last->y()) < Widgets_vst_kelta_keltb::ReadingRowHeight &&
                         at.x() > last->x()))
                << "from (" << last->x() << "," << last->y() << ") to (" << at.x() << "," << at.y() << ")";
        last = at;
        const QImage after = panels.services.shell->grab().toImage();
        EXPECT_NE(after, before) << "Tab " << tab + 1 << " shows no change";
        before = after;
    }
    EXPECT_EQ(reached.size(), 3);
    panels.services.shell->hide();
}

// The part tree's page buttons by keys: Tab passes them without opening
// another page, an arrow opens the page of the button it moves to.
TEST_F(MainWindowWalk, TabPassesThePartTreeAndAnArrowOpensAnotherPage)
{
    openFilterPage();
    CEditor* const page = window.currentEditPage();
    ASSERT_NE(page, nullptr);
    panels.services.shell->activateWindow();
    CRadioButton_vst_kelta_keltb* chosen = partTree().selectElementFilterTypeFEG;
    chosen->setFocus(Qt::TabFocusReason);
    ASSERT_TRUE(QTest::qWaitFor([&] { return chosen->hasFocus(); }));
    for (const Qt::Key key : {Qt::Key_Tab, Qt::Key_Backtab, Qt::Key_Backtab, Qt::Key_Tab}) {
        QTest::keyClick(QApplication::focusWidget(), key, key == Qt::Key_Backtab ? Qt::ShiftModifier : Qt::NoModifier);
        settleWindow();
        EXPECT_EQ(window.currentEditPage(), page) << QTest::toString(key) << " opened another page";
    }
    chosen->setFocus(Qt::TabFocusReason);
    ASSERT_TRUE(QTest::qWaitFor([&] { return chosen->hasFocus(); }));
    QTest::keyClick(chosen, Qt::Key_Down);
    settleWindow();
    QWidget* reached = QApplication::focusWidget();
    ASSERT_NE(reached, chosen) << "the arrow moves along the tree";
    EXPECT_TRUE(qobject_cast<CRadioButton_vst_kelta_keltb*>(reached)->isChecked());
    EXPECT_NE(window.currentEditPage(), page) << "the arrow opens the page of the button it reached";
    panels.services.shell->hide();
}

TEST_F(MainWindowWalk, TheMultiCommonGlobalAndAudioInputPages)
{
    ASSERT_TRUE(QTest::qWaitForWindowExposed(panels.services.shell.get()));
    setMode(SongMode);
    window.selectMultiCommon(true);
    window.editMode();
    settleWindow();
    TreeMultiCommon& multi = multiTree();
    click(multi.selectMultiCommon);
    click(multi.selectMultiCommonEffect);
    walkPage("multi_effect", SongMode, TreePage::MultiCommonEffect);
    click(multi.selectMultiCommonMasterFXEQ);
    walkPage("master_fx_eq", SongMode, TreePage::MultiCommonMasterFXEQ);
    click(multi.selectMultiModeControllerAssign);
    walkPage("controller_assign", SongMode, TreePage::MultiCommonControllerAssign);

    setMode(VoiceMode);
    window.selectMultiCommon(true);
    settleWindow();
    click(multi.selectGlobalSettings);
    click(multi.selectGlobalSettingsMasterFXEQ);
    walkPage("master_fx_eq", VoiceMode, TreePage::MultiCommonMasterFXEQ);
    click(multi.selectGlobalSettingsControllerAssign);
    walkPage("controller_assign", VoiceMode, TreePage::MultiCommonControllerAssign);

    setMode(SongMode);
    window.selectADFenlink(0, true);
    window.editMode();
    settleWindow();
    if (audioTree().selectADFenlinkEffect->isVisible())
        click(audioTree().selectADFenlinkEffect);
    walkPage("audio_input_effect", SongMode, TreePage::ADFenlinkEffect);
    panels.services.shell->hide();
}

// With every edit flag raised, the lamps a common page shows have their
// caption before them, measured as the walk measures every drawn string,
// and the pointer resting on a lamp has the information area name it.
TEST_F(MainWindowWalk, TheEditFlagLampsOfTheCommonPagesAreCaptionedAndExplained)
{
    ASSERT_TRUE(QTest::qWaitForWindowExposed(panels.services.shell.get()));
    const auto raiseEditFlags = [&] {
        for (const short flag : {EditFlag::kAll, EditFlag::kGlobal, EditFlag::kMulti})
            stack.set(EditFlag::element, flag, 0, 1);
        for (short part = 0; part < ConsoleAddresses_vst_kelta_keltb::kParts; ++part)
            stack.set(EditFlag::element, EditFlag::kVoice, part, 1);
    };
    const QLabel* info = window.treeAndInfo()->findChild<QLabel*>(QStringLiteral("info"));
    ASSERT_NE(info, nullptr);
    const struct {
        const char* screen;
        int mode;
        std::function<void()> open;
        QStringList lamps;
    } screens[] = {
        {"multi_effect", SongMode,
         [&] {
             window.selectMultiCommon(true);
             window.editMode();
             settleWindow();
             click(multiTree().selectMultiCommon);
             click(multiTree().selectMultiCommonEffect);
         },
         {QStringLiteral("Multi Edit Flag"), QStringLiteral("Global Edit Flag"), QStringLiteral("File Edit Flag")}},
        {"master_fx_eq", VoiceMode,
         [&] {
             window.selectMultiCommon(true);
             settleWindow();
             click(multiTree().selectGlobalSettings);
             click(multiTree().selectGlobalSettingsMasterFXEQ);
         },
         {QStringLiteral("Global Edit Flag"), QStringLiteral("File Edit Flag")}},
        {"general", VoiceMode,
         [&] {
             window.selectVoicePart(true);
             window.editMode();
             settleWindow();
             click(partTree().selectNormalPartCommon);
             click(partTree().selectPartCommonGeneral);
         },
         {QStringLiteral("Voice Edit Flag"), QStringLiteral("Global Edit Flag"), QStringLiteral("File Edit Flag")}},
    };
    for (const auto& screen : screens) {
        SCOPED_TRACE(screen.screen);
        setMode(screen.mode);
        screen.open();
        raiseEditFlags();
        ASSERT_TRUE(QTest::qWaitFor([&] { return !window.isSlideRunning(); }, 5000));
        settleWindow();
        CEditor* page = window.currentEditPage();
        ASSERT_NE(page, nullptr);
        QStringList explained;
        for (CExpress* lamp : {page->voiceEditFlag(), page->multiEditFlag(), page->globalEditFlag(),
                               page->fileEditFlag()}) {
            if (!lamp->isVisible())
                continue;
            EXPECT_EQ(page->childAt(lamp->geometry().center()), nullptr)
                << "a control covers the lamp: "
                << page->childAt(lamp->geometry().center())->objectName().toStdString();
            QTest::mouseMove(page, lamp->geometry().center());
            const bool told = QTest::qWaitFor(
                [&] { return screen.lamps.contains(info->text().section(QLatin1Char('\n'), 0, 0)); }, 3000);
            EXPECT_TRUE(told) << "under a lamp the area says "
                              << info->text().toStdString();
            explained << info->text().section(QLatin1Char('\n'), 0, 0);
            QTest::mouseMove(page, QPoint(page->width() / 2, page->height() - 2));
            settleWindow();
        }
        EXPECT_EQ(explained, screen.lamps);
        ASSERT_NE(page->editFlagCaption(), nullptr);
        EXPECT_TRUE(page->editFlagCaption()->isVisible());
        keepAndWalk(QStringLiteral("%1-%2-edited")
                        .arg(QString::fromLatin1(screen.screen),
                             screen.mode == VoiceMode ? QStringLiteral("voice") : QStringLiteral("mixing")),
                    *page);
    }
    panels.services.shell->hide();
}

// The EQ knobs a page shows only in some settings have their captions over
// them once shown: the master EQ's low and high Q with the peaking shapes,
// the LFO/EQ page's resonance with the peaking type.
TEST_F(MainWindowWalk, TheEqKnobsShownOnlyInSomeSettingsAreCaptionedWhenShown)
{
    ASSERT_TRUE(QTest::qWaitForWindowExposed(panels.services.shell.get()));
    // Sets what the named control of the shown page edits.
    const auto setControl = [&](const char* control, int value) {
        CEditor* page = window.currentEditPage();
        ASSERT_NE(page, nullptr);
        const auto* bound = dynamic_cast<const MemAPI_vst_kelta_keltb::TMemProxy_vst_kelta_keltb*>(
            page->findChild<QWidget*>(QLatin1String(control)));
        ASSERT_NE(bound, nullptr) << control;
        stack.set(bound->element, bound->param, bound->channel, value);
        settleWindow();
    };
    const auto expectShown = [&](std::initializer_list<const char*> knobs) {
        for (const char* knob : knobs) {
            const auto* dial = window.currentEditPage()->findChild<CDial_vst_kelta_keltb*>(QLatin1String(knob));
            ASSERT_NE(dial, nullptr) << knob;
            EXPECT_TRUE(dial->isVisible()) << knob;
            EXPECT_TRUE(dial->accessibleName().startsWith(QLatin1String("EQ "))) << dial->accessibleName().toStdString();
        }
    };
    setMode(SongMode);
    window.selectMultiCommon(true);
    window.editMode();
    settleWindow();
    click(multiTree().selectMultiCommon);
    click(multiTree().selectMultiCommonMasterFXEQ);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !window.isSlideRunning(); }, 5000));
    setControl("lowShape1", 1);
    setControl("highShape1", 1);
    expectShown({"lowQ", "highQ"});
    walkPage("master_fx_eq_peaking", SongMode, TreePage::MultiCommonMasterFXEQ);

    window.selectMultiPart(0, true);
    window.editMode();
    settleWindow();
    click(partTree().selectElement1);
    click(partTree().selectElementLFOEQ);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !window.isSlideRunning(); }, 5000));
    setControl("eqType", 1);
    expectShown({"resonance"});
    walkPage("lfoeq_peaking", SongMode, TreePage::ElementLFOEQ);
    panels.services.shell->hide();
}

// Every effect type of a part's insertion effect, as its parameter panel
// titles its knobs on the part's effect page: no title runs into another
// string the window draws.
TEST_F(MainWindowWalk, EveryInsertionTypesTitlesStandApart)
{
    ASSERT_TRUE(QTest::qWaitForWindowExposed(panels.services.shell.get()));
    setMode(SongMode);
    window.selectMultiPart(0, true);
    window.editMode();
    settleWindow();
    click(partTree().selectNormalPartCommon);
    click(partTree().selectPartCommonEffect);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !window.isSlideRunning(); }, 5000));
    CEditor* page = window.currentEditPage();
    ASSERT_NE(page, nullptr);
    const auto* panel = page->findChild<EffectParamPartInsertion*>();
    ASSERT_NE(panel, nullptr);
    ASSERT_TRUE(panel->isVisible());
    const CVPopup_vst_kelta_keltb* type = panel->effectType;
    const int last = stack.memapi->MAPI_getIndParamMax(type->element, type->param, type->channel);
    ASSERT_GT(last, 0);
    int titled = 0;
    for (int value = 0; value <= last; ++value) {
        SCOPED_TRACE(value);
        stack.set(type->element, type->param, type->channel, value);
        ASSERT_TRUE(QTest::qWaitFor([&] { return type->value() == value && !panel->typeChangePending(); }, 2000));
        settleWindow();
        if (panel->effectParamBackground->isHidden())
            continue; // an add-on editor of its own
        ++titled;
        expectTextsApart(*page->window());
    }
    EXPECT_GT(titled, 0);
    panels.services.shell->hide();
}

TEST_F(MainWindowWalk, TheMixersOfThePartsTheVoiceAndTheAudioInput)
{
    ASSERT_TRUE(QTest::qWaitForWindowExposed(panels.services.shell.get()));
    const struct {
        const char* screen;
        int mode;
        std::function<void(Window&)> select;
    } mixers[] = {
        {"mixer_parts", SongMode, [](Window& w) { w.selectMultiPart(0, true); }},
        {"mixer_voice", VoiceMode, [](Window& w) { w.selectVoicePart(true); }},
        {"mixer_audio_input", SongMode, [](Window& w) { w.selectADFenlink(0, true); }},
    };
    for (const auto& mixer : mixers) {
        setMode(mixer.mode);
        mixer.select(window);
        window.mixerMode();
        ASSERT_TRUE(QTest::qWaitFor([&] { return !window.isSlideRunning(); }, 5000));
        settleWindow();
        keepAndWalk(QString::fromLatin1(mixer.screen), window);
    }
    panels.services.shell->hide();
}

} // namespace
