#include "console/addresses/InstrumentRegistration.h"

#include "console/addresses/BlockNames.h"
#include "console/addresses/InstrumentAddressTables.h"

namespace ConsoleAddresses_vst_kelta_keltb {

namespace {

short narrow(int value)
{
    return static_cast<short>(value);
}

// Runs fn on the tables of an instrument memory API.
template <typename Fn> void onInstrument(ModelServiceIMemAPI* api, Fn&& fn)
{
    if (InstrumentAddressTables* tables = instrumentTablesOf(api))
        fn(*tables);
}

} // namespace

void addAssistantMapEx(ModelServiceIMemAPI* api, const char* blockName, const char* paramName, int baseElement,
                       int param, int b, int channel, void* part, int index)
{
    onInstrument(api, [&](InstrumentAddressTables&) {
        short const element = narrow(baseElement + b);
        api->addAssistantMap(indexedName(b, blockName), plainName(paramName), element, narrow(param), narrow(channel), part,
                             index);
        if (b == 0)
            api->addNamedAddressMap(plainName(blockName), plainName(paramName), element, narrow(param));
    });
}

void addAssistantMapEx(ModelServiceIMemAPI* api, const char* blockName, const char* paramName, int baseElement,
                       int baseParam, int b, int q, int channel, void* part, int index)
{
    onInstrument(api, [&](InstrumentAddressTables&) {
        short const element = narrow(baseElement + b);
        short const param = narrow(baseParam + q);
        api->addAssistantMap(indexedName(b, blockName), indexedName(q, paramName), element, param, narrow(channel), part,
                             index);
        if (b == 0 && q == 0)
            api->addNamedAddressMap(plainName(blockName), plainName(paramName), element, param);
        else if (b == 0)
            api->addNamedAddressMap(plainName(blockName), indexedName(q, paramName), element, param);
        else if (q == 0)
            api->addNamedAddressMap(indexedName(b, blockName), plainName(paramName), element, param);
    });
}

void addAssistantTypeMap(ModelServiceIMemAPI* api, const char* blockName, const char* paramName, int element,
                         int param, int channel, void* part, int index)
{
    onInstrument(api, [&](InstrumentAddressTables& tables) {
        tables.addAssistantTypeMap(plainName(blockName), plainName(paramName), narrow(element), narrow(param),
                                   narrow(channel), part, index);
    });
}

void addAssistantTypeMapEx(ModelServiceIMemAPI* api, const char* blockName, const char* paramName, int baseElement,
                           int param, int b, int channel, void* part, int index)
{
    onInstrument(api, [&](InstrumentAddressTables& tables) {
        short const element = narrow(baseElement + b);
        tables.addAssistantTypeMap(indexedName(b, blockName), plainName(paramName), element, narrow(param), narrow(channel),
                                   part, index);
        if (b == 0)
            api->addNamedAddressMap(plainName(blockName), plainName(paramName), element, narrow(param));
    });
}

void addInsideValMapEx(ModelServiceIMemAPI* api, const char* blockName, const char* paramName, int baseElement,
                       int param, int b, int channel, int minimum, int maximum, int defaultValue)
{
    onInstrument(api, [&](InstrumentAddressTables&) {
        short const element = narrow(baseElement + b);
        api->addInsideValMap(indexedName(b, blockName), plainName(paramName), element, narrow(param), narrow(channel),
                             minimum, maximum, defaultValue);
        if (b == 0)
            api->addNamedAddressMap(plainName(blockName), plainName(paramName), element, narrow(param));
    });
}

void addVoiceModeParamMap(ModelServiceIMemAPI* api, void* multiPart, int multiIndex, void* voicePart, int voiceIndex)
{
    onInstrument(api, [&](InstrumentAddressTables& tables) {
        tables.addVoiceModeParamMap(multiPart, multiIndex, voicePart, voiceIndex);
    });
}

void addVSTAssistantMap(ModelServiceIMemAPI* api, int element, int param, int channel, void* part, int index)
{
    onInstrument(api, [&](InstrumentAddressTables& tables) {
        tables.addVSTAssistantMap(narrow(element), narrow(param), narrow(channel), part, index);
    });
}

void addVSTIndexUsedMap(ModelServiceIMemAPI* api, int element, int param, int channel)
{
    onInstrument(api, [&](InstrumentAddressTables& tables) {
        tables.addVSTIndexUsedMap(narrow(element), narrow(param), narrow(channel));
    });
}

void addVSTForceUpdateMap(ModelServiceIMemAPI* api, int element, int param, int channel)
{
    onInstrument(api, [&](InstrumentAddressTables& tables) {
        tables.addVSTForceUpdateMap(narrow(element), narrow(param), narrow(channel));
    });
}

void addVSTInsideValMap(ModelServiceIMemAPI* api, int element, int param, int channel)
{
    onInstrument(api, [&](InstrumentAddressTables& tables) {
        tables.addVSTInsideValMap(narrow(element), narrow(param), narrow(channel));
    });
}

} // namespace ConsoleAddresses_vst_kelta_keltb
