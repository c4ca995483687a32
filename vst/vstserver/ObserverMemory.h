#pragma once

#include <string>
#include <vector>

class J7RIMemAPI_vst_kelta_keltb;

namespace VstServer_vst_kelta_keltb {

// What the observer manager needs of the memory API: host parameter values,
// limits, texts and writes by parameter id, the host edit flag, the mode and
// whether the memory API is closing down. Any thread.
class ObserverMemory {
public:
    virtual int value(unsigned int paramId) const = 0;
    virtual int minimum(unsigned int paramId) const = 0;
    virtual int maximum(unsigned int paramId) const = 0;
    // The texts of the values first..last in order, in Latin-1 (empty where
    // a value has none); one value's text is the range of that value alone.
    virtual std::vector<std::string> displayTexts(unsigned int paramId, int first, int last) const = 0;
    // 0, or 0x80000008 for an unknown id.
    virtual int setValue(unsigned int paramId, int value) = 0;
    // The host edit flag: the user edits, so changes go to the host as edits.
    virtual bool editFlagSet() const = 0;
    virtual bool voiceMode() const = 0;
    virtual bool closingDown() const = 0;

protected:
    ~ObserverMemory() = default;
};

// The instrument memory API as the observers see it.
class MemAPIObserverMemory final : public ObserverMemory {
public:
    explicit MemAPIObserverMemory(J7RIMemAPI_vst_kelta_keltb& memapi) : m_memapi(memapi) {}

    int value(unsigned int paramId) const override;
    int minimum(unsigned int paramId) const override;
    int maximum(unsigned int paramId) const override;
    std::vector<std::string> displayTexts(unsigned int paramId, int first, int last) const override;
    int setValue(unsigned int paramId, int value) override;
    bool editFlagSet() const override;
    bool voiceMode() const override;
    bool closingDown() const override;

private:
    J7RIMemAPI_vst_kelta_keltb& m_memapi;
};

} // namespace VstServer_vst_kelta_keltb
