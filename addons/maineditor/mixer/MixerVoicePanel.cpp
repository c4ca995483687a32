/*
 * Runs the voice mixer: a common row and a single voice row, with one select button each, of which
 * the checked one is the selection. A click goes through partSelect to the host, while
 * setMultiCommon and setVoicePart bring a selection in from outside; both ways end in
 * updateSelect, which moves the highlight bar. Each bar and background exists in a wide and a
 * narrow version, and m_stretched decides which one may show. Construct first, then initialize:
 * notifiers and voice texts exist only after it.
 */
#include "addons/maineditor/mixer/MixerVoicePanel.h"

#include "addons/maineditor/constants/HeaderConstants.h"
#include "addons/maineditor/mixer/CMixerPartSelect.h"
#include "addons/maineditor/mixer/MixerCompareMask.h"
#include "addons/maineditor/mixer/MixerForm.h"
#include "addons/maineditor/mixer/MixerForms.h"
#include "addons/maineditor/mixer/MixerHighlight.h"
#include "addons/maineditor/mixer/MixerVoiceInfo.h"

#include "console/memapi/J7RIMemAPI.h"
#include "framework/memapi/CSimpleNotifier.h"
#include "widgets/frames/CExpress.h"
#include "widgets/labels/CLabelDisplay.h"
#include "widgets/popups/CVPopup.h"

#include <QLabel>

