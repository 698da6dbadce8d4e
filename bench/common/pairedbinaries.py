#!/usr/bin/env python3
"""Two builds of one benchmark program side by side, in paired rounds.

Each round runs the benchmarks chosen by --filter once in each program, the
program that goes first alternating from round to round, and reads the CPU
time of each benchmark from the programs' JSON output. A benchmark's ratio in
a round is its time in the first program over its time in the second; the
table gives the medians of the times and of the ratios, with the least and
greatest ratio, and the load average before and after the rounds.

Use it where the peer of a figure is the program as it was at an earlier
commit: build the benchmark there in a build folder of its own and name both
programs, the new one first:

  bench/common/pairedbinaries.py --filter 'BM_BuildFtbClaimPeriods/dependants:2/changes:5$' \\
      --cpu 5 build-bench/bench/familybenefit/bench_familybenefit OLD/bench/familybenefit/bench_familybenefit
"""

import argparse
import json
import os
import statistics
import subprocess
import sys


def run(program, args, cpu):
    command = [program, "--benchmark_format=json"] + args
    if cpu is not None:
        command = ["taskset", "-c", str(cpu)] + command
    out = subprocess.run(command, check=True, capture_output=True, text=True).stdout
    times = {}
    for b in json.loads(out)["benchmarks"]:
        if b.get("run_type", "iteration") != "iteration" or b.get("error_occurred"):
            continue
        times[b["name"]] = (b["cpu_time"], b.get("time_unit", "ns"))
    return times


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("first", help="the program measured (the new build)")
    parser.add_argument("second", help="its peer (the earlier build)")
    parser.add_argument("--filter", required=True, help="--benchmark_filter for both programs")
    parser.add_argument("--rounds", type=int, default=21)
    parser.add_argument("--min-time", default="0.3", help="--benchmark_min_time of each run (seconds)")
    parser.add_argument("--cpu", type=int, help="the processor both programs are pinned to (taskset)")
    options = parser.parse_args()

    args = ["--benchmark_filter=" + options.filter, "--benchmark_min_time=" + options.min_time]
    load_before = os.getloadavg()
    firsts, seconds, ratios, units = {}, {}, {}, {}
    for round_no in range(options.rounds):
        if round_no % 2 == 0:
            a = run(options.first, args, options.cpu)
            b = run(options.second, args, options.cpu)
        else:
            b = run(options.second, args, options.cpu)
            a = run(options.first, args, options.cpu)
        for name in a.keys() & b.keys():
            units[name] = a[name][1]
            firsts.setdefault(name, []).append(a[name][0])
            seconds.setdefault(name, []).append(b[name][0])
            ratios.setdefault(name, []).append(a[name][0] / b[name][0])
    load_after = os.getloadavg()
    if not ratios:
        sys.exit("pairedbinaries: no benchmark ran in both programs")

    print(f"{options.rounds} paired rounds; load average {load_before[0]:.1f} before, {load_after[0]:.1f} after")
    print(f"{'benchmark (CPU time)':56} {'first':>10} {'second':>10} {'unit':>4} {'ratio':>7} {'min':>7} {'max':>7}")
    for name in sorted(ratios):
        print(f"{name:56} {statistics.median(firsts[name]):10.4g} {statistics.median(seconds[name]):10.4g} "
              f"{units[name]:>4} {statistics.median(ratios[name]):7.3f} {min(ratios[name]):7.3f} "
              f"{max(ratios[name]):7.3f}")


if __name__ == "__main__":
    main()
