#pragma once

#include "main_editor_addon_export.h"

#include <QByteArray>
#include <QList>

#include <optional>

// Voices on the clipboard or in a drag. The bytes: a 24-byte header (the
// writing main window's native id as a signed 64-bit word, a whole-bank byte,
// a mixed-banks byte, two padding bytes, the drum word, the record count and
// four padding bytes), then the records back to back: bank, number, name
// length (with its zero), voice data length and related data length as
// signed 32-bit words, then the name, the voice data and the related-files
// block. Machine byte order throughout.
struct VoiceRecord {
    int bank = 0;
    int number = 0;
    // The 8-bit name without its zero byte. A record written without a name
    // keeps its place in a paste but stores nothing there.
    QByteArray name;
    bool named = true;
    QByteArray voiceData;
    QByteArray relatedData;
};

struct VoicePayload {
    qint64 windowId = 0;
    bool wholeBank = false;
    bool mixedBanks = false;
    bool drum = false;
    QList<VoiceRecord> records;
};

constexpr qsizetype voicePayloadHeaderSize = 24;
constexpr qsizetype voiceRecordHeaderSize = 20;
// The header and one record without a name or data.
constexpr qsizetype voicePayloadMinimumSize = voicePayloadHeaderSize + voiceRecordHeaderSize;

MAIN_EDITOR_ADDON_EXPORT QByteArray writeVoicePayload(const VoicePayload& payload);

// Reads a payload that any application may have offered: the window id is
// only a hint of where it came from. Every count and length is checked
// against the data before anything is read, and one bad record refuses the
// whole payload: fewer than 44 bytes, a count below 1 or more records than
// the bytes can hold, a negative length or one past the data, a name
// without its zero byte, a bank outside 0-16 or a number outside its bank,
// bytes after the last record. A name ends at its first zero byte.
class MAIN_EDITOR_ADDON_EXPORT VoicePayloadReader {
public:
    enum class Refusal {
        None,
        Short,
        BadCount,
        NegativeLength,
        OverlongLength,
        NameWithoutZero,
        UnknownVoice,
        TrailingBytes
    };

    std::optional<VoicePayload> read(const QByteArray& data);
    // Why the last read refused its payload.
    Refusal refusal() const { return m_refusal; }

private:
    std::optional<VoicePayload> refuse(Refusal why);

    Refusal m_refusal = Refusal::None;
};

// The one voice a part mixer strip may select from a dropped payload: only
// a single voice (not a whole bank) written by the strip's own main window,
// with a bank and number of a real voice; none otherwise.
struct VoiceChoice {
    int bank = 0;
    int number = 0;
};
MAIN_EDITOR_ADDON_EXPORT std::optional<VoiceChoice> stripVoiceChoice(const QByteArray& data,
                                                                     qint64 ownWindowId);

// The payload bytes one library last offered (dragged or copied), kept in
// memory: the window id in a payload can be written by anyone, so moving
// voices inside a bank also needs the very bytes offered here. One per
// library panel; GUI thread only.
class VoicePayloadOffer {
public:
    void offer(const QByteArray& data) { m_offered = data; }
    bool isOwn(const QByteArray& data) const { return !m_offered.isEmpty() && data == m_offered; }

private:
    QByteArray m_offered;
};
