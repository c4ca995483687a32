// Parameter-info records as a paste or an undo step brings them: a stream of
// (channel, element, param, QVariant) read until it ends or goes bad.
#include "framework/memapi/ParamInfoRecords.h"

#include <QByteArray>
#include <QDataStream>

#include <cstddef>
#include <cstdint>

using MemAPI_vst_kelta_keltb::TParamInfoReader;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    QByteArray const bytes = QByteArray::fromRawData(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    QDataStream stream(bytes);
    TParamInfoReader record(nullptr);
    while (!stream.atEnd() && stream.status() == QDataStream::Ok)
        record.read(stream);
    return 0;
}
