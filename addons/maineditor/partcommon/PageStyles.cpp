/*
 * Makes the page forms' controls and gives them their looks in two steps: createControl picks the
 * widget class for a preset, and applyPreset writes that preset's values into the finished widget.
 * The casts in applyPreset are unchecked, so it has to get a control that createControl made for
 * the same preset. Knobs, popups and labels draw their values from constant tables searched by
 * styleOf; the other kinds have a function or a few lines of their own. Popup and fader rectangles
 * are computed from the control's size at the moment of the call and are not updated later from
 * here.
 */
#include "addons/maineditor/partcommon/PageStyles.h"

#include "addons/maineditor/looks/FormLooks.h"
#include "addons/maineditor/partcommon/PagePictures.h"

#include "widgets/buttonrows/CPluralButtons.h"
#include "widgets/eqcurves/C2BandEqCurve.h"
#include "widgets/eqcurves/C3BandEqCurve.h"
#include "widgets/graphs/CEnvelopeEdit.h"
#include "widgets/graphs/CCommonLFO.h"
#include "widgets/pluralsliders/CPluralSliders.h"
#include "widgets/nameeditor/CNameEditor.h"
#include "widgets/lines/CVelocitySense.h"
#include "widgets/buttons/COnOffButton.h"
#include "widgets/buttons/CRadioButton.h"
#include "widgets/dials/CPopupDial.h"
#include "widgets/fields/CTextSlider.h"
#include "widgets/frames/CBgFrame.h"
#include "widgets/frames/CExpress.h"
#include "widgets/lines/CDepth.h"
#include "widgets/lines/CFollow.h"
#include "widgets/labels/CLabelDisplay.h"
#include "widgets/pixmapsliders/CPixmapSlider.h"
#include "widgets/popups/CVPopup.h"
#include "widgets/sliders/CFader.h"
#include "widgets/sliders/CTwinSlider.h"

#include <array>

