#include "framework/utilities/DocuSaveLoad.h"

#include <QString>
#include <QVariant>

#include <cstddef>
#include <cstdint>

using NS_Utilities_vst_kelta_keltb::TDocuSaveLoad;

namespace {

// Two registered kinds, no content.
class Kinds : public TDocuSaveLoad {
public:
    Kinds()
    {
        DSL_registerExtension(".V4E", "Editor file");
        DSL_registerExtension(".V2B", "All data");
    }
    QString DSL_moduleName() const override { return {}; }
    int DSL_newSession() override { return 0; }
    int DSL_saveViaStream(QDataStream&, int) override { return 0; }
    int DSL_loadViaStream(QDataStream&, int) override { return 0; }
    int DSL_eraseCurrentDocument(int) override { return 0; }
    int DSL_updateDocumentStatus(QString&) override { return 0; }
    QString DSL_hostAppName() const override { return {}; }
};

} // namespace

// Reads the input as a document's file descriptor (";"-separated text) and
// checks it for a kind and a version, as a document load does; the text
// also goes through the extension handling of file names and filters.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const QVariant descriptor(text);
    TDocuSaveLoad::DSL_checkFileFormat(QString("V4E"), descriptor);
    for (float version : {0.0f, 1.0f, 2.5f, -1.0f})
        TDocuSaveLoad::DSL_checkFileFormat(version, descriptor);
    TDocuSaveLoad::DSL_getFilenameByteSize(text);
    QString name = text;
    TDocuSaveLoad::DSL_pathLastCharacterSlash(name);
    const Kinds kinds;
    kinds.DSL_appendExt(name, text);
    QString plain = "/a.b/c";
    kinds.DSL_appendExt(plain, text);
    return 0;
}
