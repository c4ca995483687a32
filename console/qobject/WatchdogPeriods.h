#pragma once

// The periods of the Qt object's watchdogs: the heartbeat watch takes
// the editor offline at the second period without a heartbeat, the bulk
// watch reports a bulk error at the end of the first full period without
// a restart. A bulk step whose answer has not begun to arrive within the
// retry period (no bulk dump, or no acknowledge, for that long) goes out
// again, a few times (CJ7RBulkAssistant::kStepRepeats) while the bulk
// watch runs, so a lost message costs a period, not the transfer; a step
// sent again and answered waits, until the acknowledges of all its
// sendings came or a period for each sending passed, before the next goes. The active-sense probe asks
// the instrument for an answer every probe period. The port rescan runs
// this long after another instance gave its ports up.
struct WatchdogPeriods_vst_kelta_keltb {
    int heartbeatMs = 10000;
    int bulkMs = 20000;
    int activeSenseMs = 500;
    int portRescanMs = 5000;
    int bulkRetryMs = 2000;
};
