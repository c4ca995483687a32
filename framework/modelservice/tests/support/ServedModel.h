#pragma once

// A small served model and a model-service memory API over it, registered
// by address and name as an instrument's address table does:
//
//   (root) - A - B - C        C: parameters Volume (0..127, initial 100),
//                                Mode (values 0, 2, 4, 8: index-used),
//                                Wave (0..127, every value named "W<n>")
//                  - volumes  16 bytes, one per part (channel)
//                  - level    one byte          - tempo  one 16-bit value
//                  - title    text of 11 bytes  - wide   four 16-bit values
//
//   element 10 kMultiPartParam8: kVolume (channels 0..15), kMode, kWave, kVolumeDefault
//   element 11 kCommon:          kLevel, kTempo, kTitle, kWide, kSecondLevel (level again)
//   element 202 kEditorState:    inside values kColorHue (0..127, default 10, named "hue <n>")
//   element 30 kName:            inside values kName0..kName3, a name of 16 characters
#include "framework/memapi/MemAPIResults.h"
#include "framework/modelservice/ModelServiceAssistant.h"
#include "framework/modelservice/ModelServiceIMemAPI.h"
#include "framework/modelservice/ModelServiceQObject.h"
#include "framework/modelservice/ModelServiceRegistration.h"
#include "servers/evtsrv/ConBehave.h"
#include "servers/evtsrv/EventPortManager.h"
#include "servers/modelsrv/ModelLeaf.h"
#include "servers/modelsrv/ModelLeafString.h"
#include "servers/modelsrv/ModelLeaves.h"
#include "servers/modelsrv/ModelNode.h"
#include "servers/modelsrv/ModelParameters.h"
#include "servers/modelsrv/ModelRoot.h"

#include <climits>
#include <memory>
#include <string>
#include <vector>

namespace ModelServiceTest {

using namespace ModelService_vst_kelta_keltb;
using namespace ModelSrv_vst_kelta_keltb;
using namespace MemAPI_vst_kelta_keltb;

enum Element : short { kMultiPartParam8 = 10, kCommon = 11, kName = 30, kEditorState = 202 };
enum MultiParam : short { kVolume = 0, kMode = 1, kWave = 2, kVolumeDefault = 3 };
enum CommonParam : short { kLevel = 0, kTempo = 1, kTitle = 2, kWide = 3, kSecondLevel = 4 };
enum SpecParam : uint16_t { specVolume = 0, specMode = 1, specWave = 2 };

class PartSpec : public ParameterSpecInterface<unsigned char> {
public:
    PartSpec()
    {
        for (int v = 0; v < 128; ++v)
            m_waveNames.push_back("W" + std::to_string(v));
    }
    void init(ModelParameters<unsigned char>*) override {}
    bool changeType(unsigned char&, uint16_t, ModelParameters<unsigned char>*) override { return false; }
    uint16_t changeTypeParameterSum() override { return 0; }
    bool isChangeTypeTriggerParameter(uint16_t) override { return false; }
    void enableInitAtChangeType(bool) override {}
    uint16_t currentType() override { return 0; }
    uint16_t typeSum() override { return 0; }
    char const* typeName(uint16_t, uint8_t) override { return ""; }
    uint16_t currentInitial() override { return 0; }
    uint16_t initialSum() override { return 0; }
    char const* initialName(uint16_t, uint8_t) override { return ""; }
    uint16_t parameterSum() override { return 3; }
    char const* parameterName(uint16_t p, uint8_t) override
    {
        return p == specVolume ? "Volume" : p == specMode ? "Mode" : "Wave";
    }
    uint32_t sum(uint16_t p) override { return p == specMode ? 4 : 128; }
    unsigned char initial(uint16_t p) override { return p == specVolume ? 100 : 0; }
    unsigned char maximum(uint16_t p) override { return p == specMode ? 8 : 127; }
    unsigned char minimum(uint16_t) override { return 0; }
    unsigned char center(uint16_t) override { return 0; }
    bool isNeedConvertName(uint16_t p) override { return p != specVolume; }
    char const* nameFromIndex(uint16_t p, uint8_t, uint8_t, uint32_t index) override
    {
        static char const* const modes[] = {"Zero", "Two", "Four", "Eight"};
        return p == specMode ? modes[index % 4] : m_waveNames[index % 128].c_str();
    }
    char const* nameFromValue(uint16_t p, uint8_t option, uint8_t format, unsigned char const& value) override
    {
        return nameFromIndex(p, option, format, indexFromValue(p, value));
    }
    bool isEnableUpdate(uint16_t) override { return true; }
    uint32_t indexFromValue(uint16_t p, unsigned char const& value) override
    {
        if (p != specMode)
            return value;
        return value == 8 ? 3 : value / 2;
    }
    unsigned char valueFromIndex(uint16_t p, uint32_t index) override
    {
        static unsigned char const modes[] = {0, 2, 4, 8};
        return p == specMode ? modes[index % 4] : static_cast<unsigned char>(index);
    }
    // Values outside the list of allowed values are corrected to the nearest lower one.
    bool correct(ModelParameters<unsigned char>& params, uint16_t p, unsigned char& value) override
    {
        if (p == specMode)
            value = valueFromIndex(p, indexFromValue(p, std::min<unsigned char>(value, 8)));
        return ParameterSpecInterface::correct(params, p, value);
    }

private:
    std::vector<std::string> m_waveNames;
};

class ServedRoot : public ModelRoot {
public:
    ServedRoot(EventPortManager* manager, PartSpec& spec)
        : ModelRoot(manager), a(this, "A"), b(&a, "B"), c(spec, &b, "C"), volumes(&b, "volumes"), level(&b, "level"),
          tempo(&b, "tempo"), title(&b, "title"), wide(&b, "wide")
    {
        startAsLocalServer(nullptr, false);
        for (uint16_t p = 0; p < 3; ++p)
            c.set(spec.initial(p), p, false);
    }

