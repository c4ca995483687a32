#pragma once

#include "console/addresses/AddressCounts.h"
#include "console/buffers/ModelImages.h"
#include "console/buffers/ParameterHost.h"
#include "console/modes/ModeParameterSet.h"
#include "console_export.h"

#include <QByteArray>

#include <array>
#include <atomic>
#include <functional>

namespace ConsoleBuffers_vst_kelta_keltb {

using ConsoleModes_vst_kelta_keltb::ModeParameterSet;

// Signals of the memory API's Qt object that buffer work emits.
enum class BufferSignal { CancelCompare, CancelLibrary, DisableMenuBar, EnableMenuBar };

// What the parameter buffers need of the memory API beyond parameter access.
class BufferHost : public ParameterHost {
public:
    // Suspends or resumes the delivery of model changes to the observers.
    virtual void setUpdatesEnabled(bool on) = 0;
    virtual int voiceChange(int part, unsigned int msb, unsigned int lsb, unsigned int program, bool wait,
                            bool force) = 0;
    // False when there is no Qt object to emit it.
    virtual bool emitSignal(BufferSignal signal) = 0;
    // Off while a whole voice (arpeggio) image is written: the leaf update
    // then skips its type-change handling (arpeggio-to-voice link).
    virtual void setTypeChangeHandling(bool on) = 0;
    virtual void setArpeggioVoiceLink(bool on) = 0;
    // The mode change's saved set of the multi modes (16 voices) or of the
    // voice mode (one voice); none while there is no mode change.
    virtual ModeParameterSet* savedSet(bool multiModes) const = 0;
};

// Whole blocks of the parameter model as byte buffers for the editors (copy
// and paste of parts, auditions and their cancel, voice transfer), and the
// memory API's own sets of them: the initial copies that the compare
// functions load, the edit buffer put aside while a compare runs, and the
// other mode's saved set. Also the small states that editors hold around
// this work: held-back MIDI output, the menu-bar lock and the cancel
// signals. The saved sets are the mode change's; a saved set counts as
// saved only when every buffer has the model's size for its kind.
//
// Results: 0 success, 0x80000008 failure (no model images, a wrong length
// or part, a failed step); compareVoiceAbort answers 1 when no voice
// compare runs. Operations that touch the model or the sets hold the
// memory API's lock; the compare flags and the held-back flag may be read
// from any thread.
class CONSOLE_EXPORT ParameterBuffers {
public:
    // images: none until the server stack stands (every model operation fails then).
    ParameterBuffers(BufferHost& host, ModelImages* images);

    void setImages(ModelImages* images) { m_images = images; }

    // --- Image buffers; getters resize the array to the kind's size -----
    int getMultiParam(QByteArray& out) const;
    int setMultiParam(const QByteArray& in);
    int getMultiPartParam(QByteArray& out, int part) const;
    int setMultiPartParam(const QByteArray& in, int part);
    int getArpeggioParam(QByteArray& out) const;
    int setArpeggioParam(const QByteArray& in);
    int getArpeggioPartParam(QByteArray& out, int part) const;
    int setArpeggioPartParam(const QByteArray& in, int part);
    int getArpeggioPartFlag(QByteArray& out, int part) const;
    int setArpeggioPartFlag(const QByteArray& in, int part);
    int getVoiceParam(QByteArray& out, int part) const;
    int setVoiceParam(const QByteArray& in, int part);

    // The 18 voice-related part parameters of the multi as 72 bytes
    // (little-endian int32 each). The setter sets all of them and fails
    // when any one was refused.
    int getMultiWithVoiceParam(QByteArray& out, int part) const;
    int setMultiWithVoiceParam(const QByteArray& in, int part);

    // --- Initial copies (the compare references) -------------------------
    int initialMultiParam();
    int initialVoiceParam(int part);
    int getInitialVoiceParam(int part, QByteArray& out) const;
    int setInitialVoiceParam(int part, const QByteArray& in);
    // Voice mode only.
    int getInitialMultiParam(QByteArray& out) const;
    int setInitialMultiParam(const QByteArray& in);
    int getInitialArpeggioParam(QByteArray& out) const;
    int setInitialArpeggioParam(const QByteArray& in);

