// The mixing mixers as the user meets them: where strips, buttons and the
// mute column lie, what a click selects, the solo display, the voice texts
// of the strips, the compare masks and the narrow layout.
#include "addons/maineditor/mixer/CMixerPartSelect.h"
#include "addons/maineditor/mixer/MixerForm.h"
#include "addons/maineditor/mixer/MixerPartBar.h"
#include "addons/maineditor/mixer/MixerPartPanel.h"
#include "addons/maineditor/mixer/MixerPictures.h"
#include "addons/maineditor/mixer/tests/RecordingMixerHost.h"
#include "addons/maineditor/partcommon/ModeNote.h"

#include "widgets/buttonrows/CPluralButtons.h"
#include "widgets/buttons/COnOffButton.h"
#include "widgets/frames/CExpress.h"
#include "widgets/labels/CLabelDisplay.h"
#include "widgets/sliders/CFader.h"

#include <QImage>
#include <QLabel>
#include <QTest>

#include <algorithm>
#include <array>
#include <functional>
#include <memory>

namespace {

using namespace MainEditor_vst_kelta_keltb;
using MixerTest::namedValue;
using MixerTest::RecordingMixerHost;
using MixerTest::setNamed;

// Equal but for the rounding of a translucent picture.
bool nearColour(const QColor& shown, const QColor& wanted)
{
    // Alpha has to match exactly, while each colour may be off by 2. With premultiplied pixels, a
    // red of 125 at alpha 128 is stored as 63 and reads back as about 126.
    return shown.alpha() == wanted.alpha() && qAbs(shown.red() - wanted.red()) <= 2 &&
           qAbs(shown.green() - wanted.green()) <= 2 && qAbs(shown.blue() - wanted.blue()) <= 2;
}

// Shared helpers for the large and the small panel. The base class depends on the template
// argument, so its members need the using lines below before they can be named without this->.
template <class Panel> class MixerPartPanelFixture : public MixerTest::PanelFixture<Panel> {
protected:
    using MixerTest::PanelFixture<Panel>::panel;
    using MixerTest::PanelFixture<Panel>::host;
    using MixerTest::PanelFixture<Panel>::stack;

    // With no point given, the result is the widget's top left corner in panel coordinates,
    // however deeply the widget is nested.
    QPoint inPanel(QWidget* widget, QPoint at = {}) const { return widget->mapTo(panel, at); }
    // A click where the user points: on the topmost widget there.
    void clickPanelAt(QPoint at)
    {
        // childAt() finds the topmost visible child, so a widget lying over the wanted one gets
        // the click, as it would from a real mouse. A bare point gives null; the assertion then
        // ends only this helper, with the test marked as failed.
        QWidget* target = panel->childAt(at);
        ASSERT_NE(target, nullptr);
        QTest::mouseClick(target, Qt::LeftButton, {}, target->mapFrom(panel, at));
    }
    // The host records help texts by the control's memory proxy. A control with no text gives an
    // empty string.
    QString infoOf(MemAPI_vst_kelta_keltb::TMemProxy_vst_kelta_keltb* key) const { return host.info.value(key); }
};

using MixerPartLFixture = MixerPartPanelFixture<MixerPartL>;
using MixerPartSFixture = MixerPartPanelFixture<MixerPartS>;

TEST_F(MixerPartLFixture, StripsButtonsAndMuteColumnLineUpPartByPart)
{
    auto* column = formWidget<CPluralButtons_vst_kelta_keltb>(panel, "buttonsMute");
    const QStringList mutes = muteAddressList().split(';');
    ASSERT_EQ(mutes.size(), 16);
    // The address starts with the part as two hex digits, so part 10 reads 0A and part 15 reads
    // 0F.
    EXPECT_EQ(mutes.first(), "00kPartMuteParam8/kMuteSwitch");
    EXPECT_EQ(mutes[10], "0AkPartMuteParam8/kMuteSwitch");
    EXPECT_EQ(mutes.last(), "0FkPartMuteParam8/kMuteSwitch");
    EXPECT_EQ(column->undoNamedAddressList(), "00kPartSoloParam8/kSoloSwitch");
    for (int part = 0; part < 16; ++part) {
        SCOPED_TRACE(part);
        // Rows are 27 pixels apart: strip 5 starts at y = 70 + 135 = 205.
        EXPECT_EQ(inPanel(panel->strip(part)), QPoint(2, 70 + 27 * part));
        EXPECT_EQ(panel->partButton(part)->geometry().size(), QSize(26, 20));
        // The select buttons are mapped to the panel like the strips, so the two can be compared
        // whatever their parents are. Each button starts 6 pixels below the top of its strip.
        EXPECT_EQ(inPanel(panel->partButton(part)), QPoint(3, 76 + 27 * part));
        EXPECT_EQ(panel->partButton(part)->label(), QString::number(part + 1));
        // Mute button i covers y 78 + 27i to 92 + 27i.
        const int muteTop = column->y() + column->startButtonPoint().y() + 27 * part;
        EXPECT_EQ(muteTop, 78 + 27 * part);
        // The two catchers fill the gaps around the mute button. For part 0 they cover y 76 to 77
        // and 93 to 95, with the button at 78 to 92 between them; together that is 76 to 95, the
        // same height as the select button beside it.
        EXPECT_EQ(panel->clickCatcher(part, 0)->geometry(), QRect(36, 76 + 27 * part, 15, 2));
        EXPECT_EQ(panel->clickCatcher(part, 1)->geometry(), QRect(36, 93 + 27 * part, 15, 3));
    }
    EXPECT_EQ(panel->commonButton()->label(), "G");
}

TEST_F(MixerPartSFixture, SmallPanelsLowerCatcherIsAsHighAsTheUpperOne)
{
    // For part 4 the lower catcher starts at y = 93 + 108 = 201 and is 2 pixels high, where the
    // large panel has 3.
    EXPECT_EQ(panel->clickCatcher(4, 1)->geometry(), QRect(36, 93 + 27 * 4, 15, 2));
    EXPECT_FALSE(panel->isStretched());
    // isHidden() tells the element's own state. isVisible() would also depend on whether its
    // parents are on show.
    EXPECT_FALSE(formWidget<CExpress>(panel, "backgroundS")->isHidden());
    EXPECT_TRUE(formWidget<CExpress>(panel, "backgroundOP")->isHidden());
}

// The strip under the parts is the button to the audio-input mixer: it
// carries words a person reads, not a blank strip.
template <class Panel> int wordPixelsOnTheAudioInputWay(Panel* panel)
{
    auto* way = formWidget<QWidget>(panel, "selectADFenlink");
    // ASSERT_NE cannot be used in a function that returns a value, hence the check and the early
    // return. The 0 also fails the callers, which want more than 30 pixels.
    EXPECT_NE(way, nullptr);
    if (way == nullptr)
        return 0;
    // Its left end, inside the narrowest mixer's background.
    const QRect strip(way->x(), way->y(), 140, way->height());
    const QImage shown = panel->grab(strip).toImage();
    // The strip's ground is its commonest shade; words are much lighter.
    std::array<int, 256> shades{};
    for (int y = 0; y < shown.height(); ++y)
        for (int x = 0; x < shown.width(); ++x)
            ++shades[std::size_t(qGray(shown.pixel(x, y)))];
    const int ground = int(std::max_element(shades.begin(), shades.end()) - shades.begin());
    int words = 0;
    // Only pixels at least 60 levels lighter than the ground count as words. With a ground of 40,
    // levels 100 to 255 are added up; with a ground above 195 the loop does not run and the result
    // is 0.
    for (int shade = ground + 60; shade < 256; ++shade)
        words += shades[std::size_t(shade)];
    return words;
}

TEST_F(MixerPartLFixture, TheStripUnderThePartsNamesTheAudioInputMixerWideAndNarrow)
{
    EXPECT_GT(wordPixelsOnTheAudioInputWay(panel), 30) << "wide";
    // The same panel is narrowed and measured again, so the words have to lie within the part that
    // both layouts show.
    panel->stretch(false);
    EXPECT_GT(wordPixelsOnTheAudioInputWay(panel), 30) << "narrow";
}

TEST_F(MixerPartSFixture, TheStripUnderThePartsNamesTheAudioInputMixer)
{
    EXPECT_GT(wordPixelsOnTheAudioInputWay(panel), 30);
}

TEST_F(MixerPartLFixture, ClickingASelectButtonSelectsItsPartOnceAndHighlightsOnlyItsStrip)
{
    QTest::mouseClick(panel->partButton(5), Qt::LeftButton, {}, QPoint(13, 10));
    // The whole list is compared, so a second request for the same part would fail as well.
    EXPECT_EQ(host.calls, QStringList{"selectMultiPart 5"});
    for (int part = 0; part < 16; ++part)
        EXPECT_EQ(panel->strip(part)->isSelected(), part == 5) << part;
    EXPECT_TRUE(formWidget<CExpress>(panel, "selectL")->isHidden());
}

TEST_F(MixerPartLFixture, TheMuteColumnSelectsBesideItsButtonsAndTogglesOnThem)
{
    // This is y = 76 + 189 + 1 = 266, the lower row of part 7's upper catcher and just above its
    // mute button, which starts at 267.
    clickPanelAt(QPoint(40, 76 + 27 * 7 + 1));
    EXPECT_EQ(host.calls, QStringList{"selectMultiPart 7"});
    EXPECT_TRUE(panel->partButton(7)->isChecked());

    host.calls.clear();
    // The test compares with the value found here, so it holds whether the part starts muted or
    // not.
    const int before = namedValue(stack, "09kPartMuteParam8/kMuteSwitch");
    // This is y = 85 + 243 = 328, the middle of part 9's mute button, which covers 321 to 335.
    clickPanelAt(QPoint(43, 85 + 27 * 9));
    EXPECT_NE(namedValue(stack, "09kPartMuteParam8/kMuteSwitch"), before);
    // A click on the button itself must only toggle the mute: no selection is asked for, and part
    // 9's select button stays unchecked.
    EXPECT_TRUE(host.calls.isEmpty()) << host.calls.join(", ").toStdString();
    EXPECT_FALSE(panel->partButton(9)->isChecked());
}

TEST_F(MixerPartLFixture, SoloShowsOnTheSoloedStripOnlyWithItsHelpText)
{
    setNamed(stack, "00kPartSoloParam8/kCurrentSelectPart", 3);
    setNamed(stack, "00kPartSoloParam8/kSoloSwitch", 1);
    // Lets the event loop run, so that updates which are posted and not made at once are in before
    // the display is read.
    QTest::qWait(0);
    for (int part = 0; part < 16; ++part)
        EXPECT_EQ(panel->strip(part)->soloButton()->isChecked(), part == 3) << part;
    // Help texts count parts from 1, so strip 3 reads "Part4".
    EXPECT_EQ(infoOf(panel->strip(3)->soloButton()), "Part4\nSolo Switch\n  on");
    EXPECT_EQ(infoOf(panel->strip(4)->soloButton()), "Part5\nSolo Switch\n  off");

    // Only the switch is cleared and the solo part stays 3. A strip that looked at the part alone
    // would still show its solo as on.
    setNamed(stack, "00kPartSoloParam8/kSoloSwitch", 0);
    QTest::qWait(0);
    EXPECT_FALSE(panel->strip(3)->soloButton()->isChecked());
    EXPECT_EQ(infoOf(panel->strip(3)->soloButton()), "Part4\nSolo Switch\n  off");
}

TEST_F(MixerPartLFixture, PressingASoloButtonAsksTheWindowAndLeavesTheDisplayToTheModel)
{
    QTest::mouseClick(panel->strip(2)->soloButton(), Qt::LeftButton, {}, QPoint(7, 7));
    // The request carries the zero-based part and the wanted state. Searching the list leaves room
    // for other requests that the same click may cause.
    EXPECT_TRUE(host.calls.contains("soloChange 2 1")) << host.calls.join(", ").toStdString();
}

// A bank select pair with what strip 5 has to show for it: the short text on the bank label, and
// whether the help text gives the bank a name.
struct BankCase {
    int msb;
    int lsb;
    const char* shown;
    bool named;
};

TEST_F(MixerPartLFixture, StripTextsFollowTheVoiceOfTheirPart)
{
    // The second pair stands for a bank the strip has no name for: the label falls back to dashes
    // and the help line leaves the name blank.
    const BankCase cases[] = {{63, 40, "UD", true}, {1, 0, "---", false}};
    for (const BankCase& bank : cases) {
        SCOPED_TRACE(bank.shown);
        setNamed(stack, "05kMultiPartVoice/kBankSelectMsb", bank.msb);
        setNamed(stack, "05kMultiPartVoice/kBankSelectLsb", bank.lsb);
        QTest::qWait(0);
        auto* strip = panel->strip(5);
        EXPECT_EQ(formWidget<CExpress>(strip, "labelBank")->text(), bank.shown);
        const QStringList lines = host.info.value(strip->voiceLibraryLabel()).split('\n');
        // The later checks index the lines directly, so the count is asserted first. The lines are
        // the part, the category, the bank with the program, the voice name and the shortcut.
        ASSERT_EQ(lines.size(), 5);
        EXPECT_EQ(lines[0], "Part6");
        // The line is built as two spaces, the bank's name, " : " and the program. With an empty
        // name the spaces run together, so it starts with three spaces and a colon.
        EXPECT_EQ(lines[2].startsWith("   : "), !bank.named) << lines[2].toStdString();
        EXPECT_EQ(lines[4], "Ctrl+L");
    }
    // A category without a name of its own shows as dashes on the label and as "No Assign" in the
    // help text.
    setNamed(stack, "05kVoiceCommonParam8/kVoiceCategory1Main", 17);
    QTest::qWait(0);
    EXPECT_EQ(formWidget<CExpress>(panel->strip(5), "labelCategory")->text(), "--");
    EXPECT_EQ(infoOf(panel->strip(5)->voiceLibraryLabel()).split('\n')[1], "  No Assign");
}

// A strip reads its voice texts once as the panel is bound and then
// follows their notifiers, which it hears only from their binding on: a
// voice stored before the binding shows at once, and each text changed
// after it shows on its label and in the help text.
TEST_F(MixerPartLFixture, AStripShowsItsVoiceFromTheBindingOnAndFollowsEachText)
{
    const char* const program = "05kMultiPartVoice/kProgramNumber";
    const char* const category = "05kVoiceCommonParam8/kVoiceCategory1Main";
    MemAPI_vst_kelta_keltb::IMemAPI::TCompleteAddress parsed;
    const QString nameAddress = QStringLiteral("05kVoiceCommon/kName");
    // The string setter takes element, param and channel, not a named address, so the name is
    // parsed once. Its first entry is copied out before release() gives the parsed result back.
    stack.memapi->MAPI_parse(parsed, &nameAddress);
    const auto name = parsed.address[0];
    parsed.release();
    // The assertion leaves only this lambda; the test itself runs on, marked as failed.
    const auto setName = [&](const QString& text) {
        ASSERT_EQ(stack.memapi->MAPI_setStringParam(name.element, name.param, name.channel, text), 0);
    };
    QString storedName;
    stack.memapi->MAPI_getStringParam(name.element, name.param, name.channel, storedName);
    const char* const bankMsb = "05kMultiPartVoice/kBankSelectMsb";
    const char* const bankLsb = "05kMultiPartVoice/kBankSelectLsb";
    // The values found at the start are kept and written back at the end, so the test leaves the
    // stack as it found it.
    const int stored[] = {namedValue(stack, bankMsb), namedValue(stack, bankLsb), namedValue(stack, program),
                          namedValue(stack, category)};

    // These are set while no new panel exists yet, so the panel built below cannot hear them as
    // changes and has to read them itself.
    setNamed(stack, bankMsb, 63);
    setNamed(stack, bankLsb, 40);
    setNamed(stack, program, 7);
    // The old panel and the texts it recorded go first, so whatever is read below can only come
    // from the new panel. That one is stored in the fixture's own pointer, which the helpers and
    // the clean-up use.
    delete panel;
    host.info.clear();
    panel = new MixerPartL(&top, &host);
    // This call is the binding. The checks after it run with no wait between, so the first texts
    // must be there when it returns.
    panel->initialize(stack.memapi.get());
    auto* strip = panel->strip(5);
    const auto label = [strip](const char* object) { return formWidget<CExpress>(strip, object)->text(); };
    const auto helpLine = [&](int line) {
        // value() gives an empty string for a line that is not there, so a short help text fails
        // the comparison and does not index past the end.
        return infoOf(strip->voiceLibraryLabel()).split('\n').value(line);
    };
    EXPECT_EQ(label("labelBank"), "UD");
    // Programs are stored from 0 and shown from 1 with three digits: 7 becomes "008".
    EXPECT_EQ(label("labelProgramNumber"), "008");
    EXPECT_EQ(helpLine(2), "  Drum User : 008");

    // Each case is one notifier the strip must follow after the binding.
    struct Change {
        const char* notifier;
        // Held as a function so that each change is made only when its case runs. Made up front,
        // they would all be in before the first check.
        std::function<void()> make;
        const char* label;
        const char* shown;
        int helpLine;
        const char* help;
    };
    const Change changes[] = {
        {"program number", [&] { setNamed(stack, program, 9); }, "labelProgramNumber", "010", 2,
         "  Drum User : 010"},
        {"category", [&] { setNamed(stack, category, 3); }, "labelCategory", "Gt", 1, "  Guitar"},
        {"voice name", [&] { setName(QStringLiteral("Warm Pad")); }, "labelVoiceName", "Warm Pad", 3,
         "  Warm Pad"},
    };
    // The changes add up from case to case, and each one is checked on the label and on its own
    // line of the help text. The bank is left alone, so after program 9 the line still names the
    // same bank and ends in 010.
    for (const Change& change : changes) {
        SCOPED_TRACE(change.notifier);
        change.make();
        QTest::qWait(0);
        EXPECT_EQ(label(change.label), change.shown);
        EXPECT_EQ(helpLine(change.helpLine), change.help);
    }
    setNamed(stack, bankMsb, stored[0]);
    setNamed(stack, bankLsb, stored[1]);
    setNamed(stack, program, stored[2]);
    setNamed(stack, category, stored[3]);
    setName(storedName);
}

// Each strip's controls follow their own part's parameters, the common
// strip's the multi's: a volume set per part and the master volume show on
// the level faders of their strips.
template <class Panel> void expectStripsBoundToTheirParts(Panel* panel, MainEditorTest::InstrumentStack& stack)
{
    // The parts get 20 to 35, so 99 on the common strip cannot have come from one of them.
    setNamed(stack, "00kSystemParam8/kMasterVolume", 99);
    for (int part = 0; part < MixerPartPanel::PartCount; ++part) {
        // The byte array has to stay alive while its constData() is in use, so it has a name of
        // its own. Part 10 gives "0AkMultiPartParam8/kVolume".
        const QByteArray address = QString::asprintf("%02XkMultiPartParam8/kVolume", part).toLatin1();
        setNamed(stack, address.constData(), 20 + part);
    }
    QTest::qWait(0);
    // Reading starts only after all the parts are set, each to a different volume. A strip bound
    // to the wrong part then shows the wrong number: strip 4 has to read 24.
    for (int part = 0; part < MixerPartPanel::PartCount; ++part)
        EXPECT_EQ(formWidget<CFader_vst_kelta_keltb>(panel->strip(part), "sliderLevel")->value(), 20 + part)
            << "part " << part + 1;
    // The part strips have a "sliderLevel" too, so the common one is looked up inside its own
    // frame.
    auto* common = formWidget<QWidget>(panel, "frameMultiCommon");
    EXPECT_EQ(formWidget<CFader_vst_kelta_keltb>(common, "sliderLevel")->value(), 99);
}

TEST_F(MixerPartLFixture, EachStripFollowsItsOwnPartAndTheCommonStripTheMulti)
{
    expectStripsBoundToTheirParts(panel, stack);
}

TEST_F(MixerPartSFixture, EachStripFollowsItsOwnPartAndTheCommonStripTheMulti)
{
    expectStripsBoundToTheirParts(panel, stack);
}

TEST_F(MixerPartLFixture, NarrowLayoutHidesTheWideControlsOfCommonStripAndStrips)
{
    // The part is selected before the panel narrows, so the change of layout has to swap strip 2's
    // wide highlight for the narrow one.
    panel->setPart(2);
    panel->stretch(false);
    for (const char* name : {"masterEffectType", "sliderLevel", "textLevel"})
        EXPECT_TRUE(formWidget<QWidget>(formWidget<QWidget>(panel, "frameMultiCommon"), name)->isHidden()) << name;
    EXPECT_FALSE(formWidget<QWidget>(panel, "buttonMasterEffect")->isHidden());
    auto* strip = panel->strip(2);
    EXPECT_FALSE(strip->narrowHighlight()->isHidden());
    EXPECT_TRUE(strip->wideHighlight()->isHidden());
    for (const char* name : {"dialChorusSend", "dialReverbSend", "dialPan", "sliderLevel", "textLevel", "rcvChannel",
                             "popupOutputSelect", "buttonArpeggio"})
        EXPECT_TRUE(formWidget<QWidget>(strip, name)->isHidden()) << name;
    // These controls belong to the narrow layout as well, so hiding a whole strip's controls would
    // fail here.
    EXPECT_FALSE(formWidget<QWidget>(strip, "dialEQLowGain")->isHidden());
    EXPECT_FALSE(formWidget<QWidget>(strip, "buttonInsertion")->isHidden());
}

// The large mixer opens wide: its narrow background is hidden in the first
// frame and so not drawn for it. Narrowed, the mixer draws that background
// (not the wide one) and shows it wherever no control or other element lies
// over it.
TEST_F(MixerPartLFixture, TheNarrowBackgroundHiddenAtFirstPaintIsDrawnOnceTheMixerNarrows)
{
    auto* narrow = formWidget<CExpress>(panel, "backgroundM");
    ASSERT_NE(narrow, nullptr);
    // Grabbing paints the panel into a picture, which makes sure of a first frame; the picture
    // itself is not needed.
    panel->grab();
    EXPECT_TRUE(narrow->buffer().isNull()) << "drawn while hidden";

    panel->stretch(false);
    const QImage shown = panel->grab().toImage();
    const QImage narrowPicture = MixerPictures::picture(QStringLiteral(":/img/mixer/srdn_bak_part_mix_m.png"))
                                     .toImage()
                                     .convertToFormat(QImage::Format_ARGB32);
    // The wide picture is cut to the narrow one's size so that the two can be compared. If they
    // were equal there, the checks below could not tell which of them was drawn.
    const QImage widePicture = MixerPictures::picture(QStringLiteral(":/img/mixer/srdn_bak_part_mix_l.png"))
                                   .toImage()
                                   .convertToFormat(QImage::Format_ARGB32)
                                   .copy(narrowPicture.rect());
    ASSERT_NE(narrowPicture, widePicture);
    // Both sides are brought to one format first, so that the comparison is about the pixels
    // alone.
    EXPECT_EQ(narrow->buffer().toImage().convertToFormat(QImage::Format_ARGB32), narrowPicture);

    // Only the panel's own elements are wanted. Those inside the strips lie within child widgets,
    // which childAt() already finds.
    const QList<CExpress*> elements = panel->findChildren<CExpress*>(Qt::FindDirectChildrenOnly);
    // A point is bare if neither a child widget nor a visible element other than the narrow
    // background covers it. The elements need the geometry check because childAt() does not report
    // the background here; if it did, no point under it would count as bare.
    const auto bare = [&](QPoint at) {
        if (panel->childAt(at) != nullptr)
            return false;
        for (CExpress* element : elements)
            if (element != narrow && !element->isHidden() && element->geometry().contains(at))
                return false;
        return true;
    };
    int compared = 0;
    // Every third pixel in each direction is enough, about one in nine.
    for (int y = 0; y < narrowPicture.height(); y += 3) {
        for (int x = 0; x < narrowPicture.width(); x += 3) {
            const QPoint at(x, y);
            if (!bare(at))
                continue;
            ++compared;
            // Panel and picture coordinates are the same here, so the background has to lie at the
            // panel's top left corner. The first difference ends the test, with its position.
            ASSERT_EQ(shown.pixelColor(at), narrowPicture.pixelColor(at)) << x << "," << y;
        }
    }
    // Without this the test would pass if something covered every sampled point and nothing was
    // compared.
    EXPECT_GT(compared, 0);
}

// One setting of a wide strip, with the controls that have to show for it.
struct SendCase {
    bool outputSelectApplies;
    int output;
    bool sendsShown;
    bool outputSelectShown;
};

TEST_F(MixerPartLFixture, WideStripsShowTheSendsAsTheOutputSelectAllows)
{
    // When the output select applies, its value decides: 1 shows the sends and 2 hides them. When
    // it does not apply, the popup is hidden and the sends show for either value.
    const SendCase cases[] = {
        {true, 1, true, true}, {true, 2, false, true}, {false, 2, true, false}, {false, 1, true, false}};
    auto* strip = static_cast<MixerPartLBar*>(panel->strip(0));
    for (const SendCase& send : cases) {
        SCOPED_TRACE(testing::Message() << send.outputSelectApplies << " " << send.output);
        strip->audioConnectionChanged(false, send.outputSelectApplies);
        // The slot is called by name through the meta-object. Strip and test share a thread, so it
        // has run before the next line.
        QMetaObject::invokeMethod(strip, "outputSelectChanged", Q_ARG(int, send.output));
        EXPECT_EQ(!formWidget<QWidget>(strip, "dialChorusSend")->isHidden(), send.sendsShown);
        EXPECT_EQ(!formWidget<QWidget>(strip, "dialReverbSend")->isHidden(), send.sendsShown);
        EXPECT_EQ(!formWidget<QWidget>(strip, "popupOutputSelect")->isHidden(), send.outputSelectShown);
    }
}

TEST_F(MixerPartLFixture, OfflineEveryStripLetsTheOutputSelectDecide)
{
    // Offline, no connection mode is known to rule the choice out, so the output select has to
    // apply on all sixteen strips.
    setNamed(stack, "00kEditorState/kOnline", 0);
    QTest::qWait(0);
    for (int part = 0; part < 16; ++part)
        EXPECT_TRUE(static_cast<MixerPartLBar*>(panel->strip(part))->outputSelectApplies()) << part;
}

// A connection that leaves the parts' outputs to itself hides the Output
// column's popups; its heading goes with them and a note in the column
// names the connection.
TEST_F(MixerPartLFixture, TheOutputColumnTheConnectionHidesSaysWhy)
{
    struct Case {
        const char* what;
        int online, mode;
        bool note;
    };
    // The first and last cases share mode 0 and differ only in the online state, so the note
    // depends on both values. The first two differ only in the mode.
    const Case cases[] = {
        {"ready, a connection without part outputs", 2, 0, true},
        {"ready, part outputs", 2, 1, false},
        {"offline", 0, 0, false},
    };
    // Where the column's heading is drawn, in panel coordinates: x 690 to 761 and y 56 to 66.
    const QRect heading(690, 56, 72, 11);
    const QImage background = MixerPictures::picture(QStringLiteral(":/img/mixer/srdn_bak_part_mix_l.png"))
                                  .toImage()
                                  .convertToFormat(QImage::Format_ARGB32);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        setNamed(stack, "00kSystemParam8/kAudioConnectionMode", c.mode);
        setNamed(stack, "00kEditorState/kOnline", c.online);
        QTest::qWait(0);
        auto* note = panel->findChild<PartCommon_vst_kelta_keltb::ModeNote*>(QStringLiteral("outputModeNote"));
        ASSERT_NE(note, nullptr);
        EXPECT_EQ(note->isVisible(), c.note);
        // The popups and the note take turns: the popup is hidden in just the case in which the
        // note shows.
        EXPECT_EQ(formWidget<QWidget>(panel->strip(3), "popupOutputSelect")->isHidden(), c.note);
        const QImage shown = panel->grab().toImage().convertToFormat(QImage::Format_ARGB32);
        // The background picture has no heading in it. If the grabbed area equals the picture,
        // nothing was drawn there, which is right only when the note stands in for the heading.
        EXPECT_EQ(shown.copy(heading) == background.copy(heading), !c.note) << "the heading is drawn";
        if (c.note) {
            EXPECT_TRUE(note->line().contains(QLatin1String("VST"))) << note->line().toStdString();
            EXPECT_TRUE(note->toolTip().contains(QLatin1String("VST"))) << note->toolTip().toStdString();
        }
    }
}