namespace MainEditor_vst_kelta_keltb {

namespace {

// As large as the large mixer background. The small panel uses it too, where Qt clips the mask, a
// child widget, to the panel.
constexpr QRect VoiceMaskRect(0, 0, 805, 522);

const QString VoiceSelectPicture = QStringLiteral(":/img/mixer/srdn_nsw_mixr_select_s.png");

// Hidden by name when the large panel turns narrow. Each name must exist in that panel's form,
// since stretch uses the widget it finds without a check.
constexpr const char* VoiceLargeWideOnly[] = {"masterEffectType", "sliderMultiLevel", "textMultiLevel",
                                         "dialReverbSend",   "dialChorusSend",   "dialPan",
                                         "sliderVoiceLevel", "textVoiceLevel",   "buttonArpeggio"};

bool isVoicePart(int part)
{
    // The cast turns negative numbers into huge ones, so one comparison checks both ends: -1
    // becomes 4294967295 and fails, 15 passes, 16 fails.
    return unsigned(part) < 16U;
}

} // namespace

MixerVoicePanel::MixerVoicePanel(QWidget* parent, MixerHost* host, const Layout& layout)
    : MixerPanel(parent), m_host(host), m_layout(layout), m_stretched(layout.stretched)
{
    m_mask = new QLabel(this);
    m_mask->hide();
    // Must come before the lookups below, which find the form's widgets by their names.
    buildForm(this, layout.form);
    m_wideBackground = formWidget<CExpress>(this, layout.wideBackground);
    m_narrowBackground = formWidget<CExpress>(this, layout.narrowBackground);
    m_wideCommon = formWidget<CExpress>(this, layout.wideCommonHighlight);
    m_narrowCommon = formWidget<CExpress>(this, layout.narrowCommonHighlight);
    m_wideVoice = formWidget<CExpress>(this, layout.wideVoiceHighlight);
    m_narrowVoice = formWidget<CExpress>(this, layout.narrowVoiceHighlight);
    m_commonFrame = formWidget<QWidget>(this, "frameMultiCommon");
    m_voiceFrame = formWidget<QWidget>(this, "frameVoicePart");
    m_marker = formWidget<CExpress>(this, "openVoiceLibrary");
    (m_stretched ? m_narrowBackground : m_wideBackground)->hide();
    (m_stretched ? m_narrowCommon : m_wideCommon)->hide();
    // With both voice bars hidden, the common row's bar of the starting layout is the one left,
    // until updateSelect follows the buttons.
    m_wideVoice->hide();
    m_narrowVoice->hide();

    // The position counts from the panel's corner and not from the frame's, hence the frame's own
    // x and y are added: a frame at (2, 20) gets its button at (3, 26).
    m_commonButton = new CMixerPartSelect(this, m_commonFrame, QStringLiteral("G"), VoiceSelectPicture,
                                          m_commonFrame->x() + 1, m_commonFrame->y() + 6);
    m_commonButton->setEditFlagType(CMixerPartSelect::FileEditFlag);
    connect(m_commonButton, &CMixerPartSelect::selectRequested, this, &MixerVoicePanel::partSelect);
    m_voiceButton = new CMixerPartSelect(this, m_voiceFrame, QStringLiteral("V"), VoiceSelectPicture,
                                         m_voiceFrame->x() + 1, m_voiceFrame->y() + 6);
    m_voiceButton->setEditFlagType(CMixerPartSelect::VoiceEditFlag);
    connect(m_voiceButton, &CMixerPartSelect::selectRequested, this, &MixerVoicePanel::partSelect);

    auto* library = formWidget<CLabelDisplay_vst_kelta_keltb>(this, "labelVoiceLibrary");
    // Qt calls these two in the order they are connected: the voice button is clicked first, and
    // then the host is asked for the library.
    connect(library, &CLabelDisplay_vst_kelta_keltb::clicked, m_voiceButton, &QAbstractButton::click);
    connect(library, &CLabelDisplay_vst_kelta_keltb::clicked, this, [this] { m_host->voiceLibrary(); });
    m_voiceInfo = new MixerVoiceInfo(this, host,
                                     {formWidget<CExpress>(this, "labelCategory"), formWidget<CExpress>(this, "labelBank"),
                                      formWidget<CExpress>(this, "labelProgramNumber"),
                                      formWidget<CExpress>(this, "labelVoiceName"), library},
                                     QStringLiteral("Voice"));
    m_marker->hide();
}

MixerVoicePanel::~MixerVoicePanel() = default;

// Needs the memory API, which it dereferences, so it may only be called once initialize has stored
// a non-null pointer. The part is fixed at 0.
MixerVoicePanel::CSimpleNotifier* MixerVoicePanel::createNotifier(const char* address, const char* slot)
{
    return CSimpleNotifier::Create(*m_memapi, this, QString::fromLatin1(address), 0, slot);
}

void MixerVoicePanel::initialize(J7RIMemAPI_vst_kelta_keltb* memapi)
{
    m_memapi = memapi;
    if (m_memapi == nullptr)
        return;
    m_memapi->MAPI_assignServer(this, 0, -1, -1);
    if (m_layout.fillsEffectTypes)
        for (const char* name : {"chorusType", "reverbType", "masterEffectType"})
            m_host->setEffectCategoryTypeList(formWidget<CVPopup_vst_kelta_keltb>(m_commonFrame, name), m_memapi, 0);
    m_editFlagNotifier = createNotifier("00kEditFlag/kAll", SLOT(updateEditFlag()));
    // A notifier can report its first value while it is still being created, when the member is
    // null and the slot ignores it. This call shows the value once the member is set; the voice
    // flag below works the same way.
    updateEditFlag();
    m_voiceEditFlagNotifier = createNotifier("00kEditFlag/kVoice", SLOT(updateVoiceEditFlag()));
    updateVoiceEditFlag();
    m_voiceInfo->bind(m_memapi, "00", 0);
}

void MixerVoicePanel::refresh()
{
    m_voiceInfo->refresh();
}

void MixerVoicePanel::setMultiCommon()
{
    if (!m_commonButton->isChecked())
        m_commonButton->setChecked(true);
    updateSelect();
}

void MixerVoicePanel::setVoicePart()
{
    if (!m_voiceButton->isChecked())
        m_voiceButton->setChecked(true);
    updateSelect();
}

// Serves both buttons and goes by the check state, not by the sender: whenever the common button
// is unchecked, the voice row counts as selected.
void MixerVoicePanel::partSelect()
{
    if (m_commonButton->isChecked())
        m_host->selectMultiCommon(false);
    else
        m_host->selectVoicePart(false);
    updateSelect();
}

void MixerVoicePanel::updateSelect()
{
    const bool common = m_commonButton->isChecked();
    // The frame is repainted at once, not at the next event loop pass, and only when showHighlight
    // returns true.
    if (showHighlight(m_wideCommon, m_narrowCommon, m_stretched, common))
        m_commonFrame->repaint();
    if (showHighlight(m_wideVoice, m_narrowVoice, m_stretched, !common))
        m_voiceFrame->repaint();
}

void MixerVoicePanel::stretch(bool stretched)
{
    if (stretched == m_stretched)
        return;
    m_stretched = stretched;
    showLayout(m_wideBackground, m_narrowBackground, stretched);
    // Only the checked row's bar changes over to the new width. Doing this for the other row as
    // well could light a bar that isn't selected.
    if (m_commonButton->isChecked())
        showLayout(m_wideCommon, m_narrowCommon, stretched);
    if (m_voiceButton->isChecked())
        showLayout(m_wideVoice, m_narrowVoice, stretched);
    // The constructor doesn't apply this list, so a layout that names widgets here has to start
    // wide, as the large one does. The small one's list is empty and the loop does nothing.
    for (const char* name : m_layout.wideOnly)
        formWidget<QWidget>(this, name)->setVisible(stretched);
    update();
}

// The row stands for whichever part is open, so the number is checked for its range but otherwise
// not used.
void MixerVoicePanel::voiceLibraryOpen(int part, bool on)
{
    if (!isVoicePart(part))
        return;
    if (on) {
        m_marker->show();
        m_marker->repaint();
    } else {
        m_marker->hide();
    }
}

void MixerVoicePanel::multiCompareMode(bool on)
{
    // Hidden first in either case, so a mask left by the other kind of compare is gone before a
    // new one is set up.
    m_mask->hide();
    if (on) {
        coverWithCompareMask(m_mask, VoiceMaskRect, MultiCompareColor, m_narrowBackground->colorConversionHue());
        m_commonButton->compareMode(true);
        // Raised after the mask has been laid over the panel, so that both select buttons stay
        // above it and can still be clicked while comparing.
        m_commonButton->raise();
        m_voiceButton->compareMode(true);
        m_voiceButton->raise();
        m_mask->show();
    } else {
        m_commonButton->compareMode(false);
        m_voiceButton->compareMode(false);
    }
    m_host->disableKeyEvent(this, on, VoiceMaskRect);
    // Comes after the call for the whole panel, whose area includes the buttons, and sets them
    // back to taking keys.
    m_host->disableKeyEvent(m_commonButton, false, QRect());
    m_host->disableKeyEvent(m_voiceButton, false, QRect());
}

// Unlike the multi compare, this neither raises the select buttons nor exempts them from the key
// lock: the mask is meant for the whole panel.
void MixerVoicePanel::voiceCompareMode(bool on)
{
    m_mask->hide();
    if (on) {
        coverWithCompareMask(m_mask, VoiceMaskRect, VoiceCompareColor, m_narrowBackground->colorConversionHue());
        m_mask->show();
    }
    m_host->disableKeyEvent(this, on, VoiceMaskRect);
}

void MixerVoicePanel::updateEditFlag()
{
    if (m_editFlagNotifier != nullptr)
        m_commonButton->setEditFlag(m_editFlagNotifier->getValue() != 0);
}

void MixerVoicePanel::updateVoiceEditFlag()
{
    if (m_voiceEditFlagNotifier != nullptr)
        m_voiceButton->setEditFlag(m_voiceEditFlagNotifier->getValue() != 0);
}

// All sixteen parts light the same voice button. Notes that arrive before initialize has set the
// memory API are dropped.
void MixerVoicePanel::updateNoteOn(int part, bool on)
{
    if (m_memapi != nullptr && isVoicePart(part))
        m_voiceButton->setNoteOn(on);
}

void MixerVoicePanel::noteStatusClear(int part)
{
    if (m_memapi != nullptr && isVoicePart(part))
        m_voiceButton->noteStatusClear();
}

// Falls back to the voice button when the common one is unchecked, matching updateSelect.
void MixerVoicePanel::setFocusSelect()
{
    (m_commonButton->isChecked() ? m_commonButton : m_voiceButton)->setFocus(Qt::OtherFocusReason);
}

// --- The two layouts ----------------------------------------------------------------

MixerVoiceS::MixerVoiceS(QWidget* parent, MixerHost* host)
    : MixerVoicePanel(parent, host,
                      {MixerForms::VoiceS, "backgroundOP", "backgroundS", "selectMultiOP", "selectMultiS",
                       "selectVoiceOP", "selectVoiceS", false, false, {}})
{
}

// Starts wide and has the host fill the effect type popups in initialize; the small panel starts
// narrow and skips that step.
MixerVoiceL::MixerVoiceL(QWidget* parent, MixerHost* host)
    : MixerVoicePanel(parent, host,
                      {MixerForms::VoiceL, "backgroundL", "backgroundM", "selectMultiL", "selectMultiM", "selectVoiceL",
                       "selectVoiceM", true, true, VoiceLargeWideOnly})
{
}

} // namespace MainEditor_vst_kelta_keltb
