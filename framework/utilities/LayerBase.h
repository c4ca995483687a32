#pragma once

#include "utilities_export.h"

#include <QString>

namespace NS_Utilities_vst_kelta_keltb {
class CLayerHandler;
}

// A window whose widgets form named layers that the user shows or folds
// away (bit i of a mask stands for layer i, set when it is shown). Its
// CLayerHandler builds the layer menu and keeps the default mask.
class UTILITIES_EXPORT layerBase_vst_kelta_keltb {
public:
    virtual ~layerBase_vst_kelta_keltb();

    // The name of layer index (from 0); null after the last layer.
    virtual const char* layerName(int& index) = 0;
    virtual bool isFolded(int index) = 0;
    virtual void setFolded(int index, bool folded) = 0;
    // Shows the layers whose bits are set and folds the others.
    virtual void setLayerMask(unsigned int mask) = 0;
    virtual unsigned int layerMask() = 0;
    virtual NS_Utilities_vst_kelta_keltb::CLayerHandler* layerHandler() = 0;

    // The name under which the window's default mask is stored.
    QString layerGroupName;
};
