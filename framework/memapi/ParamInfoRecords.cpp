#include "framework/memapi/ParamInfoRecords.h"

#include "framework/memapi/TMemProxy.h"

#include <QDataStream>
#include <QIODevice>

namespace MemAPI_vst_kelta_keltb {

TParamInfoWriter::TParamInfoWriter(TMemProxy& proxy, short paramOverride)
{
    element = proxy.element;
    channel = proxy.channel;
    param = paramOverride >= 0 ? paramOverride : proxy.param;
}

TParamInfoWriter::TParamInfoWriter(TMemProxy& proxy, int valueToWrite, QDataStream* stream, short paramOverride)
    : TParamInfoWriter(proxy, paramOverride)
{
    value = valueToWrite;
    data = QVariant(valueToWrite);
    writeTo(stream);
}

TParamInfoWriter::TParamInfoWriter(TMemProxy& proxy, QVariant dataToWrite, QDataStream* stream,
                                   short paramOverride)
    : TParamInfoWriter(proxy, paramOverride)
{
    data = std::move(dataToWrite);
    writeTo(stream);
}

TParamInfoWriter::TParamInfoWriter(const TParamInfo& info, QDataStream* stream) : TParamInfo(info)
{
    if (data.isNull())
        data = QVariant(static_cast<int>(value));
    writeTo(stream);
}

void TParamInfoWriter::writeTo(QDataStream* stream) const
{
    if (stream != nullptr)
        write(*stream);
}

void TParamInfoWriter::write(QDataStream& stream) const
{
    stream << static_cast<qint16>(channel) << static_cast<qint16>(element) << static_cast<qint16>(param) << data;
}

TParamInfoReader::TParamInfoReader(QDataStream* stream)
{
    if (stream != nullptr)
        read(*stream);
}

namespace {

// The longest text a record may carry, in bytes of UTF-16: names are short.
constexpr quint32 MaximumTextBytes = 4096;
constexpr quint32 NullText = 0xFFFFFFFF;

// A text as QDataStream writes a QString, read only when the stream holds it all.
QVariant readText(QDataStream& stream)
{
    quint32 bytes = 0;
    stream >> bytes;
    if (bytes == NullText)
        return QVariant(QString());
    QIODevice* device = stream.device();
    if (bytes % 2 != 0 || bytes > MaximumTextBytes || device == nullptr || device->bytesAvailable() < bytes) {
        stream.setStatus(QDataStream::ReadCorruptData);
        return {};
    }
    QByteArray raw(static_cast<qsizetype>(bytes), Qt::Uninitialized);
    stream.readRawData(raw.data(), static_cast<int>(bytes));
    QString text(static_cast<qsizetype>(bytes / 2), Qt::Uninitialized);
    for (qsizetype i = 0; i < text.size(); ++i) {
        auto const first = static_cast<uchar>(raw[2 * i]);
        auto const second = static_cast<uchar>(raw[2 * i + 1]);
        bool const bigEndian = stream.byteOrder() == QDataStream::BigEndian;
        text[i] = QChar(static_cast<char16_t>(bigEndian ? first << 8 | second : second << 8 | first));
    }
    return QVariant(text);
}

// The data of a record: an integer or a text, as QDataStream writes a
// QVariant of them. Any other type marks the stream corrupt rather than
// letting a length taken from the input size an allocation.
QVariant readData(QDataStream& stream)
{
    quint32 type = 0;
    quint8 isNull = 0;
    stream >> type >> isNull;
    switch (type) {
    case QMetaType::Int: {
        qint32 number = 0;
        stream >> number;
        return QVariant(static_cast<int>(number));
    }
    case QMetaType::UInt: {
        quint32 number = 0;
        stream >> number;
        return QVariant(static_cast<unsigned int>(number));
    }
    case QMetaType::QString:
        return readText(stream);
    default:
        stream.setStatus(QDataStream::ReadCorruptData);
        return {};
    }
}

} // namespace

int TParamInfoReader::read(QDataStream& stream)
{
    qint16 c = 0;
    qint16 e = 0;
    qint16 p = 0;
    stream >> c >> e >> p;
    data = readData(stream);
    channel = c;
    element = e;
    param = p;
    value = static_cast<int32_t>(data.toUInt());
    return value;
}

} // namespace MemAPI_vst_kelta_keltb
