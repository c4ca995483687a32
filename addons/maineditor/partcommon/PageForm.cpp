/*
 * Turns a table of rows into the live controls of a page. buildPageForm prepares the page, then
 * walks the rows twice: the first walk creates each control under its parent and sets its look,
 * the second finds it again by object name and gives it addresses, formats and texts. The object
 * name is thus the only link between the two walks, and between a row and the parent it names.
 * Pictures come from PagePictures by path.
 */
#include "addons/maineditor/partcommon/PageForm.h"

#include "addons/maineditor/partcommon/PagePictures.h"

#include "widgets/binding/ReadingOrder.h"
#include "widgets/buttonrows/CPluralButtons.h"
#include "widgets/buttons/COnOffButton.h"
#include "widgets/buttons/CRadioButton.h"
#include "widgets/fields/CTextSlider.h"
#include "widgets/frames/CBgFrame.h"
#include "widgets/frames/CExpress.h"
#include "widgets/labels/CLabelDisplay.h"
#include "widgets/nameeditor/CNameEditor.h"
#include "widgets/popups/CVPopup.h"
#include "widgets/sliders/CTwinSlider.h"

#include <QCoreApplication>

namespace PartCommon_vst_kelta_keltb {

namespace {

// A parent is searched among the controls built so far, so its row must stand before the rows of
// its children.
QWidget* parentOf(QWidget* page, const PageFormRow& row)
{
    if (row.parent == nullptr)
        return page;
    return pageControl<QWidget>(page, row.parent);
}

// The picture elements: captions and images are drawn on their parent.
void buildElement(QWidget* parent, const PageFormRow& row)
{
    auto* element = new CExpress(parent);
    element->setObjectName(QLatin1String(row.name));
    element->setGeometry(row.geometry);
    if (row.preset == Preset::Caption) {
        element->setAlignment(Qt::Alignment(0x81));
        element->setForegroundColor(QColor(255, 255, 255, 255));
    }
    // Only the pointer to the path is captured, not its characters, so the table's strings must
    // live as long as the element; string literals do.
    if (row.picture != nullptr)
        element->setBackgroundAtPaint([path = row.picture] { return PagePictures::picture(QLatin1String(path)); });
}

void buildControl(QWidget* parent, const PageFormRow& row)
{
    QWidget* control = createControl(row.preset, parent);
    control->setObjectName(QLatin1String(row.name));
    control->setGeometry(row.geometry);
    // The preset comes first because the row's own settings below, such as alignment and
    // foreground, are deviations that must override it.
    applyPreset(row.preset, control);
    if (row.picture != nullptr) {
        const auto picture = [path = row.picture] { return PagePictures::picture(QLatin1String(path)); };
        if (auto* frame = qobject_cast<CBgFrame_vst_kelta_keltb*>(control))
            frame->setBackgroundAtPaint(picture);
        else if (auto* button = qobject_cast<COnOffButton_vst_kelta_keltb*>(control)) {
            // Unlike a frame, which asks for its picture when it paints, a button gets its image
            // at once. The two sub-images match the button pictures in PagePictures, where two
            // states are stacked in one image.
            button->setCombinedImage(picture());
            button->setProperty("nSubImages", 2);
        } else if (auto* radio = qobject_cast<CRadioButton_vst_kelta_keltb*>(control)) {
            radio->setCombinedImage(picture());
            radio->setProperty("nSubImages", 2);
        }
    }
    if (row.onValue >= 0)
        control->setProperty("onValue", row.onValue);
    if (row.popupItems > 0)
        control->setProperty("popupItems", row.popupItems);
    if (row.options & TrimCategory)
        control->setProperty("trim", true);
    if (row.options & UndoNoFocus) {
        if (auto* button = qobject_cast<COnOffButton_vst_kelta_keltb*>(control))
            button->setUndoEnable(true);
        control->setFocusPolicy(Qt::NoFocus);
    }
    // This test comes after UndoNoFocus, so a row with both options (2 + 4 = 6) ends with click
    // focus.
    if (row.options & ClickFocus)
        control->setFocusPolicy(Qt::ClickFocus);
    if (auto* label = qobject_cast<CLabelDisplay_vst_kelta_keltb*>(control)) {
        if (row.alignment != 0)
            label->setAlignment(Qt::Alignment(row.alignment));
        if (row.foreground != 0)
            label->setForegroundColor(QColor::fromRgba(row.foreground));
    }
}

// Texts are translated with spec.name as context, so renaming a form also cuts it off from its
// existing translations. Object names should be unique on a page, since the search by name yields
// one match.
void setRowTexts(QWidget* page, const PageFormSpec& spec, const PageFormRow& row)
{
    auto tr = [&spec](const char* text) { return QCoreApplication::translate(spec.name, text); };
    QObject* object = pageControl<QObject>(page, row.name);
    if (row.address != nullptr) {
        // The name editor has no property of its address, only the setter:
        // a property set by name would bind nothing.
        if (auto* name = qobject_cast<CNameEditor_vst_kelta_keltb*>(object))
            name->setNamedAddress(tr(row.address));
        else
            object->setProperty("namedAddress", tr(row.address));
    }
    if (auto* slider = qobject_cast<CTwinSlider_vst_kelta_keltb*>(object)) {
        slider->setLowAddress(tr(row.lowAddress));
        slider->setHighAddress(tr(row.highAddress));
    }
    if (auto* text = qobject_cast<CTextSlider_vst_kelta_keltb*>(object)) {
        if (row.format != nullptr)
            text->setFormatLabel(tr(row.format));
        if (row.preset == Preset::StringText) {
            // The pattern matches note names such as "C# -1" but not "H2" or "C9", as the letters
            // end at G and the digits at 8.
            text->setEditStrRule(tr("[A-G# \\-0-8]*"));
            text->setEvaluateRemove(tr("[ ]"));
        }
    }
    if (row.replaceBefore != nullptr)
        object->setProperty("replaceBefore", tr(row.replaceBefore));
    if (auto* popup = qobject_cast<CVPopup_vst_kelta_keltb*>(object)) {
        if (row.options & OwnUndoList)
            popup->setUndoNamedAddressList(tr(row.address));
        if (row.options & TrimCategory)
            popup->setProperty("trimLabel", trimMark());
    }
    if (row.text != nullptr) {
        if (auto* label = qobject_cast<CLabelDisplay_vst_kelta_keltb*>(object))
            label->setText(tr(row.text));
        else if (auto* element = qobject_cast<CExpress*>(object))
            element->setText(tr(row.text));
    }
}

} // namespace

QString trimMark() { return QString(QChar(0x2026)); }

void buildPageForm(QWidget* page, const PageFormSpec& spec)
{
    page->setObjectName(QLatin1String(spec.name));
    page->resize(515, 540);
    page->setFont(pageFont());
    page->setFocusPolicy(Qt::ClickFocus);
    // The background path is copied into a QString here, so this closure does not depend on the
    // spec's string staying alive. A page that is no CBgFrame gets size, font and focus but no
    // background.
    if (auto* frame = qobject_cast<CBgFrame_vst_kelta_keltb*>(page))
        frame->setBackgroundAtPaint(
            [background = QString(QLatin1String(spec.background))] { return PagePictures::picture(background); });
    for (const PageFormRow& row : spec.rows) {
        QWidget* parent = parentOf(page, row);
        if (row.preset == Preset::Caption || row.preset == Preset::Image)
            buildElement(parent, row);
        else
            buildControl(parent, row);
    }
    for (const PageFormRow& row : spec.rows)
        setRowTexts(page, spec, row);
    // Runs last, once every row has its control and place.
    Widgets_vst_kelta_keltb::arrangeInReadingOrder(*page);
}

} // namespace PartCommon_vst_kelta_keltb
