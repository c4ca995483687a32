#include "framework/memapi/ParamInfoRecords.h"

#include "framework/memapi/TMemProxy.h"

#include <QDataStream>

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

int TParamInfoReader::read(QDataStream& stream)
{
    qint16 c = 0;
    qint16 e = 0;
    qint16 p = 0;
    stream >> c >> e >> p >> data;
    channel = c;
    element = e;
    param = p;
    value = static_cast<int32_t>(data.toUInt());
    return value;
}

} // namespace MemAPI_vst_kelta_keltb
