#pragma once

// Where the main window's panels stand on its two screens (pixels, window
// coordinates; rectangles from one corner to the other, both included).

#include <QPoint>
#include <QRect>
#include <QSize>

namespace MainEditor_vst_kelta_keltb::ScreenGeometry {

constexpr QSize Window(1014, 655);
constexpr QPoint ModeSyncAt(0, 3);
constexpr QPoint MixerAt(0, 21);
constexpr int MixerBottom = 542;
constexpr int SmallMixerRight = 289;
constexpr int LargeMixerRight = 804;
constexpr int LargeMixerBesideLibraryRight = 492;
constexpr QRect PageFrame(811, 3, 718, 540);
constexpr int PageFrameY = 3;
// Page frame x: mixer screen, edit screen, after a slide beside a library.
constexpr int PageFrameMixerX = 811;
constexpr int PageFrameEditX = 296;
constexpr int PageFrameBesideLibraryX = 499;
constexpr QPoint EditPageAt(203, 0);
constexpr int LibraryY = 3;
constexpr int LibraryShownX = 499;
constexpr QPoint KeyboardAt(0, 546);
// A resized mixer's right edge stays this far left of the moving widget.
constexpr int SlideGap = 7;

// The mixer rectangle that reaches to the right edge `right`.
constexpr QRect mixerRect(int right)
{
    return QRect(MixerAt, QPoint(right, MixerBottom));
}

} // namespace MainEditor_vst_kelta_keltb::ScreenGeometry
