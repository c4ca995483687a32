#include "addons/common/J7R_Color.h"

#include "addons/common/CEventFilter.h"

#include "widgets/buttonrows/CPluralButtons.h"
#include "widgets/buttons/COnOffButton.h"
#include "widgets/buttons/CRadioButton.h"
#include "widgets/dials/CDial.h"
#include "widgets/eqcurves/CEqCurve.h"
#include "widgets/fields/CSpinButton.h"
#include "widgets/fields/CTextSlider.h"
#include "widgets/frames/CBgFrame.h"
#include "widgets/frames/CExpress.h"
#include "widgets/graphs/CGraphEdit.h"
#include "widgets/keyboards/CKeyboard.h"
#include "widgets/labels/CLabelDisplay.h"
#include "widgets/lines/CDepth.h"
#include "widgets/lines/CFollow.h"
#include "widgets/lines/CVelocitySense.h"
#include "widgets/nameeditor/CNameEditor.h"
#include "widgets/pixmapsliders/CPixmapSlider.h"
#include "widgets/pixmapsliders/CScrollBar.h"
#include "widgets/pluralsliders/CPluralSliders.h"
#include "widgets/popups/CVPopup.h"
#include "widgets/sliders/CFader.h"
#include "widgets/sliders/CTwinSlider.h"

#include <QObject>

namespace J7R_Color {

namespace {

template <class Hued> void turnIfInstance(QObject* object, int hue)
{
    if (auto* hued = qobject_cast<Hued*>(object))
        hued->setColorConversionHue(hue);
}

using Turn = void (*)(QObject*, int);

// The hued classes in the order their calls are made.
constexpr Turn hueTable[] = {
    &turnIfInstance<COnOffButton_vst_kelta_keltb>,
    &turnIfInstance<CRadioButton_vst_kelta_keltb>,
    &turnIfInstance<CPluralButtons_vst_kelta_keltb>,
    &turnIfInstance<CSpinButton_vst_kelta_keltb>,
    &turnIfInstance<CFader_vst_kelta_keltb>,
    &turnIfInstance<CPluralSliders_vst_kelta_keltb>,
    &turnIfInstance<CTwinSlider_vst_kelta_keltb>,
    &turnIfInstance<CScrollBar_vst_kelta_keltb>,
    &turnIfInstance<CGraphEdit_vst_kelta_keltb>,
    &turnIfInstance<CEqCurve_vst_kelta_keltb>,
    &turnIfInstance<CFollow_vst_kelta_keltb>,
    &turnIfInstance<CDepth_vst_kelta_keltb>,
    &turnIfInstance<CVelocitySense_vst_kelta_keltb>,
    &turnIfInstance<CDial_vst_kelta_keltb>,
    &turnIfInstance<CVPopup_vst_kelta_keltb>,
    &turnIfInstance<CTextSlider_vst_kelta_keltb>,
    &turnIfInstance<CPixmapSlider_vst_kelta_keltb>,
    &turnIfInstance<CLabelDisplay_vst_kelta_keltb>,
    &turnIfInstance<CBgFrame_vst_kelta_keltb>,
    &turnIfInstance<CExpress>,
    &turnIfInstance<CKeyboard_vst_kelta_keltb>,
    &turnIfInstance<CNameEditor_vst_kelta_keltb>,
    &turnIfInstance<CEventFilter>,
};

void convertTree(QObject* object, int hue)
{
    for (Turn turn : hueTable)
        turn(object, hue);
    const QObjectList children = object->children();
    for (QObject* child : children)
        convertTree(child, hue);
}

} // namespace

void conversion(QObject* object, int hue)
{
    convertTree(object, (hue % 360 + 360) % 360);
}

} // namespace J7R_Color
