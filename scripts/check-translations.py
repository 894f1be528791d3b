#!/usr/bin/env python3
"""Fails when a text the screens show has no finished English entry in assets/i18n/en.ts.

A text counts as shown when the source hands it to the translation table: App::changeLangeString(context,
"..."), tr("..."), a text kept for later marked QT_TRANSLATE_NOOP("Morvane", "..."), or a session notice
emitted as message("...") (the screens translate those when they show them).
Usage: scripts/check-translations.py [ROOT]
"""
import os
import re
import sys
import xml.etree.ElementTree as ET

LITERAL = r'"((?:[^"\\\n]|\\.)*)"'
WRAPPED = r'(?:QStringLiteral|QString::fromUtf8|QLatin1String)\(\s*' + LITERAL + r'\s*\)'
PATTERNS = [
    re.compile(r'changeLangeString\(\s*[\w:>\-\.\*&()]*?\s*,\s*' + WRAPPED),
    re.compile(r'\btr\(\s*' + LITERAL + r'\s*[,)]'),
    re.compile(r'QT_TRANSLATE_NOOP\(\s*"Morvane"\s*,\s*' + LITERAL + r'\s*\)'),
    re.compile(r'\bmessage\(\s*' + WRAPPED + r'\s*\)'),
]


def unescape(text):
    return text.encode('latin-1', 'backslashreplace').decode('unicode_escape').encode('latin-1').decode('utf-8') \
        if '\\' in text else text


def shown_texts(root):
    found = {}
    for folder, _, files in os.walk(os.path.join(root, 'src')):
        for name in sorted(files):
            if not name.endswith(('.cpp', '.h')):
                continue
            path = os.path.join(folder, name)
            with open(path, encoding='utf-8') as source:
                text = source.read()
            for pattern in PATTERNS:
                for match in pattern.finditer(text):
                    line = text.count('\n', 0, match.start()) + 1
                    found.setdefault(unescape(match.group(1)), f'{os.path.relpath(path, root)}:{line}')
    return found


def malformed_messages(root):
    """Messages that do not hold exactly one source and one translation (a merge that cut a block)."""
    return [message.findtext('source') for message in ET.parse(os.path.join(root, 'assets', 'i18n', 'en.ts')).iter('message')
            if len(message.findall('source')) != 1 or len(message.findall('translation')) != 1]


def english_entries(root):
    entries = set()
    for message in ET.parse(os.path.join(root, 'assets', 'i18n', 'en.ts')).iter('message'):
        translation = message.find('translation')
        if translation is None or translation.get('type') in ('unfinished', 'obsolete', 'vanished'):
            continue
        if (translation.text or '').strip():
            entries.add(message.findtext('source'))
    return entries


def main():
    root = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(os.path.abspath(__file__)), '..')
    malformed = malformed_messages(root)
    for source in malformed:
        print(f'assets/i18n/en.ts: the message of "{source}" must hold one source and one translation')
    if malformed:
        return 1
    entries = english_entries(root)
    # A text written in English is its own English entry.
    missing = sorted((where, text) for text, where in shown_texts(root).items()
                     if not text.isascii() and text not in entries)
    for where, text in missing:
        print(f'{where}: no English entry for "{text}"')
    if missing:
        print(f'{len(missing)} texts without an English entry in assets/i18n/en.ts', file=sys.stderr)
        return 1
    return 0


if __name__ == '__main__':
    sys.exit(main())
