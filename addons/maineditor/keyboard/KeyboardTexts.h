#pragma once

// The keyboard panel's fixed texts and colours.

#include "addons/maineditor/looks/FormLooks.h"

#include <QChar>
#include <QColor>
#include <QRect>
#include <QString>

#include <array>

namespace MainEditor_vst_kelta_keltb::KeyboardTexts {

const QString KeyboardInfo = QStringLiteral("Drum Key Select -> Click \nDrum Key On/Off -> Shift+Click");
const QString QuickSetup = QStringLiteral("Quick Setup\n");
const QString MidiMonitor = QStringLiteral("Midi Monitor\n");
const QString MIDIThru = QStringLiteral("Midi Thru\n");
const QString TwoHalfSpace = QStringLiteral("  ");
const QColor QuickSetupButtonUpTextColor(51, 51, 51, 255);
const QColor QuickSetupButtonDownTextColor(255, 255, 255, 255);

// Colours of the form.
using Looks_vst_kelta_keltb::FormValueRed;
using Looks_vst_kelta_keltb::FormWhite;

// The compare masks leave the on-screen keyboard uncovered.
constexpr QRect CompareMaskRect1(312, 2, 754, 45);
constexpr QRect CompareMaskRect2(260, 2, 52, 107);

inline QString onOff(bool on)
{
    return on ? QStringLiteral("on") : QStringLiteral("off");
}

} // namespace MainEditor_vst_kelta_keltb::KeyboardTexts
