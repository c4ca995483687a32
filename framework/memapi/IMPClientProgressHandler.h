#pragma once

namespace MemAPI_vst_kelta_keltb {

// The host's progress callback of a long operation it started through the
// memory API (the total recall): progress reports with a text, then one
// final result. The memory API calls it on its GUI thread.
class IMPClientProgressHandler {
public:
    // value of maximum done; text zero-terminated UTF-16.
    virtual int progress(int value, int maximum, const char16_t* text) = 0;
    // result 0 on success, a failure code otherwise; the first argument is 0.
    virtual int finalResult(int reserved, int result) = 0;

protected:
    ~IMPClientProgressHandler() = default;
};

} // namespace MemAPI_vst_kelta_keltb
