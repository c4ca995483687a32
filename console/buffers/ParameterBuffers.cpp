/*
 * Moves parameter buffers between callers, the model and several sets of kept copies, under the
 * host's lock. The image functions all go through one reader and one writer, which pass on the
 * current mode. On top of them sit the initial copies used as a reference, the compare that swaps
 * the edit buffer with that reference and back, and the saved set of the mode that is not active.
 * Most functions choose their buffers by voice mode, where only part 0 has a voice. The remaining
 * functions handle bank selection, signals and the menu bar lock.
 */
#include "console/buffers/ParameterBuffers.h"

#include "console/addresses/AddressCatalogue.h"
#include "console/buffers/EditorValues.h"
#include "console/buffers/HostLock.h"
#include "console/buffers/VoiceBank.h"

#include "framework/memapi/MemAPIResults.h"

#include <QtEndian>

namespace ConsoleBuffers_vst_kelta_keltb {

using MemAPI_vst_kelta_keltb::MemAPI_Failure;
using MemAPI_vst_kelta_keltb::MemAPI_Success;

namespace {

namespace MultiPartParam8 = ConsoleAddresses_vst_kelta_keltb::Block::MultiPartParam8;
namespace MultiPartVoice = ConsoleAddresses_vst_kelta_keltb::Block::MultiPartVoice;

// The order of this list is the layout of the buffer: each param takes one 32-bit field, so the
// buffer is four bytes times the number of params.
constexpr auto& kMultiWithVoiceParams = MultiPartParam8::multiWithVoice;
constexpr int kMultiWithVoiceSize = static_cast<int>(kMultiWithVoiceParams.size() * sizeof(qint32));

// Copies a buffer that exists in voice mode only.
int copyInVoiceMode(const ParameterHost& host, const QByteArray& from, QByteArray& to)
{
    // Outside voice mode the target is left untouched.
    if (!host.isVoiceMode())
        return MemAPI_Failure;
    HostLock lock(host);
    to = from;
    return MemAPI_Success;
}

int resultOf(bool done)
{
    return done ? MemAPI_Success : MemAPI_Failure;
}

// Suspends the delivery of model changes for a scope.
class UpdatesSuspended {
public:
    // The destructor switches delivery on without looking at its earlier state, so the end of an
    // inner scope would also end the suspension of an outer one.
    explicit UpdatesSuspended(BufferHost& host) : m_host(host) { m_host.setUpdatesEnabled(false); }
    ~UpdatesSuspended() { m_host.setUpdatesEnabled(true); }
    UpdatesSuspended(const UpdatesSuspended&) = delete;
    UpdatesSuspended& operator=(const UpdatesSuspended&) = delete;

private:
    BufferHost& m_host;
};

// Switches a reaction of the leaf update off for a scope.
class ReactionOff {
public:
    using Switch = void (BufferHost::*)(bool);
    // Takes the host's switch as a member pointer, so one class serves several reactions. The
    // destructor switches the reaction on again on every way out of the scope, a failed load
    // included.
    ReactionOff(BufferHost& host, Switch change) : m_host(host), m_change(change) { (m_host.*m_change)(false); }
    ~ReactionOff() { (m_host.*m_change)(true); }
    ReactionOff(const ReactionOff&) = delete;
    ReactionOff& operator=(const ReactionOff&) = delete;

private:
    BufferHost& m_host;
    Switch m_change;
};

} // namespace

// Without images the object still works for the parts that need none, and everything that reads or
// writes an image fails.
ParameterBuffers::ParameterBuffers(BufferHost& host, ModelImages* images) : m_host(host), m_images(images) {}

// --- Image buffers ----------------------------------------------------------

int ParameterBuffers::getImage(ImageKind kind, int part, QByteArray& out) const
{
    if (m_images == nullptr)
        return MemAPI_Failure;
    // The mode is read under the same lock as the image, and it decides whether a multi carries
    // the voice mode's selection.
    HostLock lock(m_host);
    return resultOf(m_images->get(kind, part, out, m_host.isVoiceMode()));
}

int ParameterBuffers::setImage(ImageKind kind, int part, const QByteArray& in)
{
    if (m_images == nullptr)
        return MemAPI_Failure;
    HostLock lock(m_host);
    return resultOf(m_images->set(kind, part, in, m_host.isVoiceMode()));
}

int ParameterBuffers::getMultiParam(QByteArray& out) const
{
    return getImage(ImageKind::Multi, 0, out);
}

int ParameterBuffers::setMultiParam(const QByteArray& in)
{
    return setImage(ImageKind::Multi, 0, in);
}

int ParameterBuffers::getMultiPartParam(QByteArray& out, int part) const
{
    return getImage(ImageKind::MultiPart, part, out);
}

int ParameterBuffers::setMultiPartParam(const QByteArray& in, int part)
{
    return setImage(ImageKind::MultiPart, part, in);
}

int ParameterBuffers::getArpeggioParam(QByteArray& out) const
{
    return getImage(ImageKind::Arpeggio, 0, out);
}

int ParameterBuffers::setArpeggioParam(const QByteArray& in)
{
    // Stays off until setImage has returned, so loading the arpeggio does not set off the link
    // between arpeggio and voice. The setter for the flags alone does not need this.
    ReactionOff link(m_host, &BufferHost::setArpeggioVoiceLink);
    return setImage(ImageKind::Arpeggio, 0, in);
}

int ParameterBuffers::getArpeggioPartParam(QByteArray& out, int part) const
{
    return getImage(ImageKind::ArpeggioPart, part, out);
}

int ParameterBuffers::setArpeggioPartParam(const QByteArray& in, int part)
{
    ReactionOff link(m_host, &BufferHost::setArpeggioVoiceLink);
    return setImage(ImageKind::ArpeggioPart, part, in);
}

int ParameterBuffers::getArpeggioPartFlag(QByteArray& out, int part) const
{
    return getImage(ImageKind::ArpeggioPartFlag, part, out);
}

int ParameterBuffers::setArpeggioPartFlag(const QByteArray& in, int part)
{
    return setImage(ImageKind::ArpeggioPartFlag, part, in);
}

int ParameterBuffers::getVoiceParam(QByteArray& out, int part) const
{
    return getImage(ImageKind::Voice, part, out);
}

int ParameterBuffers::setVoiceParam(const QByteArray& in, int part)
{
    // Taken before the reaction is switched off, so the switch is changed and put back under the
    // lock. setImage locks again, which works because the lock is recursive.
    HostLock lock(m_host);
    ReactionOff typeChange(m_host, &BufferHost::setTypeChangeHandling);
    return setImage(ImageKind::Voice, part, in);
}

int ParameterBuffers::getMultiWithVoiceParam(QByteArray& out, int part) const
{
    if (!isPart(part))
        return MemAPI_Failure;
    out.resize(kMultiWithVoiceSize);
    char* field = out.data();
    for (short param : kMultiWithVoiceParams) {
        // The fields are little-endian on every platform. The third param, for example, is written
        // at bytes 8 to 11.
        qToLittleEndian<qint32>(m_host.parameter(MultiPartParam8::element, param, static_cast<short>(part)),
                                field);
        field += sizeof(qint32);
    }
    return MemAPI_Success;
}

int ParameterBuffers::setMultiWithVoiceParam(const QByteArray& in, int part)
{
    // Only the exact length is accepted, so the loop never reads beyond the buffer.
    if (!isPart(part) || in.size() != kMultiWithVoiceSize)
        return MemAPI_Failure;
    bool allSet = true;
    const char* field = in.constData();
    for (short param : kMultiWithVoiceParams) {
        const int value = qFromLittleEndian<qint32>(field);
        field += sizeof(qint32);
        // The call stands to the left of the &&, so it runs even after an earlier failure. All
        // fields are written, and the result tells whether every one succeeded.
        allSet = m_host.setParameter(MultiPartParam8::element, param, static_cast<short>(part), value) == 0 &&
                 allSet;
    }
    return resultOf(allSet);
}

// --- Initial copies ---------------------------------------------------------

// Copies of the set when it is saved, else empty buffers.
void ParameterBuffers::copyInitialSet(const ModeParameterSet* from)
{
    // A missing set and one not marked as saved are treated alike: every initial copy becomes
    // empty, so no old reference remains.
    const bool saved = from != nullptr && from->saved;
    m_initialMulti = saved ? from->multi : QByteArray();
    m_initialArpeggio = saved ? from->arpeggio : QByteArray();
    for (int part = 0; part < ConsoleAddresses_vst_kelta_keltb::kParts; ++part) {
        // The set may hold fewer voices than there are parts; the parts beyond its last voice get
        // an empty copy.
        const QByteArray voice = saved && part < from->parts() ? from->voices[part] : QByteArray();
        m_initialPartVoice[part] = voice;
        m_initialVoice[part] = voice;
    }
}

// Renews the references of both modes. Those of the active mode are read from the model, and those
// of the other mode are taken from its saved set, since the model does not hold them at that
// moment.
int ParameterBuffers::initialMultiParam()
{
    HostLock lock(m_host);
    if (m_host.isVoiceMode()) {
        // Only part 0 has a voice-mode reference to refresh.
        if (initialVoiceParam(0) != MemAPI_Success)
            return MemAPI_Failure;
        copyInitialSet(otherModeSet());
        return MemAPI_Success;
    }
    // A failure returns at once, so the copies read before it are already new while the later ones
    // keep their old content.
    if (getMultiParam(m_initialMulti) != MemAPI_Success || getArpeggioParam(m_initialArpeggio) != MemAPI_Success)
        return MemAPI_Failure;
    for (int part = 0; part < ConsoleAddresses_vst_kelta_keltb::kParts; ++part)
        if (getVoiceParam(m_initialPartVoice[part], part) != MemAPI_Success)
            return MemAPI_Failure;
    if (initialVoiceParam(0) != MemAPI_Success)
        return MemAPI_Failure;
    // The multi mode is active here, so the voice mode's three references come from its saved set,
    // or become empty when that set is not saved.
    const ModeParameterSet* voiceModeSet = otherModeSet();
    const bool saved = voiceModeSet != nullptr && voiceModeSet->saved;
    m_initialVoiceModeVoice = saved ? voiceModeSet->voices[0] : QByteArray();
    m_initialVoiceModeMulti = saved ? voiceModeSet->multi : QByteArray();
    m_initialVoiceModeArpeggio = saved ? voiceModeSet->arpeggio : QByteArray();
    return MemAPI_Success;
}

// Outside voice mode only the voice of the part is renewed. In voice mode the reference consists
// of voice, multi and arpeggio together.
int ParameterBuffers::initialVoiceParam(int part)
{
    if (!isPart(part))
        return MemAPI_Failure;
    HostLock lock(m_host);
    if (!m_host.isVoiceMode())
        return getVoiceParam(m_initialVoice[part], part);
    // The voice mode has no voice for the other parts, so there is nothing to renew, and this
    // counts as success.
    if (part != 0)
        return MemAPI_Success;
    return resultOf(getVoiceParam(m_initialVoiceModeVoice, 0) == MemAPI_Success &&
                    getMultiParam(m_initialVoiceModeMulti) == MemAPI_Success &&
                    getArpeggioParam(m_initialVoiceModeArpeggio) == MemAPI_Success);
}

int ParameterBuffers::getInitialVoiceParam(int part, QByteArray& out) const
{
    if (!isPart(part))
        return MemAPI_Failure;
    HostLock lock(m_host);
    // In voice mode a part other than 0 gives an empty buffer and still succeeds, so the caller
    // has to check the size.
    if (!m_host.isVoiceMode())
        out = m_initialVoice[part];
    else if (part == 0)
        out = m_initialVoiceModeVoice;
    else
        out.clear();
    return MemAPI_Success;
}

int ParameterBuffers::setInitialVoiceParam(int part, const QByteArray& in)
{
    if (!isPart(part))
        return MemAPI_Failure;
    HostLock lock(m_host);
    // In voice mode a buffer for a part other than 0 is dropped without an error.
    if (!m_host.isVoiceMode())
        m_initialVoice[part] = in;
    else if (part == 0)
        m_initialVoiceModeVoice = in;
    return MemAPI_Success;
}

int ParameterBuffers::getInitialMultiParam(QByteArray& out) const
{
    return copyInVoiceMode(m_host, m_initialVoiceModeMulti, out);
}

int ParameterBuffers::setInitialMultiParam(const QByteArray& in)
{
    return copyInVoiceMode(m_host, in, m_initialVoiceModeMulti);
}

int ParameterBuffers::getInitialArpeggioParam(QByteArray& out) const
{
    return copyInVoiceMode(m_host, m_initialVoiceModeArpeggio, out);
}

int ParameterBuffers::setInitialArpeggioParam(const QByteArray& in)
{
    return copyInVoiceMode(m_host, in, m_initialVoiceModeArpeggio);
}

// --- Compare --------------------------------------------------------------------

int ParameterBuffers::editMode() const
{
    return m_host.parameter(kEditorMode.element, kEditorMode.param, 0);
}

int ParameterBuffers::voiceEditFlag(int part) const
{
    return m_host.parameter(kEditFlagVoice.element, kEditFlagVoice.param, static_cast<short>(part));
}

bool ParameterBuffers::setVoiceEditFlag(int part, int value)
{
    return m_host.setParameter(kEditFlagVoice.element, kEditFlagVoice.param, static_cast<short>(part), value) == 0;
}

// The buffer is emptied even when the load fails, so a put-aside buffer can be loaded only once.
// Kinds other than the three listed are not loaded and fail, but their buffer is emptied too.
bool ParameterBuffers::loadAndEmpty(ImageKind kind, int part, QByteArray& buffer)
{
    int result = MemAPI_Failure;
    switch (kind) {
    case ImageKind::Multi:
        result = setMultiParam(buffer);
        break;
    case ImageKind::Arpeggio:
        result = setArpeggioParam(buffer);
        break;
    case ImageKind::Voice:
        result = setVoiceParam(buffer, part);
        break;
    default:
        break;
    }
    buffer.clear();
    return result == MemAPI_Success;
}

// Only reads the model, so giving up halfway leaves the edit buffer as it was.
bool ParameterBuffers::putMultiAside()
{
    if (getMultiParam(m_compareMulti) != MemAPI_Success || getArpeggioParam(m_compareArpeggio) != MemAPI_Success)
        return false;
    for (int part = 0; part < ConsoleAddresses_vst_kelta_keltb::kParts; ++part) {
        if (getVoiceParam(m_comparePartVoice[part], part) != MemAPI_Success)
            return false;
        // Kept because loading the reference sets each part's edit flag to 0, and the restore has
        // to bring back the real one.
        m_compareEditFlag[part] = voiceEditFlag(part);
    }
    return true;
}

bool ParameterBuffers::loadInitialMulti()
{
    if (setMultiParam(m_initialMulti) != MemAPI_Success || setArpeggioParam(m_initialArpeggio) != MemAPI_Success)
        return false;
    // The flag is cleared after the voice is loaded, so nothing the load does to it remains. A
    // reference of the wrong length, such as an empty one, stops the loop with a failure.
    for (int part = 0; part < ConsoleAddresses_vst_kelta_keltb::kParts; ++part)
        if (setVoiceParam(m_initialPartVoice[part], part) != MemAPI_Success || !setVoiceEditFlag(part, 0))
            return false;
    return true;
}

// The edit flag of a part is set after its voice, again so that the load cannot change it. The
// first failure ends the restore, and the parts after it keep what they hold.
bool ParameterBuffers::restoreMulti()
{
    if (!loadAndEmpty(ImageKind::Multi, 0, m_compareMulti) ||
        !loadAndEmpty(ImageKind::Arpeggio, 0, m_compareArpeggio))
        return false;
    for (int part = 0; part < ConsoleAddresses_vst_kelta_keltb::kParts; ++part)
        if (!loadAndEmpty(ImageKind::Voice, part, m_comparePartVoice[part]) ||
            !setVoiceEditFlag(part, m_compareEditFlag[part]))
            return false;
    return true;
}

void ParameterBuffers::emptyMultiCompare()
{
    // The edit flags need no clearing: they are written anew each time a compare puts the edit
    // buffer aside.
    m_compareMulti.clear();
    m_compareArpeggio.clear();
    for (QByteArray& voice : m_comparePartVoice)
        voice.clear();
}

// Shared by the multi and the voice compare, which differ only in their steps and their running
// flag. Switching on puts the edit buffer aside and loads the reference; switching off restores
// what was put aside and empties the buffers.
int ParameterBuffers::switchCompare(std::atomic<bool>& running, bool on, const CompareSteps& steps)
{
    // Asking for the state that already holds succeeds and does nothing. In particular, a second
    // switch on cannot put the loaded reference aside in place of the user's edits.
    if (on == running)
        return MemAPI_Success;
    if (m_images == nullptr)
        return MemAPI_Failure;
    HostLock lock(m_host);
    // Declared after the lock and so destroyed before it: delivery resumes while the lock is still
    // held.
    UpdatesSuspended suspended(m_host);
    const int mode = editMode();
    if (on) {
        running = true;
        // Remembered because the put-aside buffers belong to this mode only.
        m_compareStartMode = mode;
        if (!steps.putAside()) {
            // Nothing was loaded yet: the compare does not start.
            steps.empty();
            running = false;
            return MemAPI_Failure;
        }
        // A failed load leaves the compare on, so switching it off brings
        // the put-aside edit buffer back.
        return resultOf(steps.loadReference());
    }
    // If the mode has changed since the start, the restore is skipped and counts as success, and
    // the put-aside buffers are just thrown away. With the same mode the result is that of the
    // restore.
    const bool restored = mode != m_compareStartMode || steps.restore();
    steps.empty();
    running = false;
    return resultOf(restored);
}

int ParameterBuffers::compareMultiParam(bool on)
{
    // Only one of the two compares can run at a time, because both replace the contents of the
    // same edit buffer.
    if (m_voiceCompareOn)
        return MemAPI_Failure;
    // The steps are given in the order put aside, load the reference, restore, empty.
    return switchCompare(m_multiCompareOn, on,
                         {[this] { return putMultiAside(); }, [this] { return loadInitialMulti(); },
                          [this] { return restoreMulti(); }, [this] { emptyMultiCompare(); }});
}

// Outside voice mode one voice and its edit flag are enough. In voice mode the multi and the
// arpeggio are put aside as well, because the reference replaces all three.
bool ParameterBuffers::putVoiceAside(int part)
{
    if (!m_host.isVoiceMode()) {
        m_compareVoiceEditFlag[part] = voiceEditFlag(part);
        return getVoiceParam(m_compareVoice[part], part) == MemAPI_Success;
    }
    m_compareVoiceModeEditFlag = voiceEditFlag(0);
    return getVoiceParam(m_compareVoiceModeVoice, 0) == MemAPI_Success &&
           getMultiParam(m_compareVoiceModeMulti) == MemAPI_Success &&
           getArpeggioParam(m_compareVoiceModeArpeggio) == MemAPI_Success;
}

// In voice mode a part other than 0 has no reference: nothing is loaded, and only its edit flag is
// cleared.
bool ParameterBuffers::loadInitialVoice(int part)
{
    if (!m_host.isVoiceMode()) {
        if (setVoiceParam(m_initialVoice[part], part) != MemAPI_Success)
            return false;
    } else if (part == 0) {
        if (setVoiceParam(m_initialVoiceModeVoice, 0) != MemAPI_Success ||
            setMultiParam(m_initialVoiceModeMulti) != MemAPI_Success ||
            setArpeggioParam(m_initialVoiceModeArpeggio) != MemAPI_Success)
            return false;
    }
    return setVoiceEditFlag(part, 0);
}

bool ParameterBuffers::restoreVoice(int part)
{
    if (!m_host.isVoiceMode())
        return loadAndEmpty(ImageKind::Voice, part, m_compareVoice[part]) &&
               setVoiceEditFlag(part, m_compareVoiceEditFlag[part]);
    // In voice mode the part is ignored and everything goes back to part 0. The chain stops at the
    // first failure, so the edit flag is set only when all three loads succeeded.
    return loadAndEmpty(ImageKind::Voice, 0, m_compareVoiceModeVoice) &&
           loadAndEmpty(ImageKind::Multi, 0, m_compareVoiceModeMulti) &&
           loadAndEmpty(ImageKind::Arpeggio, 0, m_compareVoiceModeArpeggio) &&
           setVoiceEditFlag(0, m_compareVoiceModeEditFlag);
}

void ParameterBuffers::emptyVoiceCompare(int part)
{
    if (!m_host.isVoiceMode()) {
        m_compareVoice[part].clear();
        return;
    }
    m_compareVoiceModeVoice.clear();
    m_compareVoiceModeMulti.clear();
    m_compareVoiceModeArpeggio.clear();
}

// The put-aside voices are kept for each part, so a compare is switched off with the same part it
// was switched on with.
int ParameterBuffers::compareVoiceParam(int part, bool on)
{
    if (m_multiCompareOn || !isPart(part))
        return MemAPI_Failure;
    return switchCompare(m_voiceCompareOn, on,
                         {[this, part] { return putVoiceAside(part); }, [this, part] { return loadInitialVoice(part); },
                          [this, part] { return restoreVoice(part); }, [this, part] { emptyVoiceCompare(part); }});
}

// Ends a voice compare without loading anything back: the put-aside copy is dropped and the edit
// buffer keeps its present contents.
int ParameterBuffers::compareVoiceAbort(int part)
{
    // Tells the caller that no voice compare was running. This is checked before the part, so a
    // bad part gives 1 as well in that case.
    if (!m_voiceCompareOn)
        return 1;
    if (!isPart(part))
        return MemAPI_Failure;
    HostLock lock(m_host);
    emptyVoiceCompare(part);
    m_voiceCompareOn = false;
    return MemAPI_Success;
}

// --- Saved sets -------------------------------------------------------------------

ModeParameterSet* ParameterBuffers::otherModeSet() const
{
    // The current mode is passed in, and the set that comes back is the one of the mode not
    // active: in voice mode it is the multi mode's set, and the other way round.
    return m_host.savedSet(m_host.isVoiceMode());
}

bool ParameterBuffers::isSavedParam() const
{
    const ModeParameterSet* set = otherModeSet();
    return set != nullptr && set->saved;
}

int ParameterBuffers::getSavedMultiParam(QByteArray& out) const
{
    return copySaved(&ModeParameterSet::multi, out);
}

int ParameterBuffers::getSavedArpeggioParam(QByteArray& out) const
{
    return copySaved(&ModeParameterSet::arpeggio, out);
}

// The member pointer picks the buffer, so multi and arpeggio share one check. When the set is
// missing or not saved, the output keeps its old content.
int ParameterBuffers::copySaved(QByteArray ModeParameterSet::*buffer, QByteArray& out) const
{
    HostLock lock(m_host);
    const ModeParameterSet* set = otherModeSet();
    if (set == nullptr || !set->saved)
        return MemAPI_Failure;
    out = set->*buffer;
    return MemAPI_Success;
}

int ParameterBuffers::getSavedVoiceParam(QByteArray& out, int part) const
{
    if (!isPart(part))
        return MemAPI_Failure;
    HostLock lock(m_host);
    const ModeParameterSet* set = otherModeSet();
    if (set == nullptr || !set->saved)
        return MemAPI_Failure;
    // The voice mode's set holds one voice, shown as part 1's.
    if (part < set->parts())
        out = set->voices[static_cast<std::size_t>(part)];
    else
        out.clear();
    return MemAPI_Success;
}

int ParameterBuffers::setSavedMultiParam(const QByteArray& in)
{
    return storeSaved(&ModeParameterSet::multi, in);
}

int ParameterBuffers::setSavedArpeggioParam(const QByteArray& in)
{
    return storeSaved(&ModeParameterSet::arpeggio, in);
}

// Accepts a buffer of any length and lets checkParamSaved judge the whole set afterwards. A set
// can therefore be filled one buffer at a time, and it counts as saved only once the last one
// fits.
int ParameterBuffers::storeSaved(QByteArray ModeParameterSet::*buffer, const QByteArray& in)
{
    HostLock lock(m_host);
    ModeParameterSet* set = otherModeSet();
    if (set == nullptr)
        return MemAPI_Failure;
    set->*buffer = in;
    checkParamSaved();
    return MemAPI_Success;
}

int ParameterBuffers::setSavedVoiceParam(const QByteArray& in, int part)
{
    if (!isPart(part))
        return MemAPI_Failure;
    HostLock lock(m_host);
    ModeParameterSet* set = otherModeSet();
    if (set == nullptr)
        return MemAPI_Failure;
    // A voice for a part that the set does not have is ignored, and the call still succeeds.
    if (part < set->parts())
        set->voices[static_cast<std::size_t>(part)] = in;
    checkParamSaved();
    return MemAPI_Success;
}

// Keeps the rule that a set is saved exactly when its multi, its arpeggio and each of its voices
// have the length of the model's image. With a right multi but an empty arpeggio, for example, the
// flag is false. Without images the lengths are unknown and the flag stays as it is.
void ParameterBuffers::checkParamSaved()
{
    HostLock lock(m_host);
    ModeParameterSet* set = otherModeSet();
    if (m_images == nullptr || set == nullptr)
        return;
    const int voiceSize = m_images->size(ImageKind::Voice);
    bool saved = set->multi.size() == m_images->size(ImageKind::Multi) &&
                 set->arpeggio.size() == m_images->size(ImageKind::Arpeggio);
    for (const QByteArray& voice : set->voices)
        saved = saved && voice.size() == voiceSize;
    set->saved = saved;
}

// --- Corrections, selections and small states ---------------------------------------

int ParameterBuffers::changeCorrectType(int part, int element, bool on)
{
    if (m_images == nullptr)
        return MemAPI_Failure;
    HostLock lock(m_host);
    return resultOf(m_images->changeCorrectType(part, element, on));
}

// Replaces a bank selection that matches no known bank by the first program of the PR1 bank, and
// leaves valid selections alone. In voice mode only part 0 is checked.
int ParameterBuffers::checkSelectedBank()
{
    const int parts = m_host.isVoiceMode() ? 1 : ConsoleAddresses_vst_kelta_keltb::kParts;
    for (int part = 0; part < parts; ++part) {
        const auto channel = static_cast<short>(part);
        const int msb = m_host.parameter(MultiPartVoice::element, MultiPartVoice::kBankSelectMsb, channel);
        const int lsb = m_host.parameter(MultiPartVoice::element, MultiPartVoice::kBankSelectLsb, channel);
        if (!VoiceBank_vst_kelta_keltb::bankFromMsbLsb(static_cast<unsigned int>(msb),
                                                       static_cast<unsigned int>(lsb))) {
            const VoiceBank_vst_kelta_keltb::BankInfo& first =
                *VoiceBank_vst_kelta_keltb::bankInfo(VoiceBank_vst_kelta_keltb::PR1);
            m_host.voiceChange(part, first.msb, first.lsb, 0, true, false);
        }
    }
    return MemAPI_Success;
}

// Only sends the signal; the running flags and the put-aside buffers are not touched here.
int ParameterBuffers::cancelCompare()
{
    return resultOf(m_host.emitSignal(BufferSignal::CancelCompare));
}

int ParameterBuffers::cancelLibrary()
{
    return resultOf(m_host.emitSignal(BufferSignal::CancelLibrary));
}

// Counts nested locks so that only the outermost pair sends signals. Lock, lock, unlock, unlock
// takes the count through 1, 2, 1 and 0, with one disable at the first call and one enable at the
// last.
void ParameterBuffers::lockMenuBar(bool lock)
{
    if (lock) {
        if (m_menuBarLockCount == 0)
            m_host.emitSignal(BufferSignal::DisableMenuBar);
        ++m_menuBarLockCount;
        return;
    }
    // An unlock without a lock leaves the count at 0, so the next lock disables again.
    if (m_menuBarLockCount == 0)
        return;
    if (--m_menuBarLockCount == 0)
        m_host.emitSignal(BufferSignal::EnableMenuBar);
}

// Drops all locks at once and enables the menu bar even if the count was already 0. Unlocks still
// due from the dropped locks then find a count of 0 and do nothing, as long as no new lock has
// been taken.
void ParameterBuffers::lockMenuBarReset()
{
    m_menuBarLockCount = 0;
    m_host.emitSignal(BufferSignal::EnableMenuBar);
}

} // namespace ConsoleBuffers_vst_kelta_keltb
