#pragma once

#include "genericeditor/addons/IGenericEditorPluginInterface.h"

namespace ShellTest {

// The reference counting of the tests' add-ons: no interface is answered,
// the last Release deletes the add-on.
class CountedAddOn : public GenericEditor_vst_kelta_keltb::IGenericEditorPluginInterface {
public:
    int QueryInterface(MemAPI_vst_kelta_keltb::CFUUIDBytes, void** out) override
    {
        *out = nullptr;
        return MemAPI_vst_kelta_keltb::MemAPI_NoInterface;
    }
    unsigned int AddRef() override { return ++m_count; }
    unsigned int Release() override
    {
        if (--m_count > 0)
            return m_count;
        delete this;
        return 0;
    }

private:
    unsigned int m_count = 1;
};

} // namespace ShellTest
