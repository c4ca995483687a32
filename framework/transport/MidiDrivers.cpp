/*
 * Hands out the process-wide installed driver if there is one, and otherwise builds a new one for
 * the chosen service. An installed driver is shared by its callers, while a built one belongs to
 * the caller that asked.
 */
#include "framework/transport/MidiDrivers.h"

#include "framework/transport/JackMidiDriver.h"
#include "framework/transport/MidiServiceChoice.h"
#include "framework/transport/RtMidiDriver.h"

#include <QMutex>

namespace Transport_vst_kelta_keltb {

namespace {

QMutex installedMutex;
std::shared_ptr<MidiDriver> installed; // guarded by installedMutex

std::shared_ptr<MidiDriver> chosenService()
{
    if (chosenMidiService().used == MidiService::Jack)
        return std::make_shared<JackMidiDriver>();
    return std::make_shared<RtMidiDriver>();
}

} // namespace

std::shared_ptr<MidiDriver> MidiDrivers::current()
{
    {
        // The lock ends with this block, so building a driver does not hold up other callers.
        QMutexLocker lock(&installedMutex);
        if (installed)
            return installed;
    }
    return chosenService();
}

void MidiDrivers::use(std::shared_ptr<MidiDriver> driver)
{
    QMutexLocker lock(&installedMutex);
    installed = std::move(driver);
}

} // namespace Transport_vst_kelta_keltb
