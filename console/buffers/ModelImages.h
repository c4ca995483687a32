#pragma once

#include "console_export.h"

#include <QByteArray>

namespace CMA_vst_kelta_keltb {
class Assistant;
}
namespace ModelSrv_vst_kelta_keltb {
class ModelPart;
class ModelRoot;
} // namespace ModelSrv_vst_kelta_keltb

namespace ConsoleBuffers_vst_kelta_keltb {

// The blocks of the parameter model that cross the memory API as buffers.
enum class ImageKind {
    Multi,            // the whole multi
    MultiPart,        // one part of the multi
    Arpeggio,         // the whole arpeggio
    ArpeggioPart,     // one part's arpeggio
    ArpeggioPartFlag, // one part's arpeggio flags
    Voice,            // one part's voice
};

// The model server's memory images of those blocks: a node's image is its
// children's images in order, each padded to 4 bytes, so its length is
// fixed by the model. A set takes only an image of exactly that length and
// writes it leaf by leaf: changed leaves reach their subscribers (the
// instrument and the memory API's observers), equal ones are left alone.
// Part-bound kinds take a part 0-15; the whole kinds ignore it. Runs on the
// caller's thread; callers serialise the calls with the memory API's lock.
class CONSOLE_EXPORT ModelImages {
public:
    explicit ModelImages(CMA_vst_kelta_keltb::Assistant& hub);

    int size(ImageKind kind) const;
    // Resizes out to the kind's size, then fills it; false for a part
    // outside 0-15 (out then holds no defined content). In voice mode the
    // multi image carries the voice mode's voice selection as part 1's
    // voice, as the instrument shows it; the model is not changed.
    bool get(ImageKind kind, int part, QByteArray& out, bool voiceMode = false) const;
    // False, changing nothing, for a wrong length or part. A multi is
    // written with every insertion switch off first and the multi's
    // corrections suspended, and in voice mode part 1's voice selection
    // goes back to the voice mode's; a voice with its elements' value
    // corrections suspended.
    bool set(ImageKind kind, int part, const QByteArray& in, bool voiceMode = false);
    // The value correction of one voice element (0-72) of a part.
    bool changeCorrectType(int part, int element, bool on);

private:
    ModelSrv_vst_kelta_keltb::ModelPart* block(ImageKind kind, int part) const;
    ModelSrv_vst_kelta_keltb::ModelRoot* rootOf(ImageKind kind, int part) const;
    void setMulti(const QByteArray& in, bool voiceMode);
    void setVoice(const QByteArray& in, int part);
    void setVoiceCorrection(int part, bool on);

    CMA_vst_kelta_keltb::Assistant& m_hub;
};

} // namespace ConsoleBuffers_vst_kelta_keltb
