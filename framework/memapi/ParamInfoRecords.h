#pragma once

#include "framework/memapi/IMemAPI.h"
#include "memapi_export.h"

#include <QVariant>

class QDataStream;

namespace MemAPI_vst_kelta_keltb {

// The stream form of one TParamInfo, in the stream's own byte order and
// version (big-endian by default):
//     int16 channel, int16 element, int16 param, QVariant data
// Channel comes first in the stream while the in-memory record begins with
// element. The int32 value is not written: a reader takes it from data.
// Copy and paste between widgets and the undo records are sequences of them.
class MEMAPI_EXPORT TParamInfoWriter : public TParamInfo {
public:
    // The proxy's element and channel, param unless given (0 or more), and
    // the value as an int; written at once when stream is not null.
    TParamInfoWriter(TMemProxy& proxy, int value, QDataStream* stream, short param);
    // The same with data as given (a name text, for example); value stays 0.
    TParamInfoWriter(TMemProxy& proxy, QVariant data, QDataStream* stream, short param);
    // A copy of info; a null data becomes the value as an int.
    TParamInfoWriter(const TParamInfo& info, QDataStream* stream);

    void write(QDataStream& stream) const;

private:
    TParamInfoWriter(TMemProxy& proxy, short param);
    void writeTo(QDataStream* stream) const;
};

class MEMAPI_EXPORT TParamInfoReader : public TParamInfo {
public:
    // Reads one record when stream is not null.
    explicit TParamInfoReader(QDataStream* stream);

    // Reads the next record; the value is data read as an unsigned integer.
    // Records carry an integer or a text: any other data, a text longer
    // than 4096 bytes or one cut short marks the stream corrupt and leaves
    // data null.
    int read(QDataStream& stream);
};

} // namespace MemAPI_vst_kelta_keltb
