#include "addons/maineditor/looks/FormLooks.h"

#include "widgets/dials/CPopupDial.h"
#include "widgets/pictures/PictureMaker.h"
#include "widgets/popups/CVPopup.h"

#include <QEvent>

namespace Looks_vst_kelta_keltb {

namespace {

// Gives its knob the popup knob before the knob sees its first press (the
// press that opens the popup), then goes.
class PopupKnobAtFirstPress : public QObject {
public:
    explicit PopupKnobAtFirstPress(CPopupDial_vst_kelta_keltb* knob) : QObject(knob), m_knob(knob)
    {
        knob->installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == m_knob &&
            (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonDblClick)) {
            m_knob->setPopupImage(Pictures_vst_kelta_keltb::picture(QStringLiteral(":/img/common/srdn_knb_pop_up.png")));
            m_knob->removeEventFilter(this);
            deleteLater();
        }
        return false;
    }

private:
    CPopupDial_vst_kelta_keltb* m_knob;
};

} // namespace

QFont knobFont()
{
    QFont font = EditorWindows_vst_kelta_keltb::plainFont(QStringLiteral("SOREL VJ font 7 Bold"));
    font.setPointSize(5);
    return font;
}

void setUpKnob(CPopupDial_vst_kelta_keltb* knob, const QPixmap& strip)
{
    knob->setFont(knobFont());
    knob->setFocusPolicy(Qt::ClickFocus);
    knob->setOrientation(Qt::Horizontal);
    knob->setCombinedImage(strip);
    knob->setTableId(5);
    knob->setProperty("nSubImages", 121);
    knob->setProperty("disabledImageIndex", -1);
    new PopupKnobAtFirstPress(knob);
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
