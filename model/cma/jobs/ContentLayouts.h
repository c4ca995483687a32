#pragma once

#include "orv_cma_export.h"

#include "model/cma/jobs/ContentLayout.h"

#include <cstdint>

namespace CMA_vst_kelta_keltb {

class CoreModel;
class MasterParameterModel;
class RemoteParameterModel;
class SystemParameterModel;

// The contents the jobs keep, as layouts over one core model's nodes. A
// node whose type selector drives other parameters is loaded with its
// type-change rules off and announced afterwards.
//
// Multi (templates and performances): common, reverb, chorus, A/D
// insertion, master EQ, master effect; count P; P parts; 2 audio input
// parts; arpeggio common; P arpeggio parts (no count of their own).
ORV_CMA_EXPORT ContentLayout multiContentLayout(CoreModel& model, uint32_t partCount);
// Voice of part 0-15 (16: the metronome voice): common, insertion, the
// multi's reverb and chorus; count E ("Number of Element"); E elements; the
// multi part's EQ; arpeggio common and the part's arpeggio; audition, which
// a content may leave out.
ORV_CMA_EXPORT ContentLayout voiceContentLayout(CoreModel& model, uint16_t part);
// Master: common; count Z; Z zones. A count above the model's zones loads
// the model's zones and leaves the rest unread.
ORV_CMA_EXPORT ContentLayout masterContentLayout(MasterParameterModel& master);
// Remote: common; count C; C controllers.
ORV_CMA_EXPORT ContentLayout remoteContentLayout(RemoteParameterModel& remote);
// System, without counts: system node, audio input parts, A/D insertion,
// master EQ, master effect, micro-tunings, sequencer, quick setups, remote.
ORV_CMA_EXPORT ContentLayout systemContentLayout(SystemParameterModel& system);

} // namespace CMA_vst_kelta_keltb
