#include "framework/transport/MidiDrivers.h"

#include "framework/transport/RtMidiDriver.h"

#include <QMutex>

namespace Transport_vst_kelta_keltb {

namespace {

QMutex installedMutex;
std::shared_ptr<MidiDriver> installed; // guarded by installedMutex

RtMidiDriver::Api chosenApi()
{
    const QByteArray service = qgetenv("KELTA_MIDI_SERVICE").toLower();
    if (service == "jack")
        return RtMidiDriver::Api::Jack;
    if (service == "alsa")
        return RtMidiDriver::Api::Alsa;
    return RtMidiDriver::jackServerRuns() ? RtMidiDriver::Api::Jack : RtMidiDriver::Api::Alsa;
}

} // namespace

std::shared_ptr<MidiDriver> MidiDrivers::current()
{
    {
        QMutexLocker lock(&installedMutex);
        if (installed)
            return installed;
    }
    return std::make_shared<RtMidiDriver>(chosenApi());
}

void MidiDrivers::use(std::shared_ptr<MidiDriver> driver)
{
    QMutexLocker lock(&installedMutex);
    installed = std::move(driver);
}

} // namespace Transport_vst_kelta_keltb
