#include "console/ports/InstrumentPortName.h"

#include "console/ports/PortNameStrategies.h"

namespace Console_vst_kelta_keltb {

namespace {

bool recognised(const QString& name)
{
    for (const PortNameStrategies* strategies : {&usbPortNameStrategies(), &networkPortNameStrategies()})
        for (const CPortNameStrategy* strategy : *strategies)
            if (strategy->recognisesPort(name))
                return true;
    return false;
}

// The position of the first word from which the rest is recognised; -1.
qsizetype instrumentNameStart(const QString& listedName)
{
    for (qsizetype start = 0; start < listedName.size(); ++start) {
        const bool wordStart =
            start == 0 || listedName[start - 1] == QLatin1Char(' ') || listedName[start - 1] == QLatin1Char(':');
        if (wordStart && listedName[start] != QLatin1Char(' ') && recognised(listedName.mid(start)))
            return start;
    }
    return -1;
}

} // namespace

QString instrumentPortName(const QString& listedName)
{
    const qsizetype start = instrumentNameStart(listedName);
    return start < 0 ? listedName : listedName.mid(start);
}

bool isInstrumentPortName(const QString& listedName)
{
    return instrumentNameStart(listedName) >= 0;
}

} // namespace Console_vst_kelta_keltb
