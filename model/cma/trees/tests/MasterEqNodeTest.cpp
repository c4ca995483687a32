/*
 * Checks the correction of the low band frequency in the master equaliser and the values that
 * initialisation gives its bands. The correction depends on a rule switch and on the stored low
 * shape, so both are set before the frequency is written.
 */
#include "model/cma/trees/MasterEqNode.h"
#include "model/cma/trees/CustomModelRoot.h"
#include "model/cma/trees/tests/TreeTestSupport.h"

#include <gtest/gtest.h>

using namespace CMA_vst_kelta_keltb;
using TreeTest::ServedTree;

namespace {

class EqRoot : public CustomModelRoot {
public:
    explicit EqRoot(EvtSrv_vst_kelta_keltb::EventPortManager* manager)
        : CustomModelRoot(manager), masterEq(this, "masterEq")
    {
    }

    MasterEqNode masterEq;
};

} // namespace

TEST(MasterEqNode, PeakingLowBandKeepsItsFrequencyUpTo63Hz)
{
    struct Case {
        unsigned char shape;
        bool rule;
        unsigned char written;
        unsigned char stored;
    };
    // With shape 1 and the rule on, 4 and 9 are raised to 10 while 11 stays; with either condition
    // absent, 4 is stored as written.
    for (const Case& c : {Case{1, true, 4, 10}, Case{1, true, 9, 10}, Case{1, true, 11, 11},
                          Case{0, true, 4, 4}, Case{1, false, 4, 4}, Case{0, false, 4, 4}}) {
        // A fresh tree for each case keeps the shape and rule of the previous one out of the
        // result.
        ServedTree<EqRoot> root;
        MasterEqNode::ExceptionalParam8& eq = root->masterEq.param8;
        eq.set(c.shape, MasterEqParam8::EQLowShape, false);
        eq.changeCorrectType(c.rule);
        eq.set(c.written, MasterEqParam8::EQLowFrequency, false);
        EXPECT_EQ(eq.value(MasterEqParam8::EQLowFrequency), c.stored)
            << int(c.shape) << " " << c.rule << " " << int(c.written);
    }
}

TEST(MasterEqNode, InitializeSetsEveryBand)
{
    ServedTree<EqRoot> root;
    root->masterEq.initialize(false);
    MasterEqNode::ExceptionalParam8& eq = root->masterEq.param8;
    EXPECT_EQ(eq.value(MasterEqParam8::EQLowGain), 64);
    // 12 lies above the limit of 10, so the low band rule would leave it alone with either shape.
    EXPECT_EQ(eq.value(MasterEqParam8::EQLowFrequency), 12);
    EXPECT_EQ(eq.value(MasterEqParam8::EQLowMidShape), 1);
    EXPECT_EQ(eq.value(MasterEqParam8::EQHighFrequency), 52);
    EXPECT_EQ(eq.value(MasterEqParam8::EQHighQ), 7);
}
