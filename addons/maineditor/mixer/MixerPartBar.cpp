/*
 * Runs one part's strip in a mixer: its voice display, highlight, solo button and voice drops. The
 * constructor only builds the widgets; initialize stores the memory API and creates the notifiers,
 * and setPart then moves the strip to its part. Notifier slots read the current value and emit a
 * signal or adjust the widgets, while solo clicks and dropped voices go out through the host. The
 * large strip adds visibility rules that combine the layout, the audio connection and the output
 * select value.
 */
#include "addons/maineditor/mixer/MixerPartBar.h"

#include "addons/maineditor/library/MimeTypes.h"
#include "addons/maineditor/library/VoicePayload.h"
#include "addons/maineditor/mixer/MixerForm.h"
#include "addons/maineditor/mixer/MixerForms.h"
#include "addons/maineditor/mixer/MixerHighlight.h"
#include "addons/maineditor/mixer/MixerPictures.h"
#include "addons/maineditor/mixer/MixerVoiceInfo.h"

#include "console/memapi/J7RIMemAPI.h"
#include "framework/memapi/CSimpleNotifier.h"
#include "framework/memapi/IMemAPI.h"
#include "widgets/buttons/COnOffButton.h"
#include "widgets/frames/CExpress.h"
#include "widgets/labels/CLabelDisplay.h"
#include "widgets/popups/CVPopup.h"

#include <QDragEnterEvent>
#include <QLabel>
#include <QMimeData>

