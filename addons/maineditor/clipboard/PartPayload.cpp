/*
 * Flattens a part into length-prefixed blocks and rebuilds it from them. Nothing in the bytes
 * names a block, so writer and reader depend on the same order; a block added or moved in one must
 * be matched in the other and in payloadBlockCount. The reader first cuts the data apart, then
 * converts the numbers and checks sizes.
 */
#include "addons/maineditor/clipboard/PartPayload.h"

#include <array>
#include <cstdint>
#include <cstring>

namespace {

constexpr int payloadBlockCount = 7;

void appendPayloadBlock(QByteArray& data, const QByteArray& block)
{
    const std::int32_t length = static_cast<std::int32_t>(block.size());
    data.append(reinterpret_cast<const char*>(&length), sizeof length);
    data.append(block);
}

// The value 12 becomes six bytes: the length 2, then the two digits. Such blocks vary in length,
// which is why the size check leaves them out.
QByteArray decimal(int value)
{
    return QByteArray::number(value, 10);
}

} // namespace

QByteArray writePartPayload(const PartPayload& payload)
{
    QByteArray data;
    appendPayloadBlock(data, payload.multiPart);
    appendPayloadBlock(data, decimal(payload.portamentoMode));
    appendPayloadBlock(data, decimal(payload.portamentoTime));
    appendPayloadBlock(data, decimal(payload.partMode));
    appendPayloadBlock(data, payload.arpeggioPart);
    appendPayloadBlock(data, payload.arpeggioFlags);
    appendPayloadBlock(data, payload.voice);
    return data;
}

std::optional<PartPayload> PartPayloadReader::read(const QByteArray& data)
{
    std::array<QByteArray, payloadBlockCount> blocks;
    qsizetype offset = 0;
    for (QByteArray& block : blocks) {
        std::int32_t length = 0;
        if (data.size() - offset < static_cast<qsizetype>(sizeof length)) {
            m_refusal = Refusal::MissingBlock;
            return std::nullopt;
        }
        // Copied bytewise because a block of odd length leaves the next length field unaligned.
        std::memcpy(&length, data.constData() + offset, sizeof length);
        offset += sizeof length;
        if (length < 0) {
            m_refusal = Refusal::NegativeLength;
            return std::nullopt;
        }
        // Compared with what is left, so offset can never pass the end. With 6 bytes left, a
        // length of 6 is accepted and 7 refused.
        if (length > data.size() - offset) {
            m_refusal = Refusal::OverlongLength;
            return std::nullopt;
        }
        block = data.mid(offset, length);
        offset += length;
    }
    if (offset != data.size()) {
        m_refusal = Refusal::TrailingBytes;
        return std::nullopt;
    }
    PartPayload payload{blocks[0], blocks[1].toInt(nullptr, 10), blocks[2].toInt(nullptr, 10),
                        blocks[3].toInt(nullptr, 10), blocks[4], blocks[5], blocks[6]};
    const bool sized = payload.multiPart.size() == m_sizes.multiPart &&
                       payload.arpeggioPart.size() == m_sizes.arpeggioPart &&
                       payload.arpeggioFlags.size() == m_sizes.arpeggioFlags &&
                       (payload.voice.isEmpty() || payload.voice.size() == m_sizes.voice);
    if (!sized) {
        m_refusal = Refusal::WrongSize;
        return std::nullopt;
    }
    m_refusal = Refusal::None;
    return payload;
}