TEST_F(MixerPartLFixture, MultiCompareMasksTheStripsAndCarriesTheSelectionOntoItsButtons)
{
    // Selected before the compare starts, so that the compare button has a selection to take over.
    panel->setPart(7);
    panel->multiCompareMode(true);
    QLabel* mask = panel->compareMask();
    EXPECT_TRUE(mask->isVisible());
    // The mask for a multi compare ends at y 507, 15 pixels short of the one for a voice compare.
    EXPECT_EQ(mask->geometry(), QRect(0, 0, 805, 507));
    EXPECT_TRUE(nearColour(mask->pixmap().toImage().pixelColor(10, 10), QColor(255, 255, 255, 128)));
    EXPECT_TRUE(panel->compareButton(7)->isChecked());
    EXPECT_TRUE(panel->partButton(7)->isCompareLook());
    EXPECT_TRUE(host.blocked.contains("MixerPartL 1 0,0 805x507")) << host.blocked.join(", ").toStdString();
    // Here some widgets are freed from the block, so that parts can still be chosen during the
    // compare; a voice compare frees none.
    EXPECT_EQ(host.freed.size(), 34);

    // While the compare runs, a note lights the compare button and leaves the part button dark.
    panel->updateNoteOn(4, true);
    EXPECT_TRUE(panel->compareButton(4)->isLit());
    EXPECT_FALSE(panel->partButton(4)->isLit());

    host.calls.clear();
    // The compare button passes the selection on: the part button of the same part is checked too,
    // and the window is asked once.
    QTest::mouseClick(panel->compareButton(2), Qt::LeftButton, {}, QPoint(13, 10));
    EXPECT_TRUE(panel->partButton(2)->isChecked());
    EXPECT_EQ(host.calls, QStringList{"selectMultiPart 2"});

    panel->multiCompareMode(false);
    EXPECT_TRUE(mask->isHidden());
    EXPECT_FALSE(panel->partButton(7)->isCompareLook());
    // The note is sent again, since the first one went to the compare button. With the compare
    // over it has to light the part button.
    panel->updateNoteOn(4, true);
    EXPECT_TRUE(panel->partButton(4)->isLit());
}

