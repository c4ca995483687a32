/*
 * Checks where an envelope editor puts its handles, which notifiers they carry and what it paints,
 * for the filter, amplitude, half-damper and drum kinds. Each test builds an Envelope, which binds
 * an editor to a fake memory API, and sets parameter values through that API. Calling show()
 * paints the editor into an image; handles() and the pixel checks read what that painting left
 * behind, so show() has to run first. A change of the half-damper switch must also be announced
 * through kindNotifier() before the editor changes its kind.
 */
#include "widgets/graphs/CEnvelopeEdit.h"
#include "widgets/graphs/tests/GraphTestSupport.h"

#include "widgets/binding/tests/PointerInput.h"

#include <QPainter>

#include <gtest/gtest.h>

using namespace GraphTest;

namespace {

const QStringList pitchAddresses = {"HoldTime",    "HoldLevel",   "AttackTime", "AttackLevel",
                                    "Decay1Time",  "Decay1Level", "Decay2Time", "Decay2Level",
                                    "ReleaseTime", "ReleaseLevel"};
// The position of a name is the parameter number the tests pass to api.setValue(), so 6 is the
// decay 2 level and 8 the sustain time. Moving an entry retargets those calls without any compile
// error.
const QStringList amplitudeAddresses = {"InitLevel",   "AttackTime", "AttackLevel", "Decay1Time",
                                        "Decay1Level", "Decay2Time", "Decay2Level", "ReleaseTime",
                                        "SustainTime", "HalfDamper"};
// Position of HalfDamper in amplitudeAddresses; the two have to change together.
constexpr short halfDamperSwitch = 9;

// Widget, graph rectangle and image share the size 400 x 80, so a handle position can be used
// directly as a pixel of the image.
struct Envelope {
    explicit Envelope(CEnvelopeEdit::EnvType type, const QStringList& addresses)
    {
        edit.resize(400, 80);
        edit.setGraphRect(QRect(0, 0, 400, 80));
        // With hide mode on and the handles hidden, the line colour gets alpha 150. The tests
        // compare pixels with pure red, which needs the opaque line.
        edit.setIsShowHideHandle(false);
        edit.setLineColor(Qt::red);
        edit.setEnvelopeType(type);
        bindGraph(api, edit, addresses);
    }
    void show()
    {
        edit.ensurePolished();
        face = QImage(400, 80, QImage::Format_ARGB32);
        face.fill(Qt::white);
        // The painter is a local, so painting has ended before a test reads the image.
        QPainter painter(&face);
        edit.repaintScreenPrimitive(painter);
    }
    std::vector<QPoint> handles() const
    {
        std::vector<QPoint> at;
        for (const auto& point : edit.pointList())
            at.emplace_back(point.screenX, point.screenY);
        return at;
    }
    // Declared before the editor, so it is destroyed after it and the editor never outlives the
    // API it is bound to.
    GraphFakeMemAPI api;
    CEnvelopeEdit edit;
    QImage face;
};

} // namespace

TEST(EnvelopeEdit, AFilterEnvelopeWithMinimalTimesStacksItsHandlesBeforeTheSustainSegment)
{
    Envelope env(CEnvelopeEdit::kFilterEnv, pitchAddresses);
    env.show();
    ASSERT_EQ(5u, env.handles().size());
    std::vector<int> xs;
    for (QPoint p : env.handles())
        xs.push_back(p.x());
    // Four handles share the left margin at x = 2, and only the last one is set apart, by the 45
    // pixels of the sustain segment: 2 + 45 = 47.
    EXPECT_EQ((std::vector<int>{2, 2, 2, 2, 47}), xs);
    EXPECT_EQ(QColor(Qt::red), env.face.pixelColor(399, 76))
        << "a flat line at the release level to the edge";
}

TEST(EnvelopeEdit, AmplitudeHandlesTakeTheirAxesFromTheAddressList)
{
    Envelope env(CEnvelopeEdit::kAmplitudeEnv, amplitudeAddresses);
    env.show();
    const auto list = env.edit.getSimpleNotifireList();
    ASSERT_EQ(9, list.size()) << "the half-damper switch has a notifier of its own";
    using N = MemAPI_vst_kelta_keltb::CSimpleNotifier*;
    std::vector<std::pair<N, N>> axes;
    for (const auto& point : env.edit.pointList())
        axes.emplace_back(point.xNotifier, point.yNotifier);
    // Ten addresses give nine notifiers here. The first handle moves only vertically and the last
    // only horizontally; a null notifier marks the axis that has no parameter.
    EXPECT_EQ((std::vector<std::pair<N, N>>{{nullptr, list[0]},
                                            {list[1], list[2]},
                                            {list[3], list[4]},
                                            {list[5], list[6]},
                                            {list[7], nullptr}}),
              axes);
    EXPECT_EQ(2, env.handles()[0].x()) << "the initial level on the left edge";
}

