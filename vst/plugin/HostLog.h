#pragma once

#include <string>

// Lines for the person using the host: the host's log is the plug-in's
// standard error. Any thread.
namespace VstPlugin_vst_kelta_keltb::HostLog {

// Writes "KELTA_KELTB: <line>" the first time the process asks for that
// line, and nothing after; true when it was written now.
bool once(const std::string& line);

} // namespace VstPlugin_vst_kelta_keltb::HostLog
