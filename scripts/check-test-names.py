#!/usr/bin/env python3
"""Fails when a parameterised test prints its row as raw bytes ("24-byte object <7B-7D ...>") or is named by
its row's number ("Table/Suite.Case/0"): every table's rows need a name (the fourth argument of
INSTANTIATE_TEST_SUITE_P) and a PrintTo beside their type, so that a failure names the case it broke.

Reads the test list of a built tree (ctest -N, which asks every test program for its tests), or a saved
listing in the same form.
Usage: scripts/check-test-names.py BUILD_DIR
       scripts/check-test-names.py --listing FILE
"""
import re
import subprocess
import sys

BYTES = re.compile(r'\d+-byte object <')
# "Test  #12: Table/Suite.Case/3" or "Table/Suite.Case/3  # GetParam() = ...": a row known by its number.
NUMBERED_ROW = re.compile(r'^\S+/\S+\.\S+/\d+(\s|$)')
LISTED = re.compile(r'^\s*Test\s+#\d+:\s*(.*)$')


def listing_of(build_dir):
    run = subprocess.run(['ctest', '--test-dir', build_dir, '-N'], capture_output=True, text=True)
    if run.returncode != 0:
        sys.stderr.write(run.stdout + run.stderr)
        sys.exit('ctest could not list the tests of %s' % build_dir)
    return run.stdout


def unreadable(listing):
    found = []
    for line in listing.splitlines():
        listed = LISTED.match(line)
        name = (listed.group(1) if listed else line).strip()
        if BYTES.search(name):
            found.append(('prints its row as bytes', name))
        elif NUMBERED_ROW.match(name):
            found.append(('names its row by number', name))
    return found


def main(argv):
    if len(argv) == 3 and argv[1] == '--listing':
        with open(argv[2], encoding='utf-8') as saved:
            listing = saved.read()
    elif len(argv) == 2:
        listing = listing_of(argv[1])
    else:
        sys.exit(__doc__)
    found = unreadable(listing)
    for why, name in found:
        print('%s: %s' % (why, name))
    if found:
        print('%d parameterised tests without a readable row; give the table a name generator and a PrintTo'
              % len(found))
        return 1
    print('every parameterised test names and prints its row')
    return 0


if __name__ == '__main__':
    sys.exit(main(sys.argv))
