#pragma once

// The rows of an element page form as they are built up: each text a row
// names lives as long as the rows, and the element's parameters
// ("FCkVoiceElementParam8/…") are named by their parameter alone. Includes
// the five points of an element envelope (hold, attack, decay 1, decay 2,
// release), each a time and a level knob with their value texts, which the
// oscillator-and-pitch and the filter forms share with their handles.

#include "addons/maineditor/partcommon/PageForm.h"

namespace PartCommon_vst_kelta_keltb {
class HandleTargets;
}

#include <QPoint>

#include <array>
#include <deque>
#include <string>
#include <vector>

namespace PitchFilter_vst_kelta_keltb {

// A point of an envelope: its handle is its index in envelopePoints.
struct EnvelopePoint {
    const char* point;
    int x;
};
inline constexpr std::array envelopePoints{EnvelopePoint{"Hold", 16}, EnvelopePoint{"Attack", 78},
                                           EnvelopePoint{"Decay1", 140}, EnvelopePoint{"Decay2", 202},
                                           EnvelopePoint{"Release", 264}};

// The object names of a point's controls for an envelope named "Peg" or
// "Feg": the time knob "pegHoldTime" and text "textHoldTime", the level
// knob "pegHoldLevel" and text "textPegHoldLevel".
struct EnvelopePointNames {
    std::string timeDial;
    std::string timeText;
    std::string levelDial;
    std::string levelText;
};
EnvelopePointNames envelopePointNames(const char* envelope, const EnvelopePoint& point);

// Registers the envelope's point controls of form with set, point by point
// (time knob and text, then level knob and text), each on its point's
// handle.
void appendEnvelopeTargets(PartCommon_vst_kelta_keltb::HandleTargets& set, const QObject* form, const char* envelope);

class FormRows {
public:
    using Preset = PartCommon_vst_kelta_keltb::Preset;
    using Row = PartCommon_vst_kelta_keltb::PageFormRow;

    // A text that lives as long as the rows.
    const char* keep(std::string value);
    // "FCkVoiceElementParam8/<parameter>".
    const char* element(const std::string& parameter);

    void add(const Row& row) { rows.push_back(row); }
    // A knob of 31 x 31 at its place, bound to an element parameter.
    void dial(Preset preset, const std::string& name, QPoint at, const std::string& parameter,
              const char* parent = nullptr);
    // A value text of its size with the format "%.0f".
    void valueText(const std::string& name, const QRect& geometry, const std::string& parameter,
                   const char* parent = nullptr, const char* replaceBefore = nullptr);
    // The ten knobs and ten texts of an envelope's points in parent: the
    // time knobs in the row at y 133 and the level knobs at y 200, each
    // point's time before its level in creation order per row.
    void envelopePointRows(const char* envelope, const char* parent);

    std::vector<Row> rows;

private:
    std::deque<std::string> m_texts;
};

} // namespace PitchFilter_vst_kelta_keltb
