#include "console/memapi/J7RFactory.h"
#include "fuzz/QuietErrors.h"

#include "vst/vstserver/CVSTEditorConnect.h"

#include "genericeditor/document/CompIMPInitialise.h"
#include "genericeditor/factory/ShellFactory.h"
#include "genericeditor/ui/CUserInterfaceServer.h"

#include "framework/appserver/CAppServer.h"

#include <QBuffer>
#include <QDataStream>
#include <QStandardPaths>
#include <QWidget>
#include <QtEndian>

#include <cstdlib>

namespace {

using namespace GenericEditor_vst_kelta_keltb;

using VstServer_vst_kelta_keltb::CVSTEditorConnect;

// The host bridge of one document of the product's parts connected to the
// instrument memory API (its factory's protocol objects, the active-sense
// probe held back), without MIDI proxies and on the test settings store,
// with its window manager given a main widget; it lives until the process
// ends. The process has its application, so the bridge works on the
// caller's thread.
CVSTEditorConnect& bridge()
{
    static CVSTEditorConnect* made = [] {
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
        auto* made = CVSTEditorConnect::create(std::move(parts));
        if (made == nullptr || made->initialize() != 0)
            std::abort();
        CompIMPInitialise* document = made->document();
        auto* main = document->mainWidget(nullptr);
        document->ui()->UI_assignContext(nullptr, main);
        return made;
    }();
    return *made;
}

} // namespace

// The input: a document blob as a host keeps it (a big-endian length, then
// the preferences and the editor document), loaded as the host's project
// state through the bridge into the document's persistence; what follows
// the blob (what follows its length when the length is refused) is read as
// a window state.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    CVSTEditorConnect& host = bridge();
    QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    host.setLoadData(bytes.constData(), static_cast<unsigned int>(bytes.size()), 1);
    if (bytes.size() < 4)
        return 0;
    const quint32 length = qFromBigEndian<quint32>(bytes.constData());
    QByteArray rest = length <= quint32(bytes.size() - 4) ? bytes.mid(4 + qsizetype(length)) : bytes.mid(4);
    QDataStream windowState(&rest, QIODevice::ReadOnly);
    CUserInterfaceServer* ui = host.document()->ui();
    ui->CS_loadViaStream(windowState);
    ui->CS_closeEditor(nullptr);
    return 0;
}
