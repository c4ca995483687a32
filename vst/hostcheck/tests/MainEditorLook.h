#pragma once

// What the main editor shows at places of the host's window: its dark
// colours up to the window's corners, and the red of the mixer's selected
// part and of a part's lit insert switch. The shell alone (its menu bar over a
// plain dark grey page) has no red; a view smaller than the window leaves the
// host's black. For the tests and benchmarks that wait for the main editor
// in an X11HostWindow (include it after Qt, as X11HostWindow.h).
#include "vst/hostcheck/tests/X11HostWindow.h"

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <vector>

namespace VstHostCheck {

enum class Look { kDark, kSelectedRow, kLitSwitch };
struct ViewPlace {
    const char* name;
    int x;
    int y;
    Look look;
};
inline constexpr ViewPlace kMainEditorPlaces[] = {
    {"the menu bar's right end", 1008, 4, Look::kDark},
    {"the mixer's centre", 620, 330, Look::kDark},
    {"the bottom left corner", 4, 674, Look::kDark},
    {"the bottom right corner", 1008, 674, Look::kDark},
    {"part 1's row, the selected part", 720, 129, Look::kSelectedRow},
    {"part 2's insert switch, on", 449, 157, Look::kLitSwitch},
};

// Whether a colour (0xRRGGBB) is of the look.
inline bool looks(std::uint32_t colour, Look look)
{
    const int red = int(colour >> 16 & 0xFF);
    const int green = int(colour >> 8 & 0xFF);
    const int blue = int(colour & 0xFF);
    const int gray = (red * 11 + green * 16 + blue * 5) / 32;
    switch (look) {
    case Look::kDark:
        return colour != X11HostWindow::kBackground && gray < 128;
    case Look::kSelectedRow:
        return red > blue + 40 && gray < 128;
    case Look::kLitSwitch:
        return red > blue + 120;
    }
    return false;
}

inline std::uint32_t pixelAt(const std::vector<std::uint32_t>& shown, const ViewPlace& place)
{
    return shown[std::size_t(place.y) * X11HostWindow::kWidth + std::size_t(place.x)];
}

inline bool shows(const std::vector<std::uint32_t>& shown, const ViewPlace& place)
{
    return looks(pixelAt(shown, place), place.look);
}

// Whether the window's pixels show the main editor: most of the window
// painted and every place of it as the main editor draws it; with
// offline, the places whose look does not follow the instrument's state
// only (the selected row's red is drawn with the instrument online).
inline bool showsMainEditor(const std::vector<std::uint32_t>& shown, bool offline = false)
{
    return X11HostWindow::mostlyPainted(shown) &&
           std::all_of(std::begin(kMainEditorPlaces), std::end(kMainEditorPlaces), [&](const ViewPlace& place) {
               return (offline && place.look == Look::kSelectedRow) || shows(shown, place);
           });
}

} // namespace VstHostCheck
