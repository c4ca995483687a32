/*
 * Declares the reference-counted interface through which a host drives an editor page, with the
 * plain structs passed across it.
 */
#pragma once

#include "framework/memapi/ComInterfaces.h"

#include <cstdint>

namespace GenericEditor_vst_kelta_keltb {

// Holds edges, not a size: left 10 and right 1024 mean a width of 1014.
struct tagRECT {
    int32_t left = 0;
    int32_t top = 0;
    int32_t right = 0;
    int32_t bottom = 0;
};

struct tagSIZE {
    int32_t cx = 0;
    int32_t cy = 0;
};

// A page's description; the strings belong to the caller (free()).
struct tagPROPPAGEINFO {
    // Size of this struct in bytes, filled in by GetPageInfo.
    uint32_t cb = 0;
    unsigned short* pszTitle = nullptr;
    tagSIZE size;
    unsigned short* pszDocString = nullptr;
    unsigned short* pszHelpFile = nullptr;
    uint32_t dwHelpContext = 0;
};

// The property-page interface (id ShellId::PropertyPage).
class IPropertyPage : public MemAPI_vst_kelta_keltb::IUnknown {
public:
    virtual int SetPageSite(void* site) = 0;
    virtual int Activate(void** parentView, const tagRECT* rect, bool modal) = 0;
    virtual int Deactivate() = 0;
    virtual int GetPageInfo(tagPROPPAGEINFO* info) = 0;
    virtual int SetObjects(unsigned int count, MemAPI_vst_kelta_keltb::IUnknown** objects) = 0;
    virtual int Show(unsigned int command) = 0;
    virtual int Move(const tagRECT* rect) = 0;
    virtual int IsPageDirty() = 0;
    virtual int Apply() = 0;
    virtual int Help(const unsigned short* directory) = 0;
    virtual int TranslateAccelerator(void** message) = 0;

protected:
    // Protected and not virtual, so a page cannot be deleted through this interface; holders call
    // Release instead.
    ~IPropertyPage() = default;
};

} // namespace GenericEditor_vst_kelta_keltb
