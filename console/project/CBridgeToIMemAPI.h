#pragma once

#include <vector>

namespace Console_vst_kelta_keltb {

// The narrow view of the memory API that the editor project file and the
// storage assistant use: the mode, the parameter sets saved for the other
// mode, and the favourites. The memory API implements it.
//
// The saved-set getters copy min(length, saved size) bytes; every operation
// answers true on success.
class CBridgeToIMemAPI {
public:
    virtual ~CBridgeToIMemAPI() = default;

    virtual bool MAPI_isVoiceMode() const = 0;
    // Whether a saved set of the other mode is valid.
    virtual bool MAPI_isSavedParam() const = 0;
    virtual bool MAPI_getSavedMultiParam(void* buffer, int length) const = 0;
    virtual bool MAPI_setSavedMultiParam(const void* bytes, int length) = 0;
    virtual bool MAPI_getSavedArpeggioParam(void* buffer, int length) const = 0;
    virtual bool MAPI_setSavedArpeggioParam(const void* bytes, int length) = 0;
    virtual bool MAPI_getSavedVoiceParam(void* buffer, int length, int part) const = 0;
    virtual bool MAPI_setSavedVoiceParam(const void* bytes, int length, int part) = 0;

    // The favourite bytes; false when there are none to write.
    virtual bool getFavoriteData(std::vector<char>& bytes) const = 0;
    virtual bool setFavoriteData(const std::vector<char>& bytes) = 0;
    // Whether setFavoriteData would take these bytes: asked before a load
    // changes anything.
    virtual bool acceptsFavoriteData(const std::vector<char>& bytes) const = 0;
};

} // namespace Console_vst_kelta_keltb
