#pragma once

#include <QByteArray>

#include <optional>

// The clipboard form of one mixing part: seven blocks in a fixed order,
// each a 32-bit signed length in the machine's byte order and that many
// bytes, with no header: the part's mixing data, its portamento mode,
// portamento time and part mode as decimal text, its arpeggio data and
// arpeggio flags, and its voice (empty when it could not be read).
struct PartPayload {
    QByteArray multiPart;
    int portamentoMode = 0;
    int portamentoTime = 0;
    int partMode = 0;
    QByteArray arpeggioPart;
    QByteArray arpeggioFlags;
    QByteArray voice;
};

// The sizes of the raw blocks that the model takes.
struct PartPayloadSizes {
    qsizetype multiPart = 0;
    qsizetype arpeggioPart = 0;
    qsizetype arpeggioFlags = 0;
    qsizetype voice = 0;
};

QByteArray writePartPayload(const PartPayload& payload);

// Reads a payload from the clipboard, which anyone may have filled: the
// whole payload is checked before any of it is used. A length below 0 or
// beyond the data, a missing block, bytes after the seventh block, or a raw
// block not of the model's size (an empty voice block excepted) refuse the
// whole payload; the decimal blocks read as numbers, text that is none as 0.
class PartPayloadReader {
public:
    enum class Refusal { None, NegativeLength, OverlongLength, MissingBlock, TrailingBytes, WrongSize };

    explicit PartPayloadReader(const PartPayloadSizes& sizes) : m_sizes(sizes) {}

    std::optional<PartPayload> read(const QByteArray& data);
    // Why the last read refused its payload.
    Refusal refusal() const { return m_refusal; }

private:
    PartPayloadSizes m_sizes;
    Refusal m_refusal = Refusal::None;
};
