#pragma once

// Where a person looks in the editor's main window (1014 by 679, window
// coordinates) and the colours that tell what they see there: the online
// lamp, the mixer's rows and its selected row, the knobs and faders of part
// 1, the menus. The tests that drive the staged program find things by
// these places.

#include <QColor>
#include <QImage>
#include <QPoint>

#include <chrono>
#include <cstdlib>
#include <functional>
#include <thread>

namespace RunEditorTest {

// The online lamp of the mode bar, green once the editor is in step with the
// instrument.
inline constexpr QPoint kOnlineLamp{185, 36};
inline constexpr QRgb kLampReady = 0x28ab50;

// The mixing mixer's row of a part (1 to 16): the selected row is drawn in
// the highlight colour across the mixer; a dialog of the editor covers it.
inline QPoint mixerRow(int part, int x)
{
    return {x, 130 + 27 * (part - 1)};
}
inline constexpr int kMixerLeft = 300;  // in the mixer in every mode
inline constexpr int kMixerRight = 700; // in the mixer only while nothing else takes the window's right side
inline constexpr QRgb kSelectedRow = 0x4e2222;
inline constexpr QRgb kSelectedVoiceRow = 0x222f49; // the voice mode's mixer

// Part 1's filter cutoff knob of the keyboard panel, and its volume fader's
// handle at 100 in the mixer (lower values lie left of it).
inline constexpr QPoint kCutoffKnob{324, 599};
inline constexpr QPoint kPart1Volume{590, 130};

// The menu bar's titles and the items of their menus.
inline constexpr QPoint kFileMenu{16, 8};
inline constexpr QPoint kFileSetup{50, 137};
inline constexpr QPoint kHelpMenu{128, 8};
inline constexpr QPoint kHelpAbout{150, 49};

// A colour as seen: within a few steps of the expected one each way.
inline bool runEditorLooksLike(QRgb seen, QRgb expected)
{
    const QColor a(seen);
    const QColor b(expected);
    return std::abs(a.red() - b.red()) <= 8 && std::abs(a.green() - b.green()) <= 8 &&
           std::abs(a.blue() - b.blue()) <= 8;
}

inline bool runEditorShows(const QImage& picture, QPoint at, QRgb colour)
{
    return picture.rect().contains(at) && runEditorLooksLike(picture.pixel(at), colour);
}

// What a person sees for a moment, not in the middle of a repaint: the
// condition holds on a second look half a second later.
inline bool runEditorSteadily(const std::function<bool()>& seen)
{
    if (!seen())
        return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    return seen();
}

} // namespace RunEditorTest
