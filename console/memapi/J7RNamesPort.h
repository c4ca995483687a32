#pragma once

#include "console/memapi/J7RMemAPIEngine.h"
#include "console/names/NameQueries.h"

// The memory API as its name queries reach it: the content catalogue, the
// mode, the held-back output, the document's edit flag and the wait cursor.
class J7RMemAPIEngine_vst_kelta_keltb::NamesPort : public ConsoleNames_vst_kelta_keltb::NamesHost {
public:
    explicit NamesPort(J7RMemAPIEngine_vst_kelta_keltb& memapi) : m_memapi(memapi) {}

    ConsoleNames_vst_kelta_keltb::ContentCatalog* catalog() const override { return m_memapi.catalog(); }
    bool isVoiceMode() const override { return m_memapi.isVoiceMode(); }
    bool stopSendMidi() const override { return m_memapi.stopSendMidi(); }
    void markDocumentChanged() override { m_memapi.markDocumentChanged(); }
    void showWaitCursor(bool shown) override { m_memapi.showWaitCursor(shown); }

private:
    J7RMemAPIEngine_vst_kelta_keltb& m_memapi;
};