TEST_F(MixerPartLFixture, VoiceCompareMasksTheWholePanelSelectButtonsIncluded)
{
    panel->voiceCompareMode(true);
    // This mask is 522 high and covers the select buttons as well, so no part can be chosen while
    // a voice is compared.
    EXPECT_EQ(panel->compareMask()->geometry(), QRect(0, 0, 805, 522));
    EXPECT_TRUE(nearColour(panel->compareMask()->pixmap().toImage().pixelColor(1, 1), QColor(125, 170, 255, 128)));
    EXPECT_EQ(host.blocked, QStringList{"MixerPartL 1 0,0 805x522"});
    EXPECT_TRUE(host.freed.isEmpty());
    EXPECT_FALSE(panel->partButton(0)->isCompareLook());
}

TEST_F(MixerPartLFixture, PartArgumentsOutsideTheSixteenPartsAreIgnored)
{
    // The valid parts are 0 to 15, so these are the nearest value on either side and one far
    // outside.
    for (int part : {-1, 16, 200}) {
        SCOPED_TRACE(part);
        panel->setPart(part);
        panel->voiceLibraryOpen(part, true);
        panel->updateVoiceEditFlag(part, true);
        panel->updateNoteOn(part, true);
        panel->noteStatusClear(part);
    }
    // Looks at all the parts, since a bad number could also end up on a real one: 16 taken modulo
    // 16 would light part 0.
    for (int part = 0; part < 16; ++part) {
        EXPECT_FALSE(panel->partButton(part)->isChecked());
        EXPECT_FALSE(panel->partButton(part)->isLit());
        EXPECT_TRUE(panel->strip(part)->voiceLibraryMarker()->isHidden());
    }
}

TEST(MixerPartPanelUnbound, NoteAndEditFlagCallsWaitForTheMemoryAPI)
{
    // Declared before the panel, which holds its address, and so destroyed after it.
    RecordingMixerHost host;
    // The panel is never initialized, so it has no memory API. The calls below have to return
    // without reading from it and without marking the part.
    MixerPartS panel(nullptr, &host);
    panel.updateNoteOn(3, true);
    panel.updateVoiceEditFlag(3, true);
    EXPECT_FALSE(panel.partButton(3)->isLit());
    EXPECT_FALSE(panel.partButton(3)->editFlag());
}

} // namespace
