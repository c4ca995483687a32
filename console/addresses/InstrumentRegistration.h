#pragma once

#include "console_export.h"

namespace ModelService_vst_kelta_keltb {
class ModelServiceIMemAPI_vst_kelta_keltb;
}

// The instrument's registration functions beside the model service's own
// (ModelServiceRegistration.h). Each acts only on an instrument memory API
// (one that offers its address tables) and does nothing for a null or any
// other memory API. Numbers are narrowed to 16 bits; a block index b is put
// in front of a name as its two-digit "%02d" text, and block 0 is also
// entered under the plain name.
namespace ConsoleAddresses_vst_kelta_keltb {

using ModelService_vst_kelta_keltb::ModelServiceIMemAPI_vst_kelta_keltb;

// A leaf at (baseElement + b, param, channel).
CONSOLE_EXPORT void addAssistantMapEx(ModelServiceIMemAPI_vst_kelta_keltb* api, const char* blockName,
                                      const char* paramName, int baseElement, int param, int b, int channel,
                                      void* part, int index);
// A leaf at (baseElement + b, baseParam + q, channel), the parameter name
// prefixed by q as the block name is by b; the plain names are entered for
// b = 0 or q = 0 in the combinations that name this address alone.
CONSOLE_EXPORT void addAssistantMapEx(ModelServiceIMemAPI_vst_kelta_keltb* api, const char* blockName,
                                      const char* paramName, int baseElement, int baseParam, int b, int q,
                                      int channel, void* part, int index);
// An effect type index at (element, param, channel).
CONSOLE_EXPORT void addAssistantTypeMap(ModelServiceIMemAPI_vst_kelta_keltb* api, const char* blockName,
                                        const char* paramName, int element, int param, int channel, void* part,
                                        int index);
// An effect type index at (baseElement + b, param, channel).
CONSOLE_EXPORT void addAssistantTypeMapEx(ModelServiceIMemAPI_vst_kelta_keltb* api, const char* blockName,
                                          const char* paramName, int baseElement, int param, int b, int channel,
                                          void* part, int index);
// An inside value at (baseElement + b, param, channel).
CONSOLE_EXPORT void addInsideValMapEx(ModelServiceIMemAPI_vst_kelta_keltb* api, const char* blockName,
                                      const char* paramName, int baseElement, int param, int b, int channel,
                                      int minimum, int maximum, int defaultValue);
CONSOLE_EXPORT void addVoiceModeParamMap(ModelServiceIMemAPI_vst_kelta_keltb* api, void* multiPart, int multiIndex,
                                         void* voicePart, int voiceIndex);
CONSOLE_EXPORT void addVSTAssistantMap(ModelServiceIMemAPI_vst_kelta_keltb* api, int element, int param,
                                       int channel, void* part, int index);
CONSOLE_EXPORT void addVSTIndexUsedMap(ModelServiceIMemAPI_vst_kelta_keltb* api, int element, int param,
                                       int channel);
CONSOLE_EXPORT void addVSTForceUpdateMap(ModelServiceIMemAPI_vst_kelta_keltb* api, int element, int param,
                                         int channel);
CONSOLE_EXPORT void addVSTInsideValMap(ModelServiceIMemAPI_vst_kelta_keltb* api, int element, int param,
                                       int channel);

} // namespace ConsoleAddresses_vst_kelta_keltb
