/*
 * Builds the table that describes the keyboard panel's widgets: name, parent, rectangle, picture
 * and parameter address for frames, labels, knobs and switches. makeRows() fills a RowList from
 * top to bottom, and its helpers turn the short KnobCell tables into whole pages. No widget is
 * created here; callers read the finished rows through keyboardRows(), which builds them at the
 * first call and hands out the same list from then on. Parents are given by name as plain text,
 * and a frame's row is added before the rows that lie in it.
 */
#include "addons/maineditor/keyboard/KeyboardForm.h"

#include "addons/maineditor/keyboard/KeyboardTexts.h"

#include <span>

namespace MainEditor_vst_kelta_keltb {

namespace {

// Qt alignment flags as plain numbers, because they travel in the integer field KeyRow::value: 128
// is AlignVCenter, plus 1 for left, 2 for right or 4 for horizontal centre.
constexpr int AlignLeftCentred = 129;
constexpr int AlignRightCentred = 130;
constexpr int AlignCentred = 132;

// Texts on the panel's dark grey stand 4.5:1 or more on it.
const QColor Grey(170, 170, 170, 255);
const QColor PartRed(255, 102, 102, 255);
// Used as a background, like CaptionGrey below; Grey and PartRed are text colours. The contrast
// promised above has to hold for Grey on both backgrounds.
const QColor LabelGrey(51, 51, 51, 255);
const QColor CaptionGrey(34, 34, 34, 255);

// --- Knob cells: caption, knob and value text --------------------------------

enum class Strip { Centre, Left };

// One knob with its caption and value text, as cell() expands it. The name is only the ending:
// "Cutoff" becomes labelCutoff, dialCutoff and textCutoff, so it must be unique across the tables.
// The tables fill the fields by position, so a new field belongs at the end, with a default.
struct KnobCell {
    const char* name;
    // Applies to the caption alone. Knob and value text sit on a fixed 60 pixel grid, while
    // captions start up to a pixel to its left, for instance at 59 over column 60.
    int captionX;
    const char* caption;
    // Chooses between the two knob pictures; it has no effect on the value itself.
    Strip strip;
    const char* address;
    // Reaches the value text only; cell() gives the knob the default options.
    unsigned options = NoKeyOption;
    const char* format = "%.0f";
    const char* replaceBefore = nullptr;
    // Set for the two preset cells. Knob and value text then both carry the block's sixteen
    // addresses as their undo list; with null the list stays empty.
    const char* undoBlock = nullptr; // the sixteen parameters of this block
};

constexpr const char* DecibelUnit = "dB$";
constexpr const char* HertzUnit = "Hz$";
constexpr const char* ChorusBlock = "00kMultiChorusParam16";
constexpr const char* ReverbBlock = "00kMultiReverbParam16";

constexpr KnobCell tone1Cells[] = {
    {"Cutoff", 0, "Cutoff", Strip::Centre, "FEkMultiPartParam8/kFilterCutoffFrequency"},
    {"Resonance", 59, "Resonance", Strip::Centre, "FEkMultiPartParam8/kFilterResonanceWidth"},
    {"Depth", 120, "FEG Depth", Strip::Centre, "FEkMultiPartParam8/kFegDepth"},
    {"Portamento", 180, "Portamento", Strip::Left, "FEkMultiPartParam8/kPortamentoTime"},
};
constexpr KnobCell tone2Cells[] = {
    {"Attack", 0, "Attack", Strip::Centre, "FEkMultiPartParam8/kAegAttackTime"},
    {"Decay", 60, "Decay", Strip::Centre, "FEkMultiPartParam8/kAegDecayTime"},
    {"Sustain", 120, "Sustain", Strip::Centre, "FEkMultiPartParam8/kAegSustainLevel"},
    {"Release", 180, "Release", Strip::Centre, "FEkMultiPartParam8/kAegReleaseTime"},
};
constexpr KnobCell tone3Cells[] = {
    {"Volume", 0, "Volume", Strip::Left, "FEkMultiPartParam8/kVolume", NoTableId},
    {"Pan", 60, "Pan", Strip::Centre, "FEkMultiPartParam8/kPan", NoTableId | PanOffset},
    {"Assign1", 120, "Assign 1", Strip::Centre, "FEkMultiPartParam8/kAssignableKnob1Value"},
    {"Assign2", 180, "Assign 2", Strip::Centre, "FEkMultiPartParam8/kAssignableKnob2Value"},
};
// The address counts elements from 00 and the names count from 1, so E1 is FE00 and E4 is FE03;
// level2Cells goes on with FE04 to FE07.
constexpr KnobCell level1Cells[] = {
    {"Element1Level", 0, "E1 Level", Strip::Left, "FE00kVoiceElementParam8/kElementLevel"},
    {"Element2Level", 59, "E2 Level", Strip::Left, "FE01kVoiceElementParam8/kElementLevel"},
    {"Element3Level", 120, "E3 Level", Strip::Left, "FE02kVoiceElementParam8/kElementLevel"},
    {"Element4Level", 180, "E4 Level", Strip::Left, "FE03kVoiceElementParam8/kElementLevel"},
};
// The four cells share one address and differ only in name and caption position, so a row here
// cannot be found by its address.
constexpr KnobCell volume1Cells[] = {
    {"Volume1", 0, "Volume", Strip::Left, "00kMultiPartParam8/kVolume"},
    {"Volume2", 59, "Volume", Strip::Left, "00kMultiPartParam8/kVolume"},
    {"Volume3", 120, "Volume", Strip::Left, "00kMultiPartParam8/kVolume"},
    {"Volume4", 180, "Volume", Strip::Left, "00kMultiPartParam8/kVolume"},
};
constexpr KnobCell eqCells[] = {
    {"EQLow", 0, "EQ Low(dB)", Strip::Centre, "FEkMultiPartEqParam8/kEqLowGain", NoKeyOption, "%.2f", DecibelUnit},
    {"EQMidF", 59, "EQ MidF(Hz)", Strip::Left, "FEkMultiPartEqParam8/kEqMidFrequency", ConvertK, "%g", HertzUnit},
    {"EQMid", 119, "EQ Mid(dB)", Strip::Centre, "FEkMultiPartEqParam8/kEqMidGain", NoKeyOption, "%.2f", DecibelUnit},
    {"EQHigh", 180, "EQ High(dB)", Strip::Centre, "FEkMultiPartEqParam8/kEqHighGain", NoKeyOption, "%.2f",
     DecibelUnit},
};
constexpr KnobCell effectCells[] = {
    {"ChorusPreset", 0, "Cho Preset", Strip::Left, "00kMultiChorusParam16/kTemplateNumber", PresetText, "%.0f",
     nullptr, ChorusBlock},
    {"ChorusSend", 60, "Cho Send", Strip::Left, "FEkMultiPartParam8/kChorusSend"},
    {"ReverbPreset", 120, "Rev Preset", Strip::Left, "00kMultiReverbParam16/kTemplateNumber", PresetText, "%.0f",
     nullptr, ReverbBlock},
    {"ReverbSend", 180, "Rev Send", Strip::Left, "FEkMultiPartParam8/kReverbSend", NoKeyOption, "%.0f",
     DecibelUnit},
};
constexpr KnobCell arpCells[] = {
    {"GateTime", 0, "Gate Time", Strip::Left, "FEkArpeggioPartParam8/kGateTimeRate"},
    {"OctaveRange", 60, "Oct Range", Strip::Centre, "FEkArpeggioPartParam8/kOctaveRange"},
    {"UnitMultiply", 120, "Unit M-ply", Strip::Left, "FEkArpeggioPartParam8/kUnitMultiply"},
    {"Tempo", 180, "Tempo", Strip::Left, "00kArpeggioCommonParam16/kTempo"},
};
constexpr KnobCell level2Cells[] = {
    {"Element5Level", 0, "E5 Level", Strip::Left, "FE04kVoiceElementParam8/kElementLevel"},
    {"Element6Level", 59, "E6 Level", Strip::Left, "FE05kVoiceElementParam8/kElementLevel"},
    {"Element7Level", 119, "E7 Level", Strip::Left, "FE06kVoiceElementParam8/kElementLevel"},
    {"Element8Level", 180, "E8 Level", Strip::Left, "FE07kVoiceElementParam8/kElementLevel"},
};
constexpr KnobCell volume2Cells[] = {
    {"Volume5", 0, "Volume", Strip::Left, "00kMultiPartParam8/kVolume"},
    {"Volume6", 59, "Volume", Strip::Left, "00kMultiPartParam8/kVolume"},
    {"Volume7", 119, "Volume", Strip::Left, "00kMultiPartParam8/kVolume"},
    {"Volume8", 180, "Volume", Strip::Left, "00kMultiPartParam8/kVolume"},
};

// "<block>/kParameter1" to "<block>/kParameter16", joined by ";".
QString sixteenParameters(const char* block)
{
    // The block goes in for %1 before the number goes in for %2, so a block name must not contain
    // a place marker of its own.
    QStringList addresses;
    for (int n = 1; n <= 16; ++n)
        addresses << QStringLiteral("%1/kParameter%2").arg(QLatin1String(block)).arg(n);
    return addresses.join(QLatin1Char(';'));
}

// Lets the constexpr tables, which can hold only plain character pointers, leave out a text by
// giving null.
QString orEmpty(const char* text)
{
    return text != nullptr ? QString::fromLatin1(text) : QString();
}

// Collects the rows in the order of the calls. Each adding helper returns a reference into the
// vector, which the next add may invalidate by moving the storage, so a row has to be completed
// before another one is added.
class RowList {
public:
    std::vector<KeyRow> rows;

