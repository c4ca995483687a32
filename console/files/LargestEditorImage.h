#pragma once

#include "console_export.h"

#include <cstdint>

namespace Console_vst_kelta_keltb {

class ProjectModel;

// The size of the largest editor project image there can be, by its
// format: the container's header and directory with an entry chunk and a
// data chunk for each content type; one image of each model part at the
// model's own size; the editor data (the mode, one byte); the favourite
// file (a flag for each preset voice a content table can count); and a user
// voice in every slot of the banks a voice can be stored in, each as large
// as the voice layout allows, with a name and a file name as long as a file
// name can be. An image larger than this is no
// editor document, whatever it holds.
CONSOLE_EXPORT uint64_t largestEditorImage(ProjectModel& model);

} // namespace Console_vst_kelta_keltb
