#pragma once

#include "console_export.h"

#include <QByteArray>

#include <vector>

namespace ConsoleModes_vst_kelta_keltb {

// The parameters of a mode kept while the other mode is current: the
// multi, the arpeggio settings, the voices of its parts (16 in a multi mode,
// part 1's in voice mode) and their voice edit flags.
struct CONSOLE_EXPORT ModeParameterSet {
    explicit ModeParameterSet(int parts) : voices(parts), voiceEditFlags(parts, 0) {}

    int parts() const { return static_cast<int>(voices.size()); }
    void clear();

    bool saved = false;
    QByteArray multi;
    QByteArray arpeggio;
    std::vector<QByteArray> voices;
    std::vector<int> voiceEditFlags;
};

} // namespace ConsoleModes_vst_kelta_keltb