    KeyRow& add(KeyKind kind, const QString& name, const QString& parent, const QRect& geometry)
    {
        KeyRow& row = rows.emplace_back();
        row.kind = kind;
        row.name = name;
        row.parent = parent;
        row.geometry = geometry;
        return row;
    }
    KeyRow& label(const QString& name, const QString& parent, const QRect& geometry, const QColor& foreground,
                  int alignment, const QString& text = {}, const QColor& background = {})
    {
        KeyRow& row = add(KeyKind::Label, name, parent, geometry);
        row.foreground = foreground;
        // The field value depends on the kind of row: here it is the alignment, for a radio button
        // it is the number the button stands for.
        row.value = alignment;
        row.text = text;
        row.background = background;
        return row;
    }
    KeyRow& control(KeyKind kind, const QString& name, const QString& parent, const QRect& geometry,
                    const char* picture, const char* address, unsigned options = NoKeyOption)
    {
        KeyRow& row = add(kind, name, parent, geometry);
        row.picture = orEmpty(picture);
        row.address = orEmpty(address);
        row.options = options;
        return row;
    }
    KeyRow& frame(const QString& name, const QRect& geometry, unsigned options)
    {
        KeyRow& row = add(KeyKind::Frame, name, {}, geometry);
        row.options = options;
        return row;
    }
    // Adds the page's frame and then its cells, whose rectangles count from the frame's corner.
    // Four cells fill a page of 238 pixels: the last caption runs from 180 to 238 and the last
    // value text from 201 to 235. A fifth would start at 240, outside it.
    void page(const char* name, const QRect& geometry, std::span<const KnobCell> cells)
    {
        const QString page = QString::fromLatin1(name);
        frame(page, geometry, NoFrameShape | RaisedShadow);
        for (std::size_t i = 0; i < cells.size(); ++i)
            cell(page, static_cast<int>(i) * 60, cells[i]);
    }
    // Adds a frame with a column of radio buttons that share one address. Each pair holds the
    // button's name and the number of its picture, which is independent of the button's place in
    // the list.
    void selector(const char* frameName, int height, const char* address,
                  std::span<const std::pair<const char*, int>> buttons, const QRect& frameAt)
    {
        // Only the corner of frameAt counts; the width is fixed and the height comes from its own
        // parameter, which also limits the buttons below.
        frame(QString::fromLatin1(frameName), QRect(frameAt.topLeft(), QSize(48, height)), NoFrameShape);
        for (std::size_t i = 0; i < buttons.size(); ++i) {
            // A button that does not fit below the others lies on the last one.
            const int top = std::min(static_cast<int>(i) * 13, height - 12);
            KeyRow& row = control(KeyKind::Radio, QString::fromLatin1(buttons[i].first), QString::fromLatin1(frameName),
                                  QRect(0, top, 48, 12), nullptr, address);
            // The place in the list is the parameter value the button stands for, so inserting or
            // reordering buttons changes what they select. Volume/pan is the fourth in both lists
            // and therefore 3 on both selectors.
            row.value = static_cast<int>(i);
            row.picture = QStringLiteral(":/img/lower/srdn_nsw_assign_sel_%1.png").arg(buttons[i].second);
        }
    }

private:
    // Adds caption, knob and value text, in this order. Knob and text get the same address and so
    // stand for the same parameter.
    void cell(const QString& page, int column, const KnobCell& cell)
    {
        const QString name = QString::fromLatin1(cell.name);
        const QString undo = cell.undoBlock != nullptr ? sixteenParameters(cell.undoBlock) : QString();
        // As wide as the gap to the next caption allows, so that no caption needs to shrink.
        label(QStringLiteral("label") + name, page, QRect(cell.captionX, 0, 58, 13), Grey, AlignLeftCentred,
              QString::fromLatin1(cell.caption), CaptionGrey);
        KeyRow& knob = control(KeyKind::Knob, QStringLiteral("dial") + name, page, QRect(column, 14, 23, 23),
                               cell.strip == Strip::Centre ? ":/img/common/srdn_knb_s_center.png"
                                                           : ":/img/common/srdn_knb_s_left.png",
                               cell.address);
        // Has to happen before the next control() call, after which the reference knob may no
        // longer be valid.
        knob.undoList = undo;
        KeyRow& text = control(KeyKind::ValueText, QStringLiteral("text") + name, page, QRect(column + 21, 14, 34, 10),
                               nullptr, cell.address, cell.options);
        text.text = QString::fromLatin1(cell.format);
        text.replaceBefore = orEmpty(cell.replaceBefore);
        text.undoList = undo;
    }
};

std::vector<KeyRow> makeRows()
{
    RowList list;
    const QString root;

    // Part number and colour hue.
    list.label(QStringLiteral("labelPart"), root, QRect(4, 14, 33, 14), PartRed, AlignCentred);
    // The small and the large hue frame share their lower edge: 97 + 10 and 33 + 74 both give 107.
    // The close button, 64 down in the large frame, thus lies exactly where the open button lies
    // in the small one.
    list.add(KeyKind::Frame, QStringLiteral("frameHueS"), root, QRect(4, 97, 27, 10));
    list.control(KeyKind::PictureLabel, QStringLiteral("hueBackgroundS"), QStringLiteral("frameHueS"),
                 QRect(0, 0, 27, 10), ":/img/lower/srdn_bak_color_off.png", nullptr);
    list.control(KeyKind::HueButton, QStringLiteral("hueOpenButton"), QStringLiteral("frameHueS"), QRect(0, 0, 27, 10),
                 nullptr, nullptr, UndoOff);
    list.add(KeyKind::Frame, QStringLiteral("frameHueL"), root, QRect(4, 33, 27, 74));
    list.control(KeyKind::PictureLabel, QStringLiteral("hueBackgroundL"), QStringLiteral("frameHueL"),
                 QRect(0, 0, 27, 74), ":/img/lower/srdn_bak_color_on.png", nullptr);
    // Bound to the handle's parameter and not to the hue itself, which follows only once the
    // handle has rested.
    list.control(KeyKind::HueFader, QStringLiteral("hueSlider"), QStringLiteral("frameHueL"), QRect(2, 2, 23, 62),
                 ":/img/lower/srdn_fdr_color.png", "00kEditorState/kColorHueHandle");
    list.control(KeyKind::HueButton, QStringLiteral("hueCloseButton"), QStringLiteral("frameHueL"),
                 QRect(0, 64, 27, 10), nullptr, nullptr, UndoOff);

    // Arpeggio switch and selector, on-screen keyboard.
    list.control(KeyKind::Switch, QStringLiteral("btnArpSw"), root, QRect(879, 4, 28, 11),
                 ":/img/common/srdn_nsw_1_l.png", "00kArpeggioCommonParam8/kSwitch", UndoOn);
    list.frame(QStringLiteral("arpSelectBackground"), QRect(848, 33, 136, 9),
               NoFrameShape | PlainShadow | ArpMinimumSize);
    // Six buttons of 21 pixels at a step of 23 fill the frame exactly: the last starts at 115 and
    // ends at 136. Their values run from 0 to 5 while the names count from 1.
    for (int n = 1; n <= 6; ++n)
        list.control(KeyKind::Radio, QStringLiteral("btnArp%1").arg(n), QStringLiteral("arpSelectBackground"),
                     QRect(23 * (n - 1), 0, 21, 9), ":/img/common/srdn_nsw_1_s.png", "00kArpeggioCommonParam8/kIndex")
            .value = n - 1;
    // The compare masks in KeyboardTexts.h end where this rectangle begins: one at y 2 + 45 = 47,
    // the other at x 260 + 52 = 312. Moving the keyboard means moving them too.
    list.control(KeyKind::Keyboard, QStringLiteral("keyboardInstrument"), root, QRect(312, 47, 677, 59), nullptr,
                 "FCkVoiceElementParam8/kElementAssign");

    // Knob function select 1 and its pages.
    constexpr std::pair<const char*, int> select1[] = {
        {"btnFuncSel1Tone1", 1}, {"btnFuncSel1Tone2", 2}, {"btnFuncSel1Tone3", 3}, {"btnFuncSel1VolumePan", 7}};
    list.selector("functionSelect1Background", 51, "00kMultiCommonParam8/kKnobFunctionSelect1", select1,
                  QRect(262, 4, 48, 51));
    // The five pages of this selector lie on the same rectangle, so showing one requires hiding
    // the others.
    const QRect pages1(313, 4, 238, 38);
    list.page("tone1Background", pages1, tone1Cells);
    // Sits under the value text of the Portamento cell, inside the tone 1 page; its rectangle
    // follows from the fourth column at 180 and has to move with it.
    list.control(KeyKind::Switch, QStringLiteral("btnPortamento"), QStringLiteral("tone1Background"),
                 QRect(210, 27, 21, 9), ":/img/common/srdn_nsw_1_s.png", "FEkMultiPartParam8/kPortamentoSwitch",
                 UndoOn);
    list.page("tone2Background", pages1, tone2Cells);
    list.page("tone3Background", pages1, tone3Cells);
    list.page("functionSel1ElementLevelBackground", pages1, level1Cells);
    list.page("functionSel1ElementVolumeBackground", pages1, volume1Cells);

    // Knob function select 2 and its pages; volume/pan lies on the arpeggio button.
    constexpr std::pair<const char*, int> select2[] = {
        {"btnFuncSel2Eq", 4}, {"btnFuncSel2Effect", 5}, {"btnFuncSel2Arp", 6}, {"btnFuncSel2VolumePan", 6}};
    // At a height of 38 the lowest top is 26. The buttons start at 0, 13 and 26, and the fourth,
    // wanted at 39, is moved up to 26 as well, onto the arpeggio button and with the same picture
    // number.
    list.selector("functionSelect2Background", 38, "00kMultiCommonParam8/kKnobFunctionSelect2", select2,
                  QRect(554, 4, 48, 38));
    const QRect pages2(605, 4, 238, 38);
    list.page("eqBackground", pages2, eqCells);
    list.page("effectBackground", pages2, effectCells);
    list.page("arpBackground", pages2, arpCells);
    // Covers exactly the value text of the Tempo cell, 180 + 21 = 201, because it is shown in
    // place of the tempo. A change of the offsets in cell() has to be repeated here.
    list.label(QStringLiteral("labelTempoExternal"), QStringLiteral("arpBackground"), QRect(201, 14, 34, 10), KeyboardTexts::FormValueRed,
               AlignCentred, QStringLiteral("Ext."));
    list.page("functionSel2ElementLevelBackground", pages2, level2Cells);
    list.page("functionSel2ElementVolumeBackground", pages2, volume2Cells);

    // Controller sets, in the form's own order.
    for (int n : {1, 3, 4, 5, 6, 2})
        list.control(KeyKind::Label, QStringLiteral("ledCtrlSet%1").arg(n), root, QRect(65 + 31 * (n - 1), 25, 6, 6),
                     ":/img/lower/srdn_led_key.png", nullptr)
            .value = AlignCentred;
    // Labels and LEDs use the same step of 31, which keeps each LED under its label: set 2 has its
    // label at 85 and its LED at 96.
    for (int n : {1, 2, 3, 4, 6, 5})
        list.label(QStringLiteral("labelCtrlSet%1").arg(n), root, QRect(54 + 31 * (n - 1), 9, 26, 13), Grey,
                   AlignCentred, {}, LabelGrey);

    // Quick setup, audio I/O, direct monitor, local and assignable switches.
    for (int n = 1; n <= 6; ++n)
        list.control(KeyKind::QuickSetup, QStringLiteral("btnQuickSetup%1").arg(n), root,
                     QRect(43 + 51 * ((n - 1) % 3), 52 + 15 * ((n - 1) / 3), 48, 11), nullptr, nullptr)
            .picture = QStringLiteral(":/img/lower/srdn_nsw_quickset_%1.png").arg(n);
    list.control(KeyKind::AudioPopup, QStringLiteral("usbIOMode"), root, QRect(102, 84, 94, 17), nullptr,
                 "00kSystemParam8/kAudioConnectionMode");
    // The captions of the audio controls end beside the control they name;
    // like their controls, they show only online.
    list.label(QStringLiteral("labelDirectMonitor1"), root, QRect(197, 56, 45, 11), KeyboardTexts::FormWhite, AlignRightCentred);
    list.label(QStringLiteral("labelDirectMonitor2"), root, QRect(197, 69, 45, 11), KeyboardTexts::FormWhite, AlignRightCentred);
    list.label(QStringLiteral("labelAudioConnection"), root, QRect(36, 87, 64, 11), KeyboardTexts::FormWhite,
               AlignRightCentred, QStringLiteral("Audio Conn"));
    list.label(QStringLiteral("labelLocal"), root, QRect(197, 87, 45, 11), KeyboardTexts::FormWhite, AlignRightCentred,
               QStringLiteral("Local"));
    const char* const small = ":/img/common/srdn_nsw_2_s.png";
    list.control(KeyKind::Switch, QStringLiteral("btnDirectMonitor1"), root, QRect(244, 56, 9, 9), small,
                 "00kSystemParam8/kDirectMonitorSwitchADInPart");
    list.control(KeyKind::Switch, QStringLiteral("btnDirectMonitor2"), root, QRect(244, 69, 9, 9), small,
                 "00kSystemParam8/kDirectMonitorSwitchPart");
    list.control(KeyKind::Switch, QStringLiteral("btnLocal"), root, QRect(244, 88, 9, 9), small,
                 "00kSystemParam8/kLocalSwitch");
    list.control(KeyKind::Switch, QStringLiteral("btnAFunc1"), root, QRect(281, 73, 28, 11),
                 ":/img/common/srdn_nsw_1_l.png", "FEkAssignableSwitchParam8/kSw1");
    list.control(KeyKind::Switch, QStringLiteral("btnAFunc2"), root, QRect(281, 87, 28, 11),
                 ":/img/common/srdn_nsw_1_l.png", "FEkAssignableSwitchParam8/kSw2");

    // MIDI monitor and thru.
    list.control(KeyKind::Switch, QStringLiteral("midiMonitorSw"), root, QRect(994, 19, 17, 16),
                 ":/img/lower/srdn_nsw_midi.png", nullptr, UndoOff);
    list.label(QStringLiteral("labelMidiThru"), root, QRect(988, 48, 25, 13), KeyboardTexts::FormWhite, AlignLeftCentred,
               QStringLiteral("Thru"), LabelGrey);
    list.control(KeyKind::Switch, QStringLiteral("midiThruSw"), root, QRect(996, 63, 9, 9),
                 ":img/lower/srdn_nsw_midi_thru.png", nullptr);
    // A member of a local object is not moved implicitly on return; without std::move the whole
    // vector would be copied.
    return std::move(list.rows);
}

} // namespace

const std::vector<KeyRow>& keyboardRows()
{
    // A local static is built once, even if threads meet at the first call, and lives until the
    // program ends, so callers may keep references and pointers to its rows.
    static const std::vector<KeyRow> rows = makeRows();
    return rows;
}

} // namespace MainEditor_vst_kelta_keltb
