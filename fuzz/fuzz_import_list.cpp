#include "addons/importstore/ImportVoiceReader.h"
#include "console/memapi/J7RIMemAPI.h"
#include "fuzz/QuietErrors.h"

#include "framework/appserver/CAppServer.h"

#include <QFile>
#include <QSet>
#include <QTemporaryDir>

#include <cstdlib>

using namespace ImportStore_vst_kelta_keltb;

namespace {

// One memory API on its whole server stack, on the Qt application's thread;
// it lives until the process ends.
J7RIMemAPI& memoryApi()
{
    static J7RIMemAPI* made = [] {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        QtOptServer_vst_kelta_keltb::CAppServer::Instance();
        J7RStartupOptions_vst_kelta_keltb options;
        options.watchdogs.activeSenseMs = 3600 * 1000;
        auto* memapi = new J7RIMemAPI(nullptr, MemAPI_vst_kelta_keltb::IUnknownUUID, false, std::move(options));
        if (memapi->startupResult() != 0)
            std::abort();
        return memapi;
    }();
    return *made;
}

QString documentPath()
{
    static QTemporaryDir folder;
    return folder.filePath(QStringLiteral("import.V4E"));
}

} // namespace

// Writes the input as an editor document file and lists it as the import
// dialog does, then reads the data of every listed voice.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    J7RIMemAPI& memapi = memoryApi();
    const QString path = documentPath();
    {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            std::abort();
        file.write(reinterpret_cast<const char*>(data), qint64(size));
    }
    const std::optional<QList<ImportVoice>> voices = readImportVoices(memapi, path);
    if (!voices)
        return 0;
    QSet<quint64> places;
    for (const ImportVoice& voice : *voices) {
        const int placesInBank = voice.bank == MixingBank ? 16 : 256;
        if (voice.number < 0 || voice.number >= placesInBank || voice.name.isEmpty())
            std::abort();
        // No two listed voices stand for one place.
        const quint64 place = (quint64(voice.bank) << 32) | quint32(voice.number);
        if (places.contains(place))
            std::abort();
        places.insert(place);
        readImportVoiceData(memapi, path, voice.contentNumber);
    }
    return 0;
}
