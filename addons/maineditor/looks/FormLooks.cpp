/*
 * Gives the knobs and lists of forms a common font, pictures and colours. setUpKnob() takes its
 * font from knobFont() and puts off both pictures: the strip until the first paint, the popup
 * picture until the pointer first reaches the knob. setUpList() applies everything at once, with
 * the spin button picture its caller passes in.
 */
#include "addons/maineditor/looks/FormLooks.h"

#include "widgets/dials/CPopupDial.h"
#include "widgets/pictures/PictureMaker.h"
#include "widgets/binding/PictureOnDemand.h"
#include "widgets/popups/CVPopup.h"

#include <utility>

namespace Looks_vst_kelta_keltb {

QFont knobFont()
{
    QFont font = EditorWindows_vst_kelta_keltb::plainFont(QStringLiteral("SOREL VJ font 7 Bold"));
    font.setPointSize(5);
    return font;
}

void setUpKnob(CPopupDial_vst_kelta_keltb* knob, std::function<QPixmap()> strip)
{
    knob->setFont(knobFont());
    knob->setOrientation(Qt::Horizontal);
    // The strip is made only when this callback runs, so a knob that is never painted costs no
    // picture. Whatever the strip function refers to must still exist at that time.
    Pictures_vst_kelta_keltb::giveAtFirstPaint(knob,
                                               [knob, strip = std::move(strip)] { knob->setCombinedImage(strip()); });
    knob->setTableId(5);
    knob->setProperty("nSubImages", 121);
    knob->setProperty("disabledImageIndex", -1);
    Pictures_vst_kelta_keltb::giveAtFirstPointer(knob, [knob] {
        knob->setPopupImage(Pictures_vst_kelta_keltb::picture(QStringLiteral(":/img/common/srdn_knb_pop_up.png")));
    });
    knob->setPopupLabelRect(QRect(22, 76, 51, 12));
    knob->setPopupLabelColor(FormWhite);
}

void setUpList(CVPopup_vst_kelta_keltb* list, const QPixmap& spinButtons)
{
    list->setProperty("popupOpacity", 1.0);
    list->setSpinImage(spinButtons);
    list->setProperty("foregroundColor", FormValueRed);
    list->setProperty("popupForegroundColor", QColor(153, 153, 153, 255));
    list->setProperty("oddLineColor", QColor(31, 31, 31, 255));
    list->setProperty("evenLineColor", QColor(58, 58, 58, 255));
    list->setProperty("selectForegroundColor", FormWhite);
    list->setProperty("selectBackgroundColor", FormValueRed);
    list->setProperty("focusForegroundColor", FormWhite);
    list->setProperty("focusBackgroundColor", QColor(143, 67, 67, 255));
}

} // namespace Looks_vst_kelta_keltb
