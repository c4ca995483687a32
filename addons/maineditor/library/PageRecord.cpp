/*
 * Turns page values into one flat run of bytes and back, and wraps those bytes in MIME data for
 * copy and paste. Reading goes through a cursor that stops at the first length that does not fit.
 * A paste has two separate steps: isPageMimeDataPasteable compares the voice type from the header
 * alone, while parsePageMimeData reads the entries and reports the editor mode but does not look
 * at the voice type.
 */
#include "addons/maineditor/library/PageRecord.h"

#include <QMimeData>

#include <cstdint>
#include <cstring>

namespace {

// Three 32-bit words: voice mode at byte 0, voice type at 4, entry count at 8.
constexpr int pageRecordHeaderSize = 12;
constexpr std::int32_t pageRecordIntType = QMetaType::Int;
constexpr std::int32_t pageRecordStringType = QMetaType::QString;

void appendPageWord(QByteArray& data, std::int32_t word)
{
    data.append(reinterpret_cast<const char*>(&word), sizeof word);
}

void appendPageText(QByteArray& data, const QString& text)
{
    // The length is counted on the converted bytes, since that is what the reader skips: "kDetune"
    // takes a word holding 7 and then 7 bytes, 11 in all.
    const QByteArray latin1 = text.toLatin1();
    appendPageWord(data, static_cast<std::int32_t>(latin1.size()));
    data.append(latin1);
}

// Reads the record's words and texts with every length checked first.
class PageRecordCursor {
public:
    explicit PageRecordCursor(const QByteArray& data) : m_data(data) {}

    bool word(std::int32_t& value)
    {
        // Compares with what is left, never with offset plus length, so a huge length cannot
        // overflow the sum. On failure neither the value nor the offset changes.
        if (m_data.size() - m_offset < static_cast<qsizetype>(sizeof value))
            return false;
        // Copied bytewise because words after a text may be unaligned: with a 7-byte key in the
        // first entry, its value starts at byte 27.
        std::memcpy(&value, m_data.constData() + m_offset, sizeof value);
        m_offset += sizeof value;
        return true;
    }

    // A length word and that many Latin-1 bytes, cut at the first zero.
    bool text(QString& value)
    {
        std::int32_t length = 0;
        if (!word(length) || length < 0 || length > m_data.size() - m_offset)
            return false;
        const char* bytes = m_data.constData() + m_offset;
        value =
            QString::fromLatin1(bytes, static_cast<qsizetype>(qstrnlen(bytes, static_cast<uint>(length))));
        // Moves on by the stored length even when a zero byte cut the text short; otherwise the
        // next entry would be read from the middle of this one.
        m_offset += length;
        return true;
    }

private:
    // Held by reference, so the bytes must outlive the cursor.
    const QByteArray& m_data;
    qsizetype m_offset = 0;
};

} // namespace

QByteArray writePageRecord(const PageRecord& record)
{
    // Entries are gathered apart from the header because the count is known only once unsupported
    // values have been skipped. QHash gives no fixed order, so compare records, not bytes.
    QByteArray entries;
    std::int32_t count = 0;
    for (auto entry = record.parameters.cbegin(); entry != record.parameters.cend(); ++entry) {
        // The exact type decides and nothing is converted: a bool or a double is skipped.
        const int type = entry.value().typeId();
        if (type != pageRecordIntType && type != pageRecordStringType)
            continue;
        appendPageWord(entries, type);
        appendPageText(entries, entry.key());
        if (type == pageRecordIntType)
            appendPageWord(entries, entry.value().toInt());
        else
            appendPageText(entries, entry.value().toString());
        ++count;
    }
    if (count < 1)
        return {};
    QByteArray data;
    data.reserve(pageRecordHeaderSize + entries.size());
    appendPageWord(data, record.voiceMode ? 1 : 0);
    appendPageWord(data, record.voiceType);
    appendPageWord(data, count);
    data.append(entries);
    return data;
}

std::optional<PageRecord> readPageRecord(const QByteArray& data)
{
    if (data.size() < pageRecordHeaderSize)
        return std::nullopt;
    PageRecordCursor cursor(data);
    std::int32_t voiceMode = 0;
    std::int32_t count = 0;
    PageRecord record;
    // The size check above guarantees these three reads, so their results are not tested.
    cursor.word(voiceMode);
    cursor.word(record.voiceType);
    cursor.word(count);
    record.voiceMode = voiceMode != 0;
    // The count is only an upper limit: a count of 1000 followed by two whole entries yields two.
    for (std::int32_t entry = 0; entry < count; ++entry) {
        std::int32_t type = 0;
        QString key;
        if (!cursor.word(type) || !cursor.text(key))
            break;
        if (type == pageRecordIntType) {
            std::int32_t value = 0;
            if (!cursor.word(value))
                break;
            record.parameters.insert(key, QVariant(static_cast<int>(value)));
        } else if (type == pageRecordStringType) {
            QString value;
            if (!cursor.text(value))
                break;
            record.parameters.insert(key, QVariant(value));
        }
    }
    return record;
}

std::optional<int> pageRecordVoiceType(const QByteArray& data)
{
    std::int32_t words[2] = {};
    // Needs less than readPageRecord does: 8 to 11 bytes give a voice type here but no record
    // there.
    if (data.size() < static_cast<qsizetype>(sizeof words))
        return std::nullopt;
    std::memcpy(words, data.constData(), sizeof words);
    return words[1];
}

QMimeData* createPageMimeData(const PageRecord& record, const char* mimeType)
{
    const QByteArray bytes = writePageRecord(record);
    if (bytes.isEmpty())
        return nullptr;
    auto* data = new QMimeData;
    data->setData(QString::fromLatin1(mimeType), bytes);
    return data;
}

QHash<QString, QVariant> parsePageMimeData(const QMimeData* data, const char* mimeType, bool currentVoiceMode,
                                           bool* modeMismatch)
{
    const QString type = QString::fromLatin1(mimeType);
    if (data == nullptr || !data->hasFormat(type))
        return {};
    const std::optional<PageRecord> record = readPageRecord(data->data(type));
    if (!record)
        return {};
    // Written only once a record has been read, so the caller should initialise it. A mismatch
    // does not hold back the parameters.
    if (modeMismatch != nullptr)
        *modeMismatch = record->voiceMode != currentVoiceMode;
    return record->parameters;
}

bool isPageMimeDataPasteable(const QMimeData* data, const char* mimeType, bool currentDrumVoice)
{
    const QString type = QString::fromLatin1(mimeType);
    if (data == nullptr || !data->hasFormat(type))
        return false;
    const std::optional<int> voiceType = pageRecordVoiceType(data->data(type));
    return voiceType && (*voiceType != 0) == currentDrumVoice;
}
