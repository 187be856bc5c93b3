"""Usage: bench.py TOOL [RUNS]. Times the tool, and dd copying the tool's outputs, in one run."""

import pathlib
import statistics
import subprocess
import sys
import tempfile
import time


def step(name):
    return f"(Assign ({name}) (I_Plus (Variable {name}) (Number 1)))"


def sequence(commands):
    *firsts, last = commands
    return "".join(f"(Comp {command} " for command in firsts) + last + ")" * len(firsts)


def procedure(body, name="main"):
    return f"(Proc {name} {body})\n"


def loop(counter, body):
    return f"(While (B_Lt (Variable {counter}) (Variable n)) {sequence([body, step(counter)])})"


def straight_line(assignments, variables):
    return procedure(sequence(step(f"v{i % variables}") for i in range(assignments)))


def wide_merges(variables, conditionals):
    assignments = [f"(Assign (v{i}) (Number {i}))" for i in range(variables)]
    branches = [
        f"(If (B_Lt (Variable v{i}) (Variable n)) {step(f'v{i}')} (Skip))"
        for i in range(conditionals)
    ]
    return procedure(sequence(assignments + branches))


def call_chain(count):
    calls = (procedure(f"(Call p{i + 1})", f"p{i}") for i in range(count - 1))
    return "".join(calls) + procedure(step("x"), f"p{count - 1}")


# name, bound, text
WORKLOADS = [
    ("deep loop", 1000, lambda: procedure(loop("i", step("s")))),
    ("nested loops", 100, lambda: procedure(loop("j", loop("i", step("s"))))),
    ("straight line", 1, lambda: straight_line(1_000_000, 100)),
    ("wide merges", 1, lambda: wide_merges(1000, 300)),
]

# what grows, the smaller count, text of a count
GROWTH = [
    ("commands", 250_000, lambda count: straight_line(count, 100)),
    ("variables", 5000, lambda count: wide_merges(count, 10)),
    ("procedures", 5000, call_chain),
]


def seconds(*commands):
    start = time.perf_counter()
    for command in commands:
        subprocess.run(command, check=True, stdout=subprocess.DEVNULL)
    return time.perf_counter() - start


def measure_once(tool, bound, text):
    """Bytes written, the tool's seconds, its peak KiB and dd's seconds, all into fresh files."""
    with tempfile.TemporaryDirectory() as folder:
        dsl, peak = pathlib.Path(folder, "w.dsl"), pathlib.Path(folder, "peak")
        dsl.write_text(text)
        outputs = [pathlib.Path(f"{dsl}.{suffix}") for suffix in ("smt", "tex")]
        own = seconds(["time", "-f", "%M", "-o", peak, tool, "-b", str(bound), "-f", dsl])
        copy = seconds(*(["dd", f"if={o}", f"of={o}.copy", "bs=1M", "status=none"] for o in outputs))
        return sum(o.stat().st_size for o in outputs), own, int(peak.read_text()), copy


def measure(tool, runs, bound, text):
    samples = [measure_once(tool, bound, text) for _ in range(runs)]
    return [statistics.median(column) for column in zip(*samples)]


def main(tool, runs="5"):
    print(f"{'workload':14}{'MB written':>11}{'seconds':>9}{'peak MiB':>10}{'dd':>7}{'ratio':>7}")
    for name, bound, text in WORKLOADS:
        size, own, peak, copy = measure(tool, int(runs), bound, text())
        print(f"{name:14}{size / 1e6:11.0f}{own:9.3f}{peak / 1024:10.0f}{copy:7.3f}{own / copy:7.2f}")

    print(f"\n{'four times the':14}{'from':>11}{'seconds':>9}{'then':>10}{'ratio':>14}")
    for name, count, text in GROWTH:
        small, large = (measure(tool, int(runs), 1, text(n))[1] for n in (count, 4 * count))
        print(f"{name:14}{count:11}{small:9.3f}{large:10.3f}{large / small:14.2f}")


main(*sys.argv[1:])
