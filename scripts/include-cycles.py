#!/usr/bin/env python3
"""Lists the include cycles of src/app, read from the #include "..." lines.

Three views: cycles among folders (src/app itself, component, notifier, page/<area>), the same without
src/app itself (the shell there includes every layer, so it joins any two), and cycles among classes (a
header and its source count as one), each printed with one path that closes it.
Usage: scripts/include-cycles.py [ROOT]
With --forbid FROM TO it instead fails (exit 1) when a file under FROM includes one under TO, both
relative to ROOT/src/app: scripts/include-cycles.py --forbid component page [ROOT]
With --check it fails (exit 1) on any cycle among the folders below src/app or among the classes, printing
each: scripts/include-cycles.py --check [ROOT]. A cycle through src/app itself passes: the shell there
wires every layer together.
"""
import os
import re
import sys
from collections import defaultdict

INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"', re.M)
SOURCE_SUFFIXES = ('.h', '.cpp')


def app_files(app):
    for folder, _, names in os.walk(app):
        for name in names:
            if name.endswith(SOURCE_SUFFIXES):
                yield os.path.relpath(os.path.join(folder, name), app)


def resolve(app, including, target):
    # The app's own headers are found beside the including file or from src/app; the rest lie outside.
    for base in (os.path.dirname(including), ''):
        candidate = os.path.normpath(os.path.join(base, target))
        if not candidate.startswith('..') and os.path.isfile(os.path.join(app, candidate)):
            return candidate
    return None


def includes(app):
    edges = defaultdict(set)
    for path in app_files(app):
        with open(os.path.join(app, path), encoding='utf-8') as source:
            for target in INCLUDE.findall(source.read()):
                found = resolve(app, path, target)
                if found:
                    edges[path].add(found)
    return edges


def folder_of(path):
    parts = path.split(os.sep)[:-1]
    if parts[:1] == ['page']:
        parts = parts[:2]
    return '/'.join(parts[:2]) or '.'


def unit_of(path):
    return os.path.splitext(path)[0]


def collapse(edges, key, leave_out=()):
    graph = defaultdict(set)
    for source, targets in edges.items():
        for target in targets:
            if key(source) != key(target) and key(source) not in leave_out and key(target) not in leave_out:
                graph[key(source)].add(key(target))
    return graph


def strongly_connected(graph):
    """Tarjan's components with more than one node, each sorted."""
    index, low, stack, on_stack, found = {}, {}, [], set(), []
    nodes = sorted(set(graph) | {t for ts in graph.values() for t in ts})

    def visit(root):
        # Iterative, so that long include chains do not reach the recursion limit.
        work = [(root, iter(sorted(graph.get(root, ()))))]
        index[root] = low[root] = len(index)
        stack.append(root)
        on_stack.add(root)
        while work:
            node, children = work[-1]
            child = next(children, None)
            if child is None:
                work.pop()
                if work:
                    low[work[-1][0]] = min(low[work[-1][0]], low[node])
                if low[node] == index[node]:
                    component = []
                    while True:
                        member = stack.pop()
                        on_stack.discard(member)
                        component.append(member)
                        if member == node:
                            break
                    if len(component) > 1:
                        found.append(sorted(component))
            elif child not in index:
                index[child] = low[child] = len(index)
                stack.append(child)
                on_stack.add(child)
                work.append((child, iter(sorted(graph.get(child, ())))))
            elif child in on_stack:
                low[node] = min(low[node], index[child])

    for node in nodes:
        if node not in index:
            visit(node)
    return sorted(found)


def shortest_cycle(graph, members):
    """The shortest path from the first member back to itself inside the component."""
    inside = set(members)
    start = members[0]
    previous = {start: None}
    queue = [start]
    while queue:
        node = queue.pop(0)
        for child in sorted(graph.get(node, ())):
            if child == start:
                path = [node]
                while previous[path[-1]] is not None:
                    path.append(previous[path[-1]])
                return list(reversed(path)) + [start]
            if child in inside and child not in previous:
                previous[child] = node
                queue.append(child)
    return members


VIEWS = (('folders', folder_of, ()), ('folders below src/app', folder_of, ('.',)), ('classes', unit_of, ()))
CHECKED = {'folders below src/app': 'folder cycle', 'classes': 'class cycle'}


def report(app):
    edges = includes(app)
    for title, key, leave_out in VIEWS:
        graph = collapse(edges, key, leave_out)
        cycles = strongly_connected(graph)
        print(f'cycles among {title}: {len(cycles)}')
        for members in cycles:
            print(f'  {len(members)}: ' + ' '.join(members))
            print('    e.g. ' + ' -> '.join(shortest_cycle(graph, members)))
    return 0


def check(app):
    edges = includes(app)
    found = 0
    for title, key, leave_out in VIEWS:
        if title not in CHECKED:
            continue
        graph = collapse(edges, key, leave_out)
        for members in strongly_connected(graph):
            found += 1
            print(f'{CHECKED[title]}: ' + ' -> '.join(shortest_cycle(graph, members)))
    return 1 if found else 0


def forbid(app, source, target):
    breaches = [(path, found) for path, founds in sorted(includes(app).items()) for found in sorted(founds)
                if path.startswith(source + os.sep) and found.startswith(target + os.sep)]
    for path, found in breaches:
        print(f'{path} includes {found}')
    return 1 if breaches else 0


def main(args):
    if args[:1] == ['--forbid']:
        root = args[3] if len(args) > 3 else '.'
        return forbid(os.path.join(root, 'src', 'app'), args[1], args[2])
    if args[:1] == ['--check']:
        return check(os.path.join(args[1] if len(args) > 1 else '.', 'src', 'app'))
    return report(os.path.join(args[0] if args else '.', 'src', 'app'))


if __name__ == '__main__':
    sys.exit(main(sys.argv[1:]))
