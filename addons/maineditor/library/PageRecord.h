#pragma once

#include "main_editor_addon_export.h"

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QVariant>

#include <optional>

class QMimeData;

// The values of one or more pages, keyed by the named address a widget is
// bound to ("FEkMultiPartParam8/kDetune"), with the editor mode and the
// voice type of the part they were copied from. Values are integers or
// strings; the placeholder prefixes let them land on another part or element.
struct PageRecord {
    bool voiceMode = false;
    int voiceType = 0; // kVoiceCommon/kType of the copied part: 0 normal voice, otherwise drum
    QHash<QString, QVariant> parameters;
};

// The clipboard bytes: voice mode, voice type and the entry count as 32-bit
// signed words in the machine's byte order, then the entries back to back:
// the value type (2 integer, 10 string), the key length and the key in
// Latin-1, then the integer, or the string length and the string in Latin-1.
// Characters outside Latin-1 are written as "?"; values of other types are
// left out. Empty when no entry was written.
MAIN_EDITOR_ADDON_EXPORT QByteArray writePageRecord(const PageRecord& record);

// Reads bytes that any application may have put on the clipboard. Nothing
// under 12 bytes; a count below 1 gives no parameters. Every length is
// checked against the data before it is used, and the entries are read up to
// the last whole one. An entry of another value type adds nothing and the
// next entry follows its key. Keys and strings end at their first zero byte;
// a key read twice keeps its last value.
MAIN_EDITOR_ADDON_EXPORT std::optional<PageRecord> readPageRecord(const QByteArray& data);

// The voice type word alone, for the paste check; nothing under 8 bytes.
MAIN_EDITOR_ADDON_EXPORT std::optional<int> pageRecordVoiceType(const QByteArray& data);

// A new MIME data object holding the record under the type, or null when
// the record has no entry to write. The caller owns it.
MAIN_EDITOR_ADDON_EXPORT QMimeData* createPageMimeData(const PageRecord& record, const char* mimeType);

// The parameters stored under the type, empty when there are none. When a
// record is found, modeMismatch tells whether it was copied in the other
// editor mode than the current one.
MAIN_EDITOR_ADDON_EXPORT QHash<QString, QVariant>
parsePageMimeData(const QMimeData* data, const char* mimeType, bool currentVoiceMode, bool* modeMismatch);

// True when the data holds a record under the type that was copied from a
// part of the same voice type (normal or drum) as the current part.
MAIN_EDITOR_ADDON_EXPORT bool isPageMimeDataPasteable(const QMimeData* data, const char* mimeType,
                                                      bool currentDrumVoice);
