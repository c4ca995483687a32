/*
 * Builds the voice initialisation dialog and turns its ticks into one memory API call for the
 * selected part. initialize() notes the part's voice type and watches it; from then on changed
 * ticks and a changed type lead to buttonChanged(), which shows or hides Start, and accept()
 * refuses while Start is hidden. The noted type also decides whether elements or drum keys count,
 * so initialize() has to come before accept(). Beside this, the drum keyboard's signals send
 * notes, and the held key and its channel are remembered so that the matching note-off can follow.
 */
#include "addons/sync/initpart/InitPart.h"
#include "addons/sync/bar/SetupItems.h"

#include "addons/sync/bar/DialogLooks.h"
#include "addons/sync/bar/SyncPictures.h"
#include "addons/sync/wrapper/EnterPulse.h"
#include "addons/sync/wrapper/FailureNotice.h"

#include "console/addresses/AddressCatalogue.h"
#include "console/addresses/InsideAddresses.h"
#include "console/memapi/J7RIMemAPI.h"
#include "framework/memapi/CSimpleNotifier.h"
#include "framework/memapi/IPrefsQuery.h"
#include "framework/memapi/MemAPIResults.h"
#include "framework/utilities/BitmapFonts.h"
#include "framework/utilities/GuiThread.h"
#include "widgets/buttonrows/CPluralButtons.h"
#include "widgets/buttons/COnOffButton.h"
#include "widgets/frames/CBgFrame.h"
#include "widgets/frames/CExpress.h"
#include "widgets/keyboards/CDrumKeyboard.h"

#include <QApplication>

