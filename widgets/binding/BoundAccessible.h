#pragma once

// What a person, a screen reader and a test are told of a bound widget:
// its accessible name (its parameter's display name, else one the form
// gave it, else words taken from its object name), its accessible value
// (the display text of its parameter's value) and its role by the kind of
// control it is. The binding marks its widget and keeps the value text in
// the widget's ValueProperty; an accessibility factory, installed once per
// process and never changed, gives every marked widget this interface.
// GUI thread.

#include "widgets_export.h"

#include <QString>

class QWidget;

namespace Widgets_vst_kelta_keltb {

// The dynamic properties: a widget that owns a parameter binding, and the
// display text of its value.
inline constexpr const char* BoundProperty = "parameterBound";
inline constexpr const char* ValueProperty = "parameterValueText";

// Marks the widget and installs the factory (the first time). The widgets
// that edit several parameters or a name without a binding mark themselves.
WIDGETS_EXPORT void markBoundWidget(QWidget& widget);

// The widget's accessible name as the interface gives it.
WIDGETS_EXPORT QString boundWidgetName(const QWidget& widget);

// Words a person reads from an object name: its control-kind prefix and
// suffix dropped ("btn", "button", "dial", "lst"...), its camel-case and
// digits split ("btnCurrentMix" gives "Current Mix", "dialEQLowGain" gives
// "EQ Low Gain").
WIDGETS_EXPORT QString wordsOfObjectName(const QString& objectName);

} // namespace Widgets_vst_kelta_keltb
