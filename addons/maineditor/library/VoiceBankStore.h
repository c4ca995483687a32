#pragma once

#include "main_editor_addon_export.h"

#include <QByteArray>

class J7RIMemAPI_vst_kelta_keltb;

// The voices of the banks as the library moves them: a voice is its name,
// its data block and its related-files block, none of which the library
// interprets. An empty place reads as a voice without data; writing a voice
// without data empties the place.
class MAIN_EDITOR_ADDON_EXPORT VoiceBankStore {
public:
    struct StoredVoice {
        QByteArray name;
        QByteArray data;
        QByteArray related;
    };

    virtual ~VoiceBankStore() = default;
    // False when the voice or its name cannot be read.
    virtual bool read(int bank, int number, StoredVoice& voice) = 0;
    virtual void write(int bank, int number, const StoredVoice& voice) = 0;
    // Sends what the writes queued for the instrument.
    virtual void startSending() = 0;
};

// The store of the memory API; GUI thread (the memory API takes its own locks).
class MAIN_EDITOR_ADDON_EXPORT MemApiVoiceBankStore : public VoiceBankStore {
public:
    explicit MemApiVoiceBankStore(J7RIMemAPI_vst_kelta_keltb& memApi) : m_memApi(memApi) {}

    bool read(int bank, int number, StoredVoice& voice) override;
    void write(int bank, int number, const StoredVoice& voice) override;
    void startSending() override;

private:
    J7RIMemAPI_vst_kelta_keltb& m_memApi;
};
