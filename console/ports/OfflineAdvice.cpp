#include "console/ports/OfflineAdvice.h"

#include "framework/memapi/IMemAPI.h"
#include "framework/memapi/TMIDIProxyInOut.h"

#include <QCoreApplication>

namespace Console_vst_kelta_keltb {

namespace {

// What brings each MIDI service up, by its name.
struct ServiceRemedy {
    const char* service;
    const char* remedy;
};
constexpr ServiceRemedy remedies[] = {
    {"JACK", QT_TRANSLATE_NOOP("OfflineAdvice", "Start the JACK server, then connect the instrument.")},
    {"ALSA", QT_TRANSLATE_NOOP("OfflineAdvice",
                               "Load the ALSA sequencer (modprobe snd-seq), then connect the instrument.")},
};
const char* const AnyService = QT_TRANSLATE_NOOP("OfflineAdvice", "Start the MIDI service, then connect the instrument.");
const char* const Reason = QT_TRANSLATE_NOOP("OfflineAdvice", "Offline: %1.");

constexpr int InstrumentSide = 1;

} // namespace

QString offlineAdvice(const QString& service, const QString& problem)
{
    if (problem.isEmpty())
        return {};
    const char* remedy = AnyService;
    for (const ServiceRemedy& row : remedies)
        if (service == QLatin1String(row.service))
            remedy = row.remedy;
    return QCoreApplication::translate("OfflineAdvice", Reason).arg(problem) + QLatin1Char('\n') +
           QCoreApplication::translate("OfflineAdvice", remedy);
}

QString offlineAdvice(const MemAPI_vst_kelta_keltb::IMemAPI* memapi)
{
    const MemAPI_vst_kelta_keltb::TMIDIProxyInOut* proxy =
        memapi != nullptr ? memapi->MAPI_ioProxy(InstrumentSide) : nullptr;
    return proxy != nullptr ? offlineAdvice(proxy->serviceName(), proxy->serviceProblem()) : QString();
}

} // namespace Console_vst_kelta_keltb
