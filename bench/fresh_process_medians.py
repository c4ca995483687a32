#!/usr/bin/env python3
"""Runs every case of a Google Benchmark program in fresh processes and
prints the median of each figure.

A case whose cost falls once per process (a table built at first use, a
library's first touch of its pages) shows that cost only as the first of
its process, so each run of a case here is a process of its own.

    fresh_process_medians.py BENCHMARK [--runs N] [--filter REGEX]
"""
import argparse
import json
import re
import statistics
import subprocess
import sys


def cases(program, pattern):
    listed = subprocess.run([program, "--benchmark_list_tests"], check=True, capture_output=True, text=True)
    return [name for name in listed.stdout.split() if re.search(pattern, name)]


def run_once(program, case):
    done = subprocess.run(
        [program, "--benchmark_filter=^" + re.escape(case) + "$", "--benchmark_format=json"],
        check=True, capture_output=True, text=True)
    return json.loads(done.stdout)["benchmarks"][0]


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("program")
    parser.add_argument("--runs", type=int, default=5)
    parser.add_argument("--filter", default=".")
    args = parser.parse_args()
    for case in cases(args.program, args.filter):
        runs = [run_once(args.program, case) for _ in range(args.runs)]
        unit = runs[0].get("time_unit", "ns")
        figures = {"real_time": unit, "cpu_time": unit}
        skipped = {"name", "run_name", "run_type", "repetitions", "repetition_index", "threads", "iterations",
                   "time_unit", "family_index", "per_family_instance_index", "aggregate_name", "error_occurred",
                   "error_message"}
        for key, value in runs[0].items():
            if key not in skipped and key not in figures and isinstance(value, (int, float)):
                figures[key] = ""
        shown = []
        for key, suffix in figures.items():
            median = statistics.median(run[key] for run in runs)
            shown.append(f"{key} {median:.2f}{(' ' + suffix) if suffix else ''}")
        print(f"{case}: " + ", ".join(shown) + f" (median of {args.runs})")
        sys.stdout.flush()


if __name__ == "__main__":
    main()
