#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace LoadCheck_vst_kelta_keltb {

// Reads length bytes at offset into to; false when they cannot all be read.
using ReadAt = std::function<bool(std::uint64_t offset, void* to, std::size_t length)>;

// Why a shared object of size bytes, read through read, cannot be mapped
// whole, or nothing when it can: it must be a 64-bit little-endian ELF
// object whose header and program headers lie in it and whose every
// loadable segment (PT_LOAD) lies within its bytes. The dynamic loader maps
// those segments and touches their pages; a page past the file's end is a
// bus error in the loading process, not a refusal. Reads no more than the
// headers.
std::optional<std::string> elfLoadFault(const ReadAt& read, std::uint64_t size);

// The same for the file at path, the reason beginning with the path; any
// thread. The file may still change after the check: it is for files cut
// short before, by a copy or an update that did not end.
std::optional<std::string> elfFileLoadFault(const std::string& path);

} // namespace LoadCheck_vst_kelta_keltb
