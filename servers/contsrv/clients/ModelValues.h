#pragma once

#include "servers/modelsrv/ModelConstants.h"
#include "servers/modelsrv/ModelLeafString.h"
#include "servers/modelsrv/ModelPart.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <string_view>

namespace ContSrv_vst_kelta_keltb::ModelValues {

using ModelSrv_vst_kelta_keltb::ModelPartIndex_All;

// Writes at most N - 1 characters of `text`, zero-padded. A view, so that a
// literal or a table's name is written without a string made for it.
template <uint32_t N>
uint32_t writeText(ModelSrv_vst_kelta_keltb::ModelLeafString<N>& leaf, std::string_view text, bool force = false)
{
    char field[N] = {};
    std::memcpy(field, text.data(), std::min<size_t>(text.size(), N - 1));
    return leaf.setToServer(field, ModelPartIndex_All, leaf.getRoot(), force);
}

template <uint32_t N> std::string readText(ModelSrv_vst_kelta_keltb::ModelLeafString<N>& leaf)
{
    char field[N] = {};
    leaf.getFromServer(field, ModelPartIndex_All, leaf.getRoot(), false);
    return std::string(field, strnlen(field, N));
}

// Element `index` (or the whole leaf) of a numeric leaf or leaf array.
template <typename T> T read(ModelSrv_vst_kelta_keltb::ModelPart& leaf, uint16_t index = ModelPartIndex_All)
{
    T value{};
    leaf.getFromServer(&value, index, leaf.getRoot(), false);
    return value;
}

template <typename T>
uint32_t write(ModelSrv_vst_kelta_keltb::ModelPart& leaf, T value, bool force = false,
               uint16_t index = ModelPartIndex_All)
{
    return leaf.setToServer(&value, index, leaf.getRoot(), force);
}

} // namespace ContSrv_vst_kelta_keltb::ModelValues
