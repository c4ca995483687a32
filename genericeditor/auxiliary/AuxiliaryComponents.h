#pragma once

#include "genericeditor/auxiliary/AuxiliaryHost.h"
#include "genericeditor/auxiliary/HostInterfaces.h"
#include "genericeditor/components/Component.h"

#include "genericeditor_export.h"

#include <QString>

#include <vector>

namespace GenericEditor_vst_kelta_keltb {

// Recall and information services for a generic host (id ShellId::Services).
// Without document or memory API the recall operations answer 0x8000FFFF.
class GENERICEDITOR_EXPORT CompIMPServices final : public Component<IMPServices> {
public:
    CompIMPServices(AuxiliaryHost& host, IUnknown* outer, const ComponentCount* outerCount);
    int MPRecall(bool withDialog, MemAPI_vst_kelta_keltb::IMPClientProgressHandler* handler,
                 unsigned int feature) override;
    // The decimal text of the code (caller frees).
    int MPTranslateErrorCode(int code, unsigned short** text) override;
    // Cancels a running recall: 0x80000007.
    int MPTerminateRecall() override;
    // File URLs of "icon_host_off.png" and "icon_host_on.png" in the module folder.
    int MPImageURL(unsigned short** off, unsigned short** on) override;
    // The memory API's feature set, else the one set "All;Current".
    int MPRecallFeatureSet(unsigned int* count, unsigned short** names, unsigned int* current, bool* offline,
                           unsigned int* flags) override;
    // The module folder, ending in "/".
    static QString moduleLocation();

private:
    ~CompIMPServices() override = default;
    AuxiliaryHost& m_host;
};

// The document's one property page (id ShellId::SpecifyPropertyPages).
class GENERICEDITOR_EXPORT CompISpecifyPropertyPages final : public Component<ISpecifyPropertyPages> {
public:
    CompISpecifyPropertyPages(IUnknown* outer, const ComponentCount* outerCount);
    // One id, the page's class id, in a malloc'ed array the caller frees.
    int GetPages(tagCAUUID* pages) override;

private:
    ~CompISpecifyPropertyPages() override = default;
};

// A generic host's notices (id ShellId::NotificationSink): that its MIDI
// ports changed refreshes every proxy's ports on the GUI thread (posted
// from elsewhere, answered 1); other notices go to the memory API.
class GENERICEDITOR_EXPORT CompIMPNotificationSink final : public Component<IMPNotificationSink> {
public:
    CompIMPNotificationSink(AuxiliaryHost& host, IUnknown* outer, const ComponentCount* outerCount);
    int MPNotify(const MemAPI_vst_kelta_keltb::tagMPMSG& message) override;

private:
    ~CompIMPNotificationSink() override = default;
    int refreshPorts();
    AuxiliaryHost& m_host;
};

// A generic host's MIDI events to the proxies (id ShellId::EventFilter):
// system-exclusive blocks as they are, channel messages of the kinds in
// the table rebuilt from their status and value, each to the proxies of
// the event's port.
class GENERICEDITOR_EXPORT CompIMPEventFilter final : public Component<IMPEventFilter> {
public:
    CompIMPEventFilter(AuxiliaryHost& host, IUnknown* outer, const ComponentCount* outerCount);
    int MPOnEvents(IMPEventQueue* queue, const tagMPQSTATUS& status) override;
    // Both formats 2, the mask 7.
    int MPGetSupportedTimeFormats(_MPTIME_FORMAT* first, _MPTIME_FORMAT* second,
                                  unsigned long* mask) override;
    // 0 when any of the bits 0x7 is set.
    int MPSetTimeFormat(_MPTIME_FORMAT format) override;

private:
    ~CompIMPEventFilter() override = default;
    AuxiliaryHost& m_host;
};

// A queue of one event, as a host's event queue (id ShellId::EventQueue).
class GENERICEDITOR_EXPORT ClientIMPEventQueue final : public Component<IMPEventQueue> {
public:
    ClientIMPEventQueue();
    int MPQSetFilter(const tagCADWORD* first, const tagCADWORD* second) override;
    // The stored event when it shares a bit with the mask and passes both
    // filters (an empty filter passes all); its data block copied (malloc).
    int MPQGetFirstEvent(unsigned long* count, tagMPEVENT* event, unsigned long* more,
                         unsigned int mask) override;
    int MPQGetNextEvent(unsigned long* count, tagMPEVENT* event, unsigned long* more) override;
    int MPQGetPrevEvent(unsigned long* count, tagMPEVENT* event, unsigned long* more) override;
    // Index 1 stores the event.
    int MPQSetEvent(unsigned int index, const tagMPEVENT& event);
    bool checkFilter(unsigned int port, unsigned int secondKey) const;

private:
    ~ClientIMPEventQueue() override = default;
    std::vector<uint32_t> m_first;
    std::vector<uint32_t> m_second;
    tagMPEVENT m_event;
};

} // namespace GenericEditor_vst_kelta_keltb