namespace PartCommon_vst_kelta_keltb {

namespace {

// The style tables hold bare character pointers so that they can be constexpr; the QString is
// built only here, at lookup.
QPixmap stylePicture(const char* path)
{
    return PagePictures::picture(QString::fromLatin1(path));
}

// Bound as a reference, so no colour is copied during static initialisation, when the order
// between source files is not fixed.
const QColor& ValueRed = Looks_vst_kelta_keltb::FormValueRed;
const QColor LabelGrey(179, 179, 179, 255);

// strip has to outlive the control's set-up, because applyKnob keeps the bare pointer in a
// callback. The string literals in the table last for the whole run.
struct KnobStyle {
    Preset preset;
    const char* strip;
};

constexpr std::array knobStyles{
    KnobStyle{Preset::DialLCentre, ":/img/common/srdn_knb_l_center.png"},
    KnobStyle{Preset::DialLLeft, ":/img/common/srdn_knb_l_left.png"},
    KnobStyle{Preset::DialLIndicator, ":/img/common/srdn_knb_l_indicator_off.png"},
    KnobStyle{Preset::DialSLeft, ":/img/common/srdn_knb_s_left.png"},
    KnobStyle{Preset::DialSCentre, ":/img/common/srdn_knb_s_center.png"},
};

// shortList selects the lower of the two rectangles in popupListGeometry. As with the knobs, the
// path pointers are kept in a callback and must point to lasting strings.
struct PopupStyle {
    Preset preset;
    bool shortList;
    const char* background;
    const char* itemUp;
    const char* itemDown;
};

// A short-list row has its own background but shares the arrow pictures of the full-length row of
// the same size.
constexpr std::array popupStyles{
    PopupStyle{Preset::PopupS, false, ":/img/common/srdn_pdm_s.png", ":/img/common/srdn_pdm_arw_up_s.png",
               ":/img/common/srdn_pdm_arw_dow_s.png"},
    PopupStyle{Preset::PopupS5, true, ":/img/common/srdn_pdm_s5.png", ":/img/common/srdn_pdm_arw_up_s.png",
               ":/img/common/srdn_pdm_arw_dow_s.png"},
    PopupStyle{Preset::PopupSM, false, ":/img/common/srdn_pdm_sm.png", ":/img/common/srdn_pdm_arw_up_sm.png",
               ":/img/common/srdn_pdm_arw_dow_sm.png"},
    PopupStyle{Preset::PopupSM5, true, ":/img/common/srdn_pdm_sm5.png", ":/img/common/srdn_pdm_arw_up_sm.png",
               ":/img/common/srdn_pdm_arw_dow_sm.png"},
    PopupStyle{Preset::PopupM, false, ":/img/common/srdn_pdm_m.png", ":/img/common/srdn_pdm_arw_up_m.png",
               ":/img/common/srdn_pdm_arw_dow_m.png"},
    PopupStyle{Preset::PopupM5, true, ":/img/common/srdn_pdm_m5.png", ":/img/common/srdn_pdm_arw_up_m.png",
               ":/img/common/srdn_pdm_arw_dow_m.png"},
    PopupStyle{Preset::PopupL, false, ":/img/common/srdn_pdm_l.png", ":/img/common/srdn_pdm_arw_up_l.png",
               ":/img/common/srdn_pdm_arw_dow_l.png"},
};

// alignment holds Qt::Alignment flags as a plain int, and foreground is 0xAARRGGBB, read back with
// QColor::fromRgba.
struct LabelStyle {
    Preset preset;
    int alignment;
    QRgb foreground;
};

// 0x80 is Qt::AlignVCenter and 0x01 is Qt::AlignLeft, which makes 0x81 left and vertically
// centred. 0x85 adds AlignHCenter (0x04) and 0x83 adds AlignRight (0x02), both with the left bit
// still set.
constexpr std::array labelStyles{
    LabelStyle{Preset::LabelLeft, 0x81, 0xffb3b3b3},   LabelStyle{Preset::LabelCentre, 0x85, 0xffb3b3b3},
    LabelStyle{Preset::LabelRight, 0x83, 0xffb3b3b3},  LabelStyle{Preset::LabelRed, 0x81, 0xffff6666},
};

// Returns the first row with the preset, as a pointer into the constant table, so it stays valid.
// Null means that the preset is not of this table's kind, which applyPreset uses to move on to the
// next kind.
template <class Row, std::size_t N> const Row* styleOf(const std::array<Row, N>& rows, Preset preset)
{
    for (const Row& row : rows)
        if (row.preset == preset)
            return &row;
    return nullptr;
}

// Serves the four presets that createControl makes as a CTextSlider. 0x84 is AlignVCenter with
// AlignHCenter, so the value stands in the middle of the field.
void applyValueText(Preset preset, CTextSlider_vst_kelta_keltb* text)
{
    text->setOrientation(Qt::Horizontal);
    // Returns before setEditable(true), so a hold text keeps whatever editing state the class
    // starts with.
    if (preset == Preset::HoldText) {
        text->setForegroundColor(ValueRed);
        text->setAlignment(Qt::Alignment(0x84));
        return;
    }
    text->setEditable(true);
    text->setForegroundColor(ValueRed);
    text->setAlignment(Qt::Alignment(0x84));
    if (preset == Preset::ValueTextK)
        text->setConvertK(true);
    if (preset == Preset::StringText) {
        text->setEditType(CTextSlider_vst_kelta_keltb::editString);
        text->setCaseSensitivity(Qt::CaseInsensitive);
    }
}

void applyKnob(const KnobStyle& style, CPopupDial_vst_kelta_keltb* dial)
{
    // The lambda copies the strip pointer, not the reference to the style, and the picture is
    // looked up only when the callback runs.
    Looks_vst_kelta_keltb::setUpKnob(dial, [path = style.strip] { return stylePicture(path); });
}

void applyPopup(const PopupStyle& style, CVPopup_vst_kelta_keltb* popup)
{
    // The width is read once and all rectangles follow from it. At width 54 the select area is (0,
    // 3, 37, 11), the arrow area (37, 0, 17, 17) and the full list (-2, -78, 59, 173); the text
    // offset is (7, 1), and from width 55 on it is (8, 1).
    const int width = popup->width();
    Looks_vst_kelta_keltb::setUpList(popup, stylePicture(":/img/common/srdn_nsw_incdec.png"));
    popup->setProperty("selectRect", popupSelectRect(width));
    popup->setProperty("spinRect", popupSpinRect(width));
    popup->setProperty("popupGeometry", popupListGeometry(width, style.shortList));
    popup->setProperty("textOffset", width <= 54 ? QPoint(7, 1) : QPoint(8, 1));
    // The list pictures go in as a callback instead of being looked up here for each popup on a
    // page. It captures the popup and three literal pointers by value, so it does not depend on
    // the style reference after this function returns.
    popup->setListPicturesAtOpen(
        [popup, background = style.background, itemUp = style.itemUp, itemDown = style.itemDown] {
            popup->setPopupBackgroundPixmap(stylePicture(background));
            popup->setItemUpImage(stylePicture(itemUp));
            popup->setItemDownImage(stylePicture(itemDown));
        });
    popup->setOrientation(Qt::Horizontal);
}

// The strip holds two sub-images. Switching on and switching off use the same trigger, so both
// directions answer to the same mouse action.
void applySwitch(const char* strip, COnOffButton_vst_kelta_keltb* button)
{
    button->setCombinedImage(stylePicture(strip));
    button->setProperty("nSubImages", 2);
    button->setOnStateTrigger(COnOffButton_vst_kelta_keltb::buttonPush);
    button->setOffStateTrigger(COnOffButton_vst_kelta_keltb::buttonPush);
}

// SliderS is the one horizontal preset: it takes its rectangles from the width and returns early.
// The two vertical presets use the height and flipped values, and differ only in the centre stop.
void applyFader(Preset preset, CFader_vst_kelta_keltb* fader)
{
    if (preset == Preset::SliderS) {
        fader->setProperty("slideRange", horizontalFaderTravel(fader->width()));
        fader->setProperty("entireSliderSize", horizontalFaderTrack(fader->width()));
        fader->setThumbImage(stylePicture(":/img/common/srdn_skb_s.png"));
        fader->setOrientation(Qt::Horizontal);
        return;
    }
    fader->setProperty("entireSliderSize", verticalFaderTrack(fader->height()));
    fader->setProperty("slideRange", verticalFaderTravel(fader->height()));
    fader->setThumbImage(stylePicture(":/img/common/srdn_fkb_s.png"));
    fader->setFlipValues(true);
    if (preset == Preset::FaderCentreStop)
        fader->setStopCenterAbsolutely(true);
}

// These rectangles are fixed and do not follow the control's size. They equal what
// horizontalFaderTrack and horizontalFaderTravel give for a width of 123: 123 - 6 = 117 and 123 -
// 12 = 111.
void applyRangeSlider(CTwinSlider_vst_kelta_keltb* slider)
{
    slider->setSliderImage(stylePicture(":/img/common/srdn_skb_s.png"));
    slider->setMoveDomain(QRect(6, 3, 111, 11));
    slider->setEntireSliderSize(QRect(3, 3, 117, 11));
    slider->setFillColor(QColor(255, 0, 31, 255));
    slider->setFillRect(QRect(0, 0, 111, 8));
    slider->setFillColorAlpha(108);
}

// Most values go in by property name. The compiler does not check such names: QObject::setProperty
// with an undeclared name just adds a dynamic property and returns false, so a renamed property
// has to be changed here too.
void applySwitchRow(CPluralButtons_vst_kelta_keltb* row)
{
    row->setUndoEnable(true);
    row->setFocusPolicy(Qt::ClickFocus);
    row->setProperty("buttonImage", stylePicture(":/img/common/srdn_nsw_1_s.png"));
    row->setProperty("subImages", 2);
    row->setProperty("buttonCount", 8);
    row->setProperty("startButtonPoint", QPoint(3, 3));
    row->setProperty("buttonInterval", 26);
    row->setProperty("vertical", false);
}

} // namespace

QFont pageFont()
{
    return Looks_vst_kelta_keltb::formFont();
}

QFont knobFont()
{
    return Looks_vst_kelta_keltb::knobFont();
}

// The rightmost 17 pixels belong to the arrows in popupSpinRect; the select area ends exactly
// where they begin.
QRect popupSelectRect(int width) { return {0, 3, width - 17, 11}; }
QRect popupSpinRect(int width) { return {width - 17, 0, 17, 17}; }
// Both lists are centred on the 17 pixel high popup: -78 + 173 / 2 and -30 + 77 / 2 both give 8.5.
// They reach 2 pixels past its left edge and 3 past its right. A new height needs a new top to
// stay centred.
QRect popupListGeometry(int width, bool shortList)
{
    return shortList ? QRect(-2, -30, width + 5, 77) : QRect(-2, -78, width + 5, 173);
}
// The track leaves 3 pixels free at each end and the travel 6. For height 100 the track is (3, 3,
// 11, 94) and the travel (3, 6, 11, 88). A height below 12 would make the travel negative.
QRect verticalFaderTrack(int height) { return {3, 3, 11, height - 6}; }
QRect verticalFaderTravel(int height) { return {3, 6, 11, height - 12}; }
// The vertical rules with the axes exchanged.
QRect horizontalFaderTrack(int width) { return {3, 3, width - 6, 11}; }
QRect horizontalFaderTravel(int width) { return {6, 3, width - 12, 11}; }

// A control with a parent is owned by it, as usual in Qt. The switch names each Preset and has no
// default, so a compiler can warn when a new enumerator is left out. Callers must expect null for
// Caption and Image.
QWidget* createControl(Preset preset, QWidget* parent)
{
    switch (preset) {
    case Preset::ValueText:
    case Preset::ValueTextK:
    case Preset::StringText:
    case Preset::HoldText:
        return new CTextSlider_vst_kelta_keltb(parent, nullptr, {});
    case Preset::DialLCentre:
    case Preset::DialLLeft:
    case Preset::DialLIndicator:
    case Preset::DialSLeft:
    case Preset::DialSCentre:
        return new CPopupDial_vst_kelta_keltb(parent);
    case Preset::PopupS:
    case Preset::PopupS5:
    case Preset::PopupSM:
    case Preset::PopupSM5:
    case Preset::PopupM:
    case Preset::PopupM5:
    case Preset::PopupL:
        return new CVPopup_vst_kelta_keltb(parent);
    case Preset::SwitchS:
    case Preset::SwitchL:
    case Preset::TemplateButton:
        return new COnOffButton_vst_kelta_keltb(parent, nullptr);
    case Preset::Radio:
    case Preset::WaveButton:
        return new CRadioButton_vst_kelta_keltb(parent, nullptr);
    case Preset::ElementSwitchRow:
        return new CPluralButtons_vst_kelta_keltb(parent, nullptr);
    case Preset::RangeSlider:
        return new CTwinSlider_vst_kelta_keltb(parent, nullptr);
    case Preset::Fader:
    case Preset::FaderCentreStop:
    case Preset::SliderS:
        return new CFader_vst_kelta_keltb(parent, nullptr);
    case Preset::LabelLeft:
    case Preset::LabelCentre:
    case Preset::LabelRight:
    case Preset::LabelRed:
    case Preset::LabelPlain:
        return new CLabelDisplay_vst_kelta_keltb(parent, nullptr);
    case Preset::DepthGraph:
        return new CDepth_vst_kelta_keltb(parent, nullptr);
    case Preset::FollowGraph:
        return new CFollow_vst_kelta_keltb(parent, nullptr);
    case Preset::CurveSelector:
        return new CPixmapSlider_vst_kelta_keltb(parent);
    case Preset::SectionFrame:
    case Preset::BareFrame:
        return new QFrame(parent);
    case Preset::BgFrame:
        return new CBgFrame_vst_kelta_keltb(parent, nullptr);
    case Preset::NameEditor:
        return new CNameEditor_vst_kelta_keltb(parent, nullptr);
    case Preset::ThreeBandEq:
        return new C3BandEqCurve_vst_kelta_keltb(parent, nullptr);
    case Preset::VelocitySense:
        return new CVelocitySense_vst_kelta_keltb(parent, nullptr);
    case Preset::LfoGraph:
        return new CCommonLFO_vst_kelta_keltb(parent, nullptr);
    case Preset::StepEditor:
        return new CPluralSliders_vst_kelta_keltb(parent, nullptr);
    case Preset::EnvelopeGraph:
        return new CEnvelopeEdit_vst_kelta_keltb(parent, nullptr);
    case Preset::TwoBandEq:
        return new C2BandEqCurve_vst_kelta_keltb(parent, nullptr);
    case Preset::Caption:
    case Preset::Image:
        return nullptr; // CExpress is no widget: PageForm makes it
    }
    return nullptr;
}

// Tries the kinds in turn: value texts by class, then the three tables, then the switch. A null
// control does no harm for Caption and Image, which match no table and end in the default case;
// for the presets with values it would be dereferenced.
void applyPreset(Preset preset, QWidget* control)
{
    if (auto* text = qobject_cast<CTextSlider_vst_kelta_keltb*>(control))
        return applyValueText(preset, text);
    if (const KnobStyle* knob = styleOf(knobStyles, preset))
        return applyKnob(*knob, static_cast<CPopupDial_vst_kelta_keltb*>(control));
    if (const PopupStyle* popup = styleOf(popupStyles, preset))
        return applyPopup(*popup, static_cast<CVPopup_vst_kelta_keltb*>(control));
    // LabelPlain has no row in the table, so it falls through to the default case and keeps the
    // class's own alignment and colour.
    if (const LabelStyle* label = styleOf(labelStyles, preset)) {
        auto* display = static_cast<CLabelDisplay_vst_kelta_keltb*>(control);
        display->setAlignment(Qt::Alignment(label->alignment));
        display->setForegroundColor(QColor::fromRgba(label->foreground));
        return;
    }
    switch (preset) {
    case Preset::SwitchS:
        return applySwitch(":/img/common/srdn_nsw_1_s.png", static_cast<COnOffButton_vst_kelta_keltb*>(control));
    case Preset::SwitchL:
        return applySwitch(":/img/common/srdn_nsw_1_l.png", static_cast<COnOffButton_vst_kelta_keltb*>(control));
    case Preset::Radio:
        static_cast<CRadioButton_vst_kelta_keltb*>(control)->setOnTrigger(CRadioButton_vst_kelta_keltb::buttonPush);
        return;
    // A Radio that also records undo and takes the focus on a click.
    case Preset::WaveButton:
        static_cast<CRadioButton_vst_kelta_keltb*>(control)->setOnTrigger(CRadioButton_vst_kelta_keltb::buttonPush);
        static_cast<CRadioButton_vst_kelta_keltb*>(control)->setUndoEnable(true);
        control->setFocusPolicy(Qt::ClickFocus);
        return;
    // Shares its class with the two switches; being not checkable is what makes it momentary.
    case Preset::TemplateButton:
        static_cast<COnOffButton_vst_kelta_keltb*>(control)->setCheckable(false);
        return;
    case Preset::ElementSwitchRow:
        return applySwitchRow(static_cast<CPluralButtons_vst_kelta_keltb*>(control));
    case Preset::RangeSlider:
        return applyRangeSlider(static_cast<CTwinSlider_vst_kelta_keltb*>(control));
    case Preset::Fader:
    case Preset::FaderCentreStop:
    case Preset::SliderS:
        return applyFader(preset, static_cast<CFader_vst_kelta_keltb*>(control));
    case Preset::DepthGraph:
        control->setProperty("lineColor", QColor(226, 103, 226, 255));
        return;
    case Preset::FollowGraph:
        control->setProperty("lineColor", QColor(226, 103, 226, 255));
        control->setProperty("centerLineColor", QColor(104, 164, 255, 255));
        return;
    // The curve picture is one strip of five sub-images, so the count has to change together with
    // the picture.
    case Preset::CurveSelector:
        static_cast<CPixmapSlider_vst_kelta_keltb*>(control)->setCombinedImage(
            stylePicture(":/img/editor/srdn_txt_curve.png"));
        control->setProperty("nSubImages", 5);
        return;
    case Preset::BareFrame:
        static_cast<QFrame*>(control)->setFrameShape(QFrame::NoFrame);
        static_cast<QFrame*>(control)->setFrameShadow(QFrame::Raised);
        return;
    // Presets without shared values end here, among them SectionFrame, BgFrame and the graphs and
    // editors that their form sets up.
    default:
        return;
    }
}

} // namespace PartCommon_vst_kelta_keltb
