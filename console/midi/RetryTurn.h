#pragma once

namespace J7REditorMidi_vst_kelta_keltb {

// What a bulk step's retry period running out calls for.
enum class RetryTurn {
    // The step's answer is still awaited: its messages go out again.
    Repeat,
    // The step was answered while acknowledges of its other sendings were
    // owed, and waits for them another period.
    Wait,
    // The step was answered and has waited out the answers owed for its
    // other sendings: the next step goes out.
    NextStep,
    // Nothing to do: no answer is awaited, or the step's answer came and
    // the one who counted it sends the next step, or the step may not go
    // out again.
    Nothing,
};

} // namespace J7REditorMidi_vst_kelta_keltb
