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

using ModelSrv_vst_kelta_keltb::ModelRoot;

// Each takes the leaf's root: a caller that holds it (the contents model it
// works on) passes it, which spares a walk up the tree for every value; the
// forms without it look the root up.

// Writes at most N - 1 characters of `text`, zero-padded. A view, so that a
// literal or a table's name is written without a string made for it.
template <uint32_t N>
uint32_t writeText(ModelRoot* root, ModelSrv_vst_kelta_keltb::ModelLeafString<N>& leaf, std::string_view text,
                   bool force = false)
{
    char field[N] = {};
    std::memcpy(field, text.data(), std::min<size_t>(text.size(), N - 1));
    return leaf.setToServer(field, ModelPartIndex_All, root, force);
}

template <uint32_t N>
uint32_t writeText(ModelSrv_vst_kelta_keltb::ModelLeafString<N>& leaf, std::string_view text, bool force = false)
{
    return writeText(leaf.getRoot(), leaf, text, force);
}

template <uint32_t N>
std::string readText(ModelRoot* root, ModelSrv_vst_kelta_keltb::ModelLeafString<N>& leaf)
{
    char field[N] = {};
    leaf.getFromServer(field, ModelPartIndex_All, root, false);
    return std::string(field, strnlen(field, N));
}

template <uint32_t N> std::string readText(ModelSrv_vst_kelta_keltb::ModelLeafString<N>& leaf)
{
    return readText(leaf.getRoot(), leaf);
}

// Element `index` (or the whole leaf) of a numeric leaf or leaf array.
template <typename T>
T read(ModelRoot* root, ModelSrv_vst_kelta_keltb::ModelPart& leaf, uint16_t index = ModelPartIndex_All)
{
    T value{};
    leaf.getFromServer(&value, index, root, false);
    return value;
}

template <typename T> T read(ModelSrv_vst_kelta_keltb::ModelPart& leaf, uint16_t index = ModelPartIndex_All)
{
    return read<T>(leaf.getRoot(), leaf, index);
}

template <typename T>
uint32_t write(ModelRoot* root, ModelSrv_vst_kelta_keltb::ModelPart& leaf, T value, bool force = false,
               uint16_t index = ModelPartIndex_All)
{
    return leaf.setToServer(&value, index, root, force);
}

template <typename T>
uint32_t write(ModelSrv_vst_kelta_keltb::ModelPart& leaf, T value, bool force = false,
               uint16_t index = ModelPartIndex_All)
{
    return write<T>(leaf.getRoot(), leaf, value, force, index);
}

} // namespace ContSrv_vst_kelta_keltb::ModelValues
