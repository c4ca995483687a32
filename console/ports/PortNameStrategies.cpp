/*
 * Supplies the expressions and suffixes that turn the shared USB and network strategies into
 * concrete naming schemes, and hands out one set of instances per process. The parts of a USB
 * scheme depend on each other: the key expression strips a port name to its key, the port-number
 * expression strips that key to a device name, and the suffixes must rebuild exactly the same key,
 * or merging finds no ports. WDM overrides the numbering and key steps because its device number
 * can stand at either end of a name.
 */
#include "console/ports/PortNameStrategies.h"

namespace Console_vst_kelta_keltb {

namespace {

const QString kMacPortName = QStringLiteral("^Orvane KELTA/KELTB( [0-9]+)? Port[1-5]$");
const QString kMacCubasePortName =
    QStringLiteral("^Orvane KELTA/KELTB( [0-9]+)? Orvane KELTA/KELTB( [0-9]+)? Port[1-5]$");
const QString kWdmPortName = QStringLiteral("^([0-9]+- )?Orvane KELTA/KELTB-[1-5]( \\(([0-9]+)\\))?$");
// Capture 2 holds the digits of a number in front, capture 4 those of one behind. Captures 1 and 3
// include the punctuation, so the base class's reading of capture 1 would not yield a number.
const QString kWdmDeviceNumber = QStringLiteral("(^([0-9]+)- )|( \\(([0-9]+)\\)$)");

// The schemes list their expressions in the order of UsbSchemeNames.

// The two schemes of one driver family differ in the port name and its key.
UsbSchemeNames macNames(const QString& portName, const QString& key)
{
    // "Orvane KELTA/KELTB 2 Port4" has the key "KELTA/KELTB 2 Port4" and the device name
    // "KELTA/KELTB 2"; appending " Port4" gives the key again.
    return {portName,
            portName,
            key,
            QStringLiteral(" Port[1-5]$"),
            QStringLiteral("^KELTA/KELTB( [0-9]+)?$"),
            QStringLiteral(" ([0-9]+) Port[1-5]$"),
            QStringLiteral(" ([0-9]+)$"),
            QStringLiteral(" Port1"),
            QStringLiteral(" Port4")};
}

// The port-number expression has no end anchor because " (2)" may follow it. The dash of a leading
// "2- " is followed by a space and so survives.
const UsbSchemeNames kWdmNames{kWdmPortName,
                               kWdmPortName,
                               QStringLiteral("Orvane "),
                               QStringLiteral("-[1-5]"),
                               QStringLiteral("^([0-9]+- )?KELTA/KELTB( \\([0-9]+\\))?$"),
                               kWdmDeviceNumber,
                               kWdmDeviceNumber,
                               QStringLiteral("-1"),
                               QStringLiteral("-4")};

// Dropping " IN" or " OUT" gives both directions one key: "ORVANE USB IN 1-4" and "ORVANE USB OUT
// 1-4" both become "ORVANE USB 1-4".
const UsbSchemeNames kWinLegacyNames{QStringLiteral("^ORVANE USB IN [0-9]+-[1-5]$"),
                                     QStringLiteral("^ORVANE USB OUT [0-9]+-[1-5]$"),
                                     QStringLiteral("( IN)?( OUT)?"),
                                     QStringLiteral("-[1-5]$"),
                                     QStringLiteral("^ORVANE USB [0-9]+$"),
                                     QStringLiteral(" ([0-9])+-[1-5]$"),
                                     QStringLiteral(" ([0-9]+)$"),
                                     QStringLiteral("-1"),
                                     QStringLiteral("-4")};

} // namespace

CPortNameStrategyMac::CPortNameStrategyMac() : UsbPortNameStrategy(macNames(kMacPortName, QStringLiteral("^Orvane "))) {}

CPortNameStrategyMacCubase::CPortNameStrategyMacCubase()
    : UsbPortNameStrategy(macNames(kMacCubasePortName, QStringLiteral("^Orvane KELTA/KELTB( [0-9]+)? Orvane ")))
{
}

CPortNameStrategyWDM::CPortNameStrategyWDM()
    : UsbPortNameStrategy(kWdmNames), m_numberInFrontOrBehind(kWdmDeviceNumber),
      m_numberedDevice(QStringLiteral("^(KELTA/KELTB)( \\([0-9]+\\))$"))
{
}

int CPortNameStrategyWDM::portDeviceNumber(const QString& name) const
{
    return deviceNumber(name);
}

int CPortNameStrategyWDM::mergedDeviceNumber(const QString& name) const
{
    return deviceNumber(name);
}

int CPortNameStrategyWDM::deviceNumber(const QString& name) const
{
    const QRegularExpressionMatch match = m_numberInFrontOrBehind.search(name);
    if (!match.hasMatch())
        return 1;
    // capturedStart is -1 for a group that took no part in the match. "2- Orvane KELTA/KELTB-4"
    // gets its 2 from capture 2, "Orvane KELTA/KELTB-1 (2)" from capture 4.
    return (match.capturedStart(2) >= 0 ? match.captured(2) : match.captured(4)).toInt();
}

QPair<QString, QString> CPortNameStrategyWDM::portKeys(const QString& device) const
{
    // "KELTA/KELTB (2)": the port number goes between name and number.
    if (m_numberedDevice.matchesWhole(device)) {
        const QRegularExpressionMatch parts = m_numberedDevice.search(device);
        // The captures are "KELTA/KELTB" and " (2)", giving "KELTA/KELTB-1 (2)" and "KELTA/KELTB-4
        // (2)". The base class would build "KELTA/KELTB (2)-1", a key that no port name of this
        // scheme produces.
        return {parts.captured(1) + QStringLiteral("-1") + parts.captured(2),
                parts.captured(1) + QStringLiteral("-4") + parts.captured(2)};
    }
    return UsbPortNameStrategy::portKeys(device);
}

CPortNameStrategyWinLegacy::CPortNameStrategyWinLegacy() : UsbPortNameStrategy(kWinLegacyNames) {}

CPortNameStrategyFENLINK::CPortNameStrategyFENLINK()
    : NetworkPortNameStrategy(QStringLiteral("^KELTA/KELTB( [0-9]+)?$"), QStringLiteral(" ([0-9]+)$"))
{
}

CPortNameStrategyFW::CPortNameStrategyFW()
    : NetworkPortNameStrategy(QStringLiteral("^KELTA/KELTB(\\([0-9]+\\))? Main$"),
                              QStringLiteral("\\(([0-9]+)\\)? Main$"))
{
}

const PortNameStrategies& usbPortNameStrategies()
{
    static const CPortNameStrategyMac s_portNameStrategyMac;
    static const CPortNameStrategyMacCubase s_portNameStrategyMacCubase;
    static const CPortNameStrategyWDM s_portNameStrategyWDM;
    static const CPortNameStrategyWinLegacy s_portNameStrategyWinLegacy;
    // The list holds plain pointers; the instances are constructed before it and therefore
    // destroyed after it at exit.
    static const PortNameStrategies strategies{&s_portNameStrategyMac, &s_portNameStrategyMacCubase,
                                               &s_portNameStrategyWDM, &s_portNameStrategyWinLegacy};
    return strategies;
}

const PortNameStrategies& networkPortNameStrategies()
{
    static const CPortNameStrategyFENLINK s_portNameStrategyFENLINK;
    static const CPortNameStrategyFW s_portNameStrategyFW;
    static const PortNameStrategies strategies{&s_portNameStrategyFENLINK, &s_portNameStrategyFW};
    return strategies;
}

} // namespace Console_vst_kelta_keltb
