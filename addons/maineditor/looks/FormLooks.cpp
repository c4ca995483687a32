#include "addons/maineditor/looks/FormLooks.h"

#include "widgets/dials/CPopupDial.h"
#include "widgets/popups/CVPopup.h"

namespace Looks_vst_kelta_keltb {

QFont knobFont()
{
    QFont font = EditorWindows_vst_kelta_keltb::plainFont(QStringLiteral("SOREL VJ font 7 Bold"));
    font.setPointSize(5);
    return font;
}

void setUpKnob(CPopupDial_vst_kelta_keltb* knob, const QPixmap& strip, const QPixmap& popupKnob)
{
    knob->setFont(knobFont());
    knob->setFocusPolicy(Qt::ClickFocus);
    knob->setOrientation(Qt::Horizontal);
    knob->setCombinedImage(strip);
    knob->setTableId(5);
    knob->setProperty("nSubImages", 121);
    knob->setProperty("disabledImageIndex", -1);
    knob->setPopupImage(popupKnob);
    knob->setPopupLabelRect(QRect(22, 76, 51, 12));
    knob->setPopupLabelColor(FormWhite);
}

void setUpList(CVPopup_vst_kelta_keltb* list, const QPixmap& spinButtons)
{
    list->setFocusPolicy(Qt::ClickFocus);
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
