#pragma once

// The form of the two key-scaling pages: a scale graph over four break
// points, then per break point k a knob and value text for its key (upper
// row) and for its offset (lower row). The two pages differ only in the
// names, background, graph colour and parameters below.

#include <QObject>
#include <QRgb>

#include <array>

class CScaleGraph_vst_kelta_keltb;
class QWidget;

namespace ElementScaleAll_vst_kelta_keltb::ElementScaleForm {

constexpr int BreakPointCount = 4;

struct Names {
    const char* form;        // object name and translation context
    const char* background;
    const char* graph;
    QRgb graphColour;        // handles, lines and texts
    const char* parameter;   // "kFilterCutoffScaling": BreakPoint<k> and Offset<k> follow
    const char* keyKnob;     // the object names, k follows
    const char* keyText;
    const char* offsetKnob;
    const char* offsetText;
};

const Names& filterScale();
const Names& amplitudeScale();

// Builds the form on page: the graph first, then the sixteen controls
// break point by break point in rows, keys before offsets.
void build(QWidget* page, const Names& names);

// The four controls of break point k (1 to 4), in registration order:
// key knob, key text, offset knob, offset text.
std::array<QByteArray, 4> columnNames(const Names& names, int k);

} // namespace ElementScaleAll_vst_kelta_keltb::ElementScaleForm
