/*
 * Builds the filter and the amplitude scaling page from one layout, with a Names record supplying
 * what differs. build makes the graph, generates a table of sixteen control rows, hands it to
 * buildPageForm and finally gives the graph the same eight parameter addresses the knobs use, so
 * graph and knobs work on the same values. Control names are a stem plus the break point number,
 * and columnNames must form them exactly as ScaleRows does.
 */
#include "addons/maineditor/element/scaleall/ElementScaleForm.h"

#include "addons/maineditor/partcommon/PageForm.h"
#include "addons/maineditor/partcommon/PagePictures.h"

#include "widgets/graphs/CScaleGraph.h"

#include <QCoreApplication>

#include <deque>
#include <string>
#include <vector>

namespace ElementScaleAll_vst_kelta_keltb::ElementScaleForm {

namespace {

using PartCommon_vst_kelta_keltb::PageFormRow;
using PartCommon_vst_kelta_keltb::PageFormSpec;
using PartCommon_vst_kelta_keltb::Preset;
namespace PagePictures = PartCommon_vst_kelta_keltb::PagePictures;

constexpr const char* Element = "FCkVoiceElementParam8/";
constexpr int ColumnStep = 62;
// Break point 3 lies two steps to the right, at 16 + 2 * 62 = 140, which puts its key text at
// (168, 151).
constexpr QPoint FirstKeyKnob(16, 150);
constexpr QPoint FirstOffsetKnob(16, 217);
// A value text sits 28 right and 1 down of its knob, over the knob's edge.
constexpr QPoint TextFromKnob(28, 1);
constexpr QSize KnobSize(31, 31);
constexpr QSize TextSize(29, 10);

// Filled by position, and all fields but the colour are plain strings, so two swapped entries
// still compile. Object names are case-sensitive: textBreakPoint and textbreakPointLevel must stay
// spelled as lookups expect them.
const Names filterNames{"ElementFilterScale",   ":/img/editor/srdn_bak_filter_scale.png",
                        "scaleGraph",           qRgb(104, 164, 255),
                        "kFilterCutoffScaling", "breakPoint",
                        "textBreakPoint",       "breakPointLevel",
                        "textbreakPointLevel"};
const Names amplitudeNames{"ElementAmplitudeScale", ":/img/editor/srdn_bak_amp_scale.png",
                           "ampScaleGraph",         qRgb(255, 0, 0),
                           "kLevelScaling",         "ampBreakPoint",
                           "textAmpBreakPoint",     "ampBreakPointLevel",
                           "textAmpbreakPointLevel"};

// For the filter names, "BreakPoint" and 2 this gives
// "FCkVoiceElementParam8/kFilterCutoffScalingBreakPoint2".
std::string parameterAddress(const Names& names, const char* kind, int k)
{
    return Element + std::string(names.parameter) + kind + std::to_string(k);
}

// The table of the sixteen controls; the strings live as long as the rows.
class ScaleRows {
public:
    explicit ScaleRows(const Names& names)
    {
        for (int row = 0; row < 2; ++row) {
            const bool key = row == 0;
            for (int k = 1; k <= BreakPointCount; ++k) {
                const QPoint knobAt = (key ? FirstKeyKnob : FirstOffsetKnob) + QPoint(ColumnStep * (k - 1), 0);
                // One string serves both the knob and its text, so the two show the same
                // parameter.
                const char* address = text(parameterAddress(names, key ? "BreakPoint" : "Offset", k));
                rows.push_back({.preset = key ? Preset::DialLIndicator : Preset::DialLCentre,
                                .name = text((key ? names.keyKnob : names.offsetKnob) + std::to_string(k)),
                                .geometry = {knobAt, KnobSize}, .address = address});
                rows.push_back({.preset = key ? Preset::StringText : Preset::ValueText,
                                .name = text((key ? names.keyText : names.offsetText) + std::to_string(k)),
                                .geometry = {knobAt + TextFromKnob, TextSize}, .address = address,
                                .format = key ? nullptr : "%.0f"});
            }
        }
    }

    std::vector<PageFormRow> rows;

private:
    const char* text(std::string value) { return m_texts.emplace_back(std::move(value)).c_str(); }

    // A deque, because adding at its end leaves earlier strings where they are; a vector would
    // move them when it grows, and the pointers kept in rows could dangle. A copied ScaleRows
    // would still point into the original's strings.
    std::deque<std::string> m_texts;
};

void buildGraph(QWidget* page, const Names& names)
{
    auto* graph = new CScaleGraph_vst_kelta_keltb(page);
    graph->setObjectName(QLatin1String(names.graph));
    graph->setGeometry(17, 39, 301, 80);
    graph->setFocusPolicy(Qt::ClickFocus);
    // Properties are set by name: Qt takes an unknown name as a new dynamic property without
    // complaint, so a misspelling goes unnoticed here.
    graph->setProperty("graphRect", QRect(17, 39, 301, 77));
    graph->setProperty("lrCursorPixmap", PagePictures::picture(QStringLiteral(":/img/editor/srdn_cur_l_r.png")));
    graph->setProperty("lrCursorPixmapCount", 3);
    graph->setProperty("upDownCursorPixmap",
                       PagePictures::picture(QStringLiteral(":/img/editor/srdn_cur_up_dow.png")));
    graph->setProperty("upDownCursorPixmapCount", 3);
    graph->setProperty("crossCursorPixmap",
                       PagePictures::picture(QStringLiteral(":/img/editor/srdn_cur_crs_scale.png")));
    graph->setProperty("crossCursorPixmapCount", 16);
    graph->setProperty("isAntialiasing", true);
    graph->setProperty("isShowHideHandle", false);
    const QColor colour = QColor::fromRgb(names.graphColour);
    graph->setProperty("handleColor", colour);
    graph->setProperty("lineColor", colour);
    graph->setProperty("textColor", colour);
}

// Joins the addresses as key 1, offset 1, key 2, offset 2 and so on, so break point k holds places
// 2k-2 and 2k-1 counted from 0. Without a translation for the form's context the list comes back
// unchanged.
void setGraphAddress(QWidget* page, const Names& names)
{
    std::string list;
    for (int k = 1; k <= BreakPointCount; ++k)
        list += (k > 1 ? ";" : "") + parameterAddress(names, "BreakPoint", k) + ";" +
                parameterAddress(names, "Offset", k);
    PartCommon_vst_kelta_keltb::formControl<QWidget>(page, names.graph)
        ->setProperty("namedAddress", QCoreApplication::translate(names.form, list.c_str()));
}

} // namespace

const Names& filterScale() { return filterNames; }
const Names& amplitudeScale() { return amplitudeNames; }

void build(QWidget* page, const Names& names)
{
    // The graph lies below the controls: it is made first.
    buildGraph(page, names);
    // The rows point into strings owned by scaleRows, so it must live through buildPageForm; the
    // pointers are invalid once build returns.
    const ScaleRows scaleRows(names);
    PartCommon_vst_kelta_keltb::buildPageForm(page, PageFormSpec{names.form, names.background, scaleRows.rows});
    setGraphAddress(page, names);
}

// For the filter names and k = 2: breakPoint2, textBreakPoint2, breakPointLevel2,
// textbreakPointLevel2.
std::array<QByteArray, 4> columnNames(const Names& names, int k)
{
    const QByteArray number = QByteArray::number(k);
    return {names.keyKnob + number, names.keyText + number, names.offsetKnob + number, names.offsetText + number};
}

} // namespace ElementScaleAll_vst_kelta_keltb::ElementScaleForm
