#!/usr/bin/env python3
"""Prints what a person meets of the editor as a Markdown table (case,
median, worst, widgets painted, longest stall, load, platform) from the JSON
output of editor_person_bench, main_window_bench (its part switches through
the real panels) and vst_bundle_bench (the plug-in's editor), in any order:

    editor_person_bench --benchmark_out=x.json --benchmark_out_format=json
    tools/person_bench_table.py x.json [window.json] [bundle.json]...

bench/person-benchmarks.sh runs them all and calls it. The platform is the
label the benchmarks give their cases; a case a file lacks (skipped, or not
run) is left out.
"""
import json
import sys

# (what a person does, benchmark, step): the step's counters are
# <step>_median_ms, _worst_ms, _paints, _pulse_paints (a dialog's pulsing
# enter frame, counted apart and not waited for), _stall_worst_ms, _not_quiet.
TIMED = [
    ("start to the editor's last repaint", "start", "start"),
    ("part switch, mixer screen", "switch_mixer", "switch"),
    ("part switch, edit screen, part Effect page", "switch_effect", "switch"),
    ("part switch, edit screen, element All page", "switch_element_all", "switch"),
    ("Control Set page, first open", "control_set", "first_open"),
    ("Control Set page, second open", "control_set", "second_open"),
    ("Setup, first open", "dialog_Setup", "open"),
    ("Setup, second open", "dialog_Setup", "second_open"),
    ("Data Sync, first open", "dialog_Data_Sync", "open"),
    ("Data Sync, second open", "dialog_Data_Sync", "second_open"),
    ("Store Voice, first open", "dialog_Store_Voice", "open"),
    ("Store Voice, second open", "dialog_Store_Voice", "second_open"),
    ("File > Open of a saved document, first", "file_open", "first_open"),
    ("File > Open of a saved document, second", "file_open", "second_open"),
    ("Help > Manual open", "manual", "open"),
]

# (what is measured, benchmark, counter stem, unit): <stem>_median and _worst.
VALUES = [
    ("resident size at start", "start", "start_rss_MiB", "MiB"),
    ("Setup open: paints a second besides the enter frame's pulse", "dialog_Setup", "paints_per_s_open", "/s"),
    ("Data Sync open: paints a second besides the enter frame's pulse", "dialog_Data_Sync", "paints_per_s_open", "/s"),
    ("Store Voice open: paints a second besides the enter frame's pulse", "dialog_Store_Voice", "paints_per_s_open", "/s"),
    ("Setup open: enter frame's pulse, paints a second", "dialog_Setup", "pulse_paints_per_s_open", "/s"),
    ("Data Sync open: enter frame's pulse, paints a second", "dialog_Data_Sync", "pulse_paints_per_s_open", "/s"),
    ("Store Voice open: enter frame's pulse, paints a second", "dialog_Store_Voice", "pulse_paints_per_s_open",
     "/s"),
    ("Help > Manual: resident growth while open", "manual", "rss_growth_MiB", "MiB"),
    ("idle in the first minute", "idle_minute", "idle_cpu_percent", "%"),
]

# main_window_bench's window on the instrument's memory API, real panels, no shell.
WINDOW = {0: "mixer screen", 1: "edit screen", 2: "edit screen, part Effect page"}

# The plug-in's editor in our test host (vst_bundle_bench, one process a run).
BUNDLE = [
    ("plug-in editor, first open (shown)", "editor_shown_ms"),
    ("plug-in editor, first open (last repaint)", "editor_last_repaint_ms"),
    ("plug-in editor, second open (shown)", "second_to_editor_shown_ms"),
    ("plug-in editor, second open (last repaint)", "second_editor_last_repaint_ms"),
]


def figure(value, unit=" ms"):
    return "" if value is None else f"{value:,.1f}{unit}"


def rows(path):
    with open(path) as opened:
        output = json.load(opened)
    benchmarks = output["benchmarks"]
    load = f"{output.get('context', {}).get('load_avg', [0])[0]:.1f}"
    by_case = {}
    for bench in benchmarks:
        name = bench["name"].split("/")
        if name[0] == "EditorAsAPerson" and "error_occurred" not in bench:
            by_case[name[1]] = bench
    for what, case, step in TIMED:
        bench = by_case.get(case)
        if bench is None or f"{step}_median_ms" not in bench:
            continue
        not_quiet = bench.get(f"{step}_not_quiet", 0)
        paints = figure(bench.get(f"{step}_paints"), "")
        if bench.get(f"{step}_pulse_paints"):
            paints += f" + {bench[f'{step}_pulse_paints']:.0f} pulse"
        if not_quiet:
            paints += f" ({not_quiet:.0f} not quiet)"
        yield (what, figure(bench[f"{step}_median_ms"]), figure(bench[f"{step}_worst_ms"]), paints,
               figure(bench.get(f"{step}_stall_worst_ms")), f"{bench.get('load', 0):.1f}", bench.get("label", ""))
    for what, case, stem, unit in VALUES:
        bench = by_case.get(case)
        if bench is None or f"{stem}_median" not in bench:
            continue
        yield (what, figure(bench[f"{stem}_median"], " " + unit), figure(bench[f"{stem}_worst"], " " + unit), "", "",
               f"{bench.get('load', 0):.1f}", bench.get("label", ""))
    for bench in benchmarks:
        name = bench["name"].split("/")
        if "error_occurred" in bench:
            continue
        if name[0] == "partSwitchThroughTheWholeWindow" and "median_ms" in bench:
            screen = WINDOW.get(int(name[1].split(":")[1]), name[1])
            yield (f"part switch, {screen} (main_window_bench, no shell, offline)", figure(bench["median_ms"]),
                   figure(bench["worst_ms"]), figure(bench["paints_per_switch"], ""),
                   figure(bench["longest_stall_ms"]), load, bench.get("label", ""))
        if name[0] == "BM_RealBundleStages":
            for what, counter in BUNDLE:
                if counter in bench:
                    yield (what, figure(bench[counter]), "", "", "", load, "xcb, our test host")


def main(paths):
    if not paths:
        sys.exit(__doc__)
    print("| case | median | worst | paints | longest stall | load | platform |")
    print("|---|---|---|---|---|---|---|")
    for path in paths:
        for row in rows(path):
            print("| " + " | ".join(row) + " |")


if __name__ == "__main__":
    main(sys.argv[1:])
