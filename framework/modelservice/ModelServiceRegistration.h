#pragma once

#include "modelservice_export.h"

#include <string>

namespace ModelService_vst_kelta_keltb {

class ModelServiceIMemAPI_vst_kelta_keltb;

// The registration functions through which an instrument's address table
// fills a live model-service memory API (the pointer is not checked), and
// through which the model updaters report. Texts are read up to their zero;
// element, param and channel are narrowed to 16 bits. updateLeaf and
// initializeLeaves call the memory API's virtual members.
MODELSERVICE_EXPORT void addAssistantMap(ModelServiceIMemAPI_vst_kelta_keltb* api, const char* blockName,
                                         const char* paramName, int element, int param, int channel, void* part,
                                         int index);
MODELSERVICE_EXPORT void addInsideValMap(ModelServiceIMemAPI_vst_kelta_keltb* api, const char* blockName,
                                         const char* paramName, int element, int param, int channel, int minimum,
                                         int maximum, int defaultValue);
MODELSERVICE_EXPORT void addInsideValNameMap(ModelServiceIMemAPI_vst_kelta_keltb* api, int element, int param,
                                             std::string (*toText)(int));
MODELSERVICE_EXPORT void addIndexUsedMap(ModelServiceIMemAPI_vst_kelta_keltb* api, int element, int param,
                                         int channel);
MODELSERVICE_EXPORT void addForceUpdateMap(ModelServiceIMemAPI_vst_kelta_keltb* api, int element, int param,
                                           int channel);
MODELSERVICE_EXPORT void addParamNameMap(ModelServiceIMemAPI_vst_kelta_keltb* api, int element, int param,
                                         const char* name);
MODELSERVICE_EXPORT void updateLeaf(ModelServiceIMemAPI_vst_kelta_keltb* api, void* part, int index);
MODELSERVICE_EXPORT void initializeLeaves(ModelServiceIMemAPI_vst_kelta_keltb* api, void* part);

} // namespace ModelService_vst_kelta_keltb
