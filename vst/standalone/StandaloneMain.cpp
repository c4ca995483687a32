// The standalone host: the plug-in's editor in a window of its own, outside
// any audio workstation. A document path given as the first argument, or
// by the platform's file-open event, goes to the plug-in as its state.
// With KELTA_KELTB_INSTRUMENT_LIBRARY set, the instrument that library
// plays is plugged in before the plug-in loads (InstrumentLibrary.h).
#include "vst/standalone/FontDatabaseFill.h"
#include "vst/standalone/HostPlaces.h"
#include "vst/standalone/InstrumentLibrary.h"
#include "vst/standalone/PluginHost.h"

#include <QApplication>
#include <QFileOpenEvent>
#include <QMessageBox>

#include <cstdio>

namespace {

using namespace VstStandalone_vst_kelta_keltb;

// Hands the documents the platform asks the application to open to the
// plug-in, bringing its window up first.
class FileOpenForwarder : public QObject {
public:
    explicit FileOpenForwarder(const PluginHost& host) : m_host(host) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::FileOpen)
            return QObject::eventFilter(watched, event);
        PluginWindow& window = m_host.window();
        if (window.isMinimized())
            window.showNormal();
        window.activateWindow();
        m_host.openDocument(static_cast<QFileOpenEvent*>(event)->file());
        return true;
    }

private:
    const PluginHost& m_host;
};

} // namespace

int main(int argc, char** argv)
{
    // Qt's own messages are never shown, those of its start-up included.
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
    QApplication application(argc, argv);
    FontDatabaseFill fonts;

    std::unique_ptr<InstrumentLibrary> instrument;
    const QString instrumentLibrary = qEnvironmentVariable(kInstrumentLibraryVariable);
    if (!instrumentLibrary.isEmpty()) {
        std::string reason;
        instrument = InstrumentLibrary::start(instrumentLibrary.toStdString(), reason);
        if (!instrument) {
            std::fprintf(stderr, "standalone_host: %s\n", reason.c_str());
            return 1;
        }
    }

    std::string error = "no KELTA_KELTB.vst3 in the program's ../lib/vst3, ~/.vst3, /usr/local/lib/vst3 or /usr/lib/vst3";
    const auto bundle = findPluginBundle(QCoreApplication::applicationDirPath().toStdString(),
                                         qEnvironmentVariable("HOME").toStdString());
    const QStringList arguments = QApplication::arguments();
    const QString document = arguments.size() > 1 ? arguments.at(1) : QString();
    std::unique_ptr<PluginHost> host = bundle ? PluginHost::open(*bundle, fonts, error, document) : nullptr;
    if (!host) {
        std::fprintf(stderr, "standalone_host: %s\n", error.c_str());
        fonts.wait();
        QMessageBox::critical(nullptr, QStringLiteral("KELTA/KELTB Editor"),
                              QStringLiteral("Editor Open Error."));
        return 1;
    }
    FileOpenForwarder forwarder(*host);
    application.installEventFilter(&forwarder);
    if (!document.isEmpty())
        host->openDocument(document);
    return application.exec();
}
