/*
 * Runs the effect page's shared behaviour: it feeds the dials' values to the connection diagram,
 * keeps the list of block selector buttons and follows each part's connect type. The constructor
 * builds the widgets and wires them; initialize then needs the memory API to create the notifiers
 * and fill the type lists. Selectors are gathered through appendEffectSelector, which places them
 * on the page itself, and lightSelector and compareMode later work on that same list.
 */
#include "addons/maineditor/effect/EffectSuperClass.h"

#include "addons/maineditor/effect/EffectConnection.h"
#include "addons/maineditor/effect/EffectForm.h"
#include "addons/maineditor/effect/EffectInsertionViews.h"
#include "addons/maineditor/effect/EffectPictures.h"
#include "addons/maineditor/openers/EffectCategoryLabels.h"
#include "addons/maineditor/pages/PageWindow.h"

#include "console/memapi/J7RIMemAPI.h"
#include "framework/memapi/CSimpleNotifier.h"
#include "widgets/buttons/COnOffButton.h"
#include "widgets/dials/CPopupDial.h"
#include "widgets/fields/CTextSlider.h"
#include "widgets/frames/CExpress.h"
#include "widgets/frames/CFocusFrame.h"
#include "widgets/labels/CLabelDisplay.h"
#include "widgets/popups/CVPopup.h"

#include <QLabel>
#include <QStackedWidget>

