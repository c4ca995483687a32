#pragma once

// One named picture of the editor's windows as the picture maker draws it
// when no picture of that name is loaded: its size, its cells (frames
// stacked from top to bottom, categories side by side), what kind of thing
// it shows, its colour and its words. The add-ons and the shell keep their
// pictures as tables of these rows.

#include <QRect>
#include <QSize>
#include <QtGui/qrgb.h>

#include <algorithm>
#include <array>
#include <cstddef>
#include <span>
#include <string_view>

namespace Pictures_vst_kelta_keltb {

// How a kind of picture is drawn, frame by frame (n frames, frame f):
enum class PictureKind : unsigned char {
    Knob,         // a knob whose pointer and lit arc turn with the frame, from the left end
    CentreKnob,   // the same, the lit arc running from the top (a knob whose middle is zero)
    PointerKnob,  // the same with its pointer only, no lit arc (an indicator that is off)
    PopupKnob,    // a large knob over a value plate
    Fader,        // a level fader: track, fill and handle at the frame's position
    Handle,       // a slider's or scroll bar's handle, or a piece of one
    Button,       // a push or toggle button with its caption: off, on, pressed, disabled
    Lamp,         // a small lamp: off, on (radio and check marks)
    Tab,          // a tab with its caption: off, on
    TabRow,       // a row of tabs, one a word of the caption ("|" between), tab f lit in frame f;
                  // the tabs share the width, the first taking what the division leaves over
    Entry,        // an entry of a list with its caption at the left: off, on
    Spin,         // up and down arrows: none, upper or lower pressed
    RotarySwitch, // a switch whose pointer stands on position f of n
    SlideSwitch,  // a slide switch whose lever stands on position f of n
    Led,          // a light, darkest in frame 0 and brightest in the last
    Meter,        // a progress bar's bands: empty, running, complete (inside left clear)
    Arrow,        // an arrow the caption names (up, down, left, right): off, on
    ListRows,     // a popup list's background
    Plate,        // a recessed field where a widget writes its text
    Banner,       // a band in the colour with its caption (titles, alerts)
    Words,        // one caption a frame (a font strip, a list of names)
    Highlight,    // a selection bar behind a strip of controls
    Background,   // a panel with its labels
    Screen,       // a message screen: its words on a dark plate
    About,        // the about box: the editor's name and the places of version and notice
    Cursor,       // a pointer cursor: the arrows the caption names, one look a frame
    Marker,       // numbered markers, one a frame, each band in its own colour
    Wire,         // the lines of a connection diagram
    Folder,       // a folder: closed, open, closed lit, open lit
    WaveShape,    // a button showing the wave its caption names: off, on
    Curve,        // curve f of n: from strongly bowed down to strongly bowed up
    Hue,          // the hues of the colour selector, top to bottom (or left to right)
    Status,       // a status button: frame f in status colour f (grey, amber, green, blue) with its words
    Plain,        // a named plain area, one colour on purpose
};

// What a label of a background shows.
enum class LabelStyle : unsigned char {
    Heading, // a section's caption over a rule
    Caption, // a control's caption, centred in its place
    Beside,  // words beside a lamp or button, from the left of their place
    Column,  // a column heading, centred in its place
    Group,   // an outlined group with its caption in the top edge
    KeyBed,  // the white and black keys of a keyboard (the text names no key)
    Track,   // the groove a slider's handle runs along, across its place (no text)
    Title,   // a dialog's panel over its place, its title in the band along its top after
             // the close box at the band's left (the first label of its picture)
};

struct PictureLabel {
    LabelStyle style;
    QRect place;
    const char* text;
};

// Lists (of labels or of rows) as one, in their order: for pictures that
// share some of their labels and tables that build groups of rows alike.
template <typename T, std::size_t... N>
constexpr std::array<T, (N + ...)> joined(const std::array<T, N>&... lists)
{
    std::array<T, (N + ...)> all{};
    std::size_t next = 0;
    ((std::copy(lists.begin(), lists.end(), all.begin() + next), next += lists.size()), ...);
    return all;
}

// The labels of a picture that shows another's but for some of its
// controls: the labels in their order without those of the dropped texts.
// The dropped texts must name as many labels as there are texts (else the
// table does not compile).
template <std::size_t A, std::size_t D>
constexpr std::array<PictureLabel, A - D> withoutLabels(const std::array<PictureLabel, A>& labels,
                                                        const std::string_view (&dropped)[D])
{
    std::array<PictureLabel, A - D> kept{};
    std::size_t count = 0;
    for (const PictureLabel& label : labels) {
        bool drop = false;
        for (const std::string_view text : dropped)
            drop = drop || text == label.text;
        if (!drop) {
            if (count == kept.size())
                throw "a dropped text names no label or more than one";
            kept[count++] = label;
        }
    }
    if (count != kept.size())
        throw "a dropped text names no label or more than one";
    return kept;
}

template <std::size_t A, std::size_t D>
constexpr std::array<PictureLabel, A - D> withoutLabels(const PictureLabel (&labels)[A],
                                                        const std::string_view (&dropped)[D])
{
    return withoutLabels(std::to_array(labels), dropped);
}

// The labels with the one of the text moved to another place.
template <std::size_t A>
constexpr std::array<PictureLabel, A> withPlace(std::array<PictureLabel, A> labels, std::string_view text,
                                                QRect place)
{
    for (PictureLabel& label : labels)
        if (text == label.text)
            label.place = place;
    return labels;
}

// Where the keys of a KeyBed label lie: notes noteMin to noteMax, white and
// black key sizes and the width of an octave, as the keyboard widget that
// lies over them uses them.
struct KeyBedLayout {
    int noteMin;
    int noteMax;
    QSize white;
    QSize black;
    int octaveWidth;
};

struct PictureRow {
    const char* path; // the resource path, ":/img/…"
    QSize size;       // the whole picture
    int frames;       // cells stacked from top to bottom
    int categories;   // cells side by side
    PictureKind kind;
    QRgb colour; // the face, light or panel colour
    // The words the picture shows; several frames' words are separated by
    // "|". Null: a word taken from the picture's name.
    const char* caption = nullptr;
    std::span<const PictureLabel> labels = {};
    const KeyBedLayout* keys = nullptr;
};

using PictureTable = std::span<const PictureRow>;

// A control drawn as two pictures of one size, kind and caption, one in
// its "on" colour and one in its "off" colour (a lit and an unlit entry or
// tab).
struct OnOffPicture {
    const char* on;
    const char* off;
    const char* caption;
};

// The rows of such controls, each "on" row before its "off" row.
template <std::size_t N>
constexpr std::array<PictureRow, 2 * N> onOffRows(const std::array<OnOffPicture, N>& pictures, QSize size,
                                                  int frames, PictureKind kind, QRgb on, QRgb off)
{
    std::array<PictureRow, 2 * N> rows{};
    for (std::size_t i = 0; i < N; ++i) {
        rows[2 * i] = PictureRow{pictures[i].on, size, frames, 1, kind, on, pictures[i].caption};
        rows[2 * i + 1] = PictureRow{pictures[i].off, size, frames, 1, kind, off, pictures[i].caption};
    }
    return rows;
}

} // namespace Pictures_vst_kelta_keltb
