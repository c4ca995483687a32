#pragma once

#include <QUuid>
#include <QVariant>

namespace Console_vst_kelta_keltb {

// The editor shell's preference items as the port code reads and writes
// them. An item without a value reads as an invalid QVariant (empty text,
// number 0).
class PortPreferences {
public:
    virtual QVariant getProperty(int item) const = 0;
    virtual void setProperty(int item, const QVariant& value) = 0;
    // The current MIDI port of the direction (the shell picks the item by
    // host and port kind).
    virtual QUuid getGUID(bool output) const = 0;
    // Reloads every item from the user's settings store.
    virtual void reload() = 0;

protected:
    ~PortPreferences() = default;
};

} // namespace Console_vst_kelta_keltb