namespace MainEditor_vst_kelta_keltb {

namespace {

const QPoint kEffectConnectionPoint(7, 240);

// Indexed by part from 0, while the slot names count from 1: part 0 uses updateConnectType1(). The
// names are strings matched at run time, so renaming a slot still compiles but breaks its
// connection.
const char* const connectTypeSlots[Ui_EffectSuperClass::PartCount] = {
    SLOT(updateConnectType1()),  SLOT(updateConnectType2()),  SLOT(updateConnectType3()),
    SLOT(updateConnectType4()),  SLOT(updateConnectType5()),  SLOT(updateConnectType6()),
    SLOT(updateConnectType7()),  SLOT(updateConnectType8()),  SLOT(updateConnectType9()),
    SLOT(updateConnectType10()), SLOT(updateConnectType11()), SLOT(updateConnectType12()),
    SLOT(updateConnectType13()), SLOT(updateConnectType14()), SLOT(updateConnectType15()),
    SLOT(updateConnectType16()),
};

// Reads the list's element at the moment of the call; a later change of element needs another
// fill.
void fillTypeList(CVPopup_vst_kelta_keltb* list, const J7RIMemAPI_vst_kelta_keltb& memapi)
{
    list->setLabels(effectCategoryTypeLabels(memapi, list->element, 0));
}

} // namespace

// setupUi has to come first, since the lines after it use the widgets it creates. Values run from
// the dials to the diagram, while knobEntered runs back from the diagram to the matching dial's
// information.
EffectSuperClass::EffectSuperClass(PageWindow* window) : CPartEditor_vst_kelta_keltb(window)
{
    setupUi(this);
    appendEffectSelector(selectChorus);
    appendEffectSelector(selectReverb);
    connection = new EffectConnection(this);
    connection->move(kEffectConnectionPoint);

    connect(selectChorus, &QAbstractButton::pressed, this, &EffectSuperClass::effectSelectChorus);
    connect(selectReverb, &QAbstractButton::pressed, this, &EffectSuperClass::effectSelectReverb);
    connect(dialChorusSend, SIGNAL(memoryAPIValueChange(int)), connection, SLOT(setSendChorus(int)));
    connect(dialChorusPan, SIGNAL(memoryAPIValueChange(int)), connection, SLOT(setChorusPan(int)));
    connect(dialChorusReturn, SIGNAL(memoryAPIValueChange(int)), connection, SLOT(setChorusReturn(int)));
    connect(dialChorusSendToReverb, SIGNAL(memoryAPIValueChange(int)), connection, SLOT(setChorusToReverb(int)));
    connect(dialReverbSend, SIGNAL(memoryAPIValueChange(int)), connection, SLOT(setSendReverb(int)));
    connect(dialReverbPan, SIGNAL(memoryAPIValueChange(int)), connection, SLOT(setReverbPan(int)));
    connect(dialReverbReturn, SIGNAL(memoryAPIValueChange(int)), connection, SLOT(setReverbReturn(int)));
    connect(connection, &EffectConnection::knobEntered, this, &EffectSuperClass::showKnobInformation);
    connect(chorusCategory, SIGNAL(clicked()), chorusType, SLOT(openConfirm()));
    connect(reverbCategory, SIGNAL(clicked()), reverbType, SLOT(openConfirm()));

    // updateConnectType swaps pictures through this array, so it has to be set before initialize
    // runs.
    insertionSwitches = insertionEffectSw;
}

EffectSuperClass::~EffectSuperClass() = default;

// Translates a knob of the diagram into the page's dial for the same value, so the information
// shown is the dial's own. A knob without a case here leaves dial null and shows nothing.
void EffectSuperClass::showKnobInformation(EffectConnection::Knob knob)
{
    CPopupDial_vst_kelta_keltb* dial = nullptr;
    switch (knob) {
    case EffectConnection::SendChorusKnob: dial = dialChorusSend; break;
    case EffectConnection::SendReverbKnob: dial = dialReverbSend; break;
    case EffectConnection::ChorusToReverbKnob: dial = dialChorusSendToReverb; break;
    case EffectConnection::ChorusReturnKnob: dial = dialChorusReturn; break;
    case EffectConnection::ReverbReturnKnob: dial = dialReverbReturn; break;
    case EffectConnection::ChorusPanKnob: dial = dialChorusPan; break;
    case EffectConnection::ReverbPanKnob: dial = dialReverbPan; break;
    default: break;
    }
    if (dial != nullptr)
        dial->showInformation();
}

// With a null memapi just the base class's work is done, and no notifiers or type lists are set
// up.
void EffectSuperClass::initialize(J7RIMemAPI_vst_kelta_keltb* memapi)
{
    CPartEditor_vst_kelta_keltb::initialize(memapi);
    if (memapi == nullptr)
        return;
    for (int part = 0; part < PartCount; ++part)
        connectTypeNotifiers[part] = MemAPI_vst_kelta_keltb::CSimpleNotifier::Create(
            *memapi, this, partPrefix(part) + QStringLiteral("kVoiceInsertionParam8/kConnectType"), part,
            connectTypeSlots[part]);
    // The notifiers report later changes, so the value each part already holds is applied once
    // here.
    for (int part = 0; part < PartCount; ++part)
        updateConnectType(part);
    memapi->MAPI_assignServer(upperRightBackground, -1, -1, -1);
    fillTypeList(chorusType, *memapi);
    fillTypeList(reverbType, *memapi);
}

// Gives a part's insertion switch the vocoder picture while its connect type is
// VocoderConnectType, and the plain one otherwise. The null test covers a call that comes before
// the part's notifier has been stored.
void EffectSuperClass::updateConnectType(int part)
{
    if (part < 0 || part >= PartCount || connectTypeNotifiers[part] == nullptr)
        return;
    const bool vocoder = connectTypeNotifiers[part]->getValue() == VocoderConnectType;
    // vocoderConnect remembers the state last applied, so a change between two types that are both
    // not the vocoder loads no picture.
    if (vocoder == vocoderConnect[part])
        return;
    vocoderConnect[part] = vocoder;
    insertionSwitches[part]->setCombinedImage(EffectPictures::picture(
        vocoder ? QStringLiteral(":/img/common/srdn_nsw_1_l_vco.png") : QStringLiteral(":/img/common/srdn_nsw_1_l.png")));
}

// Applies the current selection again after the base class has switched parts, so the chosen block
// stays chosen, and then passes the part on to the diagram.
void EffectSuperClass::setPart(int part)
{
    CPartEditor_vst_kelta_keltb::setPart(part);
    effectSelect(currentSelect);
    connection->setPart(part);
}

// Compares pointers, so a null or unlisted button turns every selector's light off.
void EffectSuperClass::lightSelector(const COnOffButton_vst_kelta_keltb* chosen)
{
    for (COnOffButton_vst_kelta_keltb* selector : effectSelectors)
        selector->setCurrentImage(selector == chosen ? 1 : 0);
}

// For pages that do without these widgets. The members are cleared after the deletes so that no
// dangling pointers remain, which also makes a second call harmless.
void EffectSuperClass::dropPartOnlyWidgets()
{
    delete drumEffectBackground;
    delete dialInsChorusSend;
    delete textInsChorusSend;
    delete dialInsReverbSend;
    delete textInsReverbSend;
    drumEffectBackground = nullptr;
    dialInsChorusSend = nullptr;
    textInsChorusSend = nullptr;
    dialInsReverbSend = nullptr;
    textInsReverbSend = nullptr;
}

// Call it once for a view: a second call would list the selectors again and double every
// connection.
void EffectSuperClass::takeInsertionSelectors(InsertionBlocksForm& view)
{
    appendEffectSelector(view.selectInsertionEffectA);
    appendEffectSelector(view.selectInsertionEffectB);
    connect(view.selectInsertionEffectA, &QAbstractButton::pressed, this, &EffectSuperClass::effectSelectA);
    connect(view.selectInsertionEffectB, &QAbstractButton::pressed, this, &EffectSuperClass::effectSelectB);
    connect(view.insertionEffectACategory, SIGNAL(clicked()), view.insertionEffectAType, SLOT(openConfirm()));
    connect(view.insertionEffectBCategory, SIGNAL(clicked()), view.insertionEffectBType, SLOT(openConfirm()));
}

// The panel must already be in the stack; QStackedWidget does not add it here.
void EffectSuperClass::showParameterPanel(QWidget* panel)
{
    stackEffectParam->setCurrentWidget(panel);
}

// Lifts a nested button out to the page without moving it on screen, by adding up the offsets of
// its ancestors: at (5, 10) in a frame at (20, 30) it lands at (25, 40). compareMode relies on
// such page coordinates. A button that does not lie under the page keeps its parent but is listed
// all the same.
void EffectSuperClass::appendEffectSelector(COnOffButton_vst_kelta_keltb* button)
{
    if (button->parentWidget() != this) {
        QPoint onPage = button->pos();
        QWidget* ancestor = button->parentWidget();
        while (ancestor != nullptr && ancestor != this) {
            onPage += ancestor->pos();
            ancestor = ancestor->parentWidget();
        }
        if (ancestor == this) {
            // setParent hides a widget, so its state is taken beforehand. isHidden is asked rather
            // than isVisible because a button on a page not yet shown is invisible without being
            // hidden.
            const bool shown = !button->isHidden();
            button->setParent(this);
            button->move(onPage);
            if (shown)
                button->show();
        }
    }
    effectSelectors.append(button);
}

// Keeps the same coordinates under the new parent, so both parents need the same origin for the
// button to stay in place.
void EffectSuperClass::selectButtonParentChange(COnOffButton_vst_kelta_keltb* button, QWidget* parent)
{
    if (button == nullptr || parent == nullptr || button->parentWidget() == parent)
        return;
    const QPoint position = button->pos();
    const bool shown = !button->isHidden();
    if (button->parentWidget() == nullptr)
        return;
    button->setParent(parent);
    button->move(position);
    if (shown)
        button->show();
}

// Moves the selectors onto the mask when compare mode starts and back to the page when it ends.
// The base class goes first, before the mask is asked for.
void EffectSuperClass::compareMode(bool on)
{
    CPartEditor_vst_kelta_keltb::compareMode(on);
    // The mask covers the page from (0, 0): a selector keeps its place on it.
    QWidget* holder = on ? static_cast<QWidget*>(compareMask()) : this;
    for (COnOffButton_vst_kelta_keltb* selector : effectSelectors) {
        selectButtonParentChange(selector, holder);
        // Puts the selector above the mask's other children, so that they do not cover it.
        if (on)
            selector->raise();
    }
    if (mainWindow() == nullptr)
        return;
    for (COnOffButton_vst_kelta_keltb* selector : effectSelectors)
        mainWindow()->disableKeyEvent(selector, false, QRect());
}

} // namespace MainEditor_vst_kelta_keltb