    // --- Compare ------------------------------------------------------------
    // On: the edit buffer is put aside and the initial copies loaded; off:
    // the edit buffer comes back unless the mode changed meanwhile. Updates
    // resume on every path; a compare whose put-aside failed does not start.
    int compareMultiParam(bool on);
    int compareVoiceParam(int part, bool on);
    // Ends a voice compare without loading the edit buffer back.
    int compareVoiceAbort(int part);
    bool isMultiCompareOn() const { return m_multiCompareOn; }
    bool isVoiceCompareOn() const { return m_voiceCompareOn; }

    // --- The other mode's saved set ------------------------------------------
    bool isSavedParam() const;
    int getSavedMultiParam(QByteArray& out) const;
    int setSavedMultiParam(const QByteArray& in);
    int getSavedArpeggioParam(QByteArray& out) const;
    int setSavedArpeggioParam(const QByteArray& in);
    int getSavedVoiceParam(QByteArray& out, int part) const;
    int setSavedVoiceParam(const QByteArray& in, int part);
    void checkParamSaved();

    // --- Corrections, selections and small states ----------------------------
    int changeCorrectType(int part, int element, bool on);
    // Selects PR1 program 1 on every part whose bank select names no bank.
    int checkSelectedBank();
    void setStopSendMidi(bool stop) { m_stopSendMidi = stop; }
    bool isStopSendMidi() const { return m_stopSendMidi; }
    int cancelCompare();
    int cancelLibrary();
    void lockMenuBar(bool lock);
    void lockMenuBarReset();
    bool isLockMenuBar() const { return m_menuBarLockCount > 0; }

private:
    int getImage(ImageKind kind, int part, QByteArray& out) const;
    int setImage(ImageKind kind, int part, const QByteArray& in);
    int editMode() const;
    int voiceEditFlag(int part) const;
    bool setVoiceEditFlag(int part, int value);
    // Loads a buffer with the matching setter and empties it.
    bool loadAndEmpty(ImageKind kind, int part, QByteArray& buffer);
    // The steps of one kind of compare.
    struct CompareSteps {
        std::function<bool()> putAside;
        std::function<bool()> loadReference;
        std::function<bool()> restore;
        std::function<void()> empty;
    };
    int switchCompare(std::atomic<bool>& running, bool on, const CompareSteps& steps);
    bool putMultiAside();
    bool loadInitialMulti();
    bool restoreMulti();
    bool putVoiceAside(int part);
    bool loadInitialVoice(int part);
    bool restoreVoice(int part);
    void emptyMultiCompare();
    void emptyVoiceCompare(int part);
    int copySaved(QByteArray ModeParameterSet::*buffer, QByteArray& out) const;
    int storeSaved(QByteArray ModeParameterSet::*buffer, const QByteArray& in);
    // The saved set of the mode that is not current, if any.
    ModeParameterSet* otherModeSet() const;
    void copyInitialSet(const ModeParameterSet* from);

    BufferHost& m_host;
    ModelImages* m_images;

    QByteArray m_initialMulti;
    QByteArray m_initialArpeggio;
    std::array<QByteArray, ConsoleAddresses_vst_kelta_keltb::kParts> m_initialPartVoice;
    QByteArray m_compareMulti;
    QByteArray m_compareArpeggio;
    std::array<QByteArray, ConsoleAddresses_vst_kelta_keltb::kParts> m_comparePartVoice;
    std::array<int, ConsoleAddresses_vst_kelta_keltb::kParts> m_compareEditFlag{};
    std::array<QByteArray, ConsoleAddresses_vst_kelta_keltb::kParts> m_initialVoice;
    std::array<QByteArray, ConsoleAddresses_vst_kelta_keltb::kParts> m_compareVoice;
    std::array<int, ConsoleAddresses_vst_kelta_keltb::kParts> m_compareVoiceEditFlag{};
    QByteArray m_initialVoiceModeVoice;
    QByteArray m_initialVoiceModeMulti;
    QByteArray m_initialVoiceModeArpeggio;
    QByteArray m_compareVoiceModeVoice;
    QByteArray m_compareVoiceModeMulti;
    QByteArray m_compareVoiceModeArpeggio;
    int m_compareVoiceModeEditFlag = 0;

    std::atomic<bool> m_multiCompareOn{false};
    std::atomic<bool> m_voiceCompareOn{false};
    int m_compareStartMode = 0;
    std::atomic<bool> m_stopSendMidi{false};
    int m_menuBarLockCount = 0;
};

} // namespace ConsoleBuffers_vst_kelta_keltb
