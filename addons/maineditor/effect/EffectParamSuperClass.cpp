/*
 * Runs one effect block's panel: setElement addresses the controls, initialize binds them, and
 * each later type change picks between the generic cells and an embedded add-on editor. Changes of
 * the type popup pass through typeChangeRequest and a short timer to typeChange, which does the
 * switching; showing the panel calls typeChange directly. The editor is held by a QPointer, so it
 * reads as null once deleted, and hiding the panel deletes it.
 */
#include "addons/maineditor/effect/EffectParamSuperClass.h"

#include "addons/maineditor/effect/EffectForm.h"
#include "addons/maineditor/openers/EffectCategoryLabels.h"

#include "console/memapi/J7RIMemAPI.h"
#include "framework/memapi/IClientServices.h"
#include "framework/utilities/BitmapFonts.h"
#include "widgets/dials/CPopupDial.h"
#include "widgets/fields/CTextSlider.h"
#include "widgets/frames/CExpress.h"
#include "widgets/labels/CLabelDisplay.h"
#include "widgets/popups/CVPopup.h"

#include <QApplication>
#include <QRegularExpression>
#include <QStackedWidget>
#include <QTimerEvent>

namespace MainEditor_vst_kelta_keltb {

namespace {

// A cell's title: the parameter's name with "Frequency" written "Freq", as
// the instrument's own shorter names have it, so that the EQ knobs'
// titles ("EQ High Freq") fit their cells in the captions' one size beside
// "EQ High Gain"; the knob's accessible name keeps the whole name.
QString cellTitle(QString name)
{
    // The word boundaries leave longer words that merely contain "Frequency" alone; being static,
    // the pattern is built once.
    static const QRegularExpression frequency(QStringLiteral("\\bFrequency\\b"));
    return name.replace(frequency, QStringLiteral("Freq"));
}

} // namespace

EffectParamSuperClass::EffectParamSuperClass(QWidget* parent) : CBgFrame_vst_kelta_keltb(parent)
{
    setupUi(this);
    NS_Utilities_vst_kelta_keltb::adjustFont(this);
    connect(effectType, &QAbstractSlider::valueChanged, this, &EffectParamSuperClass::typeChangeRequest);
    connect(effectCategory, SIGNAL(clicked()), effectType, SLOT(openConfirm()));
    // The generic cells lie over the stack, which keeps the add-on page.
    effectParamBackground->setParent(this);
    // setParent hides the frame and puts it at (0, 0) of its new parent, so it has to be moved
    // back over the stack and shown again.
    effectParamBackground->move(stackParamAddOn->pos());
    effectParamBackground->show();
}

EffectParamSuperClass::~EffectParamSuperClass()
{
    stopTypeTimer();
    deleteAddOnEditor();
}

// A null memapi leaves the type list as it is and makes typeChange do nothing. The labels are read
// for the element the type popup holds now, so the block's address must be set first; the variants
// do that in their constructors.
void EffectParamSuperClass::initialize(J7RIMemAPI_vst_kelta_keltb* memapi)
{
    m_memapi = memapi;
    if (memapi == nullptr)
        return;
    memapi->MAPI_assignServer(this, -1, -1, -1);
    effectType->setLabels(effectCategoryTypeLabels(*memapi, effectType->element, 0));
}

// Dial and value text of a cell share one address, so both stand for the same parameter. The undo
// lists are nested: category covers type, template and parameters, type covers template and
// parameters, and preset covers the parameters alone.
void EffectParamSuperClass::setElement(const QString& element)
{
    const QString parameters = effectParameterList(element);
    for (int n = 0; n < ParamCount; ++n) {
        const QString address = element + QStringLiteral("/kParameter%1").arg(n + 1);
        effectDialParam[n]->setNamedAddress(address);
        effectTextParam[n]->setNamedAddress(address);
    }
    effectCategory->setNamedAddress(element + QStringLiteral("/kCategoryIndex"));
    effectCategory->setUndoNamedAddressList(element + QStringLiteral("/kTypeIndex;") + element +
                                            QStringLiteral("/kTemplateNumber;") + parameters);
    effectType->setNamedAddress(element + QStringLiteral("/kTypeIndex"));
    effectType->setUndoNamedAddressList(element + QStringLiteral("/kTemplateNumber;") + parameters);
    effectPreset->setNamedAddress(element + QStringLiteral("/kTemplateNumber"));
    effectPreset->setUndoNamedAddressList(parameters);
}

void EffectParamSuperClass::appendAddOn(int type, const QUuid& addOn, int editorId)
{
    m_addOnTable.emplace(type, std::make_pair(addOn, editorId));
}

void EffectParamSuperClass::typeChangeRequest()
{
    // A hidden panel can drop the request, since showEvent runs typeChange anyway.
    if (!isVisible())
        return;
    if (m_reassigning) {
        m_typeChangedWhileReassigning = true;
        return;
    }
    // Restarting the timer merges a burst: requests at 0, 4 and 8 ms lead to one typeChange at
    // about 18 ms.
    stopTypeTimer();
    m_typeTimerId = startTimer(TypeChangeDelayMs);
}

// Needs a bound m_memapi, which typeChange checks beforehand. False means no table row for the
// type, no client services, a nonzero result or no widget returned.
bool EffectParamSuperClass::openAddOnEditor(QWidget** editor) const
{
    *editor = nullptr;
    const auto row = m_addOnTable.find(effectType->value());
    MemAPI_vst_kelta_keltb::IClientServices* services = m_memapi->MAPI_cs();
    if (row == m_addOnTable.end() || services == nullptr)
        return false;
    return services->CS_openEditor(row->second.first, row->second.second, editor, nullptr, false) == 0 &&
           *editor != nullptr;
}

void EffectParamSuperClass::typeChange()
{
    // Also cancels a delayed change when the call comes from elsewhere, so the same change is not
    // applied twice.
    stopTypeTimer();
    if (m_memapi == nullptr || !isVisible())
        return;
    QWidget* editor = nullptr;
    const bool opened = openAddOnEditor(&editor);
    // The new editor is taken over before success is tested, so a widget that came with a failed
    // open is still deleted by showGenericCells. A type without a row gives null here, which
    // removes the old editor.
    if (m_addOnEditor != editor) {
        deleteAddOnEditor();
        m_addOnEditor = editor;
    }
    if (!opened || m_addOnEditor == nullptr) {
        showGenericCells();
        return;
    }
    // The generic cells lie over the stack and would cover the editor. An editor of 301 by 150 in
    // the 375 by 180 area lands at (37, 15).
    effectParamBackground->hide();
    const QPoint centred((effectParamBackground->width() - m_addOnEditor->width()) / 2,
                         (effectParamBackground->height() - m_addOnEditor->height()) / 2);
    m_memapi->MAPI_cs()->CS_reparent(m_addOnEditor, effectAddOnBackground, centred, true);
    assignAddOn();
}

void EffectParamSuperClass::showGenericCells()
{
    effectParamBackground->show();
    deleteAddOnEditor();
    QString name;
    for (int n = 0; n < ParamCount; ++n) {
        CPopupDial_vst_kelta_keltb* dial = effectDialParam[n];
        // Reset for each cell, so a lookup that leaves it untouched hides the cell instead of
        // repeating the previous cell's answer.
        bool known = false;
        m_memapi->MAPI_getParamName(dial->element, dial->param, dial->channel, name, &known);
        effectTitleParam[n]->setText(known ? cellTitle(name) : QString());
        dial->setVisible(known);
        effectTextParam[n]->setVisible(known);
        if (!known)
            continue;
        dial->process(nullptr, 0, 0);
        dial->updateDial();
        effectTextParam[n]->process(nullptr, 0, 0);
    }
}

void EffectParamSuperClass::assignAddOn()
{
    if (m_memapi != nullptr && m_addOnEditor != nullptr)
        m_memapi->MAPI_assignServer(m_addOnEditor.data(), -1, -1, -1);
}

void EffectParamSuperClass::stopTypeTimer()
{
    // Zero stands for no running timer, which typeChangePending relies on as well.
    if (m_typeTimerId != 0)
        killTimer(m_typeTimerId);
    m_typeTimerId = 0;
}

void EffectParamSuperClass::deleteAddOnEditor()
{
    if (m_addOnEditor == nullptr)
        return;
    // Keyboard focus inside the editor moves to the panel first, so it is not lost with the
    // deleted widget.
    if (m_addOnEditor->hasFocus() || m_addOnEditor->isAncestorOf(QApplication::focusWidget()))
        setFocus(Qt::OtherFocusReason);
    delete m_addOnEditor.data();
}

void EffectParamSuperClass::timerEvent(QTimerEvent* event)
{
    // Qt timers repeat; this one fires once because typeChange stops it first.
    if (event->timerId() == m_typeTimerId)
        typeChange();
}

void EffectParamSuperClass::showEvent(QShowEvent* event)
{
    // Qt marks a widget visible before sending its show event, so typeChange passes its visibility
    // test here.
    typeChange();
    CBgFrame_vst_kelta_keltb::showEvent(event);
}

void EffectParamSuperClass::hideEvent(QHideEvent* event)
{
    CBgFrame_vst_kelta_keltb::hideEvent(event);
    // A timer still running needs no stop here: when it fires, typeChange ends it and returns
    // because the panel is hidden.
    deleteAddOnEditor();
}

} // namespace MainEditor_vst_kelta_keltb
