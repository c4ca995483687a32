#pragma once

namespace QtOptServer_vst_kelta_keltb {

// Marks a QObject whose marshalled calls take it as it is, without a guard
// that turns null when it is destroyed. Found by a run-time cross-cast, hence
// the virtual destructor.
class IWithoutProtection {
public:
    virtual ~IWithoutProtection() = default;
};

} // namespace QtOptServer_vst_kelta_keltb
