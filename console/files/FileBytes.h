#pragma once

#include <QByteArray>

#include <vector>

namespace Console_vst_kelta_keltb {

// The bytes of a file's data as the storage assistant takes them.
inline std::vector<char> bytesOf(const QByteArray& data)
{
    return {data.constBegin(), data.constEnd()};
}

} // namespace Console_vst_kelta_keltb
