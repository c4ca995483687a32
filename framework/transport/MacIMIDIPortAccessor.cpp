/*
 * Answers port queries by asking the driver for its current list on each call and turning the
 * entry at an index into a display name. Nothing is cached here, so an index may mean another port
 * once ports have come or gone.
 */
#include "framework/transport/MacIMIDIPortAccessor.h"

namespace Transport_vst_kelta_keltb {

namespace {

MidiDirection directionOf(bool output)
{
    return output ? MidiDirection::Destination : MidiDirection::Source;
}

} // namespace

MacIMIDIPortAccessor::MacIMIDIPortAccessor(const QString& organisation, const QString& application,
                                           std::shared_ptr<MidiDriver> driver)
    : UniIMIDIPortAccessor(organisation, application), m_driver(std::move(driver))
{
}

QString MacIMIDIPortAccessor::identifierForIndex(int index, bool output) const
{
    return identifierAt(*m_driver, index, output);
}

QString MacIMIDIPortAccessor::identifierAt(const MidiDriver& driver, int index, bool output)
{
    const QList<MidiEndpoint> endpoints = driver.endpoints(directionOf(output));
    // The list may have shrunk since the caller counted it, so an index past its end gives an
    // empty name.
    if (index < 0 || index >= endpoints.size())
        return {};
    MidiEndpoint endpoint = endpoints[index];
    if (endpoint.device.isEmpty())
        endpoint.device = QStringLiteral("Unknown Device");
    if (endpoint.port.isEmpty())
        endpoint.port = QStringLiteral("Port #%1").arg(index + 1);
    return endpoint.identifier();
}

int MacIMIDIPortAccessor::getNumberOfPlugs(bool output) const
{
    return int(m_driver->endpoints(directionOf(output)).size());
}

} // namespace Transport_vst_kelta_keltb

Transport_vst_kelta_keltb::IMIDIPortAccessor* MIDIPortAccessor(const QString& organisation,
                                                               const QString& application)
{
    // The accessor takes the service that is current now; a later MidiDrivers::use() does not
    // change it.
    auto* accessor = new Transport_vst_kelta_keltb::MacIMIDIPortAccessor(organisation, application);
    accessor->init();
    return accessor;
}