namespace MainEditor_vst_kelta_keltb {

namespace {

QString partHeading(int part)
{
    // Parts count from zero in the code and from one on screen, so part 3 becomes "Part4".
    return QStringLiteral("Part%1").arg(part + 1);
}

// The output select value whose sends stay with the part.
constexpr int OutputSelectMain = 1;
// The insertion connect type that makes the insertion switch special.
constexpr int ConnectTypeSpecial = 3;

} // namespace

MixerPartBar::MixerPartBar(QWidget* parent, MixerHost* host, const FormSpec& form, const char* wide,
                           const char* narrow, bool stretched, int x, int y)
    : QFrame(parent), m_host(host), m_stretched(stretched)
{
    // The form comes first because the formWidget calls below look up its widgets by name.
    buildForm(this, form);
    m_wide = formWidget<CExpress>(this, wide);
    m_narrow = formWidget<CExpress>(this, narrow);
    m_solo = formWidget<COnOffButton_vst_kelta_keltb>(this, "buttonSolo");
    m_marker = formWidget<CExpress>(this, "openVoiceLibrary");
    m_voiceLibrary = formWidget<CLabelDisplay_vst_kelta_keltb>(this, "labelVoiceLibrary");
    m_voiceInfo = new MixerVoiceInfo(this, host,
                                     {formWidget<CExpress>(this, "labelCategory"), formWidget<CExpress>(this, "labelBank"),
                                      formWidget<CExpress>(this, "labelProgramNumber"),
                                      formWidget<CExpress>(this, "labelVoiceName"), m_voiceLibrary},
                                     partHeading(0));
    // A new strip is unselected, so both highlights start hidden; select later shows the one that
    // fits the layout.
    m_wide->hide();
    m_narrow->hide();
    move(x, y);
    // Chosen once from the initial layout; stretch does not change it.
    m_hueSource = stretched ? m_wide : m_narrow;
    m_dropHighlight = new QLabel(this);
    m_dropHighlight->setGeometry(rect());
    m_dropHighlight->hide();
    setAcceptDrops(true);
    connect(m_solo, &QAbstractButton::clicked, this, &MixerPartBar::soloChanged);
}

MixerPartBar::~MixerPartBar() = default;

// Dereferences m_memapi, so it may only be called once initialize has stored a non-null pointer.
// The notifier is created for the part held in m_part at that moment.
MixerPartBar::CSimpleNotifier* MixerPartBar::createNotifier(const char* address, const char* slot)
{
    return CSimpleNotifier::Create(*m_memapi, this, QString::fromLatin1(address), m_part, slot);
}

void MixerPartBar::initialize(J7RIMemAPI_vst_kelta_keltb* memapi)
{
    m_memapi = memapi;
    // Without a memory API no notifier exists. The update slots then return early and offeredVoice
    // refuses every drag.
    if (m_memapi == nullptr)
        return;
    m_editFlagNotifier = createNotifier("FEkEditFlag/kVoice", SLOT(updateEditFlag()));
    // Reads the value once right away, so the panel gets the starting state without waiting for a
    // change.
    updateEditFlag();
    m_voiceInfo->bind(m_memapi, "FE", m_part);
    createLayoutNotifiers();
}

void MixerPartBar::refresh()
{
    m_voiceInfo->refresh();
}

void MixerPartBar::setPart(int part)
{
    // Stored first because updateEditFlag emits m_part and must already report the new number. The
    // memory API is reassigned before the flag and the voice texts are read, and partChanged comes
    // last, so that the large strip lays itself out from the new part's values.
    m_part = part;
    if (m_memapi != nullptr)
        m_memapi->MAPI_assignServerPart(this, part);
    updateEditFlag();
    m_voiceInfo->setPart(part, partHeading(part));
    m_voiceInfo->updateBank();
    partChanged();
}

// Emits even when the flag has not changed, so a receiver gets the state again after each change
// of part.
void MixerPartBar::updateEditFlag()
{
    if (m_editFlagNotifier != nullptr)
        emit editFlagChanged(m_part, m_editFlagNotifier->getValue() != 0);
}

void MixerPartBar::select(bool on)
{
    if (on == m_selected)
        return;
    m_selected = on;
    // A repaint is requested only when showHighlight returns true.
    if (showHighlight(m_wide, m_narrow, m_stretched, on))
        update();
}

// Picks the highlight from m_stretched, so that member must be updated before the call. An
// unselected strip shows neither highlight and needs no swap; its next select reads the new
// layout.
void MixerPartBar::swapHighlight()
{
    if (!m_selected)
        return;
    (m_stretched ? m_narrow : m_wide)->hide();
    (m_stretched ? m_wide : m_narrow)->show();
}

void MixerPartBar::stretch(bool on)
{
    m_stretched = on;
    swapHighlight();
}

void MixerPartBar::soloChanged(bool on)
{
    m_host->soloChange(m_part, on);
}

// Each drag event parses the payload anew and nothing is kept between events. The result is empty
// before initialize, when the voice format is absent, or when stripVoiceChoice rejects the bytes
// for this window's id.
std::optional<VoiceChoice> MixerPartBar::offeredVoice(const QMimeData* data) const
{
    if (m_memapi == nullptr || data == nullptr || !data->hasFormat(QString::fromLatin1(VoiceMimeSignature)))
        return std::nullopt;
    return stripVoiceChoice(data->data(QString::fromLatin1(VoiceMimeSignature)), m_host->voicePayloadWindowId());
}

void MixerPartBar::showDropHighlight()
{
    // The outline is drawn afresh for each drag that enters, so it uses the hue the highlight
    // element has at that time.
    m_dropHighlight->setPixmap(dropOutline(m_dropHighlight->size(), m_marker->geometry(),
                                           m_hueSource->colorConversionHue()));
    m_dropHighlight->show();
    m_dropHighlight->raise();
    // Paints at once instead of waiting for the event loop, which a running drag may hold up.
    m_dropHighlight->repaint();
}

void MixerPartBar::dragEnterEvent(QDragEnterEvent* event)
{
    if (!offeredVoice(event->mimeData()))
        return;
    event->setDropAction(Qt::CopyAction);
    // Accepting with the rectangle tells Qt that the answer holds for the whole strip.
    event->accept(rect());
    showDropHighlight();
}

void MixerPartBar::dragMoveEvent(QDragMoveEvent* event)
{
    if (!offeredVoice(event->mimeData()))
        return;
    event->setDropAction(Qt::CopyAction);
    event->accept(rect());
}

void MixerPartBar::dragLeaveEvent(QDragLeaveEvent*)
{
    m_dropHighlight->hide();
}

void MixerPartBar::dropEvent(QDropEvent* event)
{
    // A drop arrives in place of a leave event, so the outline is removed here, before the payload
    // check, and disappears for a refused voice too.
    m_dropHighlight->hide();
    const std::optional<VoiceChoice> voice = offeredVoice(event->mimeData());
    if (!voice)
        return;
    m_host->selectVoice(m_part, voice->bank, voice->number);
    event->setDropAction(Qt::CopyAction);
    event->accept();
}

// --- The small strip --------------------------------------------------------------

MixerPartSBar::MixerPartSBar(QWidget* parent, MixerHost* host, int x, int y)
    : MixerPartBar(parent, host, MixerForms::PartSBar, "selectOP", "selectS", false, x, y)
{
}

// --- The large strip --------------------------------------------------------------

MixerPartLBar::MixerPartLBar(QWidget* parent, MixerHost* host, int x, int y)
    : MixerPartBar(parent, host, MixerForms::PartLBar, "selectL", "selectM", true, x, y),
      m_insertion(formWidget<COnOffButton_vst_kelta_keltb>(this, "buttonInsertion")),
      m_outputSelect(formWidget<CVPopup_vst_kelta_keltb>(this, "popupOutputSelect"))
{
    connect(m_outputSelect, &QAbstractSlider::valueChanged, this, &MixerPartLBar::outputSelectChanged);
}

// Called from initialize after its null check, so m_memapi can be used directly. Each notifier is
// followed by one direct update to pick up the starting value.
void MixerPartLBar::createLayoutNotifiers()
{
    m_memapi->MAPI_assignServer(m_voiceLibrary, -1, -1, -1);
    m_voiceTypeNotifier = createNotifier("FEkVoiceCommon/kType", SLOT(updateVoiceType()));
    updateVoiceType();
    m_connectTypeNotifier = createNotifier("FEkVoiceInsertionParam8/kConnectType", SLOT(updateConnectType()));
    updateConnectType();
}

void MixerPartLBar::refresh()
{
    MixerPartBar::refresh();
    updateVoiceType();
    updateConnectType();
}

void MixerPartLBar::updateVoiceType()
{
    if (m_voiceTypeNotifier == nullptr)
        return;
    const bool flag = m_voiceTypeNotifier->getValue() != 0;
    // Only a switch between zero and non-zero matters: going from 1 to 2 leaves the popup alone,
    // going from 0 to 1 makes it process again. The flag starts false, so a first value of 0 does
    // nothing.
    if (flag == m_voiceTypeFlag)
        return;
    m_voiceTypeFlag = flag;
    m_outputSelect->process(nullptr, 0, 0);
}

void MixerPartLBar::updateConnectType()
{
    if (m_connectTypeNotifier == nullptr)
        return;
    const bool special = m_connectTypeNotifier->getValue() == ConnectTypeSpecial;
    // The picture is replaced only when the type enters or leaves the special value: 2 to 3 loads
    // the special picture, 1 to 2 loads nothing.
    if (special == m_insertionConnectFlag)
        return;
    m_insertionConnectFlag = special;
    m_insertion->setCombinedImage(MixerPictures::picture(special ? QStringLiteral(":/img/common/srdn_nsw_1_l_vco.png")
                                                                 : QStringLiteral(":/img/common/srdn_nsw_1_l.png")));
}

int MixerPartLBar::outputSelectValue() const
{
    return m_outputSelect->value();
}

// Nothing handled here shows in the narrow layout. In the wide one, with the output select
// applying, output 1 shows the sends and the popup, while output 2 shows the popup alone. When the
// output select does not apply, the sends show for any output and the popup is hidden.
void MixerPartLBar::applyVisibility(int output)
{
    const bool sends = m_stretched && (!m_outputSelectFlag || output == OutputSelectMain);
    for (const char* name : {"dialChorusSend", "dialReverbSend"})
        formWidget<QWidget>(this, name)->setVisible(sends);
    m_outputSelect->setVisible(m_stretched && m_outputSelectFlag);
}

void MixerPartLBar::stretch(bool on)
{
    // The base call stores m_stretched, which applyVisibility reads below. The sends and the
    // output select are left out of the list because they depend on more than the layout.
    MixerPartBar::stretch(on);
    for (const char* name : {"dialPan", "sliderLevel", "textLevel", "rcvChannel", "buttonArpeggio"})
        formWidget<QWidget>(this, name)->setVisible(on);
    applyVisibility(outputSelectValue());
}

void MixerPartLBar::audioConnectionChanged(bool, bool outputSelect)
{
    m_outputSelectFlag = outputSelect;
    applyVisibility(outputSelectValue());
}

void MixerPartLBar::outputSelectChanged(int output)
{
    applyVisibility(output);
}

} // namespace MainEditor_vst_kelta_keltb
