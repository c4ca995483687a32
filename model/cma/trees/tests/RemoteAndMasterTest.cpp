/*
 * Checks the initial contents of the remote and master models and the master mode parameter, whose
 * permitted values have a gap. Models are served with a fixed number of controllers or zones,
 * initialised and read back through their leaves. Text leaves go through a small helper that turns
 * their fixed-size storage into a string.
 */
#include "model/cma/trees/MasterParameterModel.h"
#include "model/cma/trees/RemoteParameterModel.h"
#include "model/cma/trees/tests/TreeTestSupport.h"

#include <gtest/gtest.h>

#include <cstring>

using namespace CMA_vst_kelta_keltb;
using TreeTest::ServedTree;

namespace {

template <uint32_t N> std::string text(ModelSrv_vst_kelta_keltb::ModelLeafString<N>& leaf)
{
    char buffer[N] = {};
    leaf.getFromServer(buffer, ModelSrv_vst_kelta_keltb::ModelPartIndex_All, leaf.getRoot(), false);
    // The length is bounded by N because a text that fills the leaf may leave no room for a
    // terminating zero.
    return std::string(buffer, strnlen(buffer, N));
}

} // namespace

TEST(RemoteParameterModel, InitializeWritesTheInitialTemplate)
{
    ServedTree<RemoteParameterModel> remote(RemoteModelSpec{12});
    // Puts a value other than the initial one into controller 3, so the loop below also proves
    // that initialisation overwrites earlier settings.
    remote->controller(3).param8.set(77, RemoteControllerParam8::ControlChangeNumber, false);
    remote->initialize(true);

    EXPECT_EQ(remote->getControllerSum(), 12);
    EXPECT_EQ(text(remote->common.templateName), "init template");
    EXPECT_EQ(text(remote->common.vstiName), "");
    for (uint16_t id = 0; id < 12; ++id) {
        RemoteParameterModel::ControllerNode& controller = remote->controller(id);
        EXPECT_EQ(text(controller.parameterName), "init");
        EXPECT_EQ(text(controller.parameterId), "200000000");
        EXPECT_EQ(controller.param8.value(RemoteControllerParam8::ControlChangeNumber), 0);
        EXPECT_EQ(controller.param8.value(RemoteControllerParam8::ParameterDisplayType), 0);
    }
}

TEST(MasterParameterModel, ModeChangeTakesOnlyItsTableValues)
{
    ServedTree<MasterParameterModel> master(MasterModelSpec{4});
    ModelParams<unsigned char>& common = master->common.param8;
    // The loop ends on 0, which the refused 2 must then leave in place.
    for (unsigned char value : {1, 3, 0}) {
        common.set(value, MasterCommonParam8::ModeChange, false);
        EXPECT_EQ(common.value(MasterCommonParam8::ModeChange), value);
    }
    common.set(2, MasterCommonParam8::ModeChange, false);
    EXPECT_EQ(common.value(MasterCommonParam8::ModeChange), 0);

    common.set(1, MasterCommonParam8::ModeChange, false);
    // Stepping follows the table and not the number line: 1 goes to 3, and back from 3 to 1.
    EXPECT_EQ(ModelSrv_vst_kelta_keltb::ModelRes_Success, common.inc(0, false));
    EXPECT_EQ(common.value(MasterCommonParam8::ModeChange), 3);
    common.dec(0, false);
    EXPECT_EQ(common.value(MasterCommonParam8::ModeChange), 1);

    auto& spec = master->common.spec8;
    EXPECT_EQ(spec.sum(MasterCommonParam8::ModeChange), 3u);
    // Names go by position in the table, so index 2 is the entry whose value is 3.
    EXPECT_STREQ(spec.nameFromIndex(MasterCommonParam8::ModeChange, 255, 0, 0), "voice");
    EXPECT_STREQ(spec.nameFromIndex(MasterCommonParam8::ModeChange, 255, 0, 1), "performance");
    EXPECT_STREQ(spec.nameFromIndex(MasterCommonParam8::ModeChange, 255, 0, 2), "multi");
    // 2 is not a table value, so the search answers 3, the number of entries and one past the last
    // index; the line below goes the other way, from index 2 to value 3.
    EXPECT_EQ(spec.indexFromValue(0, 2), 3u);
    EXPECT_EQ(spec.valueFromIndex(0, 2), 3);
}

TEST(MasterParameterModel, InitializeSwitchesTheFirstZoneOn)
{
    ServedTree<MasterParameterModel> master(MasterModelSpec{4});
    master->initialize(false);

    EXPECT_EQ(text(master->common.name), "Initialized Master");
    EXPECT_EQ(master->common.param8.value(MasterCommonParam8::BankMSBForVoicePerfMode), 63);
    EXPECT_EQ(master->common.param8.value(MasterCommonParam8::KnobSliderZoneOnOff), 1);
    for (uint16_t zone = 0; zone < 4; ++zone) {
        ModelParams<unsigned char>& leaf = master->zoneAt(zone).param8;
        EXPECT_EQ(leaf.value(MasterZoneParam8::TransmitChannel), 0) << zone;
        // Zone 0 alone starts with its two switches on, while channel and volume are the same in
        // all four zones.
        EXPECT_EQ(leaf.value(MasterZoneParam8::MidiSwitch), zone == 0 ? 1 : 0) << zone;
        EXPECT_EQ(leaf.value(MasterZoneParam8::TGSwitch), zone == 0 ? 1 : 0) << zone;
        EXPECT_EQ(leaf.value(MasterZoneParam8::MidiVolume), 100) << zone;
    }
}
