#pragma once

#include "framework/transport/IMIDIPortAccessor.h"
#include "transport_export.h"

#include <QString>

namespace Transport_vst_kelta_keltb {

// A port accessor that gives every port a lasting identity: the ports seen
// are remembered in the user's settings store (organisation, application)
// in the stored port lists that the editor shell's proxies share
// (StoredPortLists): a port keeps its identity while its identifier text
// stays the same, whatever its number.
//
// init() fills the maps once from the platform; Release() stores the ports
// not stored yet and deletes the accessor. The maps do not follow later
// changes of the platform's ports.
class TRANSPORT_EXPORT UniIMIDIPortAccessor : public IMIDIPortAccessor {
public:
    UniIMIDIPortAccessor(const QString& organisation, const QString& application);
    virtual ~UniIMIDIPortAccessor();

    void init();

    void Release() override;
    // The first port, inputs before outputs, whose identifier is `name`;
    // `output` is not consulted.
    QUuid portIdentity(const QString& name, bool output) const override;
    QString portName(const QUuid& id) const override;
    int numberOfPlugs(bool output) const override;
    const TMIDIPortMap* plugs(bool output) const override;

    // The identifier text of platform port `index` (from 0).
    virtual QString identifierForIndex(int index, bool output) const = 0;
    virtual int getNumberOfPlugs(bool output) const = 0;

private:
    void fill(bool output);
    void store(bool output) const;

    TMIDIPortMap m_inputs;
    TMIDIPortMap m_outputs;
    QString m_organisation;
    QString m_application;
};

} // namespace Transport_vst_kelta_keltb
