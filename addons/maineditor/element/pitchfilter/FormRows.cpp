/*
 * Turns the table of envelope points into object names, form rows and handle targets. The rows and
 * the targets both take their names from envelopePointNames, so a knob made by envelopePointRows
 * is found again under the same name by appendEnvelopeTargets. Rows hold plain character pointers,
 * which is why names and addresses put together here pass through keep first.
 */
#include "addons/maineditor/element/pitchfilter/FormRows.h"

#include "addons/maineditor/element/common/ElementHandleTargets.h"

#include <cctype>

namespace PitchFilter_vst_kelta_keltb {

namespace {

constexpr int KnobSize = 31;
constexpr int TextOffset = 28; // a value text starts this far right of its knob
constexpr int TimeRow = 133;
constexpr int LevelRow = 200;

// "Peg" gives "peg". The cast to unsigned char is needed because tolower is undefined for negative
// values.
std::string lowerFirst(std::string text)
{
    if (!text.empty())
        text[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(text[0])));
    return text;
}

} // namespace

EnvelopePointNames envelopePointNames(const char* envelope, const EnvelopePoint& point)
{
    // "Feg" with "Decay1" gives fegDecay1Time, textDecay1Time, fegDecay1Level and
    // textFegDecay1Level. The time text leaves out the envelope, so two envelopes in one form
    // would share that name.
    const std::string stem = lowerFirst(envelope) + point.point;
    return {stem + "Time", std::string("text") + point.point + "Time", stem + "Level",
            std::string("text") + envelope + point.point + "Level"};
}

void appendEnvelopeTargets(PartCommon_vst_kelta_keltb::HandleTargets& set, const QObject* form, const char* envelope)
{
    using ElementPages_vst_kelta_keltb::HandleTargetRow;
    for (std::size_t handle = 0; handle < envelopePoints.size(); ++handle) {
        // The rows below point into names, which lasts for this pass of the loop.
        const EnvelopePointNames names = envelopePointNames(envelope, envelopePoints[handle]);
        const int index = static_cast<int>(handle);
        const std::array rows{HandleTargetRow{names.timeDial.c_str(), names.timeText.c_str(), index},
                              HandleTargetRow{names.levelDial.c_str(), names.levelText.c_str(), index}};
        ElementPages_vst_kelta_keltb::appendHandleTargets(set, form, rows);
    }
}

// A deque leaves its elements in place when it grows at the end, so pointers handed out earlier
// stay valid. In a vector short strings would move with their characters.
const char* FormRows::keep(std::string value) { return m_texts.emplace_back(std::move(value)).c_str(); }

const char* FormRows::element(const std::string& parameter) { return keep("FCkVoiceElementParam8/" + parameter); }

void FormRows::dial(Preset preset, const std::string& name, QPoint at, const std::string& parameter,
                    const char* parent)
{
    // Name and address are kept, but parent is stored as given: it has to be a literal or a kept
    // text that lives as long as the rows.
    add({.preset = preset, .name = keep(name), .parent = parent, .geometry = {at, QSize(KnobSize, KnobSize)},
         .address = element(parameter)});
}

void FormRows::valueText(const std::string& name, const QRect& geometry, const std::string& parameter,
                         const char* parent, const char* replaceBefore)
{
    // The same holds for replaceBefore, which is stored without a copy too.
    add({.preset = Preset::ValueText, .name = keep(name), .parent = parent, .geometry = geometry,
         .address = element(parameter), .format = "%.0f", .replaceBefore = replaceBefore});
}

void FormRows::envelopePointRows(const char* envelope, const char* parent)
{
    for (const bool level : {false, true})
        for (const EnvelopePoint& point : envelopePoints) {
            const EnvelopePointNames names = envelopePointNames(envelope, point);
            // Here the envelope keeps its capital: "Feg", "Decay1" and level give kFegDecay1Level,
            // bound to both the knob fegDecay1Level at 140, 200 and its text at 168, 201.
            const std::string parameter =
                std::string("k") + envelope + point.point + (level ? "Level" : "Time");
            const int y = level ? LevelRow : TimeRow;
            dial(level ? Preset::DialLCentre : Preset::DialLLeft, level ? names.levelDial : names.timeDial,
                 {point.x, y}, parameter, parent);
            valueText(level ? names.levelText : names.timeText, {point.x + TextOffset, y + 1, 29, 10}, parameter,
                      parent);
        }
}

} // namespace PitchFilter_vst_kelta_keltb
