#pragma once

#include "console/ports/PortNameStrategy.h"

namespace Console_vst_kelta_keltb {

// "Orvane KELTA/KELTB Port1", "Orvane KELTA/KELTB 2 Port4".
class CONSOLE_EXPORT CPortNameStrategyMac : public UsbPortNameStrategy {
public:
    CPortNameStrategyMac();
};

// The device name twice: "Orvane KELTA/KELTB 2 Orvane KELTA/KELTB 2 Port4".
class CONSOLE_EXPORT CPortNameStrategyMacCubase : public UsbPortNameStrategy {
public:
    CPortNameStrategyMacCubase();
};

// "Orvane KELTA/KELTB-1", "2- Orvane KELTA/KELTB-4", "Orvane KELTA/KELTB-1 (2)":
// the device number in front or in parentheses at the end.
class CONSOLE_EXPORT CPortNameStrategyWDM : public UsbPortNameStrategy {
public:
    CPortNameStrategyWDM();

protected:
    int portDeviceNumber(const QString& name) const override;
    int mergedDeviceNumber(const QString& name) const override;
    QPair<QString, QString> portKeys(const QString& device) const override;

private:
    int deviceNumber(const QString& name) const;

    PortPattern m_numberInFrontOrBehind;
    PortPattern m_numberedDevice;
};

// Inputs and outputs named apart: "ORVANE USB IN 1-1", "ORVANE USB OUT 1-4".
class CONSOLE_EXPORT CPortNameStrategyWinLegacy : public UsbPortNameStrategy {
public:
    CPortNameStrategyWinLegacy();
};

// "KELTA/KELTB", "KELTA/KELTB 2".
class CONSOLE_EXPORT CPortNameStrategyFENLINK : public NetworkPortNameStrategy {
public:
    CPortNameStrategyFENLINK();
};

// "KELTA/KELTB Main", "KELTA/KELTB(2) Main".
class CONSOLE_EXPORT CPortNameStrategyFW : public NetworkPortNameStrategy {
public:
    CPortNameStrategyFW();
};

using PortNameStrategies = QList<const CPortNameStrategy*>;

// The process's strategy instances, in the order they are asked: the USB
// schemes (Mac, MacCubase, WDM, WinLegacy) and the network schemes (FENLINK,
// FW). Built once, shared, never changed.
CONSOLE_EXPORT const PortNameStrategies& usbPortNameStrategies();
CONSOLE_EXPORT const PortNameStrategies& networkPortNameStrategies();

} // namespace Console_vst_kelta_keltb
