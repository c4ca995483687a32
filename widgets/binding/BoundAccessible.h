#pragma once

// What a person, a screen reader and a test are told of a bound widget:
// its accessible name (its parameter's display name, else one the form
// gave it, else words taken from its object name), its accessible value
// (the display text of the parameter value it shows) and its role by the
// kind of control it is. The binding marks its widget and keeps the value
// text where the interface reads it when it is asked, so that a refresh
// tells Qt nothing while no accessibility client listens; an accessibility
// factory, installed once per process and never changed, gives every marked
// widget this interface. GUI thread.

#include "widgets_export.h"

#include <QString>

#include <memory>
#include <optional>

class QWidget;

namespace Widgets_vst_kelta_keltb {

// The value a binding showed last: none before its first refresh.
struct ShownValueText {
    bool shown = false;
    QString text;
};

// Marks the widget and installs the factory (the first time). The widgets
// that edit several parameters or a name without a binding mark themselves
// without a value; a binding marks its widget with the text it keeps, which
// the interface reads while the binding lives.
WIDGETS_EXPORT void markBoundWidget(QWidget& widget);
WIDGETS_EXPORT void markBoundWidget(QWidget& widget, const std::shared_ptr<const ShownValueText>& value);

// Marked either way.
WIDGETS_EXPORT bool isMarkedBound(const QWidget& widget);
// The text of the value the widget's binding showed last; none when it
// showed none, its binding is gone or the widget has no binding.
WIDGETS_EXPORT std::optional<QString> shownValueText(const QWidget& widget);

// The widget's accessible name as the interface gives it.
WIDGETS_EXPORT QString boundWidgetName(const QWidget& widget);

// Words a person reads from an object name: its control-kind prefix and
// suffix dropped ("btn", "button", "dial", "lst"...), its camel-case and
// digits split ("btnCurrentMix" gives "Current Mix", "dialEQLowGain" gives
// "EQ Low Gain").
WIDGETS_EXPORT QString wordsOfObjectName(const QString& objectName);

} // namespace Widgets_vst_kelta_keltb
