#pragma once

// The three envelope graphs of an element (amplitude, pitch, filter) that
// the oscillator-and-pitch and the filter pages draw in one place: each
// page edits one of them with its handles and shows the other two behind
// it. A page builds the three in its envelope frame, then stacks them so
// that each lies on top of the one below as its child.

#include <QRgb>

class CEnvelopeEdit_vst_kelta_keltb;
class QWidget;

namespace PitchFilter_vst_kelta_keltb {

enum class Envelope { Amplitude, Pitch, Filter };

struct EnvelopeGraphRow {
    const char* name;
    Envelope envelope;
    QRgb colour;       // handle, line and text
    bool handlesShown; // false: drawn behind, handles hidden
};

// Builds the graph of row in frame at the place all three share, bound to
// the element's parameters of its envelope; the address text is translated
// with context.
CEnvelopeEdit_vst_kelta_keltb* buildEnvelopeGraph(QWidget* frame, const EnvelopeGraphRow& row, const char* context);

// Makes middle a child of bottom and top a child of middle, each at 0, 0
// of its new parent and shown again (a re-parented widget is hidden).
void stackEnvelopeGraphs(QWidget* bottom, QWidget* middle, QWidget* top);

} // namespace PitchFilter_vst_kelta_keltb
