/*
 * Builds the page and its rows once, then passes each call on to the rows. initialize() has to run
 * before setPart() can bind anything to the memory API; until then setPart() only hands the part
 * to the rows. Part changes, mode changes and the voice-pan notifier all end in widgetShowHide(),
 * which decides the pan controls anew.
 */
#include "addons/maineditor/element/scaleall/ElementAll.h"

#include "addons/maineditor/element/scaleall/ElementAllForm.h"
#include "addons/maineditor/element/scaleall/ElementAllParam.h"
#include "addons/maineditor/partcommon/PageForm.h"
#include "addons/maineditor/partcommon/PartPageWindow.h"

#include "console/memapi/J7RIMemAPI.h"
#include "framework/memapi/CSimpleNotifier.h"

namespace ElementScaleAll_vst_kelta_keltb {

namespace {

using MemAPI_vst_kelta_keltb::CSimpleNotifier;
using PartCommon_vst_kelta_keltb::formControl;

} // namespace

ElementAll::ElementAll(PartPageWindow* window) : CPartEditor_vst_kelta_keltb(window)
{
    m_keepWhenReplaced = true;
    ElementAllForm::build(this);
    for (int element = 0; element < RowCount; ++element) {
        m_rows[element] = new ElementAllParam(this, window, element);
        m_rows[element]->move(ElementParamPosition + QPoint(0, RowStep * element));
    }
}

void ElementAll::initialize(J7RIMemAPI_vst_kelta_keltb* memapi)
{
    CPartEditor_vst_kelta_keltb::initialize(memapi);
    // Created for the part held so far; setPart() moves it to another. Its slot keeps the pan
    // controls in step with the switch.
    m_voicePan = CSimpleNotifier::Create(*memapi, this, QStringLiteral("FEkMultiPartParam8/kVoicePanOnOff"), m_part,
                                         SLOT(widgetShowHide()));
    for (ElementAllParam* row : m_rows)
        row->initialize(memapi);
}

void ElementAll::setPart(int part)
{
    setPartWithoutAssign(part);
    if (m_memapi != nullptr) {
        m_memapi->MAPI_assignServerPart(m_voicePan, part);
        m_memapi->MAPI_assignServerPart(formControl<QWidget>(this, "btnsElementSw"), part);
    }
    for (ElementAllParam* row : m_rows)
        row->setPart(part);
    // The notifier may now read another value, so the pan controls are judged again.
    widgetShowHide();
}

void ElementAll::refresh()
{
    for (ElementAllParam* row : m_rows)
        row->updateWave();
}

void ElementAll::openWaveLibrary(int element, bool open)
{
    if (element >= 0 && element < RowCount)
        m_rows[element]->openWaveLibrary(open);
}

bool ElementAll::panControlsShown(bool voiceMode, int voicePan)
{
    // NoValue needs its own test because comparing with 0 alone must not let it count as on.
    return voiceMode || (voicePan != 0 && voicePan != CSimpleNotifier::NoValue);
}

void ElementAll::widgetShowHide()
{
    CEditor::widgetShowHide();
    // Before initialize() there is no notifier, so NoValue stands in.
    const bool panShown =
        panControlsShown(m_voiceMode, m_voicePan != nullptr ? m_voicePan->getValue() : CSimpleNotifier::NoValue);
    for (ElementAllParam* row : m_rows) {
        formControl<QWidget>(row, "dialPan")->setVisible(panShown);
        formControl<QWidget>(row, "textPan")->setVisible(panShown);
    }
}

void ElementAll::updateMode()
{
    CEditor::updateMode();
    widgetShowHide();
}

} // namespace ElementScaleAll_vst_kelta_keltb
