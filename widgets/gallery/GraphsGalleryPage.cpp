/*
 * Builds a page of four graph editors, each bound to several parameters through one
 * semicolon-joined address list. Each graph is first dressed with the shared colours and its own
 * place and size, then its parts are named in the memory and the joined list is handed to it.
 * Numbers restart at 0 for each graph, so the elements 10 to 13 are what keep the parameters
 * apart. One assign at the end binds all four.
 */
#include "widgets/gallery/GraphsGalleryPage.h"

#include "widgets/gallery/GalleryPictures.h"
#include "widgets/graphs/CCommonLFO.h"
#include "widgets/graphs/CEnvelopeEdit.h"
#include "widgets/graphs/CFilterEdit.h"
#include "widgets/graphs/CScaleGraph.h"

#include <QStringList>
#include <QWidget>

namespace Widgets_vst_kelta_keltb {

namespace {

// The parameters of one graph: element, and each named part with its value.
struct GraphParameters {
    short element;
    // Refers to an array it does not own. That works because each value is a temporary read within
    // the nameParts call; a copy kept longer would dangle.
    std::initializer_list<std::pair<const char*, int>> parts;
};

// Names the graph's parts "00Gallery/<part>" (params 0, 1, ...) and gives
// them values; the address list joins them.
QString nameParts(GalleryMemory& memory, const GraphParameters& parameters)
{
    // The order of the parts sets both the parameter number and the position in the list, so
    // reordering them changes the binding. For the filter, FilterResonance is 0, FilterCutoff is 1
    // and Distance is 2, under element 13.
    QStringList list;
    short param = 0;
    for (const auto& [name, value] : parameters.parts) {
        QString const address = QStringLiteral("00Gallery/") + QLatin1String(name);
        memory.name(address, parameters.element, param++, value);
        list.append(address);
    }
    return list.join(QLatin1Char(';'));
}

void dress(CGraphEdit& graph, const char* name, QPoint at, QSize size)
{
    using P = GraphsPagePoints;
    graph.setObjectName(QString::fromLatin1(name));
    graph.setGeometry(QRect(at, size));
    // The graph rectangle is in the widget's own coordinates, hence the origin of (0, 0) and not
    // the place on the page.
    graph.setGraphRect(QRect(QPoint(0, 0), size));
    graph.setBackgroundPixmap(filledPicture(size, P::background));
    graph.setIsShowHideHandle(false);
    graph.setIsAntialiasing(false);
    graph.setLineColor(P::line);
    graph.setHandleColor(P::handle);
    graph.setTextColor(Qt::white);
}

} // namespace

QWidget* makeGraphsGalleryPage(GalleryMemory& memory)
{
    using P = GraphsPagePoints;
    auto* page = new QWidget;
    page->resize(P::page);

    auto* lfo = new CCommonLFO(page);
    dress(*lfo, "lfoGraph", P::lfo, {306, 80});
    lfo->setLfoLineColor(P::wave);
    lfo->setNamedAddress(
        nameParts(memory, {10, {{"LfoDelay", 20}, {"LfoFadeIn", 40}, {"LfoHold", 30}, {"LfoFadeOut", 60}}}));
    // The wave and the interval are not among the four named parts, so they are set by direct
    // calls.
    lfo->changeWave(Lfo::kSquare);
    lfo->changeInterval(8);

    auto* scale = new CScaleGraph(page);
    dress(*scale, "scaleGraph", P::scale, {301, 80});
    // Breaks take the even numbers and offsets the odd ones, so Offset3 is parameter 5.
    scale->setNamedAddress(nameParts(memory, {11,
                                              {{"Break1", 0},
                                               {"Offset1", 0},
                                               {"Break2", 40},
                                               {"Offset2", 127},
                                               {"Break3", 80},
                                               {"Offset3", 64},
                                               {"Break4", 127},
                                               {"Offset4", 100}}}));

    auto* envelope = new CEnvelopeEdit(page);
    dress(*envelope, "envelopeGraph", P::envelope, {400, 80});
    envelope->setEnvelopeType(CEnvelopeEdit::kAmplitudeEnv);
    envelope->setAlpha(100);
    // The initial level stands alone, then times and levels alternate up to the second decay. The
    // release time, sustain time and switch close the list as parameters 7, 8 and 9.
    envelope->setNamedAddress(nameParts(memory, {12,
                                                 {{"AegInitLevel", 0},
                                                  {"AegAttackTime", 20},
                                                  {"AegAttackLevel", 127},
                                                  {"AegDecay1Time", 40},
                                                  {"AegDecay1Level", 90},
                                                  {"AegDecay2Time", 60},
                                                  {"AegDecay2Level", 70},
                                                  {"AegReleaseTime", 100},
                                                  {"AegSustainTime", 50},
                                                  {"HalfDamperSwitch", 1}}}));

    auto* filter = new CFilterEdit(page);
    dress(*filter, "filterGraph", P::filter, {300, 121});
    filter->setNamedAddress(
        nameParts(memory, {13, {{"FilterResonance", 127}, {"FilterCutoff", 64}, {"Distance", 64}}}));
    filter->setType(kLpf12);

    // Must follow the creation of all four graphs, since it binds what is under the page at this
    // moment.
    memory.assign(*page);
    return page;
}

} // namespace Widgets_vst_kelta_keltb
