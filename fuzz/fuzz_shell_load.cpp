#include "console/memapi/J7RFactory.h"
#include "fuzz/QuietErrors.h"

#include "genericeditor/components/ShellIds.h"
#include "genericeditor/document/CompIMPInitialise.h"
#include "genericeditor/factory/ShellFactory.h"
#include "genericeditor/persistence/ClientIStream.h"
#include "genericeditor/persistence/CompIPersistStream.h"
#include "genericeditor/ui/CUserInterfaceServer.h"

#include "framework/appserver/CAppServer.h"

#include <QBuffer>
#include <QDataStream>
#include <QStandardPaths>
#include <QWidget>

#include <cstdlib>

namespace {

using namespace GenericEditor_vst_kelta_keltb;

// One document of the product's parts connected to the instrument memory
// API (its factory's protocol objects, the active-sense probe held back),
// without MIDI proxies and on the test settings store, with its window
// manager given a main widget; it lives until the process ends.
CompIMPInitialise& document()
{
    static CompIMPInitialise* made = [] {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        QStandardPaths::setTestModeEnabled(true);
        QtOptServer_vst_kelta_keltb::CAppServer::Instance();
        DocumentParts parts = productDocumentParts();
        parts.midiPort = {};
        parts.moduleFolder = QStringLiteral("/nonexistent-module-folder/");
        parts.instrumentFactory = []() -> MemAPI_vst_kelta_keltb::IUnknown* {
            J7RStartupOptions_vst_kelta_keltb options = Console_vst_kelta_keltb::editorStartupOptions();
            options.watchdogs.activeSenseMs = 3600 * 1000;
            return new J7RFactory_vst_kelta_keltb(std::move(options));
        };
        auto* made = new CompIMPInitialise(std::move(parts));
        if (made->VST_MPConnect() != 0)
            std::abort();
        auto* main = made->mainWidget(nullptr);
        made->ui()->UI_assignContext(nullptr, main);
        return made;
    }();
    return *made;
}

} // namespace

// The input: a document blob as a host keeps it (a big-endian length, then
// the preferences and the editor document), loaded through the document's
// persistence; what follows the blob is read as a window state.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    CompIMPInitialise& doc = document();
    QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    auto* stream = new ClientIStream;
    stream->setIODevice(buffer);
    void* persistence = nullptr;
    if (doc.QueryInterface(ShellId::PersistStream, &persistence) == 0) {
        static_cast<IPersistStream*>(persistence)->Load(stream);
        static_cast<IPersistStream*>(persistence)->Release();
    }
    stream->Release();
    QDataStream windowState(&buffer);
    doc.ui()->CS_loadViaStream(windowState);
    doc.ui()->CS_closeEditor(nullptr);
    return 0;
}
