#pragma once

// The object pattern the add-ons share: reference counting, the
// interface query answering IUnknown and the add-on interface, and an outer
// unknown to which both are forwarded when the object is aggregated (no
// add-on here is; the field stays null). Header only: each add-on library
// compiles its own copy.

#include "genericeditor/addons/IGenericEditorPluginInterface.h"
#include "genericeditor/components/ShellIds.h"

#include "framework/memapi/ComInterfaces.h"
#include "framework/memapi/IClientServices.h"
#include "framework/memapi/MemAPIResults.h"

#include <QByteArrayView>
#include <QUuid>
#include <QWidget>

#include <atomic>

namespace SmallAddOns_vst_kelta_keltb {

using MemAPI_vst_kelta_keltb::CFUUIDBytes;

// An add-on id in the form the shell's editor records carry (the bytes in
// their big-endian order).
inline QUuid addOnUuid(const CFUUIDBytes& bytes)
{
    return QUuid::fromRfc4122(QByteArrayView(bytes.byte, sizeof bytes.byte));
}

inline void writeStatus(int* status, int value)
{
    if (status != nullptr)
        *status = value;
}

// The parent of an add-on's windows and messages: the parent widget of the
// shell's main widget; null without services or main widget.
inline QWidget* mainWidgetParent(MemAPI_vst_kelta_keltb::IClientServices* services)
{
    QWidget* main = nullptr;
    if (services == nullptr || services->CS_mainWidget(&main) != MemAPI_vst_kelta_keltb::MemAPI_Success ||
        main == nullptr)
        return nullptr;
    return main->parentWidget();
}

// Frees a record made by an add-on, with its texts and shortcut.
inline void releaseAddOnRecord(GenericEditor_vst_kelta_keltb::TGP_Information* record)
{
    if (record == nullptr)
        return;
    delete record->title;
    delete record->shortcut;
    delete record->menuPath;
    delete record;
}

// Made with one reference (the caller's); the last Release deletes it.
// Only the count is atomic: the shell calls everything else on the GUI
// thread.
class AddOnObject : public GenericEditor_vst_kelta_keltb::IGenericEditorPluginInterface {
public:
    using IUnknown = MemAPI_vst_kelta_keltb::IUnknown;

    int QueryInterface(CFUUIDBytes iid, void** out) override
    {
        if (m_outer != nullptr)
            return m_outer->QueryInterface(iid, out);
        return nonDelegatingQueryInterface(iid, out);
    }
    unsigned int AddRef() override
    {
        if (m_outer != nullptr)
            return m_outer->AddRef();
        return unsigned(m_count.fetch_add(1) + 1);
    }
    unsigned int Release() override
    {
        if (m_outer != nullptr)
            return m_outer->Release();
        const int left = m_count.fetch_sub(1) - 1;
        if (left == 0)
            delete this;
        return unsigned(left);
    }

protected:
    explicit AddOnObject(IUnknown* outer = nullptr) : m_outer(outer) {}
    ~AddOnObject() override = default;

private:
    int nonDelegatingQueryInterface(const CFUUIDBytes& iid, void** out)
    {
        if (out == nullptr)
            return MemAPI_vst_kelta_keltb::MemAPI_NoInterface;
        if (iid != MemAPI_vst_kelta_keltb::IUnknownUUID && iid != GenericEditor_vst_kelta_keltb::ShellId::AddOn) {
            *out = nullptr;
            return MemAPI_vst_kelta_keltb::MemAPI_NoInterface;
        }
        AddRef();
        *out = this;
        return MemAPI_vst_kelta_keltb::MemAPI_Success;
    }

    std::atomic<int> m_count{1};
    IUnknown* const m_outer;
};

} // namespace SmallAddOns_vst_kelta_keltb
