#pragma once

#include <QMap>
#include <QString>
#include <QUuid>

namespace Transport_vst_kelta_keltb {

// Port map of one direction: identity -> "<number>;<identifier>", the number
// being the 1-based platform index that openInput/openOutput take.
using TMIDIPortMap = QMap<QUuid, QString>;

inline constexpr const char* unknownPortName = "<unknown port name>";

// Answers questions about the available ports. The slot order is fixed:
// other libraries implement it. Ended with Release(), never deleted.
class IMIDIPortAccessor {
public:
    virtual void Release() = 0;
    // The port bearing `name`; a null QUuid when there is none.
    virtual QUuid portIdentity(const QString& name, bool output) const = 0;
    // The map value of `id`, inputs before outputs; unknownPortName otherwise.
    virtual QString portName(const QUuid& id) const = 0;
    virtual int numberOfPlugs(bool output) const = 0;
    // The inputs (false) or outputs (true); owned by the accessor.
    virtual const TMIDIPortMap* plugs(bool output) const = 0;

protected:
    ~IMIDIPortAccessor() = default;
};

} // namespace Transport_vst_kelta_keltb
