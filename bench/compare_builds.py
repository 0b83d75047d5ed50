#!/usr/bin/env python3
"""Runs the benchmarks two builds have in common, in turn, and compares their medians.

    bench/compare_builds.py BEFORE_BUILD AFTER_BUILD [--rounds 4] [--reps 3]
                            [--programs ui_bench,file_bench] [--filter REGEX] [--out FILE.md]

A build is a build folder (build/ci) or its bench/ folder. Each round runs a program of one build
and then the other's, the order swapped every round, so that a shared machine's drift falls on
both alike; the ratio quoted is the median of the rounds' own after/before ratios, beside each
build's median of its rounds' medians (Google Benchmark's median of --reps repetitions, real time).
"""

import argparse
import json
import os
import statistics
import subprocess
import sys
import tempfile

PROGRAMS = ["ui_bench", "history_bench", "file_bench", "explain_bench", "searches_bench",
            "generator_bench", "variants_bench", "quiz_bench", "solver_bench", "web_engine_bench"]
TO_MS = {"ns": 1e-6, "us": 1e-3, "ms": 1.0, "s": 1e3}


def bench_dir(build):
    inner = os.path.join(build, "bench")
    return inner if os.path.isdir(inner) else build


def listed(program, regex):
    args = [program, "--benchmark_list_tests"]
    if regex:
        args.append("--benchmark_filter=" + regex)
    out = subprocess.run(args, capture_output=True, text=True, check=True).stdout
    return out.split()


def run_once(program, reps, regex):
    """One run of a program: the median real time of each benchmark, in ms."""
    with tempfile.NamedTemporaryFile(suffix=".json", delete=False) as f:
        out_path = f.name
    args = [program, f"--benchmark_repetitions={reps}", "--benchmark_report_aggregates_only=true",
            "--benchmark_out=" + out_path, "--benchmark_out_format=json"]
    if regex:
        args.append("--benchmark_filter=" + regex)
    subprocess.run(args, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, check=False)
    try:
        with open(out_path, encoding="utf-8") as f:
            data = json.load(f)
    except (OSError, json.JSONDecodeError):
        data = {"benchmarks": []}
    finally:
        os.unlink(out_path)
    times = {}
    for b in data["benchmarks"]:
        if b.get("error_occurred"):
            continue
        # One repetition reports no aggregates: its one run speaks for itself.
        if b.get("aggregate_name", "median" if reps == 1 else "") != "median":
            continue
        times[b["run_name"]] = b["real_time"] * TO_MS[b.get("time_unit", "ns")]
    return times


def compare(before, after, names, rounds, reps, regex):
    got = {n: ([], []) for n in names}
    for r in range(rounds):
        order = [(0, before), (1, after)] if r % 2 == 0 else [(1, after), (0, before)]
        for side, program in order:
            times = run_once(program, reps, regex)
            for n in names:
                got[n][side].append(times.get(n))
        print(f"  round {r + 1}/{rounds} done", file=sys.stderr, flush=True)
    rows = []
    for n in names:
        b_all, a_all = got[n]
        pairs = [(b, a) for b, a in zip(b_all, a_all) if b and a]
        if not pairs:
            rows.append((n, None, None, None, None))
            continue
        ratios = [p[1] / p[0] for p in pairs]
        rows.append((n, statistics.median(p[0] for p in pairs),
                     statistics.median(p[1] for p in pairs), statistics.median(ratios),
                     f"{min(ratios):.2f}–{max(ratios):.2f}"))
    return rows


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("before")
    parser.add_argument("after")
    parser.add_argument("--rounds", type=int, default=4)
    parser.add_argument("--reps", type=int, default=3)
    parser.add_argument("--programs", default=",".join(PROGRAMS))
    parser.add_argument("--filter", default="")
    parser.add_argument("--out")
    opts = parser.parse_args()
    lines = ["| benchmark | before ms | after ms | after/before | rounds' ratios |",
             "| --- | ---: | ---: | ---: | :---: |"]
    for name in opts.programs.split(","):
        before = os.path.join(bench_dir(opts.before), name)
        after = os.path.join(bench_dir(opts.after), name)
        if not (os.access(before, os.X_OK) and os.access(after, os.X_OK)):
            print(f"{name}: not in both builds, skipped", file=sys.stderr)
            continue
        print(name, file=sys.stderr, flush=True)
        in_before = set(listed(before, opts.filter))
        common = [n for n in listed(after, opts.filter) if n in in_before]
        # The listed names carry options (/iterations:40) that the reported run names keep too.
        for n, b, a, ratio, spread in compare(before, after, common, opts.rounds, opts.reps,
                                              opts.filter):
            if ratio is None:
                lines.append(f"| {name} {n} | - | - | failed | |")
                continue
            mark = " **slower**" if ratio > 1.10 else ""
            lines.append(f"| {name} {n} | {b:.4g} | {a:.4g} | {ratio:.2f}{mark} | {spread} |")
        print("\n".join(lines[-len(common):]), file=sys.stderr, flush=True)
    text = "\n".join(lines) + "\n"
    if opts.out:
        with open(opts.out, "w", encoding="utf-8") as f:
            f.write(text)
    print(text, end="")


if __name__ == "__main__":
    main()
