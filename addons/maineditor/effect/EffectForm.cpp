/*
 * Turns a table of rows into a tree of widgets under a given root. The rows are made in table
 * order: placeRow has buildRow pick the builder for the style, then sets name and geometry, and a
 * finished widget can be the parent of later rows. A second pass, translateRow, sets the
 * translated formats and the parameter addresses as properties. Last come the reading order and
 * the connection of slots by object name, both of which need the finished tree. Table order
 * therefore matters twice: parents stand before their children, and pages of a stack follow their
 * index.
 */
#include "addons/maineditor/effect/EffectForm.h"

#include "addons/maineditor/constants/HeaderConstants.h"
#include "addons/maineditor/effect/EffectPictures.h"
#include "addons/maineditor/looks/FormLooks.h"

#include "widgets/binding/ReadingOrder.h"
#include "widgets/buttonrows/CPluralButtons.h"
#include "widgets/buttons/COnOffButton.h"
#include "widgets/buttons/CRadioButton.h"
#include "widgets/dials/CPopupDial.h"
#include "widgets/eqcurves/CMasterEqCurve.h"
#include "widgets/fields/CTextSlider.h"
#include "widgets/frames/CBgFrame.h"
#include "widgets/frames/CExpress.h"
#include "widgets/frames/CFocusFrame.h"
#include "widgets/labels/CLabelDisplay.h"
#include "widgets/pluralsliders/CPluralSliders.h"
#include "widgets/popups/CVPopup.h"

#include <QCoreApplication>
#include <QHash>
#include <QStackedWidget>