TEST(EnvelopeEdit, TheHalfDamperSwitchAddsTheSustainTimeHandleAndItsFilledTriangle)
{
    Envelope env(CEnvelopeEdit::kAmplitudeEnv, amplitudeAddresses);
    env.edit.setAlpha(100);
    env.api.setValue(6, 127); // decay 2 level at the top
    env.api.setValue(7, 127);
    env.api.setValue(8, 64);
    env.api.setValue(halfDamperSwitch, 1);
    // The new switch value takes effect in the editor's kind through this call, which has to come
    // before the kind is checked.
    env.edit.kindNotifier()->process(nullptr, MemAPI_vst_kelta_keltb::kProcessModelChanged, 0);
    EXPECT_EQ(CEnvelopeEdit::kAmplitudeHalfDamperEnv, env.edit.envelopeType());
    env.show();
    ASSERT_EQ(6u, env.handles().size());
    // The sustain segment has no handle at its end, so that corner is worked out from the decay 2
    // handle, entry 3, plus the fixed width.
    QPoint const sustainEnd = env.handles()[3] + QPoint(CEnvelopeEdit::sustainWidth, 0);
    QPoint const release = env.handles()[4];
    QPoint const sustainTime = env.handles()[5];
    EXPECT_EQ(76, release.y());
    EXPECT_EQ(76, sustainTime.y()) << "on the bottom line";
    EXPECT_EQ(sustainEnd.x() + 62, release.x());
    // The mean of three corners lies inside their triangle, whatever the exact layout. Red at
    // alpha 100 over white gives about (255, 155, 155), while opaque red would have green 0 and
    // fail.
    QPoint const inside = (sustainEnd + release + sustainTime) / 3;
    QColor const fill = env.face.pixelColor(inside);
    EXPECT_GT(fill.red(), 200);
    EXPECT_GT(fill.green(), 100) << "red at alpha 100 over white";

    // Asking for the plain amplitude kind does not override the switch; only switching it off
    // brings the editor back to five handles.
    env.edit.setEnvelopeType(CEnvelopeEdit::kAmplitudeEnv);
    EXPECT_EQ(CEnvelopeEdit::kAmplitudeHalfDamperEnv, env.edit.envelopeType()) << "the switch is on";
    env.api.setValue(halfDamperSwitch, 0);
    env.edit.kindNotifier()->process(nullptr, MemAPI_vst_kelta_keltb::kProcessModelChanged, 0);
    EXPECT_EQ(5u, env.edit.pointList().size());
}

TEST(EnvelopeEdit, ADrumEnvelopeWithDecay2AtItsMaximumEndsFlatAtTheDecay1Level)
{
    Envelope env(CEnvelopeEdit::kDrumAmplitudeEnv, amplitudeAddresses);
    env.api.setValue(4, 64);
    // Parameter 5 is the decay 2 time; its maximum is what replaces the falling segment by a flat
    // one.
    env.api.setValue(5, 127);
    env.show();
    ASSERT_EQ(3u, env.handles().size());
    EXPECT_EQ(2, env.handles()[0].y()) << "the attack peaks at the top";
    QPoint const decay1 = env.handles()[1];
    EXPECT_EQ(QColor(Qt::red), env.face.pixelColor(399, decay1.y()));
    QPoint const middle = (decay1 + env.handles()[2]) / 2;
    // A 3 x 3 block is searched so that rounding of the midpoint can't hide a line passing one
    // pixel beside it.
    for (int dx = -1; dx <= 1; ++dx)
        for (int dy = -1; dy <= 1; ++dy)
            EXPECT_NE(QColor(Qt::red), env.face.pixelColor(middle + QPoint(dx, dy)))
                << "no line to the decay 2 handle";

    CEnvelopeEdit few;
    few.setEnvelopeType(CEnvelopeEdit::kDrumAmplitudeEnv);
    few.setNamedAddress(QStringLiteral("a;b;c;d;e"));
    few.readyGraph();
    EXPECT_TRUE(few.pointList().empty()) << "fewer than six addresses: no handles";
}

TEST(EnvelopeEdit, TheHoveredHandleNamesItsParametersForTheInformationDisplay)
{
    Envelope env(CEnvelopeEdit::kAmplitudeEnv, amplitudeAddresses);
    // Values from 20 to 90 spread the handles out, so each hover position belongs to one handle.
    for (short part = 0; part < 8; ++part)
        env.api.setValue(part, 20 + 10 * part);
    env.show();
    const auto list = env.edit.getSimpleNotifireList();
    using Addresses = QList<MemAPI_vst_kelta_keltb::IMemAPI::TSingleAddress*>;
    const std::pair<int, Addresses> cases[] = {
        {0, {list[0]}},
        {1, {list[1], list[2]}},
        {3, {list[5], list[6]}},
        {4, {list[7]}},
    };
    for (const auto& [handle, addresses] : cases) {
        SCOPED_TRACE(handle);
        QPoint const at = env.handles()[static_cast<size_t>(handle)];
        // No button is pressed, so this is a hover. The hit test moves the pointer left one and up
        // three, and the offset (1, 3) cancels that to land exactly on the handle.
        WidgetTest::dragTo(env.edit, at + QPoint(1, 3));
        ASSERT_EQ(handle, env.edit.hovered());
        EXPECT_EQ(addresses, env.edit.getAddressList());
    }
    WidgetTest::dragTo(env.edit, {399, 0});
    EXPECT_TRUE(env.edit.getAddressList().isEmpty()) << "over no handle";
}