namespace SyncInit_vst_kelta_keltb {

using DialogLooks::placed;
using MemAPI_vst_kelta_keltb::CSimpleNotifier_vst_kelta_keltb;

namespace {

namespace EditorState = ConsoleAddresses_vst_kelta_keltb::EditorState;
// A part's receive channel: 16 and up receive nothing.
constexpr short PartParams = ConsoleAddresses_vst_kelta_keltb::Block::MultiPartParam8::element;
// Looked up by name at compile time, so reordering the table's rows leaves no stale number here.
constexpr short ReceiveChannel = ConsoleAddresses_vst_kelta_keltb::parameterNamed(
    ConsoleAddresses_vst_kelta_keltb::multiPartParam8Rows, "kReceiveChannel");

// The editor mode that gets the voice caption in initialize(); any other value gets the multi one.
constexpr int VoiceMode = 0;
constexpr int HighestChannel = 15;
// Status bytes with the channel bits clear; sendNote() adds the channel, so a note-on for channel
// 3 is 0x93.
constexpr int NoteOn = 0x90;
constexpr int NoteOff = 0x80;

} // namespace

InitPart::InitPart(QWidget* parent) : SyncDialogFrame(parent)
{
    setupUi();
    NS_Utilities_vst_kelta_keltb::adjustFont(this);
    // The defaults are ticked before the signals are connected, so buttonChanged() does not run
    // for them. They stand until loadState() replaces them.
    btnWave->setChecked(true);
    btnCommon->setChecked(true);
    btnsElement->setAllButtonOn(true);
    drumkeySelectKeyboard->allOnOff(true);
    connect(btnClear, &QAbstractButton::clicked, this, &InitPart::clearClicked);
    connect(btnAll, &QAbstractButton::clicked, this, &InitPart::allClicked);
    connect(btnCommon, &QAbstractButton::toggled, this, &InitPart::buttonChanged);
    connect(btnWave, &QAbstractButton::toggled, this, &InitPart::buttonChanged);
    connect(btnsElement, &CPluralButtons_vst_kelta_keltb::onOffChanged, this, &InitPart::buttonChanged);
    connect(drumkeySelectKeyboard, &CDrumKeyboard_vst_kelta_keltb::elementOnOffChanged, this,
            &InitPart::buttonChanged);
    installShortcut(QStringLiteral("Escape"), SLOT(close()));
    // Qt reports the main Return key and the keypad's Enter as different keys, so both need a
    // shortcut.
    installShortcut(QStringLiteral("Return"), SLOT(accept()));
    installShortcut(QStringLiteral("Enter"), SLOT(accept()));
    new EnterPulse(*frameEnter, this);
    connect(drumkeySelectKeyboard, &CDrumKeyboard_vst_kelta_keltb::keyOn, this, &InitPart::keyboardOn);
    connect(drumkeySelectKeyboard, &CDrumKeyboard_vst_kelta_keltb::keyOff, this, &InitPart::keyboardOff);
}

void InitPart::setupUi()
{
    setObjectName(QStringLiteral("initPart"));
    resize(1014, 655);
    setFont(QFont(QStringLiteral("SOREL VJ font 8"), 6, 50));
    setContextMenuPolicy(Qt::NoContextMenu);
    setupBackground = placed<CBgFrame_vst_kelta_keltb>(this, "setupBackground", QRect(0, 0, 1014, 655));
    setupBackground->setBackgroundPixmap(SyncPictures::picture(":/img/srdn_bak_voi_mul_init.png"));
    closeButton = DialogLooks::pushButton(setupBackground, "closeButton", QRect(77, 60, 21, 21),
                                          ":/img/srdn_nsw_close.png");
    drumkeyBackground =
        placed<CBgFrame_vst_kelta_keltb>(setupBackground, "drumkeyBackground", QRect(163, 267, 689, 105));
    drumkeyBackground->setBackgroundPixmap(SyncPictures::picture(":/img/srdn_bak_init_voi_key_1.png"));
    drumkeySelectKeyboard = placed<CDrumKeyboard_vst_kelta_keltb>(drumkeyBackground, "drumkeySelectKeyboard",
                                                                  QRect(6, 30, 677, 59));
    // Notes 21 to 108 are 88 keys, more than the 73 flags a drum voice takes. The keyboard's range
    // must not be used as the number of flags.
    drumkeySelectKeyboard->setNoteNumMin(21);
    drumkeySelectKeyboard->setNoteNumMax(108);
    drumkeySelectKeyboard->setVelocityMin(0);
    drumkeySelectKeyboard->setVelocityMax(127);
    // Seven white keys of 13 pixels make up the 91 of an octave, so this width and the white key
    // size below have to change together.
    drumkeySelectKeyboard->setOctaveWidth(91);
    drumkeySelectKeyboard->setWhiteKeySize(QSize(13, 55));
    drumkeySelectKeyboard->setBlackKeySize(QSize(10, 32));
    drumkeySelectKeyboard->setElementOnKeyColor(QColor(255, 102, 102));
    drumkeySelectKeyboard->setElementOnKeyColorAlpha(255);
    drumkeySelectKeyboard->setPushKeyColor(QColor(255, 0, 30));
    // Takes the same rectangle as drumkeyBackground, so the two panels cover each other until
    // initialize() hides the one that does not fit the voice type.
    elementBackground =
        placed<CBgFrame_vst_kelta_keltb>(setupBackground, "elementBackground", QRect(163, 267, 689, 105));
    elementBackground->setBackgroundPixmap(SyncPictures::picture(":/img/srdn_bak_init_voi_element.png"));
    btnsElement =
        DialogLooks::checkRow(elementBackground, "btnsElement", QRect(231, 35, 224, 22), ElementCount, 29);
    btnAll = DialogLooks::pushButton(setupBackground, "btnAll", QRect(397, 179, 41, 17),
                                     ":/img/srdn_nsw_set_all.png");
    btnClear = DialogLooks::pushButton(setupBackground, "btnClear", QRect(446, 179, 41, 17),
                                       ":/img/srdn_nsw_set_clear.png");
    // Reaches 2 pixels beyond btnStart on each side (45 by 21 around 41 by 17). It is created
    // first because Qt stacks later siblings on top, which leaves the button above it.
    frameEnter = placed<CExpress>(setupBackground, "frameEnter", QRect(449, 447, 45, 21));
    frameEnter->setBackgroundPixmap(SyncPictures::enterPicture());
    btnStart = DialogLooks::pushButton(setupBackground, "btnStart", QRect(451, 449, 41, 17),
                                       ":/img/srdn_nsw_set_start.png");
    btnWave = DialogLooks::checkBox(setupBackground, "btnWave", QRect(484, 244, 15, 15));
    btnWave->setMinimumSize(15, 15);
    btnWave->setMaximumSize(15, 15);
    btnCommon = DialogLooks::checkBox(setupBackground, "btnCommon", QRect(397, 244, 15, 15));

    connect(closeButton, &QAbstractButton::clicked, this, &QWidget::close);
    connect(btnStart, &QAbstractButton::clicked, this, &InitPart::accept);
}

// Counted from 0 and read anew from the editor state on each call; the dialog stores no part
// number of its own.
int InitPart::selectedPart() const
{
    return memapi()->MAPI_getIndParam(EditorState::element, EditorState::kSelectPart, 0, false);
}

void InitPart::initialize()
{
    const bool voiceMode =
        memapi()->MAPI_getIndParam(EditorState::element, EditorState::kMode, 0, false) == VoiceMode;
    setupBackground->setBackgroundPixmap(SyncPictures::picture(
        voiceMode ? ":/img/srdn_bak_voi_voi_init.png" : ":/img/srdn_bak_voi_mul_init.png"));
    // The notifier calls buttonChanged() when the type changes, which is how Start disappears
    // without a click.
    m_typeNotifier = CSimpleNotifier_vst_kelta_keltb::Create(
        *memapi(), this, QStringLiteral("FEkVoiceCommon/kType"), selectedPart(), SLOT(buttonChanged()));
    // This copy stays fixed while the dialog is open; buttonChanged() compares the live value with
    // it. It must be set before isDrumVoice() is asked in the next statement, as its initial 0
    // means a normal voice.
    m_voiceType = m_typeNotifier->getValue();
    (isDrumVoice() ? elementBackground : drumkeyBackground)->hide();
    // Called by hand because no tick need have changed yet, and Start, its frame and the wave box
    // would otherwise keep the visibility they were created with.
    buttonChanged();
}

// Passing the held key itself meets keyboardOff()'s check. That call clears the flag, so a second
// terminate() sends nothing.
void InitPart::terminate()
{
    if (m_noteHeld)
        keyboardOff(m_heldKey, 0);
}

void InitPart::buttonChanged()
{
    bool startable = false;
    // Before initialize() there is no notifier, and Start stays hidden. As the live value is
    // compared, Start can return when the type changes back to the one noted at opening.
    if (m_typeNotifier != nullptr && m_typeNotifier->getValue() == m_voiceType) {
        bool anySelected = false;
        if (isDrumVoice()) {
            for (bool on : drumkeySelectKeyboard->elementOnOffList())
                anySelected = anySelected || on;
        } else {
            for (int element = 0; element < ElementCount; ++element)
                anySelected = anySelected || btnsElement->isOn(element);
        }
        // The common settings alone are enough to start. The wave box shows only once an element
        // or key is chosen; hiding it does not untick it, and accept() still passes its state.
        startable = btnCommon->isChecked() || anySelected;
        btnWave->setVisible(anySelected);
    }
    btnStart->setVisible(startable);
    frameEnter->setVisible(startable);
}

void InitPart::accept()
{
    // The Return and Enter shortcuts arrive here even when the button is hidden, so the button's
    // state is tested again. isHidden() looks at the button's own flag, while isVisible() would
    // also depend on its parents being shown.
    if (btnStart->isHidden() || !NS_Utilities_vst_kelta_keltb::mainThreadRunning())
        return;
    J7RIMemAPI_vst_kelta_keltb& api = *memapi();
    const int part = selectedPart();
    QApplication::setOverrideCursor(Qt::WaitCursor);
    int result = MemAPI_vst_kelta_keltb::MemAPI_Success;
    if (isDrumVoice()) {
        // The memory API gets a bare pointer without a length, so the array has its full 73
        // entries and starts as false. Keys missing from a shorter list are passed as not chosen.
        bool keys[DrumKeyCount] = {};
        const QList<bool> states = drumkeySelectKeyboard->elementOnOffList();
        for (int key = 0; key < DrumKeyCount && key < states.size(); ++key)
            keys[key] = states[key];
        result = api.MAPI_voiceInitDrum(part, false, btnWave->isChecked(), btnCommon->isChecked(), keys);
    } else {
        bool elements[ElementCount] = {};
        for (int element = 0; element < ElementCount; ++element)
            elements[element] = btnsElement->isOn(element);
        result =
            api.MAPI_voiceInitNormal(part, false, btnWave->isChecked(), btnCommon->isChecked(), elements);
    }
    // Override cursors form a stack in Qt, so the one set above needs exactly this one restore. It
    // comes before the result is reported, so that an error text does not appear under the wait
    // cursor.
    QApplication::restoreOverrideCursor();
    // Only success closes the dialog; after a failure the ticks are still there for another try.
    if (succeededOrTold(this, api, result))
        close();
}

// Applies to note-offs as well: with the velocity fixed at 64, a release with 0 goes out as 64.
// Without preferences the played velocity is used.
int InitPart::auditionVelocity(int velocity) const
{
    MemAPI_vst_kelta_keltb::IPrefsQuery* prefs = memapi()->MAPI_prefs();
    if (prefs != nullptr && prefs->getProperty(VelocityFixed).toInt() != 0)
        return prefs->getProperty(FixedVelocity).toInt();
    return velocity;
}

void InitPart::sendNote(int status, int channel, int key, int velocity) const
{
    // A MIDI data byte must keep its top bit clear, or it would be read as a status byte. The mask
    // ensures this by wrapping, not by limiting: a velocity of 200 would go out as 72.
    const unsigned char bytes[3] = {static_cast<unsigned char>(status | (channel & 0x0F)),
                                    static_cast<unsigned char>(key & 0x7F),
                                    static_cast<unsigned char>(velocity & 0x7F)};
    memapi()->MAPI_writeMIDI(bytes, 3);
}

void InitPart::keyboardOn(int key, int velocity)
{
    if (memapi() == nullptr)
        return;
    // The sounding key is released first, and before the channel is checked, so it falls silent
    // even if the new key cannot sound. Key 38 at 90 after key 36 at 100 sends the off for 36 with
    // velocity 90, then the on for 38.
    if (m_noteHeld)
        keyboardOff(m_heldKey, velocity);
    const int channel = memapi()->MAPI_getIndParam(PartParams, ReceiveChannel, short(selectedPart()), false);
    // Without this check sendNote() would mask 16 down to 0, and the note would sound on the first
    // channel.
    if (channel < 0 || channel > HighestChannel)
        return;
    sendNote(NoteOn, channel, key, auditionVelocity(velocity));
    m_noteHeld = true;
    m_heldChannel = channel;
    m_heldKey = key;
}

void InitPart::keyboardOff(int key, int velocity)
{
    // A late key-off for a key that another has replaced is dropped, as its note-off went out when
    // the new key was pressed.
    if (memapi() == nullptr || !m_noteHeld || key != m_heldKey)
        return;
    // Uses the channel stored by keyboardOn(). If the part moved from channel 3 to 5 while the key
    // was down, a newly read channel would leave the note on 3 sounding.
    sendNote(NoteOff, m_heldChannel, key, auditionVelocity(velocity));
    m_noteHeld = false;
}

// Sets elements and drum keys alike, including the panel that is hidden. Start is updated through
// the widgets' change signals and not from here.
void InitPart::allOnOff(bool on)
{
    btnWave->setChecked(on);
    btnCommon->setChecked(on);
    btnsElement->setAllButtonOn(on);
    drumkeySelectKeyboard->allOnOff(on);
}

// Both lists are saved whatever the voice type, so ticks for drum keys outlast an opening on a
// normal part. Keys beyond the keyboard's list are stored as off.
void InitPart::saveState(KeepState& state) const
{
    state.common = btnCommon->isChecked();
    state.withWave = btnWave->isChecked();
    for (int element = 0; element < ElementCount; ++element)
        state.elements[std::size_t(element)] = btnsElement->isOn(element);
    const QList<bool> keys = drumkeySelectKeyboard->elementOnOffList();
    for (int key = 0; key < DrumKeyCount; ++key)
        state.drumKeys[std::size_t(key)] = key < keys.size() && keys[key];
}

// A default KeepState has the common settings and waves on but no element or drum key, while a new
// dialog starts with everything ticked. Loading a state that saveState() has not filled therefore
// clears both lists.
void InitPart::loadState(const KeepState& state)
{
    btnCommon->setChecked(state.common);
    btnWave->setChecked(state.withWave);
    for (int element = 0; element < ElementCount; ++element)
        btnsElement->setOn(state.elements[std::size_t(element)], element);
    for (int key = 0; key < DrumKeyCount; ++key)
        drumkeySelectKeyboard->setElementOnOff(key, state.drumKeys[std::size_t(key)]);
}

} // namespace SyncInit_vst_kelta_keltb
