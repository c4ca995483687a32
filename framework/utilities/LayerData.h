#pragma once

#include "utilities_export.h"

#include <QList>
#include <QStringList>

class QWidget;

namespace NS_Utilities_vst_kelta_keltb {

// The layers of a window: their widgets and names in layer order and the
// mask of the layers shown by default (bit i for layer i, modulo 32).
class UTILITIES_EXPORT CLayerData {
public:
    // Adds one layer named name (the widget's object name when null); a
    // null widget adds nothing.
    void appendUILayer(QWidget* widget, bool visible, const char* name);

    QList<QWidget*> widgets;
    QStringList names;
    unsigned int defaultMask = 0;
};

} // namespace NS_Utilities_vst_kelta_keltb
