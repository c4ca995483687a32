#include "console/ports/InstrumentPortName.h"

#include "console/ports/PortNameStrategies.h"

#include <initializer_list>

namespace Console_vst_kelta_keltb {

namespace {

// Whether a scheme names the instrument's port in `directions` (its input
// ports, its output ports or both) by `name` as a whole.
bool recognised(const QString& name, std::initializer_list<bool> directions)
{
    for (const PortNameStrategies* strategies : {&usbPortNameStrategies(), &networkPortNameStrategies()})
        for (const CPortNameStrategy* strategy : *strategies)
            for (const bool output : directions)
                if (strategy->recognises(name, output))
                    return true;
    return false;
}

// The position of the first word from which the rest is recognised; -1.
qsizetype instrumentNameStart(const QString& listedName, std::initializer_list<bool> directions)
{
    for (qsizetype start = 0; start < listedName.size(); ++start) {
        const bool wordStart =
            start == 0 || listedName[start - 1] == QLatin1Char(' ') || listedName[start - 1] == QLatin1Char(':');
        if (wordStart && listedName[start] != QLatin1Char(' ') && recognised(listedName.mid(start), directions))
            return start;
    }
    return -1;
}

} // namespace

QString instrumentPortName(const QString& listedName)
{
    const qsizetype start = instrumentNameStart(listedName, {false, true});
    return start < 0 ? listedName : listedName.mid(start);
}

bool isInstrumentPortName(const QString& listedName, bool output)
{
    return instrumentNameStart(listedName, {output}) >= 0;
}

} // namespace Console_vst_kelta_keltb
