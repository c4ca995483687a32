#pragma once

#include "console_export.h"

#include <QMap>
#include <QString>

namespace ConsoleNames_vst_kelta_keltb {

class ContentCatalog;

// What the name queries need of the memory API.
class NamesHost {
public:
    virtual ~NamesHost() = default;
    // The content catalogue of the server stack; null without the instrument's assistant.
    virtual ContentCatalog* catalog() const = 0;
    virtual bool isVoiceMode() const = 0;
    // MIDI output to the instrument is held back.
    virtual bool stopSendMidi() const = 0;
    // Sets the edit flag kAll, so that the document counts as changed.
    virtual void markDocumentChanged() = 0;
    virtual void showWaitCursor(bool shown) = 0;
};

// The memory API's name queries: bank and category names from fixed
// tables, content names and lists from the content catalogue (8-bit names,
// trimmed), and the favourite marks of voices by (bank, program). Answers
// 0, or 0x80000008 for an index out of range, a missing text pointer, no
// catalogue, or a favourite change the content server refused.
class CONSOLE_EXPORT NameQueries {
public:
    explicit NameQueries(NamesHost& host) : m_host(host) {}

    int voiceBankName(unsigned bank, QString* name) const;
    int voiceBankShortName(unsigned bank, QString* name) const;
    // Out of range these two also write "No Assign".
    int voiceCategoryName(unsigned main, QString* name) const;
    int voiceSubCategoryName(unsigned main, unsigned sub, QString* name) const;
    int voiceCategoryMediumName(unsigned main, QString* name) const;
    int voiceCategoryShortName(unsigned main, QString* name) const;
    int arpeggioBankName(unsigned bank, QString* name) const;
    int arpeggioCategoryName(unsigned category, QString* name) const;
    int arpeggioSubCategoryName(unsigned category, unsigned sub, QString* name) const;
    int waveBankName(unsigned bank, QString* name) const;
    int waveCategoryName(unsigned category, QString* name) const;

    int voiceName(unsigned bank, unsigned program, QString* name) const;
    // Arpeggio keys from 8192 on name user arpeggios.
    int arpeggioName(unsigned key, QString* name) const;
    // Bank 0 preset, bank 1 user waveforms.
    int waveName(unsigned bank, unsigned number, QString* name) const;

    // The lists are cleared first and stay empty without a catalogue.
    // Bank -> program -> name; slots of bank-select pairs the banks do not
    // know are left out, and the mixing voices in voice mode.
    int voiceList(QMap<unsigned, QMap<unsigned, QString>>& list) const;
    int arpeggioList(QMap<unsigned, QString>& list) const;
    // Bank 0 preset waveforms under their keys, bank 1 user waveforms from 1.
    int waveList(QMap<unsigned, QMap<unsigned, QString>>& list) const;
    int initializeList(QMap<unsigned, QString>& list) const;

    int voiceFavoritesFlag(unsigned bank, unsigned program, bool* marked) const;
    // A stored mark is mirrored to the instrument and marks the document changed.
    int setVoiceFavoritesFlag(unsigned bank, unsigned program, bool marked);
    int clearAllVoiceFavoritesFlag();

private:
    // The content number of (bank, program); false for a bank above 16.
    static bool voiceNumber(unsigned bank, unsigned program, unsigned& number);

    NamesHost& m_host;
};

} // namespace ConsoleNames_vst_kelta_keltb