namespace MainEditor_vst_kelta_keltb {

namespace {

using Looks_vst_kelta_keltb::FormValueRed;
using Looks_vst_kelta_keltb::FormWhite;

QPixmap effectPicture(const char* path)
{
    return EffectPictures::picture(QString::fromLatin1(path));
}

// --- One builder per style ---------------------------------------------

QObject* buildPictureFrame(QWidget* parent, const EffectFormRow& row)
{
    auto* frame = new CBgFrame_vst_kelta_keltb(parent);
    if (!row.picture.isEmpty())
        frame->setBackgroundPixmap(EffectPictures::picture(row.picture));
    return frame;
}

QObject* buildFocusFrame(QWidget* parent)
{
    auto* frame = new CFocusFrame_vst_kelta_keltb(parent);
    frame->setFocusPolicy(Qt::ClickFocus);
    return frame;
}

QObject* buildPicture(QWidget* parent, const EffectFormRow& row)
{
    auto* picture = new CExpress(parent);
    if (!row.picture.isEmpty())
        picture->setBackgroundPixmap(EffectPictures::picture(row.picture));
    return picture;
}

// Both directions use the same trigger, so switching on and switching off react to the same mouse
// action. buildMasterSwitch builds on this and relies on the object being a COnOffButton.
QObject* buildSwitch(QWidget* parent, const EffectFormRow& row)
{
    auto* button = new COnOffButton_vst_kelta_keltb(parent);
    button->setOffStateTrigger(COnOffButton_vst_kelta_keltb::buttonPush);
    button->setOnStateTrigger(COnOffButton_vst_kelta_keltb::buttonPush);
    button->setCombinedImage(EffectPictures::picture(row.picture));
    button->setnSubImages(2);
    return button;
}

// The one builder that reads the row's checked flag; other styles ignore it.
QObject* buildSelector(QWidget* parent, const EffectFormRow& row)
{
    auto* button = new COnOffButton_vst_kelta_keltb(parent);
    button->setChecked(row.checked);
    button->setCombinedImage(EffectPictures::picture(row.picture));
    button->setCheckable(false);
    button->setnSubImages(2);
    button->setOnStateTrigger(COnOffButton_vst_kelta_keltb::buttonPush);
    button->setnImageCategories(2);
    return button;
}

// The lambda captures the pointer and not the text, so strip must stay valid for as long as the
// dial may ask for its picture. The string literals passed by buildRow do.
CPopupDial_vst_kelta_keltb* buildDial(QWidget* parent, const char* strip)
{
    auto* dial = new CPopupDial_vst_kelta_keltb(parent);
    Looks_vst_kelta_keltb::setUpKnob(dial, [strip] { return effectPicture(strip); });
    return dial;
}

// The base of the pan, drum key, band, frequency, gain and Q texts, so a change here reaches all
// of them. The number format is not set here but in translateRow, by style.
CTextSlider_vst_kelta_keltb* buildValueText(QWidget* parent)
{
    auto* text = new CTextSlider_vst_kelta_keltb(parent);
    text->setOrientation(Qt::Horizontal);
    text->setEditable(true);
    text->setForegroundColor(FormValueRed);
    text->setAlignment(Qt::AlignCenter);
    return text;
}

QObject* buildPanText(QWidget* parent)
{
    auto* text = buildValueText(parent);
    text->setUseTableId(false);
    text->setRangeOffset(-64);
    return text;
}

QObject* buildCategoryLabel(QWidget* parent)
{
    auto* label = new CLabelDisplay_vst_kelta_keltb(parent);
    label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    label->setForegroundColor(FormValueRed);
    return label;
}

// The rectangles and pictures in which the lists differ.
struct ListLayout {
    // Rectangles are x, y, width and height. In each layout the spin part starts where the select
    // part ends: 107 + 17 gives 124 for the wide lists, 55 + 17 gives 72 for ModeLayout and 77 +
    // 17 gives 94 for ConnectLayout. Each popup ends 3 to the right of that sum, as with -59 + 186
    // = 127 in TypeLayout, so a change of width touches all three rectangles.
    QRect selectRect;
    QRect spinRect;
    QRect popupGeometry;
    const char* background;
    const char* itemUp;
    const char* itemDown;
};

// The field has the size of the one in PresetLayout; the popup reaches 57 further to the left and
// has its own background.
const ListLayout TypeLayout{{0, 3, 107, 11}, {107, 0, 17, 17}, {-59, -118, 186, 249}, ":/img/common/srdn_pdm_ll.png",
                            ":/img/common/srdn_pdm_arw_up_l.png", ":/img/common/srdn_pdm_arw_dow_l.png"};
const ListLayout PresetLayout{{0, 3, 107, 11}, {107, 0, 17, 17}, {-2, -78, 129, 173}, ":/img/common/srdn_pdm_l.png",
                              ":/img/common/srdn_pdm_arw_up_l.png", ":/img/common/srdn_pdm_arw_dow_l.png"};
const ListLayout ModeLayout{{0, 3, 55, 11}, {55, 0, 17, 17}, {-2, -78, 77, 173}, ":/img/common/srdn_pdm_sm.png",
                            ":/img/common/srdn_pdm_arw_up_sm.png", ":/img/common/srdn_pdm_arw_dow_sm.png"};
// Differs from PresetLayout in the popup's geometry and background alone.
const ListLayout VocoderLayout{{0, 3, 107, 11}, {107, 0, 17, 17}, {-2, -30, 129, 77}, ":/img/common/srdn_pdm_l5.png",
                               ":/img/common/srdn_pdm_arw_up_l.png", ":/img/common/srdn_pdm_arw_dow_l.png"};
const ListLayout ConnectLayout{{0, 3, 77, 11}, {77, 0, 17, 17}, {-2, -30, 99, 77}, ":/img/common/srdn_pdm_m5.png",
                               ":/img/common/srdn_pdm_arw_up_m.png", ":/img/common/srdn_pdm_arw_dow_m.png"};

// The part common to the lists. The callers add their own properties afterwards, so a value set
// there replaces one set here; the preset list is used just as it is returned.
CVPopup_vst_kelta_keltb* buildList(QWidget* parent, const ListLayout& layout)
{
    auto* list = new CVPopup_vst_kelta_keltb(parent);
    Looks_vst_kelta_keltb::setUpList(list, effectPicture(":/img/common/srdn_nsw_incdec.png"));
    list->setOrientation(Qt::Horizontal);
    // setProperty takes the name as text: a misspelt name is not an error but makes a new dynamic
    // property that the list does not look at.
    list->setProperty("selectRect", layout.selectRect);
    list->setProperty("spinRect", layout.spinRect);
    list->setProperty("textOffset", QPoint(8, 1));
    list->setProperty("popupGeometry", layout.popupGeometry);
    list->setPopupBackgroundPixmap(effectPicture(layout.background));
    list->setItemUpImage(effectPicture(layout.itemUp));
    list->setItemDownImage(effectPicture(layout.itemDown));
    return list;
}

// The list whose entries carry a category: the widths and colours here go with the categorySplit
// text that translateRow sets for this style.
QObject* buildTypeList(QWidget* parent)
{
    auto* list = buildList(parent, TypeLayout);
    list->setProperty("loop", false);
    list->setProperty("trim", true);
    list->setProperty("categoryTextOffset", QPoint(0, 1));
    list->setProperty("popupItems", 17);
    list->setProperty("categoryWidth", 38);
    list->setProperty("categoryHSpacer", 5);
    list->setProperty("categorizeWidth", 3);
    list->setProperty("partitionColor", QColor(120, 120, 120, 255));
    list->setProperty("categorizeColor", FormValueRed);
    return list;
}

QObject* buildModeList(QWidget* parent)
{
    auto* list = buildList(parent, ModeLayout);
    list->setProperty("popupItems", 13);
    return list;
}

QObject* buildVocoderList(QWidget* parent)
{
    auto* list = buildList(parent, VocoderLayout);
    list->setProperty("loop", false);
    list->setProperty("trim", true);
    return list;
}

QObject* buildConnectList(QWidget* parent)
{
    auto* list = buildList(parent, ConnectLayout);
    list->setProperty("popupItems", 5);
    return list;
}

QObject* buildParamTitle(QWidget* parent)
{
    auto* title = new CExpress(parent);
    title->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    title->setForegroundColor(QColor(179, 179, 179, 255));
    title->setTrim(true);
    return title;
}

// Unlike buildValueText this does not make the text editable, and it turns trimming on;
// translateRow supplies the trim label.
QObject* buildParamText(QWidget* parent)
{
    auto* text = new CTextSlider_vst_kelta_keltb(parent);
    text->setOrientation(Qt::Horizontal);
    text->setTrim(true);
    text->setForegroundColor(FormValueRed);
    text->setAlignment(Qt::AlignCenter);
    return text;
}

// The button count has to match the number of addresses in the row. The normal element view joins
// eight, for elements 0 to 7.
QObject* buildElementSwitches(QWidget* parent)
{
    auto* switches = new CPluralButtons_vst_kelta_keltb(parent);
    switches->setFocusPolicy(Qt::ClickFocus);
    switches->setButtonImage(effectPicture(":/img/editor/srdn_nsw_efc_element.png"));
    switches->setButtonCount(8);
    switches->setSubImages(2);
    switches->setStartButtonPoint(QPoint(3, 3));
    switches->setButtonInterval(9);
    return switches;
}

QObject* buildElementSwitch(QWidget* parent, const EffectFormRow& row)
{
    auto* button = new COnOffButton_vst_kelta_keltb(parent);
    button->setOnStateTrigger(COnOffButton_vst_kelta_keltb::buttonPush);
    button->setOffStateTrigger(COnOffButton_vst_kelta_keltb::buttonPush);
    button->setWidgetPicDrawPoint(QPoint(3, 3));
    button->setCombinedImage(EffectPictures::picture(row.picture));
    button->setnSubImages(2);
    return button;
}

// The arrow is drawn in a part of the button: a row 13 high has 3 free above, 7 for the picture
// and 3 below, which leaves a larger area to click. A row without a picture is allowed, and its
// owner sets one later.
QObject* buildOutputButton(QWidget* parent, const EffectFormRow& row)
{
    auto* button = new CRadioButton_vst_kelta_keltb(parent);
    button->setRadioDrawWidgetRect(QRect(0, 3, 11, 7));
    button->setnSubImages(2);
    button->setOnTrigger(CRadioButton_vst_kelta_keltb::buttonPush);
    button->setOnValue(row.value);
    if (!row.picture.isEmpty())
        button->setCombinedImage(EffectPictures::picture(row.picture));
    return button;
}

QObject* buildDrumKeyText(QWidget* parent)
{
    auto* text = buildValueText(parent);
    text->setEditType(CTextSlider_vst_kelta_keltb::editString);
    text->setCaseSensitivity(Qt::CaseInsensitive);
    text->setProperty("undoEnable", false);
    return text;
}

QObject* buildBandSliders(QWidget* parent)
{
    auto* sliders = new CPluralSliders_vst_kelta_keltb(parent);
    sliders->setUndoEnable(true);
    sliders->setSliderImage(effectPicture(":/img/common/srdn_fkb_s.png"));
    sliders->setSliderCount(10);
    sliders->setSliderInterval(18);
    sliders->setStartSliderPoint(QPoint(9, 0));
    sliders->setSliderRect(QRect(0, 0, 11, 43));
    // The range is 37 high, and 46 to 82 are also 37 values, which makes one pixel per value.
    // Changing the limits without this rectangle ends that match.
    sliders->setSliderRange(QRect(0, 4, 11, 37));
    sliders->setKnobSlider(QRect(0, 0, 11, 7));
    sliders->setFlipValues(true);
    sliders->setProperty("minValue", 46);
    sliders->setProperty("maxValue", 82);
    sliders->setSliderSlope(CPluralSliders_vst_kelta_keltb::kUpandDown);
    sliders->setDrawAuxiliaryLine(false);
    return sliders;
}

QObject* buildResetButton(QWidget* parent, const EffectFormRow& row)
{
    auto* button = new COnOffButton_vst_kelta_keltb(parent);
    button->setCombinedImage(EffectPictures::picture(row.picture));
    button->setnSubImages(2);
    button->setCheckable(false);
    return button;
}

// A plain QFrame has no background picture of its own, so the picture becomes the brush of its
// background role. Without setAutoFillBackground a child widget would not paint that brush. Qt
// repeats a picture brush, so a frame larger than its picture shows it tiled.
QObject* buildPaletteFrame(QWidget* parent, const EffectFormRow& row)
{
    auto* frame = new QFrame(parent);
    QPalette palette = frame->palette();
    palette.setBrush(QPalette::All, frame->backgroundRole(), QBrush(EffectPictures::picture(row.picture)));
    frame->setPalette(palette);
    frame->setAutoFillBackground(true);
    return frame;
}

QObject* buildMasterSwitch(QWidget* parent, const EffectFormRow& row)
{
    // The cast holds because buildSwitch creates a COnOffButton; it must change along with the
    // class made there.
    auto* button = static_cast<COnOffButton_vst_kelta_keltb*>(buildSwitch(parent, row));
    button->setUndoEnable(true);
    return button;
}

QObject* buildShapeButton(QWidget* parent, const EffectFormRow& row)
{
    auto* button = new CRadioButton_vst_kelta_keltb(parent);
    button->setUndoEnable(true);
    button->setnSubImages(2);
    button->setFocusPolicy(Qt::ClickFocus);
    button->setCombinedImage(EffectPictures::picture(row.picture));
    button->setOnValue(row.value);
    button->setOnTrigger(CRadioButton_vst_kelta_keltb::buttonPush);
    return button;
}

// The image counts belong to the strips set above them: a strip with another number of images
// needs its count changed too. The same goes for the five handle images beside the band count of
// 5.
QObject* buildEqCurve(QWidget* parent)
{
    auto* curve = new CMasterEqCurve_vst_kelta_keltb(parent);
    curve->setHandleImage(effectPicture(":/img/editor/srdn_mkr_eq_5.png"));
    curve->setNHandleImages(5);
    curve->setCrossLrCursorPixmap(effectPicture(":/img/editor/srdn_cur_crs_x.png"));
    curve->setCrossUpDownCursorPixmap(effectPicture(":/img/editor/srdn_cur_crs_y.png"));
    curve->setUpDownCursorPixmap(effectPicture(":/img/editor/srdn_cur_up_dow.png"));
    curve->setCrossCursorPixmap(effectPicture(":/img/editor/srdn_cur_crs_scale.png"));
    curve->setProperty("crossLrCursorPixmapCount", 3);
    curve->setProperty("crossUpDownCursorPixmapCount", 3);
    curve->setProperty("upDownCursorPixmapCount", 3);
    curve->setProperty("crossCursorPixmapCount", 16);
    curve->setBandCount(5);
    curve->setProperty("gainMin", -24);
    curve->setProperty("gainMax", 24);
    curve->setProperty("graphArea", QRect(18, 10, 335, 79));
    curve->setProperty("realgainMin", -12);
    curve->setProperty("realgainMax", 12);
    curve->setProperty("ratioValue", 3.8);
    return curve;
}

QObject* buildFrequencyText(QWidget* parent)
{
    auto* text = buildValueText(parent);
    text->setConvertK(true);
    return text;
}

// The parent is null for a page of a stacked widget. The switch has no default, so compilers that
// warn about unhandled enumerators point out a new style that has no case.
QObject* buildRow(QWidget* parent, const EffectFormRow& row)
{
    switch (row.style) {
    case EffectStyle::Frame: return new QFrame(parent);
    case EffectStyle::PictureFrame: return buildPictureFrame(parent, row);
    case EffectStyle::Stack: return new QStackedWidget(parent);
    case EffectStyle::FocusFrame: return buildFocusFrame(parent);
    case EffectStyle::Picture: return buildPicture(parent, row);
    case EffectStyle::Switch: return buildSwitch(parent, row);
    case EffectStyle::Selector: return buildSelector(parent, row);
    case EffectStyle::LevelDial: return buildDial(parent, ":/img/common/srdn_knb_s_left.png");
    case EffectStyle::LargeDial: return buildDial(parent, ":/img/common/srdn_knb_l_left.png");
    case EffectStyle::PanDial: return buildDial(parent, ":/img/common/srdn_knb_s_center.png");
    case EffectStyle::ValueText: return buildValueText(parent);
    case EffectStyle::TrimmedValueText: {
        auto* text = buildValueText(parent);
        text->setTrim(true);
        return text;
    }
    case EffectStyle::PanText: return buildPanText(parent);
    case EffectStyle::CategoryLabel: return buildCategoryLabel(parent);
    case EffectStyle::TypeList: return buildTypeList(parent);
    case EffectStyle::PresetList: return buildList(parent, PresetLayout);
    case EffectStyle::ModeList: return buildModeList(parent);
    case EffectStyle::VocoderList: return buildVocoderList(parent);
    case EffectStyle::ConnectList: return buildConnectList(parent);
    case EffectStyle::ParamTitle: return buildParamTitle(parent);
    case EffectStyle::ParamDial: return buildDial(parent, ":/img/common/srdn_knb_s_indicator_off.png");
    case EffectStyle::ParamText: return buildParamText(parent);
    case EffectStyle::ElementSwitches: return buildElementSwitches(parent);
    case EffectStyle::ElementSwitch: return buildElementSwitch(parent, row);
    case EffectStyle::OutputButton: return buildOutputButton(parent, row);
    case EffectStyle::DrumKeyText: return buildDrumKeyText(parent);
    case EffectStyle::BandText: return buildValueText(parent);
    case EffectStyle::BandSliders: return buildBandSliders(parent);
    case EffectStyle::ResetButton: return buildResetButton(parent, row);
    case EffectStyle::PaletteFrame: return buildPaletteFrame(parent, row);
    case EffectStyle::MasterSwitch: return buildMasterSwitch(parent, row);
    case EffectStyle::LargePanDial: return buildDial(parent, ":/img/common/srdn_knb_l_center.png");
    case EffectStyle::ShapeButton: return buildShapeButton(parent, row);
    case EffectStyle::EqCurve: return buildEqCurve(parent);
    case EffectStyle::FrequencyText: return buildFrequencyText(parent);
    // These styles make the same widget as ValueText. They are separate because translateRow gives
    // each a different format or unit pattern.
    case EffectStyle::GainText:
    case EffectStyle::QText: return buildValueText(parent);
    }
    // Reached by a style without a case. placeRow uses the result unchecked, so each style needs a
    // builder above.
    return nullptr;
}

// A row whose parent is a stacked widget becomes its next page.
QObject* placeRow(QWidget* parent, const EffectFormRow& row)
{
    auto* stack = qobject_cast<QStackedWidget*>(parent);
    // A page is built without a parent, because addWidget below takes it over. Given the stack as
    // parent it would be a child that is not a page. The index follows the table: the third row
    // naming a stack becomes page 2.
    QObject* object = buildRow(stack != nullptr ? nullptr : parent, row);
    object->setObjectName(row.name);
    // A CExpress is placed through its own setGeometry and is never added to a stack, so such a
    // row belongs under a frame or the root.
    if (auto* element = qobject_cast<CExpress*>(object)) {
        element->setGeometry(row.geometry);
    } else {
        // The cast relies on each builder returning either a CExpress or a QWidget.
        auto* widget = static_cast<QWidget*>(object);
        if (stack != nullptr)
            stack->addWidget(widget);
        widget->setGeometry(row.geometry);
    }
    return object;
}

// --- The translated texts, in table order -------------------------------

void translateRow(QObject* object, const EffectFormRow& row, const char* context)
{
    // The context is the form's name, so the same text can be translated differently per form. Qt
    // returns a text without a translation unchanged, which is how formats, patterns and addresses
    // normally come through.
    auto tr = [context](const QString& text) { return QCoreApplication::translate(context, text.toUtf8().constData()); };
    switch (row.style) {
    case EffectStyle::TypeList:
        object->setProperty("categorySplit", tr(QStringLiteral(":")));
        object->setProperty("trimLabel", tr(QString(TrimLabel)));
        break;
    case EffectStyle::ValueText:
    case EffectStyle::PanText:
        object->setProperty("formatLabel", tr(QStringLiteral("%.0f")));
        break;
    case EffectStyle::TrimmedValueText:
        object->setProperty("formatLabel", tr(QStringLiteral("%.0f")));
        object->setProperty("trimLabel", tr(QString(TrimLabel)));
        break;
    // The pattern matches the unit at the end of the text alone: in "+3dB" it finds the last two
    // characters.
    case EffectStyle::BandText:
    case EffectStyle::GainText:
        object->setProperty("formatLabel", tr(QStringLiteral("%.0f")));
        object->setProperty("replaceBefore", tr(QStringLiteral("dB$")));
        break;
    // %g drops trailing zeros, so 1.0 is written as 1 while 6.3 keeps its decimal.
    case EffectStyle::FrequencyText:
        object->setProperty("formatLabel", tr(QStringLiteral("%g")));
        object->setProperty("replaceBefore", tr(QStringLiteral("Hz$")));
        break;
    case EffectStyle::QText:
        object->setProperty("formatLabel", tr(QStringLiteral("%.1f")));
        break;
    // The rule admits the letters A to G, #, blank, minus and the digits 0 to 8, so "C# -1" fits
    // and "H2" does not. The second pattern matches the blanks, without which "C# 3" reads "C#3".
    case EffectStyle::DrumKeyText:
        object->setProperty("editStrRule", tr(QStringLiteral("[A-G# \\-0-8]*")));
        object->setProperty("evaluateRemove", tr(QStringLiteral("[ ]")));
        break;
    case EffectStyle::ParamTitle:
    case EffectStyle::ParamText:
        object->setProperty("trimLabel", tr(QString(TrimLabel)));
        break;
    // Group 1 is the number with an optional k and group 2 the unit; replacing the match by group
    // 1 drops the unit. "6.3kHz" becomes "6.3k" and "-12dB" becomes "-12", while a text without
    // one of the four units does not match.
    case EffectStyle::ParamDial:
        object->setProperty("replaceBefore", tr(QStringLiteral("([-+0-9.]+k{0,1})(ms|Hz|dB|deg)$")));
        object->setProperty("replaceAfter", tr(QStringLiteral("\\1")));
        object->setProperty("trimLabel", tr(QString(TrimLabel)));
        break;
    default:
        break;
    }
    // An empty address sets no property at all, which leaves frames and other plain rows without a
    // parameter.
    if (!row.address.isEmpty())
        object->setProperty("namedAddress", tr(row.address));
    if (!row.undoList.isEmpty())
        object->setProperty("undoNamedAddressList", tr(row.undoList));
}

} // namespace

// Two upper-case hexadecimal digits: 0 gives "00", 10 gives "0A" and 31 gives "1F". Padding never
// shortens, so a part above 255 would give three digits.
QString partPrefix(int part)
{
    return QString::number(part, 16).toUpper().rightJustified(2, QLatin1Char('0'));
}

// Gives block/kParameter1 to block/kParameter16 joined with semicolons. The block comes without a
// trailing slash, as one is added here.
QString effectParameterList(const QString& block)
{
    QStringList addresses;
    for (int n = 1; n <= 16; ++n)
        addresses << block + QStringLiteral("/kParameter%1").arg(n);
    return addresses.join(QLatin1Char(';'));
}

void buildEffectForm(QWidget* root, const EffectFormSpec& spec)
{
    // A name the owner has already given is kept. The translations below use spec.name in either
    // case.
    if (root->objectName().isEmpty())
        root->setObjectName(QString::fromLatin1(spec.name));
    root->resize(spec.size);
    root->setFont(Looks_vst_kelta_keltb::formFont());
    if (spec.clickFocus)
        root->setFocusPolicy(Qt::ClickFocus);
    // The background takes effect on a CBgFrame root; for another kind of root it is ignored.
    if (auto* frame = qobject_cast<CBgFrame_vst_kelta_keltb*>(root); frame != nullptr && spec.background != nullptr)
        frame->setBackgroundPixmap(effectPicture(spec.background));

    QHash<QString, QWidget*> parents;
    std::vector<QObject*> made;
    made.reserve(spec.rows.size());
    for (const EffectFormRow& row : spec.rows) {
        // A parent has to stand earlier in the table. A name that is misspelt or comes later
        // raises no error: the row lands on the root, with its geometry then counted from there.
        // If two rows share a name, the later widget is the parent from then on.
        QWidget* parent = row.parent.isEmpty() ? root : parents.value(row.parent, root);
        QObject* object = placeRow(parent, row);
        // An object that is not a widget cannot be a parent, so a row naming it falls back to the
        // root as well.
        if (object->isWidgetType())
            parents.insert(row.name, static_cast<QWidget*>(object));
        made.push_back(object);
    }
    // Each row pushed exactly one object, so made[i] belongs to spec.rows[i]. Skipping a row in
    // the loop above would shift texts and addresses to the wrong widgets.
    for (std::size_t i = 0; i < made.size(); ++i)
        translateRow(made[i], spec.rows[i], spec.name);
    Widgets_vst_kelta_keltb::arrangeInReadingOrder(*root);
    // Connects slots of the root named on_<object name>_<signal>, so it needs the names set and
    // the children in place. Widgets added after this call are not connected.
    QMetaObject::connectSlotsByName(root);
}

} // namespace MainEditor_vst_kelta_keltb
