/*
 * Builds the texts that tell the user why the instrument is offline and how its MIDI service was
 * chosen. The overloads taking the memory API fetch the service's name and problem from a proxy
 * and pass them to the overloads that work on plain values. Texts are only marked for translation
 * in the tables and translated at each call, so both places have to use the context
 * "OfflineAdvice".
 */
#include "console/ports/OfflineAdvice.h"

#include "framework/memapi/IMemAPI.h"
#include "framework/memapi/TMIDIProxyInOut.h"

#include <QCoreApplication>

namespace Console_vst_kelta_keltb {

using Transport_vst_kelta_keltb::MidiService;
using Transport_vst_kelta_keltb::MidiServiceChoice;
using Transport_vst_kelta_keltb::chosenMidiService;
using Transport_vst_kelta_keltb::midiServiceName;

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
const char* const ChosenAutomatically = QT_TRANSLATE_NOOP(
    "OfflineAdvice", "MIDI service %1 (automatic); Setup's MIDI Service chooses another at the next start.");
const char* const ChosenInSetup =
    QT_TRANSLATE_NOOP("OfflineAdvice", "MIDI service %1, as chosen in Setup's MIDI Service.");
const char* const ChangedInSetup = QT_TRANSLATE_NOOP(
    "OfflineAdvice", "MIDI service %1; %2 at the next start, as chosen in Setup's MIDI Service.");
const char* const ChosenByEnvironment =
    QT_TRANSLATE_NOOP("OfflineAdvice", "MIDI service %1, as KELTA_MIDI_SERVICE in the environment chooses.");

constexpr int InstrumentSide = 1;

} // namespace

// No problem gives an empty text. A service without a row in `remedies` gets the general advice.
// For "JACK" the result is two lines: the problem, then the advice to start the JACK server.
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

// Services other than JACK and ALSA get no note. If ALSA is in use and Setup now asks for JACK,
// ChangedInSetup names both. A choice by the environment is reported as such, even when `asked` is
// Automatic.
QString serviceChoiceNote(const QString& service, MidiServiceChoice::By chosenBy, MidiService asked)
{
    if (service != midiServiceName(MidiService::Jack) && service != midiServiceName(MidiService::Alsa))
        return {};
    const QString next = midiServiceName(asked);
    // The two-argument arg() fills both places in one pass, so a percent sign in the first name is
    // not taken for a place.
    if (chosenBy == MidiServiceChoice::By::Setting && asked != MidiService::Automatic && next != service)
        return QCoreApplication::translate("OfflineAdvice", ChangedInSetup).arg(service, next);
    const char* const how = chosenBy == MidiServiceChoice::By::Environment ? ChosenByEnvironment
                            : asked == MidiService::Automatic            ? ChosenAutomatically
                                                                         : ChosenInSetup;
    return QCoreApplication::translate("OfflineAdvice", how).arg(service);
}

namespace {

const MemAPI_vst_kelta_keltb::TMIDIProxyInOut* instrumentProxy(const MemAPI_vst_kelta_keltb::IMemAPI* memapi)
{
    return memapi != nullptr ? memapi->MAPI_ioProxy(InstrumentSide) : nullptr;
}

} // namespace

QString offlineAdvice(const MemAPI_vst_kelta_keltb::IMemAPI* memapi)
{
    const MemAPI_vst_kelta_keltb::TMIDIProxyInOut* proxy = instrumentProxy(memapi);
    return proxy != nullptr ? offlineAdvice(proxy->serviceName(), proxy->serviceProblem()) : QString();
}

// The proxy tells which service is in use and chosenMidiService() which one is asked for; the two
// can differ until the next start.
QString serviceChoiceNote(const MemAPI_vst_kelta_keltb::IMemAPI* memapi)
{
    const MemAPI_vst_kelta_keltb::TMIDIProxyInOut* proxy = instrumentProxy(memapi);
    if (proxy == nullptr)
        return {};
    const MidiServiceChoice choice = chosenMidiService();
    return serviceChoiceNote(proxy->serviceName(), choice.by, choice.asked);
}

} // namespace Console_vst_kelta_keltb
