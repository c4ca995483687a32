/*
 * Builds an audio-input strip from a form table and keeps its selection, its wide or narrow layout
 * and, on the large strip, whether the sends may show. initialize has to come before setPart,
 * since the base class only stores the memory interface there and setPart makes the binding. On
 * the large strip, changes of part, layout, voice mode or audio settings end in showSends or
 * showInsertion, which work out visibility afresh from the stored members. Four notifiers feed
 * updateAudio, whose decision the other methods share through m_sendsAllowed.
 */
#include "addons/maineditor/mixer/MixerADFenlinkBar.h"

#include "addons/maineditor/mixer/MixerForm.h"
#include "addons/maineditor/mixer/MixerForms.h"
#include "addons/maineditor/mixer/MixerHighlight.h"
#include "addons/maineditor/mixer/MixerPictures.h"
#include "addons/maineditor/partcommon/ModeNote.h"
#include "addons/maineditor/partcommon/ModeNoteTexts.h"

#include "console/memapi/J7RIMemAPI.h"
#include "framework/memapi/CSimpleNotifier.h"
#include "widgets/frames/CExpress.h"

namespace MainEditor_vst_kelta_keltb {

namespace {

// The editor state online, the connection mode that routes the audio
// input through the editor, and the insertion connect type that takes the
// sends with the insertion.
constexpr int AudioInputOnlineState = 2;
constexpr int AudioInputThroughEditor = 2;
constexpr int AudioInputConnectTypeInsertion = 3;

} // namespace

MixerADFenlinkBar::MixerADFenlinkBar(QWidget* parent, const FormSpec& form, const char* wide, const char* narrow,
                                     bool stretched, int x, int y)
    : QFrame(parent), m_stretched(stretched)
{
    buildForm(this, form);
    m_wide = formWidget<CExpress>(this, wide);
    m_narrow = formWidget<CExpress>(this, narrow);
    // Both highlights start hidden to match m_selected, which starts false: select(false) on a new
    // strip returns early and would not hide them.
    m_wide->hide();
    m_narrow->hide();
    move(x, y);
}

MixerADFenlinkBar::~MixerADFenlinkBar() = default;

void MixerADFenlinkBar::initialize(J7RIMemAPI_vst_kelta_keltb* memapi)
{
    m_memapi = memapi;
}

void MixerADFenlinkBar::setPart(int part)
{
    m_part = part;
    if (m_memapi != nullptr)
        m_memapi->MAPI_assignServerPart(this, part);
}

void MixerADFenlinkBar::select(bool on)
{
    if (on == m_selected)
        return;
    m_selected = on;
    if (showHighlight(m_wide, m_narrow, m_stretched, on))
        update();
}

void MixerADFenlinkBar::stretch(bool on)
{
    m_stretched = on;
    // An unselected strip shows neither highlight, so there is nothing to swap; select() passes
    // the new m_stretched on when it next shows one.
    if (!m_selected)
        return;
    (on ? m_narrow : m_wide)->hide();
    (on ? m_wide : m_narrow)->show();
}

// --- The small strip --------------------------------------------------------------

MixerADFenlinkSBar::MixerADFenlinkSBar(QWidget* parent, int x, int y)
    : MixerADFenlinkBar(parent, MixerForms::ADFenlinkSBar, "selectOP", "selectS", false, x, y)
{
}

// --- The large strip --------------------------------------------------------------

MixerADFenlinkLBar::MixerADFenlinkLBar(QWidget* parent, int x, int y)
    : MixerADFenlinkBar(parent, MixerForms::ADFenlinkLBar, "selectL", "selectM", true, x, y),
      // Over the panel's "Cho" and "Rev" headings, as wide as the room
      // between the "Insert" and "Pan" headings and as tall as the room
      // above the strip, for two whole lines; the strip keeps its selection
      // bar.
      m_sendsNote(new PartCommon_vst_kelta_keltb::ModeNote(parent, QRect(x + 457, y - 25, 64, 24),
                                                           QColor::fromRgba(MixerPictures::AudioGround)))
{
    // The note is a child of the strip's parent, so its rectangle is in the parent's coordinates:
    // a strip at (2, 70) puts it at (459, 45), 24 rows tall, which leaves row 69 free above the
    // strip.
    m_sendsNote->setObjectName(QStringLiteral("sendsModeNote"));
}

void MixerADFenlinkLBar::initialize(J7RIMemAPI_vst_kelta_keltb* memapi)
{
    MixerADFenlinkBar::initialize(memapi);
    if (m_memapi == nullptr)
        return;
    auto notifier = [this](const char* address) {
        return CSimpleNotifier::Create(*m_memapi, this, QString::fromLatin1(address), 0, SLOT(updateAudio()));
    };
    m_onlineNotifier = notifier("00kEditorState/kOnline");
    m_connectionNotifier = notifier("00kSystemParam8/kAudioConnectionMode");
    m_connectTypeNotifier = notifier("00kVoiceInsertionParam8/kConnectType");
    m_insertionNotifier = notifier("00kMultiPartParam8/kInsertionSwitch");
    // Takes the first decision from the values as they stand, without waiting for one of them to
    // change.
    updateAudio();
}

void MixerADFenlinkLBar::setPart(int part)
{
    // The base class goes first because it stores m_part, which showInsertion reads.
    MixerADFenlinkBar::setPart(part);
    updateAudio();
    showInsertion();
}

void MixerADFenlinkLBar::voiceMode(bool on)
{
    m_voiceMode = on;
    showInsertion();
    showSends();
}

void MixerADFenlinkLBar::showInsertion()
{
    formWidget<QWidget>(this, "buttonInsertion")->setVisible(m_part <= 0 && !m_voiceMode);
}

void MixerADFenlinkLBar::showSends()
{
    for (const char* name : {"dialReverbSend", "dialChorusSend"})
        formWidget<QWidget>(this, name)->setVisible(m_stretched && m_sendsAllowed);
    // The note explains absent sends, so it goes when the layout is narrow or the sends show.
    // Without the connection notifier there is no mode to read below.
    if (!m_stretched || m_sendsAllowed || m_memapi == nullptr || m_connectionNotifier == nullptr) {
        m_sendsNote->hide();
        return;
    }
    const int mode = m_connectionNotifier->getValue();
    // The mode is named only when it is what withholds the sends. In mode 2 the insertion is the
    // cause, so the name stays empty.
    const auto why = PartCommon_vst_kelta_keltb::ModeNoteTexts::audioInputSends(
        mode != AudioInputThroughEditor
            ? PartCommon_vst_kelta_keltb::ModeNoteTexts::valueName(*m_memapi, *m_connectionNotifier, mode)
            : QString(),
        PartCommon_vst_kelta_keltb::ModeNoteTexts::Room::Heading);
    m_sendsNote->setGround(QColor::fromRgba(m_voiceMode ? MixerPictures::VoiceGround : MixerPictures::AudioGround));
    m_sendsNote->showWhy(why.line, why.full);
}

void MixerADFenlinkLBar::stretch(bool on)
{
    // The base class updates m_stretched first; showSends depends on the new value.
    MixerADFenlinkBar::stretch(on);
    showSends();
    for (const char* name : {"dialPan", "sliderLevel", "textLevel"})
        formWidget<QWidget>(this, name)->setVisible(on);
}

void MixerADFenlinkLBar::updateAudio()
{
    if (m_onlineNotifier != nullptr && m_connectionNotifier != nullptr && m_connectTypeNotifier != nullptr &&
        m_insertionNotifier != nullptr) {
        // The tests run from the outermost condition inwards, and the first that settles the
        // matter wins. Online state 2, connection mode 2, connect type 3 and insertion switch 1
        // reach the last branch and give false; with the switch at 0 the sends are allowed. Any
        // online state but 2 allows them whatever the rest say.
        if (m_onlineNotifier->getValue() != AudioInputOnlineState)
            m_sendsAllowed = true;
        else if (m_connectionNotifier->getValue() != AudioInputThroughEditor)
            m_sendsAllowed = false;
        else if (m_connectTypeNotifier->getValue() != AudioInputConnectTypeInsertion)
            m_sendsAllowed = true;
        else
            m_sendsAllowed = m_insertionNotifier->getValue() == 0;
    }
    showSends();
}

} // namespace MainEditor_vst_kelta_keltb
