/*
 * Shows one element's settings and keeps its wave text in step with the instrument. The
 * constructor builds the form and looks up its wave controls; initialize adds two notifiers that
 * call updateWave when the wave selection or number changes, and setPart then binds the row and
 * reads the wave. Before initialize there is no memory API, so setPart only stores the part and
 * the wave stays unread.
 */
#include "addons/maineditor/element/scaleall/ElementAllParam.h"

#include "addons/maineditor/element/common/WaveText.h"
#include "addons/maineditor/element/scaleall/ElementAllParamForm.h"
#include "addons/maineditor/partcommon/PageForm.h"
#include "addons/maineditor/partcommon/PartPageWindow.h"

#include "console/memapi/J7RIMemAPI.h"
#include "framework/memapi/CSimpleNotifier.h"
#include "widgets/frames/CExpress.h"
#include "widgets/labels/CLabelDisplay.h"

namespace ElementScaleAll_vst_kelta_keltb {

namespace {

using MemAPI_vst_kelta_keltb::CSimpleNotifier;
using MemAPI_vst_kelta_keltb::TMemProxy;
using ElementPages_vst_kelta_keltb::MemAPIWaveNames;
using ElementPages_vst_kelta_keltb::WaveText;
using ElementPages_vst_kelta_keltb::waveHeader;
using ElementPages_vst_kelta_keltb::waveInformationText;
using ElementPages_vst_kelta_keltb::waveText;
using PartCommon_vst_kelta_keltb::formControl;

const QLatin1String CurrentElementPrefix("FC");
constexpr int PrefixLength = 2;

// A missing notifier counts as value 0, so updateWave need not test the pointers itself.
int notifiedValue(const CSimpleNotifier* notifier) { return notifier != nullptr ? notifier->getValue() : 0; }

} // namespace

ElementAllParam::ElementAllParam(QWidget* parent, PartPageWindow* window, int element)
    : QFrame(parent), m_window(window), m_element(element)
{
    ElementAllParamForm::build(this);
    m_libraryMark = formControl<CExpress>(this, "openWaveLibraryElement");
    m_waveName = formControl<CExpress>(this, "labelWaveName");
    m_waveField = formControl<CLabelDisplay_vst_kelta_keltb>(this, "labelWaveLibrary");
    // Hidden explicitly, because waveLibraryMarkShown tests isHidden, which follows show and hide
    // on the marker and not whether the row itself is on screen.
    m_libraryMark->hide();
    connect(m_waveField, &CLabelDisplay_vst_kelta_keltb::clicked, this, &ElementAllParam::showWaveLibrary);
}

ElementAllParam::~ElementAllParam()
{
    // The window holds the text under the wave field's pointer, so it is removed here, while the
    // field still exists: child widgets are deleted later, by the base class destructor.
    if (m_window != nullptr)
        m_window->removeInfoMessageList(m_waveField);
}

void ElementAllParam::initialize(J7RIMemAPI_vst_kelta_keltb* memapi)
{
    m_memapi = memapi;
    m_waveSelect = CSimpleNotifier::Create(*memapi, this, QStringLiteral("FCkVoiceElementParam8/kWaveSelect"), -1,
                                           SLOT(updateWave()));
    m_waveNumber = CSimpleNotifier::Create(*memapi, this, QStringLiteral("FCkVoiceElementParam16/kWaveNumber"), -1,
                                           SLOT(updateWave()));
    // Comes after both notifiers are made, since they are children of the row and carry "FC"
    // addresses that must be renamed too; setPart binds them later.
    resetNamedAddress(this);
}

void ElementAllParam::resetNamedAddress(QObject* object)
{
    if (auto* proxy = dynamic_cast<TMemProxy*>(object)) {
        const QString address = proxy->namedAddress();
        // Only a prefix followed by something is renamed: for element 3 "FCX" becomes "FE03X",
        // while "FC" alone stays. A renamed address no longer starts with "FC", so a second pass
        // changes nothing.
        if (address.size() > PrefixLength && address.startsWith(CurrentElementPrefix))
            proxy->setNamedAddress(QStringLiteral("FE%1").arg(m_element, 2, 10, QLatin1Char('0')) +
                                   address.mid(PrefixLength));
    }
    const QObjectList children = object->children();
    for (QObject* child : children)
        resetNamedAddress(child);
}

void ElementAllParam::setPart(int part)
{
    m_part = part;
    if (m_memapi != nullptr)
        m_memapi->MAPI_assignServerPartElement(this, part, m_element);
    updateWave();
}

void ElementAllParam::updateWave()
{
    if (m_memapi == nullptr)
        return;
    const WaveText text = waveText(MemAPIWaveNames(*m_memapi), notifiedValue(m_waveSelect), notifiedValue(m_waveNumber));
    m_waveName->setText(text.name);
    // A row names its part and element whatever the mode.
    if (m_window != nullptr)
        m_window->appendInfoMessageList(m_waveField, waveInformationText(waveHeader(false, false, m_part, m_element), text));
    m_waveField->update();
}

void ElementAllParam::openWaveLibrary(bool open)
{
    if (open) {
        m_libraryMark->show();
        // Paints at once instead of waiting for the event loop.
        m_libraryMark->repaint();
    } else {
        m_libraryMark->hide();
    }
}

bool ElementAllParam::waveLibraryMarkShown() const { return !m_libraryMark->isHidden(); }

void ElementAllParam::showWaveLibrary()
{
    if (m_window != nullptr)
        m_window->waveLibrary(m_element);
}

} // namespace ElementScaleAll_vst_kelta_keltb
