#include "framework/utilities/LayerData.h"

#include <QWidget>

namespace NS_Utilities_vst_kelta_keltb {

void CLayerData::appendUILayer(QWidget* widget, bool visible, const char* name)
{
    if (!widget)
        return;
    const auto layer = static_cast<unsigned int>(widgets.size());
    widgets.append(widget);
    names.append(name ? QString::fromUtf8(name) : widget->objectName());
    if (visible)
        defaultMask |= 1u << (layer % 32);
}

} // namespace NS_Utilities_vst_kelta_keltb