    ModelNode a;
    ModelNode b;
    ModelParameters<unsigned char> c;
    ModelLeaves<unsigned char, 16> volumes;
    ModelLeaf<unsigned char> level;
    ModelLeaf<unsigned short> tempo;
    ModelLeafString<11> title;
    ModelLeaves<unsigned short, 4> wide;
};

inline std::string hueText(int value)
{
    return "hue " + std::to_string(value);
}

class ServedAssistant : public ModelServiceAssistant {
public:
    ServedAssistant(ModelServiceIMemAPI* api, ServedRoot& root) : ModelServiceAssistant(api), m_root(root) {}

    void initialize() override
    {
        ModelServiceIMemAPI* api = memoryApi();
        for (int channel = 0; channel < 16; ++channel)
            addAssistantMap(api, "kMultiPartParam8", "kVolume", kMultiPartParam8, kVolume, channel, &m_root.volumes,
                            channel);
        addAssistantMap(api, "kMultiPartParam8", "kMode", kMultiPartParam8, kMode, 0, &m_root.c, specMode);
        addIndexUsedMap(api, kMultiPartParam8, kMode, 0);
        addAssistantMap(api, "kMultiPartParam8", "kWave", kMultiPartParam8, kWave, 0, &m_root.c, specWave);
        addAssistantMap(api, "kMultiPartParam8", "kVolumeDefault", kMultiPartParam8, kVolumeDefault, 0, &m_root.c,
                        specVolume);
        addAssistantMap(api, "kCommon", "kLevel", kCommon, kLevel, 0, &m_root.level, 0);
        addAssistantMap(api, "kCommon", "kTempo", kCommon, kTempo, 0, &m_root.tempo, 0);
        addAssistantMap(api, "kCommon", "kTitle", kCommon, kTitle, 0, &m_root.title, 0);
        addAssistantMap(api, "kCommon", "kWide", kCommon, kWide, 0, &m_root.wide, 2);
        addAssistantMap(api, "kCommon", "kSecondLevel", kCommon, kSecondLevel, 0, &m_root.level, 0);
        addInsideValMap(api, "kEditorState", "kColorHue", kEditorState, 0, 0, 0, 127, 10);
        addInsideValNameMap(api, kEditorState, 0, hueText);
        for (int p = 0; p < 4; ++p) {
            std::string const name = "kName" + std::to_string(p);
            addInsideValMap(api, "kName", name.c_str(), kName, p, 0, INT_MIN, INT_MAX, 0x20202020);
        }
    }

private:
    ServedRoot& m_root;
};

// The memory API of the tests: initialised, its assistant attached and run,
// then its Qt object made, in the order of an instrument's start-up.
class ServedMemAPI : public ModelServiceIMemAPI {
public:
    explicit ServedMemAPI(ServedRoot& root, bool withQtObject = true)
    {
        initialize();
        auto* assistant = new ServedAssistant(this, root);
        attachAssistant(assistant);
        assistant->initialize();
        if (withQtObject)
            setQtObject(new ModelServiceQObject(this));
    }
    ~ServedMemAPI() override { terminate(); }

    using ModelServiceIMemAPI::lockHeldHere;

    int QueryInterface(CFUUIDBytes, void**) override { return MemAPI_NoInterface; }
    unsigned int AddRef() override { return 1; }
    unsigned int Release() override { return 1; }
    int MAPI_incDecMode() const override { return 0; }

    void updateInside(short element, short param, short channel) override
    {
        ++insideUpdates;
        ModelServiceIMemAPI::updateInside(element, param, channel);
    }

    int insideUpdates = 0;
};

// The model, then the memory API over it (which goes first).
struct ServedFixture {
    explicit ServedFixture(bool withQtObject = true) : api(root, withQtObject) {}
    // The memory API's polling task calls it through its virtual functions
    // until it ends: it ends before the memory API's destruction begins.
    ~ServedFixture() { api.terminate(); }

    std::unique_ptr<EventPortManager> manager =
        std::make_unique<EventPortManager>(EvtSrv_vst_kelta_keltb::ConBehave_UseDirectOnly);
    PartSpec spec;
    ServedRoot root{manager.get(), spec};
    ServedMemAPI api;
};

} // namespace ModelServiceTest
