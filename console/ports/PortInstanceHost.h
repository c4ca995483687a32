#pragma once

namespace Console_vst_kelta_keltb {

// What the port code needs of its editor instance: the instance's model
// parameters (written by the editor, no undo), its closing state and its
// place in the process's list of instances waiting for an editor port.
class PortInstanceHost {
public:
    virtual int getIndParam(short element, short param, short channel) const = 0;
    virtual void setIndParam(short element, short param, short channel, int value) = 0;
    virtual bool isClosingDown() const = 0;
    virtual void addToWaitingList() = 0;
    virtual void removeFromWaitingList() = 0;
    // Takes the first waiting instance off the list and has it rescan.
    virtual void wakeFirstWaiting() = 0;
    // After a rescan connected the editor port: announce it, synchronise.
    virtual void portsReconfigured() = 0;

protected:
    ~PortInstanceHost() = default;
};

} // namespace Console_vst_kelta_keltb
