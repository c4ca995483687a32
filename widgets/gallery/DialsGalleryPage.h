#pragma once

// The gallery page of the knobs, labels and value fields: one bound widget
// of each class, with pictures made at run time.
#include "widgets/gallery/GalleryMemory.h"
#include "widgets_export.h"

#include <QPoint>
#include <QSize>
#include <QWidget>

#include <span>

namespace WidgetGallery {

// A parameter the page binds a widget to: the named address
// "00Gallery/<name>" of a parameter of its own holding value.
struct GalleryParameter {
    const char* name;
    int value;
};

// The parameters of the page, in the order of its widgets.
WIDGETS_EXPORT std::span<const GalleryParameter> dialsGalleryParameters();

// Where the page puts what a person looks at, in page coordinates.
struct DialsPagePoints {
    static constexpr QPoint dial{10, 10};
    static constexpr QPoint popupDial{60, 10};
    static constexpr QPoint label{110, 10};
    static constexpr QPoint disabledLabel{110, 40};
    static constexpr QPoint textSlider{200, 10};
    static constexpr QPoint spinButton{270, 10};
    static constexpr QSize page{300, 70};
};

// The page, its widgets bound through memory (which must outlive the page)
// to the parameters above, of element kDialsElement, on channel 0.
constexpr short kDialsElement = 40;
WIDGETS_EXPORT QWidget* makeDialsGalleryPage(Widgets_vst_kelta_keltb::GalleryMemory& memory);

} // namespace WidgetGallery
