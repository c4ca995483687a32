/*
 * Checks that wantsThru() holds only with the instrument's memory API, in the standalone host,
 * with associated preferences whose item 587 is on.
 */
#include "genericeditor/midiports/MemAPIReceiver.h"
#include "genericeditor/prefs/tests/PrefsTestSupport.h"

#include "framework/memapi/tests/support/FakeMemAPI.h"

#include <gtest/gtest.h>

namespace {

using GenericEditor_vst_kelta_keltb::MemAPIReceiver;

TEST(MemAPIReceiverTest, ThruIsWantedOfTheInstrumentInTheStandaloneHostWithItsPreferenceOn)
{
    const struct {
        int hostType;
        int thru;
        bool wanted;
    } cases[] = {
        {VstIVstConnect_vst_kelta_keltb::kStandaloneHost, 1, true},
        {VstIVstConnect_vst_kelta_keltb::kStandaloneHost, 0, false},
        {VstIVstConnect_vst_kelta_keltb::kOtherHost, 1, false},
    };
    for (const auto& c : cases) {
        // Made anew for each case, so that preferences associated in one case cannot answer the
        // next one's check without any.
        PrefsTest::ConnectedPreferences connected(c.hostType);
        connected.prefs.setProperty(587, c.thru);
        EXPECT_FALSE(MemAPIReceiver(*connected.memapi).wantsThru()) << "no preferences associated yet";
        connected.memapi->MAPI_associate(nullptr, &connected.prefs, 0, nullptr);
        EXPECT_EQ(MemAPIReceiver(*connected.memapi).wantsThru(), c.wanted) << c.hostType << " " << c.thru;
    }

    PrefsTest::ConnectedPreferences standalone(VstIVstConnect_vst_kelta_keltb::kStandaloneHost);
    standalone.prefs.setProperty(587, 1);
    // These preferences would give true with the instrument's own memory API in this host, so the
    // false below comes from the kind of memory API alone.
    MemAPITest::FakeMemAPI other;
    other.MAPI_associate(nullptr, &standalone.prefs, 0, nullptr);
    EXPECT_FALSE(MemAPIReceiver(other).wantsThru()) << "not the instrument's memory API";
}

} // namespace
