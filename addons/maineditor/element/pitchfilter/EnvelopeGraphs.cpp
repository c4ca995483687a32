/*
 * Builds one envelope graph per call and nests three of them into one picture. buildEnvelopeGraph
 * takes colour, object name and handle state from the caller's row, and the graph type and
 * parameter addresses from a table looked up by the row's envelope. The three graphs get one and
 * the same place in the frame, which stackEnvelopeGraphs relies on when it turns siblings into a
 * chain of parent and child. So a page has to build all three in its frame before it stacks them.
 */
#include "addons/maineditor/element/pitchfilter/EnvelopeGraphs.h"

#include "addons/maineditor/element/pitchfilter/PitchFilterPictures.h"

#include "widgets/graphs/CEnvelopeEdit.h"

#include <QCoreApplication>

namespace PitchFilter_vst_kelta_keltb {

namespace {

// In coordinates of the frame. Only the bottom graph of the stack keeps this place; the other two
// then lie at 0, 0 of their parent and cover the same area.
const QRect GraphGeometry(17, 22, 301, 80);
const QRect GraphRect(17, 22, 301, 77);
constexpr int AmplitudeAlpha = 50;

struct EnvelopeKind {
    Envelope envelope;
    CEnvelopeEdit_vst_kelta_keltb::EnvType type;
    const char* addresses;
};

// The address literals of an entry are joined into one text by the compiler, so each literal but
// the last has to end in a semicolon; without it two addresses would run together. Pitch and
// filter list time before level for each point, while amplitude starts with a level and has no
// release level.
constexpr EnvelopeKind envelopeKinds[] = {
    {Envelope::Amplitude, CEnvelopeEdit_vst_kelta_keltb::kAmplitudeEnv,
     "FCkVoiceElementParam8/kAegInitLevel;FCkVoiceElementParam8/kAegAttackTime;"
     "FCkVoiceElementParam8/kAegAttackLevel;FCkVoiceElementParam8/kAegDecay1Time;"
     "FCkVoiceElementParam8/kAegDecay1Level;FCkVoiceElementParam8/kAegDecay2Time;"
     "FCkVoiceElementParam8/kAegDecay2Level;FCkVoiceElementParam8/kAegReleaseTime;"
     "FCkVoiceElementParam8/kAegSustainTime;FCkVoiceElementParam8/kHalfDamperSwitch"},
    {Envelope::Pitch, CEnvelopeEdit_vst_kelta_keltb::kPitchEnv,
     "FCkVoiceElementParam8/kPegHoldTime;FCkVoiceElementParam8/kPegHoldLevel;"
     "FCkVoiceElementParam8/kPegAttackTime;FCkVoiceElementParam8/kPegAttackLevel;"
     "FCkVoiceElementParam8/kPegDecay1Time;FCkVoiceElementParam8/kPegDecay1Level;"
     "FCkVoiceElementParam8/kPegDecay2Time;FCkVoiceElementParam8/kPegDecay2Level;"
     "FCkVoiceElementParam8/kPegReleaseTime;FCkVoiceElementParam8/kPegReleaseLevel"},
    {Envelope::Filter, CEnvelopeEdit_vst_kelta_keltb::kFilterEnv,
     "FCkVoiceElementParam8/kFegHoldTime;FCkVoiceElementParam8/kFegHoldLevel;"
     "FCkVoiceElementParam8/kFegAttackTime;FCkVoiceElementParam8/kFegAttackLevel;"
     "FCkVoiceElementParam8/kFegDecay1Time;FCkVoiceElementParam8/kFegDecay1Level;"
     "FCkVoiceElementParam8/kFegDecay2Time;FCkVoiceElementParam8/kFegDecay2Level;"
     "FCkVoiceElementParam8/kFegReleaseTime;FCkVoiceElementParam8/kFegReleaseLevel"},
};

const EnvelopeKind& kindOf(Envelope envelope)
{
    for (const EnvelopeKind& kind : envelopeKinds)
        if (kind.envelope == envelope)
            return kind;
    // Every enumerator has an entry, so this serves a value cast from outside the enum. Like the
    // loop it returns a reference into the constant table, which stays valid.
    return envelopeKinds[0];
}

} // namespace

CEnvelopeEdit_vst_kelta_keltb* buildEnvelopeGraph(QWidget* frame, const EnvelopeGraphRow& row, const char* context)
{
    const EnvelopeKind& kind = kindOf(row.envelope);
    auto* graph = new CEnvelopeEdit_vst_kelta_keltb(frame);
    graph->setObjectName(QLatin1String(row.name));
    graph->setGeometry(GraphGeometry);
    graph->setFocusPolicy(Qt::ClickFocus);
    graph->setIsAntialiasing(true);
    graph->setGraphRect(GraphRect);
    const QColor colour = QColor::fromRgba(row.colour);
    graph->setHandleColor(colour);
    graph->setLineColor(colour);
    graph->setTextColor(colour);
    graph->setEnvelopeType(kind.type);
    // The two setters take opposite values: a graph drawn behind gets true here and false in the
    // next call, the edited one false and true.
    graph->setIsShowHideHandle(!row.handlesShown);
    graph->setShowHideHandle(row.handlesShown);
    graph->setCrossCursorPixmap(PitchFilterPictures::picture(QStringLiteral(":/img/editor/srdn_cur_crs_scale.png")));
    graph->setCrossCursorPixmapCount(16);
    // Pitch and filter graphs get the cross cursor alone and keep the widget's own alpha.
    if (row.envelope == Envelope::Amplitude) {
        graph->setAlpha(AmplitudeAlpha);
        graph->setLrCursorPixmap(PitchFilterPictures::picture(QStringLiteral(":/img/editor/srdn_cur_l_r.png")));
        graph->setLrCursorPixmapCount(3);
        graph->setUpDownCursorPixmap(PitchFilterPictures::picture(QStringLiteral(":/img/editor/srdn_cur_up_dow.png")));
        graph->setUpDownCursorPixmapCount(3);
    }
    // Without a translation in context the text comes back as it stands, so the table's addresses
    // are used. A translation, if there is one, has to keep the addresses and semicolons.
    graph->setNamedAddress(QCoreApplication::translate(context, kind.addresses));
    return graph;
}

void stackEnvelopeGraphs(QWidget* bottom, QWidget* middle, QWidget* top)
{
    middle->setParent(bottom);
    top->setParent(middle);
    // Positions count from the parent. At 17, 22 instead of 0, 0 middle would land at 34, 44 of
    // the frame and top at 51, 66. As children the two are also clipped to bottom, and hidden and
    // deleted with it.
    middle->move(0, 0);
    top->move(0, 0);
    middle->show();
    top->show();
}

} // namespace PitchFilter_vst_kelta_keltb
