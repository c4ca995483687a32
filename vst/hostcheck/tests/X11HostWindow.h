#pragma once

// A host program's window on an X connection of its own that the view goes
// into, and what it shows: the size of the plug-in's view, or made at
// another size first and fitted to the view later, as a host does that
// makes its window before it asks the view's size. For the tests and
// benchmarks that run on an X server of their own.
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <cstdint>
#include <vector>

namespace VstHostCheck {

class X11HostWindow {
public:
    static constexpr int kWidth = 1014;
    static constexpr int kHeight = 679;
    static constexpr std::uint32_t kBackground = 0x000000;

    X11HostWindow(unsigned width = kWidth, unsigned height = kHeight) : m_display(XOpenDisplay(nullptr))
    {
        if (m_display == nullptr)
            return;
        m_window = XCreateSimpleWindow(m_display, DefaultRootWindow(m_display), 0, 0, width, height, 0, 0,
                                       kBackground);
        XMapWindow(m_display, m_window);
        XSync(m_display, False);
    }
    ~X11HostWindow()
    {
        if (m_display != nullptr) {
            XDestroyWindow(m_display, m_window);
            XCloseDisplay(m_display);
        }
    }
    X11HostWindow(const X11HostWindow&) = delete;
    X11HostWindow& operator=(const X11HostWindow&) = delete;

    bool ready() const { return m_display != nullptr; }
    Window window() const { return m_window; }
    // The window at the view's size, once the X server has it so.
    void fitToView()
    {
        XResizeWindow(m_display, m_window, kWidth, kHeight);
        XSync(m_display, False);
    }

    // The window's pixels as the X server has them (0xRRGGBB, row by row);
    // empty when they cannot be read. The window must have the view's size.
    std::vector<std::uint32_t> pixels() const
    {
        std::vector<std::uint32_t> shown;
        XImage* image = XGetImage(m_display, m_window, 0, 0, kWidth, kHeight, AllPlanes, ZPixmap);
        if (image == nullptr)
            return shown;
        shown.resize(std::size_t(kWidth) * kHeight);
        const bool plain = image->bits_per_pixel == 32 && image->byte_order == LSBFirst && image->red_mask == 0xFF0000 &&
                           image->green_mask == 0xFF00 && image->blue_mask == 0xFF;
        for (int y = 0; y < kHeight; ++y) {
            std::uint32_t* const row = shown.data() + std::size_t(y) * kWidth;
            if (plain) {
                // Read as it lies, without a call a pixel.
                const auto* const from = reinterpret_cast<const unsigned char*>(image->data) + std::size_t(y) * image->bytes_per_line;
                for (int x = 0; x < kWidth; ++x)
                    row[x] = std::uint32_t(from[4 * x]) | std::uint32_t(from[4 * x + 1]) << 8 |
                             std::uint32_t(from[4 * x + 2]) << 16;
            } else {
                for (int x = 0; x < kWidth; ++x)
                    row[x] = std::uint32_t(XGetPixel(image, x, y) & 0xFFFFFF);
            }
        }
        XDestroyImage(image);
        return shown;
    }

    // Whether most of the window (a grid of samples) is no longer the background.
    static bool mostlyPainted(const std::vector<std::uint32_t>& shown)
    {
        if (shown.size() != std::size_t(kWidth) * kHeight)
            return false;
        int painted = 0;
        int samples = 0;
        for (int y = 0; y < kHeight; y += 20)
            for (int x = 0; x < kWidth; x += 20, ++samples)
                painted += shown[std::size_t(y) * kWidth + x] != kBackground ? 1 : 0;
        return painted > samples / 2;
    }

private:
    Display* m_display;
    Window m_window = 0;
};

} // namespace VstHostCheck
