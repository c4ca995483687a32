#pragma once

#include "framework/memapi/ComInterfaces.h"
#include "framework/memapi/IMemAPI.h"

#include <cstdint>

namespace MemAPI_vst_kelta_keltb {
class IMPClientProgressHandler;

// A host's message to the document: it starts with the id of its kind.
struct tagMPMSG {
    CFUUIDBytes id;
};
} // namespace MemAPI_vst_kelta_keltb

namespace GenericEditor_vst_kelta_keltb {

using MemAPI_vst_kelta_keltb::IUnknown;

// Counted arrays of ids, as a host's COM interfaces hand them over.
struct tagCAUUID {
    uint32_t cElems = 0;
    MemAPI_vst_kelta_keltb::CFUUIDBytes* pElems = nullptr;
};

// Counted arrays of numbers: a queue's filters.
struct tagCADWORD {
    uint32_t cElems = 0;
    uint32_t* pElems = nullptr;
};

// One event of a host's event queue, in the fields the shell reads.
struct tagMPEVENT {
    uint32_t type = 0;      // one bit per kind of event
    uint16_t dataFlags = 0; // bits 0x3F: the event carries a data block
    uint32_t port = 0;      // the port index
    uint32_t secondKey = 0; // the second filter's key
    uint32_t status = 0;    // a channel message's channel in the low four bits
    uint32_t value = 0;     // a channel message's 24-bit value, low byte first
    uint32_t dataSize = 0;
    void* data = nullptr; // malloc'ed by the queue; freed by its reader
};

struct tagMPQSTATUS {
    uint32_t flags = 0;
};

using _MPTIME_FORMAT = uint32_t;

class IMPServices : public IUnknown {
public:
    virtual int MPRecall(bool withDialog, MemAPI_vst_kelta_keltb::IMPClientProgressHandler* handler,
                         unsigned int feature) = 0;
    virtual int MPTranslateErrorCode(int code, unsigned short** text) = 0;
    virtual int MPTerminateRecall() = 0;
    virtual int MPImageURL(unsigned short** off, unsigned short** on) = 0;
    virtual int MPRecallFeatureSet(unsigned int* count, unsigned short** names, unsigned int* current,
                                   bool* offline, unsigned int* flags) = 0;

protected:
    ~IMPServices() = default;
};

class ISpecifyPropertyPages : public IUnknown {
public:
    virtual int GetPages(tagCAUUID* pages) = 0;

protected:
    ~ISpecifyPropertyPages() = default;
};

class IMPNotificationSink : public IUnknown {
public:
    virtual int MPNotify(const MemAPI_vst_kelta_keltb::tagMPMSG& message) = 0;

protected:
    ~IMPNotificationSink() = default;
};

class IMPEventQueue : public IUnknown {
public:
    // Filters: a count and an array of ids each; a count without an array is 0x80000005.
    virtual int MPQSetFilter(const tagCADWORD* first, const tagCADWORD* second) = 0;
    virtual int MPQGetFirstEvent(unsigned long* count, tagMPEVENT* event, unsigned long* more,
                                 unsigned int mask) = 0;
    virtual int MPQGetNextEvent(unsigned long* count, tagMPEVENT* event, unsigned long* more) = 0;
    virtual int MPQGetPrevEvent(unsigned long* count, tagMPEVENT* event, unsigned long* more) = 0;

protected:
    ~IMPEventQueue() = default;
};

class IMPEventFilter : public IUnknown {
public:
    virtual int MPOnEvents(IMPEventQueue* queue, const tagMPQSTATUS& status) = 0;
    virtual int MPGetSupportedTimeFormats(_MPTIME_FORMAT* first, _MPTIME_FORMAT* second,
                                          unsigned long* mask) = 0;
    virtual int MPSetTimeFormat(_MPTIME_FORMAT format) = 0;

protected:
    ~IMPEventFilter() = default;
};

} // namespace GenericEditor_vst_kelta_keltb
