#pragma once

namespace MemAPI_vst_kelta_keltb {

// Keeps a proxy from writing back what it is being told: for a model-change
// notification (operation 0) it raises the proxy's silence counter for its
// lifetime; for every other operation it does nothing.
class TMemSilentHelper {
public:
    TMemSilentHelper(unsigned char& counter, int operation) : m_operation(operation), m_counter(&counter)
    {
        if (m_operation == 0)
            ++*m_counter;
    }
    ~TMemSilentHelper()
    {
        if (m_operation == 0)
            --*m_counter;
    }
    TMemSilentHelper(const TMemSilentHelper&) = delete;
    TMemSilentHelper& operator=(const TMemSilentHelper&) = delete;

private:
    int m_operation;
    unsigned char* m_counter;
};

} // namespace MemAPI_vst_kelta_keltb
