/*
 * Sets up the shared effect form for the whole multi, with a chorus and a reverb panel in the
 * parameter stack. The constructor removes the widgets meant for a part and starts on chorus;
 * initialize binds the panels and hides the remaining part controls. Selections go through the
 * base class's showSelection, and a mode change ends in widgetShowHide, which decides on the
 * insertion switches.
 */
#include "addons/maineditor/effect/MultiCommonEffect.h"

#include "addons/maineditor/effect/EffectConnection.h"
#include "addons/maineditor/effect/EffectParamVariants.h"
#include "addons/maineditor/effect/EffectPictures.h"

#include "console/memapi/J7RIMemAPI.h"
#include "widgets/buttons/COnOffButton.h"
#include "widgets/dials/CPopupDial.h"
#include "widgets/fields/CTextSlider.h"
#include "widgets/frames/CExpress.h"

#include <QStackedWidget>

namespace MainEditor_vst_kelta_keltb {

MultiCommonEffect::MultiCommonEffect(PageWindow* window)
    : EffectSuperClass(window), chorusPanel(new EffectParamChorus(nullptr)), reverbPanel(new EffectParamReverb(nullptr))
{
    dropPartOnlyWidgets();

    setBackgroundPixmap(EffectPictures::picture(QStringLiteral(":/img/editor/srdn_bak_mul_com_efc.png")));
    insertionEffectSwBackground->setBackgroundPixmap(
        EffectPictures::picture(QStringLiteral(":/img/editor/srdn_bak_insoff_efc_mul_com.png")));
    connection->setType(EffectConnection::MultiCommon);
    // The panels are created without a parent; adding them to the stack gives them one, and with
    // it an owner.
    stackEffectParam->addWidget(chorusPanel);
    stackEffectParam->addWidget(reverbPanel);
    // No current part here: the switch never writes.
    insertionEffectSwCurrent->disconnect();
    // Set directly instead of through effectSelect, so the field and the lit selector already
    // agree before initialize.
    currentSelect = EffectSelectChorus;
    lightSelector(selectChorus);
}

void MultiCommonEffect::initialize(J7RIMemAPI_vst_kelta_keltb* memapi)
{
    EffectSuperClass::initialize(memapi);
    if (memapi != nullptr)
        memapi->MAPI_assignServer(this, -1, -1, -1);
    insertionEffectSwCurrent->hide();
    dialChorusSend->hide();
    textChorusSend->hide();
    dialReverbSend->hide();
    textReverbSend->hide();
    chorusPanel->initialize(memapi);
    reverbPanel->initialize(memapi);
    // Does nothing while chorus is still the current selection, and returns to chorus if another
    // was made before.
    effectSelect(EffectSelectChorus);
    widgetShowHide();
}

void MultiCommonEffect::effectSelect(EffectSelect select)
{
    switch (select) {
    case EffectSelectChorus: showSelection(select, selectChorus, chorusPanel); break;
    case EffectSelectReverb: showSelection(select, selectReverb, reverbPanel); break;
    // Any other selection is stored but leaves the lit selector and the panel as they were.
    default: showSelection(select, nullptr, nullptr); break;
    }
}

void MultiCommonEffect::widgetShowHide()
{
    EffectSuperClass::widgetShowHide();
    // Comes after the base class's pass, so this decision about the switches is the last one.
    insertionEffectSwBackground->setVisible(!voiceMode());
}

void MultiCommonEffect::updateMode()
{
    EffectSuperClass::updateMode();
    widgetShowHide();
}

} // namespace MainEditor_vst_kelta_keltb
