/*
 * Passes registrations and model reports on to the memory API as free functions with plain
 * argument types. Block and parameter names become QString and addresses become short on the way.
 * Nothing is stored or checked here, so the effect of a call, and of repeating it, is decided by
 * the API object.
 */
#include "framework/modelservice/ModelServiceRegistration.h"

#include "framework/modelservice/ModelServiceIMemAPI.h"

namespace ModelService_vst_kelta_keltb {

void addAssistantMap(ModelServiceIMemAPI* api, const char* blockName, const char* paramName, int element, int param,
                     int channel, void* part, int index)
{
    api->addAssistantMap(QString::fromLatin1(blockName), QString::fromLatin1(paramName), static_cast<short>(element),
                         static_cast<short>(param), static_cast<short>(channel), part, index);
}

void addInsideValMap(ModelServiceIMemAPI* api, const char* blockName, const char* paramName, int element, int param,
                     int channel, int minimum, int maximum, int defaultValue)
{
    api->addInsideValMap(QString::fromLatin1(blockName), QString::fromLatin1(paramName), static_cast<short>(element),
                         static_cast<short>(param), static_cast<short>(channel), minimum, maximum, defaultValue);
}

// There is no channel argument, so one text function covers all channels of the parameter. It is a
// plain function pointer, so a lambda with captures does not fit.
void addInsideValNameMap(ModelServiceIMemAPI* api, int element, int param, std::string (*toText)(int))
{
    api->addInsideValNameMap(static_cast<short>(element), static_cast<short>(param), toText);
}

// A number outside the range of short does not survive the cast: 65537 arrives as 1.
void addIndexUsedMap(ModelServiceIMemAPI* api, int element, int param, int channel)
{
    api->addIndexUsedMap(static_cast<short>(element), static_cast<short>(param), static_cast<short>(channel));
}

void addForceUpdateMap(ModelServiceIMemAPI* api, int element, int param, int channel)
{
    api->addForceUpdateMap(static_cast<short>(element), static_cast<short>(param), static_cast<short>(channel));
}

// name goes on as the bare pointer; unlike the names in addAssistantMap, no QString is made of it
// here.
void addParamNameMap(ModelServiceIMemAPI* api, int element, int param, const char* name)
{
    api->addParamNameMap(static_cast<short>(element), static_cast<short>(param), name);
}

void updateLeaf(ModelServiceIMemAPI* api, void* part, int index)
{
    api->updateLeaf(part, index);
}

void initializeLeaves(ModelServiceIMemAPI* api, void* part)
{
    api->initializeLeaves(part);
}

} // namespace ModelService_vst_kelta_keltb
