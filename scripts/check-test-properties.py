#!/usr/bin/env python3
"""Fails when a discovered test lacks a property its executable declares: every label, every environment entry,
the timeout and, above all, running alone (a test of a serial group that runs beside others starves or is
starved). The declarations are what tests/CMakeLists.txt gives morvane_discover_tests, written at configure
time to <build>/tests/declared-test-properties.json; what ctest will really apply comes from
`ctest --show-only=json-v1`.
Usage: scripts/check-test-properties.py BUILD_DIR
       scripts/check-test-properties.py --listing DECLARED_JSON CTEST_JSON   (the check on given files)
"""
import json
import os
import subprocess
import sys


def properties_of(test):
    return {p['name']: p['value'] for p in test.get('properties', [])}


def as_list(value):
    if value is None:
        return []
    return value if isinstance(value, list) else [value]


def problems(declared, listing):
    found = []
    seen = set()
    for test in listing.get('tests', []):
        command = test.get('command') or []
        if not command:
            continue
        target = os.path.basename(command[0])
        want = declared.get(target)
        if want is None:
            continue
        seen.add(target)
        have = properties_of(test)
        name = test['name']
        if sorted(as_list(have.get('LABELS'))) != sorted(want['labels']):
            found.append(f"{name}: labels {as_list(have.get('LABELS'))}, declared {want['labels']}")
        if sorted(as_list(have.get('ENVIRONMENT'))) != sorted(want['environment']):
            found.append(f"{name}: environment {as_list(have.get('ENVIRONMENT'))}, declared {want['environment']}")
        if 'timeout' in want and float(have.get('TIMEOUT', 0)) != float(want['timeout']):
            found.append(f"{name}: timeout {have.get('TIMEOUT')}, declared {want['timeout']}")
        if want['run_serial'] and have.get('RUN_SERIAL') is not True:
            found.append(f"{name}: not serial, though its group runs alone")
    for target in sorted(set(declared) - seen):
        found.append(f"{target}: declared, but ctest lists none of its tests")
    return found


def main(argv):
    if len(argv) == 4 and argv[1] == '--listing':
        declared = json.load(open(argv[2], encoding='utf-8'))
        listing = json.load(open(argv[3], encoding='utf-8'))
    elif len(argv) == 2:
        build = argv[1]
        declared = json.load(open(os.path.join(build, 'tests', 'declared-test-properties.json'), encoding='utf-8'))
        out = subprocess.run(['ctest', '--test-dir', build, '--show-only=json-v1'], check=True, capture_output=True)
        listing = json.loads(out.stdout)
    else:
        print(__doc__, file=sys.stderr)
        return 2
    found = problems(declared, listing)
    for line in found:
        print(line)
    if found:
        print(f"{len(found)} tests without the properties their group declares")
        return 1
    return 0


if __name__ == '__main__':
    sys.exit(main(sys.argv))
