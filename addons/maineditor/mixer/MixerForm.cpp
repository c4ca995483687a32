/*
 * Turns a table of form rows into a tree of named, placed and configured widgets. buildForm makes
 * two passes: the first creates each row's widget through makeRow and places it, the second sets
 * the translated texts and the addresses. Frames met in the first pass become possible parents for
 * later rows, so the table's order matters. Reading order and automatic slot connections come
 * last, when the tree is complete. Several widgets keep pointers into the table for loading
 * pictures later, so the table must outlive the form.
 */
#include "addons/maineditor/mixer/MixerForm.h"

#include "addons/maineditor/constants/HeaderConstants.h"
#include "addons/maineditor/looks/FormLooks.h"
#include "addons/maineditor/mixer/MixerPictures.h"

#include "widgets/binding/ReadingOrder.h"
#include "widgets/buttonrows/CPluralButtons.h"
#include "widgets/buttons/COnOffButton.h"
#include "widgets/dials/CPopupDial.h"
#include "widgets/fields/CTextSlider.h"
#include "widgets/frames/CExpress.h"
#include "widgets/labels/CLabelDisplay.h"
#include "widgets/popups/CVPopup.h"
#include "widgets/sliders/CFader.h"

#include <QCoreApplication>
#include <QHash>

namespace MainEditor_vst_kelta_keltb {

namespace {

QPixmap pictureOf(const char* path)
{
    return MixerPictures::picture(QString::fromLatin1(path));
}

using Looks_vst_kelta_keltb::FormValueRed;
using Looks_vst_kelta_keltb::FormWhite;

// --- One helper per kind: creation and fixed settings --------------------

QWidget* makeFrame(QWidget* parent)
{
    return new QFrame(parent);
}

CExpress* makeImage(QWidget* parent, const FormRow& row)
{
    auto* image = new CExpress(parent);
    // Loads the picture through a function at paint time and keeps only the path pointer from the
    // row, not a copy of the text.
    image->setBackgroundAtPaint([path = row.picture] { return pictureOf(path); });
    return image;
}

CExpress* makeText(QWidget* parent)
{
    auto* text = new CExpress(parent);
    text->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    text->setForegroundColor(FormWhite);
    return text;
}

QWidget* makeKnob(QWidget* parent, const FormRow& row)
{
    auto* knob = new CPopupDial_vst_kelta_keltb(parent);
    // Hands over a function instead of a finished pixmap, again holding just the row's path
    // pointer.
    Looks_vst_kelta_keltb::setUpKnob(knob, [path = row.picture] { return pictureOf(path); });
    return knob;
}

QWidget* makeFader(QWidget* parent, const FormRow& row)
{
    auto* fader = new CFader_vst_kelta_keltb(parent);
    fader->setOrientation(Qt::Horizontal);
    fader->setStripPixmap(pictureOf(":/img/common/srdn_sld_level_all.png"));
    fader->setKnobSlider(QRect(0, 0, 9, 9));
    // Rows with the WholeSlider option keep the fader's own slider size; the others get an area of
    // 52 by 9 at (1, 3).
    if ((row.options & WholeSlider) == 0)
        fader->setEntireSliderSize(QRect(1, 3, 52, 9));
    return fader;
}

QWidget* makeLevelText(QWidget* parent)
{
    auto* text = new CTextSlider_vst_kelta_keltb(parent);
    text->setOrientation(Qt::Horizontal);
    text->setEditable(true);
    text->setForegroundColor(FormValueRed);
    text->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    return text;
}

// What every popup list of the mixers shares.
void setUpMixerList(CVPopup_vst_kelta_keltb* popup)
{
    Looks_vst_kelta_keltb::setUpList(popup, pictureOf(":/img/common/srdn_nsw_incdec.png"));
    popup->setOrientation(Qt::Horizontal);
}

QWidget* makeTypePopup(QWidget* parent, const FormRow& row)
{
    auto* popup = new CVPopup_vst_kelta_keltb(parent);
    setUpMixerList(popup);
    popup->setProperty("trim", true);
    popup->setProperty("selectRect", QRect(0, 3, 107, 11));
    // The arrows start where the text area ends: 107 columns of text and 17 of arrows need a
    // widget 124 wide.
    popup->setProperty("spinRect", QRect(107, 0, 17, 17));
    popup->setProperty("textOffset", QPoint(8, 1));
    popup->setProperty("categoryTextOffset", QPoint(0, 1));
    popup->setProperty("popupGeometry", QRect(-59, -118, 186, 249));
    popup->setProperty("popupItems", 17);
    popup->setProperty("categoryWidth", 38);
    popup->setProperty("categoryHSpacer", 5);
    popup->setProperty("categorizeWidth", 3);
    // The list's pictures are loaded when it opens, not when the form is built. Capturing the bare
    // pointer works because the function is held by the popup it refers to.
    popup->setListPicturesAtOpen([popup] {
        popup->setPopupBackgroundPixmap(pictureOf(":/img/common/srdn_pdm_ll.png"));
        popup->setItemUpImage(pictureOf(":/img/common/srdn_pdm_arw_up_l.png"));
        popup->setItemDownImage(pictureOf(":/img/common/srdn_pdm_arw_dow_l.png"));
    });
    popup->setProperty("partitionColor", QColor(120, 120, 120, 255));
    popup->setProperty("categorizeColor", FormValueRed);
    // Looping is touched only to switch it off; without NoLoop the popup keeps its own default.
    if ((row.options & NoLoop) != 0)
        popup->setProperty("loop", false);
    return popup;
}

QWidget* makeValuePopup(QWidget* parent, const FormRow& row)
{
    auto* popup = new CVPopup_vst_kelta_keltb(parent);
    setUpMixerList(popup);
    // Each ValuePopup row must carry a popup layout, as it is used here without a null check. The
    // function below keeps the pointer to that layout, not a copy, and reads the picture paths
    // from it when the list opens.
    const ValuePopupLayout& layout = *row.popup;
    popup->setProperty("selectRect", layout.selectRect);
    popup->setProperty("spinRect", layout.spinRect);
    popup->setProperty("textOffset", layout.textOffset);
    popup->setProperty("popupGeometry", layout.popupGeometry);
    popup->setListPicturesAtOpen([popup, pictures = row.popup] {
        popup->setPopupBackgroundPixmap(pictureOf(pictures->background));
        popup->setItemUpImage(pictureOf(pictures->itemUp));
        popup->setItemDownImage(pictureOf(pictures->itemDown));
    });
    return popup;
}

COnOffButton_vst_kelta_keltb* makeButton(QWidget* parent, bool pushTriggers)
{
    auto* button = new COnOffButton_vst_kelta_keltb(parent);
    // With push triggers the button changes at the press in both directions, off to on and on to
    // off. Without them it keeps its default triggers.
    if (pushTriggers) {
        button->setOffStateTrigger(COnOffButton_vst_kelta_keltb::buttonPush);
        button->setOnStateTrigger(COnOffButton_vst_kelta_keltb::buttonPush);
    }
    return button;
}

QWidget* makeSwitch(QWidget* parent, const FormRow& row)
{
    // Switches act at the press unless the row asks for ReleaseTrigger. Their picture is loaded
    // here at creation, unlike an Image row's.
    auto* button = makeButton(parent, (row.options & ReleaseTrigger) == 0);
    button->setProperty("nSubImages", 2);
    button->setCombinedImage(pictureOf(row.picture));
    return button;
}

QWidget* makeMuteAll(QWidget* parent)
{
    auto* button = makeButton(parent, false);
    // Not checkable, so it works as a plain command and holds no on or off state of its own.
    button->setCheckable(false);
    button->setProperty("nSubImages", 2);
    button->setCombinedImage(pictureOf(":/img/mixer/srdn_nsw_mute_all.png"));
    return button;
}

QWidget* makeMuteColumn(QWidget* parent)
{
    auto* column = new CPluralButtons_vst_kelta_keltb(parent);
    column->setUndoEnable(true);
    column->setFocusPolicy(Qt::ClickFocus);
    column->setButtonImage(pictureOf(":/img/mixer/srdn_nsw_mute.png"));
    // Must agree with the sixteen addresses that muteAddressList() produces, one for each button
    // of the column.
    column->setButtonCount(16);
    column->setSubImages(2);
    column->setStartButtonPoint(QPoint(0, 8));
    column->setButtonInterval(12);
    return column;
}

QWidget* makePlainButton(QWidget* parent)
{
    auto* button = makeButton(parent, true);
    button->setCheckable(false);
    return button;
}

QObject* makeRow(QWidget* parent, const FormRow& row)
{
    // A new kind needs its own case here, because buildForm names the returned object at once and
    // relies on getting one. The rows' options are read by the helpers, so a kind whose helper
    // takes only the parent ignores them.
    switch (row.kind) {
    case FormKind::Frame: return makeFrame(parent);
    case FormKind::Image: return makeImage(parent, row);
    case FormKind::Text: return makeText(parent);
    case FormKind::Knob: return makeKnob(parent, row);
    case FormKind::Fader: return makeFader(parent, row);
    case FormKind::LevelText: return makeLevelText(parent);
    case FormKind::TypePopup: return makeTypePopup(parent, row);
    case FormKind::ValuePopup: return makeValuePopup(parent, row);
    case FormKind::Switch: return makeSwitch(parent, row);
    case FormKind::ValueLabel: return new CLabelDisplay_vst_kelta_keltb(parent);
    case FormKind::MuteAll: return makeMuteAll(parent);
    case FormKind::MuteColumn: return makeMuteColumn(parent);
    case FormKind::PlainButton: return makePlainButton(parent);
    }
    return nullptr;
}

void place(QObject* object, const QRect& geometry)
{
    // CExpress is tried first so that the call goes through its own type; the plain widget branch
    // serves the other kinds.
    if (auto* element = qobject_cast<CExpress*>(object))
        element->setGeometry(geometry);
    else if (auto* widget = qobject_cast<QWidget*>(object))
        widget->setGeometry(geometry);
}

// --- The translated settings, in table order -------------------------------

void translateRow(QObject* object, const FormRow& row, const char* context)
{
    // The form's name is the translation context. A text without a translation comes back
    // unchanged, which is how addresses and formats pass through.
    auto tr = [context](const char* text) { return QCoreApplication::translate(context, text); };
    switch (row.kind) {
    case FormKind::TypePopup:
        object->setProperty("categorySplit", tr(":"));
        object->setProperty("trimLabel", QString(TrimLabel));
        object->setProperty("undoNamedAddressList", tr(row.extra));
        break;
    case FormKind::Knob:
        // A knob without extra text keeps its default, while a type popup passes its extra on as
        // the undo address list.
        if (row.extra != nullptr)
            object->setProperty("replaceBefore", tr(row.extra));
        break;
    case FormKind::LevelText:
        object->setProperty("formatLabel", tr("%.0f"));
        break;
    case FormKind::MuteColumn:
        object->setProperty("namedAddress", muteAddressList());
        object->setProperty("undoNamedAddressList", tr("00kPartSoloParam8/kSoloSwitch"));
        // Returns instead of breaking, so that an address in the row cannot replace the list of
        // mute addresses just set.
        return;
    default:
        break;
    }
    if (row.address != nullptr)
        object->setProperty("namedAddress", tr(row.address));
}

} // namespace

QString muteAddressList()
{
    QStringList addresses;
    // Writes the part as two upper-case hexadecimal digits: part 0 gives 00, part 10 gives 0A and
    // part 15 gives 0F, so part 10 becomes 0AkPartMuteParam8/kMuteSwitch. Joining puts semicolons
    // between the addresses and none at the end.
    for (int part = 0; part < 16; ++part)
        addresses << QString::number(part, 16).toUpper().rightJustified(2, QLatin1Char('0')) +
                         QStringLiteral("kPartMuteParam8/kMuteSwitch");
    return addresses.join(QLatin1Char(';'));
}

void buildForm(QFrame* form, const FormSpec& spec)
{
    // A name given by the caller is kept; the table's name is used only when there is none.
    if (form->objectName().isEmpty())
        form->setObjectName(QString::fromLatin1(spec.name));
    form->resize(spec.size);
    form->setFont(Looks_vst_kelta_keltb::formFont());
    if (spec.clickFocus)
        form->setFocusPolicy(Qt::ClickFocus);

    QHash<QString, QWidget*> frames;
    std::vector<QObject*> made;
    made.reserve(spec.rows.size());
    for (const FormRow& row : spec.rows) {
        // A row's parent has to be a Frame row that stands earlier in the table. An unknown name,
        // or one that comes later, falls back to the form itself, and the row's geometry then
        // counts from the form's corner.
        QWidget* parent = row.parent != nullptr ? frames.value(QLatin1String(row.parent), form) : form;
        QObject* object = makeRow(parent, row);
        object->setObjectName(QString::fromLatin1(row.name));
        place(object, row.geometry);
        // Only frames are recorded, so naming another kind as parent also falls back to the form.
        // The cast relies on makeFrame returning a QFrame.
        if (row.kind == FormKind::Frame)
            frames.insert(object->objectName(), static_cast<QWidget*>(object));
        made.push_back(object);
    }
    // Both lists share one index, since the first pass adds exactly one object per row. By now all
    // the widgets exist, with their names and geometry set.
    for (std::size_t i = 0; i < made.size(); ++i)
        translateRow(made[i], spec.rows[i], spec.name);
    Widgets_vst_kelta_keltb::arrangeInReadingOrder(*form);
    // Comes after the naming because it matches slots called on_name_signal with children by
    // object name. When a constructor calls buildForm, only slots known to the class under
    // construction are found, not those of a class derived from it.
    QMetaObject::connectSlotsByName(form);
}

} // namespace MainEditor_vst_kelta_keltb
