/*
 * Gives buffer tests two supports: a host that records calls and answers from plain members, and a
 * fixture that builds real model images over a hub. Tests steer the host by setting its public
 * members beforehand and read its recordings afterwards. The fixture stacks server, hub and images
 * in that order and takes them down in reverse.
 */
#pragma once

#include "console/buffers/ModelImages.h"
#include "console/buffers/ParameterBuffers.h"

#include "model/cma/hub/Assistant.h"
#include "model/cma/specs/VoiceSpecTables.h"
#include "model/cma/transmit/tests/TransmitTestSupport.h"
#include "model/cma/trees/VoiceParameterModel.h"

#include "servers/contsrv/server/tests/ServerFixture.h"

#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

namespace BufferTest {

using namespace CMA_vst_kelta_keltb;
using Key = std::tuple<short, short, short>;

// The memory API as the buffers see it: parameters in a map, the lock
// depth, the update switches and the emitted recorded.
class FakeBufferHost : public ConsoleBuffers_vst_kelta_keltb::BufferHost {
public:
    int parameter(short e, short p, short c) const override
    {
        // An address that was never set reads as 0, and the lookup adds no entry to the map.
        auto found = values.find({e, p, c});
        return found == values.end() ? 0 : found->second;
    }
    int setParameter(short e, short p, short c, int value) override
    {
        // The value is stored and the call recorded before the refusal is looked up, so a refused
        // set still shows in both.
        values[{e, p, c}] = value;
        sets.push_back({e, p, c});
        // Only the presence of the key matters; the int mapped to it is not read.
        return refused.count({e, p, c}) != 0 ? 1 : 0;
    }
    // Back at 0 once each lock has been matched by an unlock; nested locks simply count higher.
    void lock(bool on) const override { depth += on ? 1 : -1; }
    bool isVoiceMode() const override { return voiceMode; }
    void setUpdatesEnabled(bool on) override { updates.push_back(on); }
    int voiceChange(int part, unsigned int msb, unsigned int lsb, unsigned int program, bool, bool) override
    {
        voiceChanges.push_back({static_cast<short>(part), static_cast<short>(msb * 1000 + lsb),
                                static_cast<short>(program)});
        return 0;
    }
    bool emitSignal(ConsoleBuffers_vst_kelta_keltb::BufferSignal signal) override
    {
        // Recorded even when the answer is false, so a test can see the attempt without a Qt
        // object.
        emitted.push_back(signal);
        return hasQObject;
    }
    // Shares one list with the link switch, so a test can check the order of the two kinds of
    // call.
    void setTypeChangeHandling(bool on) override { reactions.push_back(on ? "type on" : "type off"); }
    void setArpeggioVoiceLink(bool on) override { reactions.push_back(on ? "link on" : "link off"); }
    ConsoleModes_vst_kelta_keltb::ModeParameterSet* savedSet(bool multiModes) const override
    {
        if (!hasModeChange)
            return nullptr;
        return multiModes ? &savedMultiMode : &savedVoiceMode;
    }

    bool voiceMode = false;
    bool hasQObject = true;
    bool hasModeChange = true;
    // Mutable because the const savedSet hands out writable pointers to these sets.
    mutable ConsoleModes_vst_kelta_keltb::ModeParameterSet savedMultiMode{16};
    mutable ConsoleModes_vst_kelta_keltb::ModeParameterSet savedVoiceMode{1};
    mutable int depth = 0;
    std::map<Key, int> values;
    std::map<Key, int> refused;
    std::vector<Key> sets;
    std::vector<bool> updates;
    std::vector<Key> voiceChanges;
    std::vector<ConsoleBuffers_vst_kelta_keltb::BufferSignal> emitted;
    std::vector<std::string> reactions;
};

// A parameter model hub in multi state over a content server on the
// in-memory store, its messages kept by a recording bridge, with its model
// images.
class HubImagesTest : public ServerTest::ServerFixture {
protected:
    void SetUp() override
    {
        // The base goes first because the hub is built on its manager.
        ServerFixture::SetUp();
        hub = std::make_unique<Assistant>(manager.get(), CoreModelSpec::instrument(), &bridge, nullptr, nullptr,
                                          nullptr);
        hub->changeState(StateTyp_GeneralMulti, 0);
        images = std::make_unique<ConsoleBuffers_vst_kelta_keltb::ModelImages>(*hub);
    }

    void TearDown() override
    {
        // The images were built on the hub, so they go before it, and the hub goes before the
        // server fixture it uses.
        images.reset();
        hub.reset();
        ServerFixture::TearDown();
    }

    // The pointer is dereferenced unchecked, so the part must be one the hub has a voice for.
    VoiceParameterModel& voice(uint16_t part) { return *hub->getCoreModel().voice(part); }
    unsigned char volume(uint16_t part) { return voice(part).common.param8.value(VoiceCommonParam8::Volume); }
    void setVolume(uint16_t part, unsigned char value)
    {
        voice(part).common.param8.set(value, VoiceCommonParam8::Volume, false);
    }

    // Declared before the hub, which receives its address, so that it also outlives the hub when
    // the members are destroyed.
    TransmitTest::RecordingBridge bridge;
    std::unique_ptr<Assistant> hub;
    std::unique_ptr<ConsoleBuffers_vst_kelta_keltb::ModelImages> images;
};

} // namespace BufferTest
