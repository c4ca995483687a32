#pragma once

#include <QString>

class QObject;

namespace Widgets_vst_kelta_keltb {

// The memory a gallery page binds its widgets to: a page names the
// addresses it uses, gives them values and, once built, has its widgets
// bound as a page's server assignment binds them. Tests put a fake memory
// API behind it.
class GalleryMemory {
public:
    virtual ~GalleryMemory() = default;
    // Gives the named address the parameter (element, param) and a value.
    virtual void name(const QString& address, short element, short param, int value) = 0;
    // Binds every proxy under root, innermost first.
    virtual void assign(QObject& root) = 0;
};

} // namespace Widgets_vst_kelta_keltb
