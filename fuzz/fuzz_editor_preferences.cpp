// The editor's preferences as a host project's state brings them: a
// preference map read in the stream versions the state is written in. An
// accepted map must write back and read again to the same items.
#include "genericeditor/prefs/EditorIPrefsQuery.h"
#include "genericeditor/prefs/PreferencesDocument.h"

#include <QByteArray>
#include <QDataStream>
#include <QIODevice>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace {

using GenericEditor_vst_kelta_keltb::EditorIPrefsQuery;

class NoMemAPI : public GenericEditor_vst_kelta_keltb::PreferencesDocument {
public:
    MemAPI_vst_kelta_keltb::IMemAPI* memoryAPI() const override { return nullptr; }
};

QByteArray written(EditorIPrefsQuery& prefs, QDataStream::Version version)
{
    QByteArray bytes;
    QDataStream stream(&bytes, QIODevice::WriteOnly);
    stream.setVersion(version);
    prefs.writeToStream(stream);
    return bytes;
}

int read(EditorIPrefsQuery& prefs, const QByteArray& bytes, QDataStream::Version version)
{
    QDataStream stream(bytes);
    stream.setVersion(version);
    return prefs.readFromStream(stream);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const NoMemAPI document;
    for (QDataStream::Version version : {QDataStream::Qt_4_0, QDataStream::Qt_DefaultCompiledVersion}) {
        EditorIPrefsQuery prefs(document);
        if (read(prefs, bytes, version) != 0)
            continue;
        const QByteArray again = written(prefs, version);
        EditorIPrefsQuery copy(document);
        if (read(copy, again, version) != 0 || written(copy, version) != again)
            std::abort();
    }
    return 0;
}
