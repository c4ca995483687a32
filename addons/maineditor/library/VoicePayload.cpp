/*
 * Packs voices into the clipboard and drag bytes and unpacks them again. writeVoicePayload and
 * VoicePayloadReader::read walk the same offsets, so a change to one needs the same change in the
 * other and in the header size constants. The reader moves a single offset through the records and
 * stops at the first failure through refuse, which keeps the reason. stripVoiceChoice builds on
 * the reader and accepts just a single voice.
 */
#include "addons/maineditor/library/VoicePayload.h"

#include "console/buffers/VoiceBank.h"

#include <cstdint>
#include <cstring>

namespace {

template <typename Word> void appendVoiceWord(QByteArray& data, Word word)
{
    data.append(reinterpret_cast<const char*>(&word), sizeof word);
}

template <typename Word> Word voiceWordAt(const QByteArray& data, qsizetype offset)
{
    // Copied bytewise because the offset need not be aligned: a name of odd length shifts the
    // records behind it. The caller must have checked that the word lies inside the data.
    Word word{};
    std::memcpy(&word, data.constData() + offset, sizeof word);
    return word;
}

bool isVoiceOfBank(int bank, int number)
{
    const VoiceBank_vst_kelta_keltb::BankInfo* info = VoiceBank_vst_kelta_keltb::bankInfo(bank);
    // Numbers count from zero, so info->programs itself is already out of range.
    return info != nullptr && number >= 0 && number < info->programs;
}

} // namespace

QByteArray writeVoicePayload(const VoicePayload& payload)
{
    QByteArray data;
    appendVoiceWord<std::int64_t>(data, payload.windowId);
    data.append(static_cast<char>(payload.wholeBank ? 1 : 0));
    data.append(static_cast<char>(payload.mixedBanks ? 1 : 0));
    // Brings the drum word to offset 12, where read expects it: 8 + 1 + 1 + 2.
    data.append(2, '\0');
    appendVoiceWord<std::int32_t>(data, payload.drum ? 1 : 0);
    appendVoiceWord<std::int32_t>(data, static_cast<std::int32_t>(payload.records.size()));
    appendVoiceWord<std::int32_t>(data, 0);
    for (const VoiceRecord& record : payload.records) {
        appendVoiceWord<std::int32_t>(data, record.bank);
        appendVoiceWord<std::int32_t>(data, record.number);
        // The zero byte is counted, so a named record with an empty name stores 1 and an unnamed
        // one 0; read tells them apart by this.
        appendVoiceWord<std::int32_t>(data,
                                      record.named ? static_cast<std::int32_t>(record.name.size() + 1) : 0);
        appendVoiceWord<std::int32_t>(data, static_cast<std::int32_t>(record.voiceData.size()));
        appendVoiceWord<std::int32_t>(data, static_cast<std::int32_t>(record.relatedData.size()));
        if (record.named) {
            data.append(record.name);
            data.append('\0');
        }
        data.append(record.voiceData);
        data.append(record.relatedData);
    }
    return data;
}

std::optional<VoicePayload> VoicePayloadReader::refuse(Refusal why)
{
    m_refusal = why;
    return std::nullopt;
}

std::optional<VoicePayload> VoicePayloadReader::read(const QByteArray& data)
{
    if (data.size() < voicePayloadMinimumSize)
        return refuse(Refusal::Short);
    VoicePayload payload;
    payload.windowId = voiceWordAt<std::int64_t>(data, 0);
    payload.wholeBank = data.at(8) != 0;
    payload.mixedBanks = data.at(9) != 0;
    payload.drum = voiceWordAt<std::int32_t>(data, 12) != 0;
    const std::int32_t count = voiceWordAt<std::int32_t>(data, 16);
    // Dividing keeps a huge count from overflowing a product and bounds the reserve below. 64
    // bytes allow (64 - 24) / 20 = 2 records, so a count of 3 is refused.
    if (count < 1 || count > (data.size() - voicePayloadHeaderSize) / voiceRecordHeaderSize)
        return refuse(Refusal::BadCount);
    payload.records.reserve(count);
    qsizetype offset = voicePayloadHeaderSize;
    for (std::int32_t index = 0; index < count; ++index) {
        // The count test allowed for bare record headers only; names and data of earlier records
        // may have used up the bytes needed here.
        if (data.size() - offset < voiceRecordHeaderSize)
            return refuse(Refusal::OverlongLength);
        VoiceRecord record;
        record.bank = voiceWordAt<std::int32_t>(data, offset);
        record.number = voiceWordAt<std::int32_t>(data, offset + 4);
        const std::int32_t nameLength = voiceWordAt<std::int32_t>(data, offset + 8);
        const std::int32_t dataLength = voiceWordAt<std::int32_t>(data, offset + 12);
        const std::int32_t relatedLength = voiceWordAt<std::int32_t>(data, offset + 16);
        offset += voiceRecordHeaderSize;
        if (nameLength < 0 || dataLength < 0 || relatedLength < 0)
            return refuse(Refusal::NegativeLength);
        // Summed in 64 bits, since three large 32-bit lengths would overflow an int. The offset is
        // already past the record header, so the right side is what remains for the contents.
        if (qint64(nameLength) + dataLength + relatedLength > data.size() - offset)
            return refuse(Refusal::OverlongLength);
        if (!isVoiceOfBank(record.bank, record.number))
            return refuse(Refusal::UnknownVoice);
        record.named = nameLength > 0;
        if (record.named) {
            const char* name = data.constData() + offset;
            const void* zero = std::memchr(name, 0, static_cast<size_t>(nameLength));
            if (zero == nullptr)
                return refuse(Refusal::NameWithoutZero);
            // Bytes after the first zero are dropped from the name, but the offset still advances
            // by the full nameLength.
            record.name = QByteArray(name, static_cast<const char*>(zero) - name);
        }
        offset += nameLength;
        record.voiceData = data.mid(offset, dataLength);
        offset += dataLength;
        record.relatedData = data.mid(offset, relatedLength);
        offset += relatedLength;
        payload.records.append(std::move(record));
    }
    if (offset != data.size())
        return refuse(Refusal::TrailingBytes);
    m_refusal = Refusal::None;
    return payload;
}

std::optional<VoiceChoice> stripVoiceChoice(const QByteArray& data, qint64 ownWindowId)
{
    VoicePayloadReader reader;
    const std::optional<VoicePayload> payload = reader.read(data);
    if (!payload || payload->windowId != ownWindowId || payload->wholeBank || payload->records.size() != 1)
        return std::nullopt;
    return VoiceChoice{payload->records.front().bank, payload->records.front().number};
}
