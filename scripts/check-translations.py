#!/usr/bin/env python3
"""Fails when a text in src/ that a user may see has no finished English entry in assets/i18n/en.ts, or when
another language's table (assets/i18n/<lang>.ts, Chinese aside: its texts are the keys) lacks a text the English
table has or gives one with other placeholders (%1, %2, ..., and %n for texts with a count; a form for one exact
number may spell the number out), a text looked up with a count (tn()) lacks its language's plural forms in a
table, a table holds one source twice under one comment (the comment, tr()'s
disambiguation, tells the meanings of one source apart), a translation ends in the Chinese tilde, an English
text sets a space before its question mark, or a text or page of the local service (server/assets/i18n/) writes
a quotation mark straight in a language whose table only ever typesets it (the French apostrophe ’).

Every string literal in src/ that holds CJK text counts as shown (adjacent literals join into one text, as
the compiler joins them), whether it is handed to the translation table (App::changeLangeString, t(), tr(),
QT_TRANSLATE_NOOP("Morvane", ...), a session notice's message(...)), kept in an array of labels or passed on
as it is. Two kinds are left out:
- texts written to the log (a statement that streams into qCInfo, qCDebug, qCWarning, qCCritical or qDebug,
  qInfo, qWarning);
- texts listed, each with its reason, in assets/i18n/not-shown.txt: texts that are never shown as the
  interface (sent to the AI platform, sample sentences of a voice in its own language, values compared with
  stored data). Its format is described at its top.
A text looked up under a disambiguation (the comment of its message, which tells one meaning of a source from
another: translated("...", "..."), t(context, "...", "..."), tn(context, "...", n, "...")) needs an English entry
under that comment: without one the table would show the other meaning.
Shown texts written in English are their own English entry.
Usage: scripts/check-translations.py [ROOT]
"""
import html
import json
import os
import re
import sys
import xml.etree.ElementTree as ET

CJK = re.compile('[\u3000-\u303f\u3040-\u30ff\u3400-\u4dbf\u4e00-\u9fff\uac00-\ud7af\uff00-\uffef]')
LOGGING = re.compile(r'\b(?:qC(?:Info|Debug|Warning|Critical)|qDebug|qInfo|qWarning)\s*\(')
ESCAPES = {'n': '\n', 't': '\t', 'r': '\r', '0': '\0'}


def unescape(body):
    return re.sub(r'\\(.)', lambda match: ESCAPES.get(match.group(1), match.group(1)), body)


def literals(text):
    """(offset, text, end) of each run of adjacent string literals, and the source with literals and comments
    blanked (so that statement ends can be found)."""
    runs = []
    blanked = list(text)
    i, n = 0, len(text)
    current = None  # [start, parts, end]
    while i < n:
        c = text[i]
        if text.startswith('//', i):
            end = text.find('\n', i)
            end = n if end < 0 else end
            blanked[i:end] = ' ' * (end - i)
            i = end
            continue
        if text.startswith('/*', i):
            end = text.find('*/', i + 2)
            end = n if end < 0 else end + 2
            blanked[i:end] = ' ' * (end - i)
            i = end
            continue
        raw = re.match(r'(?:u8|[uUL])?R"([^(\s]*)\(', text[i:i + 24])
        if raw and (i == 0 or not (text[i - 1].isalnum() or text[i - 1] == '_')):
            close = ')' + raw.group(1) + '"'
            end = text.find(close, i + raw.end())
            end = n if end < 0 else end + len(close)
            body = text[i + raw.end():end - len(close)]
            current = [i, [body], end] if current is None else [current[0], current[1] + [body], end]
            blanked[i:end] = ' ' * (end - i)
            i = end
            continue
        if c == '"':
            j = i + 1
            while j < n and text[j] != '"' and text[j] != '\n':
                j += 2 if text[j] == '\\' else 1
            body = unescape(text[i + 1:j])
            current = [i, [body], j + 1] if current is None else [current[0], current[1] + [body], j + 1]
            blanked[i:j + 1] = ' ' * (j + 1 - i)
            i = j + 1
            continue
        if c == "'":
            j = i + 1
            while j < n and text[j] != "'" and text[j] != '\n':
                j += 2 if text[j] == '\\' else 1
            i = j + 1
            continue
        if current is not None and not c.isspace():
            runs.append((current[0], ''.join(current[1]), current[2]))
            current = None
        i += 1
    if current is not None:
        runs.append((current[0], ''.join(current[1]), current[2]))
    return runs, ''.join(blanked)


def logged(blanked, offset):
    start = max(blanked.rfind(';', 0, offset), blanked.rfind('{', 0, offset), blanked.rfind('}', 0, offset))
    return LOGGING.search(blanked, start + 1, offset) is not None


# The call that looks a text up, up to the text: translated("…", t(this, "…", tn(this, "…, or
# QCoreApplication::translate(context, "….
LOOKUP = re.compile(r'\b(translated|translate|t|tn)\(\s*(?:[\w.:>\-]+(?:\(\))?\s*,\s*)?$')
# After the text, up to the next literal: the comma of translated() and t(), or tn()'s count between commas.
AFTER_TEXT = {'translated': re.compile(r'\s*,\s*'), 'translate': re.compile(r'\s*,\s*'), 't': re.compile(r'\s*,\s*'),
              'tn': re.compile(r'\s*,([^,;{}]+),\s*')}


def disambiguation(blanked, runs, index):
    """The comment literal that the lookup of runs[index] passes with it, or None."""
    start, _, end = runs[index]
    call = LOOKUP.search(blanked, max(0, start - 120), start)
    if not call or index + 1 >= len(runs):
        return None
    following_start, following, following_end = runs[index + 1]
    between = AFTER_TEXT[call.group(1)].fullmatch(blanked, end, following_start)
    if not between or (between.groups() and between.group(1).count('(') != between.group(1).count(')')):
        return None
    return following if re.match(r'\s*\)', blanked[following_end:]) else None


def source_literals(root, wanted):
    """(path, line, text, comment) of every literal in src/ for which wanted(literal, blanked source, offset)
    holds; the comment is the disambiguation it is looked up under, or None."""
    found = []
    for folder, _, files in sorted(os.walk(os.path.join(root, 'src'))):
        for name in sorted(files):
            if not name.endswith(('.cpp', '.h')):
                continue
            path = os.path.join(folder, name)
            with open(path, encoding='utf-8') as source:
                text = source.read()
            runs, blanked = literals(text)
            for index, (offset, literal, _) in enumerate(runs):
                if wanted(literal, blanked, offset):
                    found.append((os.path.relpath(path, root), text.count('\n', 0, offset) + 1, literal,
                                  disambiguation(blanked, runs, index)))
    return found


def cjk_texts(root):
    """(path, line, text, comment) of every CJK literal in src/ that is not written to the log."""
    return source_literals(root, lambda literal, blanked, offset: CJK.search(literal) and not logged(blanked, offset))


def not_shown(root):
    """The listed texts as (path, text) pairs, and the problems of the list itself."""
    listed, problems = set(), []
    path = os.path.join(root, 'assets', 'i18n', 'not-shown.txt')
    if not os.path.exists(path):
        return listed, problems
    reason = None
    with open(path, encoding='utf-8') as source:
        for number, line in enumerate(source, 1):
            line = line.rstrip('\n')
            if not line.strip() or line.startswith('#'):
                continue
            if line.startswith('why: '):
                reason = line[5:].strip()
                continue
            where, separator, text = line.partition(': ')
            if not separator or not where.startswith('src/'):
                problems.append(f'assets/i18n/not-shown.txt:{number}: not "src/FILE: TEXT"')
            elif not reason:
                problems.append(f'assets/i18n/not-shown.txt:{number}: no "why: " line before it')
            else:
                listed.add((where, unescape(text)))
    return listed, problems


def malformed_messages(root):
    """Messages that do not hold exactly one source and one translation (a merge that cut a block)."""
    return [message.findtext('source') for message in ET.parse(os.path.join(root, 'assets', 'i18n', 'en.ts')).iter('message')
            if len(message.findall('source')) != 1 or len(message.findall('translation')) != 1]


def english_entries(root):
    """The (source, comment) keys of the finished English entries; the comment is None for most."""
    entries = set()
    for message in ET.parse(os.path.join(root, 'assets', 'i18n', 'en.ts')).iter('message'):
        translation = message.find('translation')
        if translation is None or translation.get('type') in ('unfinished', 'obsolete', 'vanished'):
            continue
        # A text with a count has one form per number (numerus), not one text.
        forms = [form.text for form in translation.findall('numerusform')] or [translation.text]
        if all((form or '').strip() for form in forms):
            entries.add((message.findtext('source'), message.findtext('comment')))
    return entries


PLACEHOLDER = re.compile(r'%(?:\d+|n)')


def table_forms(path):
    """(source, comment) -> (is it counted, its translated forms) for the finished messages of a table. The
    comment tells apart the meanings of one source text (tr()'s disambiguation); it is None for most."""
    table = {}
    for message in ET.parse(path).iter('message'):
        translation = message.find('translation')
        if translation is None or translation.get('type') in ('unfinished', 'obsolete', 'vanished'):
            continue
        forms = [form.text or '' for form in translation.findall('numerusform')] or [translation.text or '']
        if all(form.strip() for form in forms):
            table[(message.findtext('source'), message.findtext('comment'))] = (message.get('numerus') == 'yes', forms)
    return table


def shown_key(key):
    source, comment = key
    return f'"{source}"' + (f' ({comment})' if comment else '')


def twice_without_comment(path):
    """Sources a table holds more than once under one comment: only one of them could ever be shown."""
    seen, twice = set(), []
    for message in ET.parse(path).iter('message'):
        key = (message.findtext('source'), message.findtext('comment'))
        if key in seen:
            twice.append(key)
        seen.add(key)
    return twice


def placeholders(forms, counted):
    found = set()
    for form in forms:
        found |= set(PLACEHOLDER.findall(form))
    if counted:
        found.add('%n')
    return found


def other_table_problems(root):
    """Gaps and placeholder mismatches of every other language's table against the English one."""
    folder = os.path.join(root, 'assets', 'i18n')
    english = table_forms(os.path.join(folder, 'en.ts'))
    problems = []
    for name in sorted(os.listdir(folder)):
        language = name[:-3]
        if not name.endswith('.ts') or language == 'zh':
            continue
        for key in twice_without_comment(os.path.join(folder, name)):
            problems.append(f'assets/i18n/{name}: {shown_key(key)} is held twice; a comment must tell its meanings apart')
        table = english if language == 'en' else table_forms(os.path.join(folder, name))
        # The Chinese tilde that softens a notice reads as a stray sign in any other language.
        for key, (_, forms) in table.items():
            if any(form.rstrip().endswith(('~', '\uff5e')) for form in forms):
                problems.append(f'assets/i18n/{name}: {shown_key(key)} ends in a tilde')
        if language == 'en':
            # Before a question mark English sets no space ("Delete Verbs?"); French does, in its own table.
            for key, (_, forms) in table.items():
                if any(form.rstrip().endswith(' ?') for form in forms):
                    problems.append(f'assets/i18n/en.ts: {shown_key(key)} has a space before its question mark')
            continue
        for key, (counted, forms) in english.items():
            if key not in table:
                problems.append(f'assets/i18n/{name}: no entry for {shown_key(key)}')
            elif placeholders(table[key][1], counted) != placeholders(forms, counted):
                problems.append(f'assets/i18n/{name}: {shown_key(key)} has other placeholders than its English entry')
    return problems


# How many forms a counted text has in each language (Qt's plural rules): one for languages without a plural,
# three for Russian's one/few/many, six for Arabic's zero/one/two/few/many/other.
PLURAL_FORMS = {'zh': 1, 'ja': 1, 'ko': 1, 'th': 1, 'en': 2, 'de': 2, 'fr': 2, 'es': 2, 'ru': 3, 'ar': 6}


def counted_lookups(root):
    """(path, line, source, comment) of every text in src/ looked up with a count (tn(context, "…", n), or a
    text holding %n)."""
    def counted(literal, blanked, offset):
        call = LOOKUP.search(blanked, max(0, offset - 120), offset)
        # A text holding %n is only ever looked up with its count, also when a helper passes it on.
        return (call and call.group(1) == 'tn') or ('%n' in literal and not logged(blanked, offset))
    return source_literals(root, counted)


def plural_problems(root):
    """Counted texts that a table gives without its language's plural forms: the count would then be joined to
    one fixed word ("1263 Wiederholung"). Chinese may leave a text out, since its key is the text itself."""
    folder = os.path.join(root, 'assets', 'i18n')
    counted = {(source, comment): where for where, _, source, comment in counted_lookups(root)}
    problems = []
    for name in sorted(os.listdir(folder)):
        if not name.endswith('.ts'):
            continue
        language = name[:-3]
        entries = {(message.findtext('source'), message.findtext('comment')): message
                   for message in ET.parse(os.path.join(folder, name)).iter('message')}
        wanted = PLURAL_FORMS.get(language)
        for key, where in sorted(counted.items(), key=lambda item: (item[0][0], item[0][1] or '')):
            message = entries.get(key)
            if message is None:
                if language != 'zh':
                    problems.append(f'assets/i18n/{name}: {shown_key(key)}, counted in {where}, has no entry')
                continue
            translation = message.find('translation')
            forms = translation.findall('numerusform') if translation is not None else []
            if message.get('numerus') != 'yes' or not forms:
                problems.append(f'assets/i18n/{name}: {shown_key(key)}, counted in {where}, has no plural forms')
            elif wanted is not None and len(forms) != wanted:
                problems.append(f'assets/i18n/{name}: {shown_key(key)} has {len(forms)} plural forms, '
                                f'the language has {wanted}')
    return problems


# Each kind of quotation mark, straight and as typeset ("l'archive" and "l’archive").
QUOTES = {'apostrophe': ("'", '’‘‚'), 'double quote': ('"', '“”„«»')}


def table_texts(path):
    """Every translated form of a table, finished or not."""
    texts = []
    for message in ET.parse(path).iter('message'):
        translation = message.find('translation')
        if translation is not None:
            texts += [form.text or '' for form in translation.findall('numerusform')] or [translation.text or '']
    return texts


def service_texts(value):
    """The shown text of a service entry or page part: its strings, tags left out and entities read."""
    if isinstance(value, str):
        yield html.unescape(re.sub(r'<[^>]*>', '', value))
    elif isinstance(value, list):
        for item in value:
            yield from service_texts(item)


def service_quote_problems(root):
    """Service texts and pages that write a quotation mark straight in a language whose application table only
    ever typesets it: a reader would see both kinds on one screen when a service message is shown."""
    folder = os.path.join(root, 'server', 'assets', 'i18n')
    problems = []
    for name in ('texts.json', 'pages.json'):
        path = os.path.join(folder, name)
        if not os.path.exists(path):
            continue
        with open(path, encoding='utf-8') as source:
            entries = json.load(source)
        for language in PLURAL_FORMS:
            table = os.path.join(root, 'assets', 'i18n', language + '.ts')
            if language == 'zh' or not os.path.exists(table):
                continue
            written = ''.join(table_texts(table))
            for kind, (straight, typeset) in QUOTES.items():
                if straight in written or not any(mark in written for mark in typeset):
                    continue
                for entry in entries:
                    for text in service_texts(entry.get(language)):
                        if straight in text:
                            where = entry.get('id') or entry.get('zh', '')
                            problems.append(f'server/assets/i18n/{name}: the {language} text of "{where}" has a '
                                            f'straight {kind}; assets/i18n/{language}.ts typesets it')
    return problems


def main():
    root = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(os.path.abspath(__file__)), '..')
    malformed = malformed_messages(root)
    for source in malformed:
        print(f'assets/i18n/en.ts: the message of "{source}" must hold one source and one translation')
    listed, problems = not_shown(root)
    for problem in problems:
        print(problem)
    if malformed or problems:
        return 1
    entries = english_entries(root)
    sources = {source for source, _ in entries}
    missing = sorted({(where, line, text, comment or '') for where, line, text, comment in cjk_texts(root)
                      if (text not in sources if comment is None else (text, comment) not in entries)
                      and (where.replace(os.sep, '/'), text) not in listed})
    for where, line, text, comment in missing:
        print(f'{where}:{line}: no English entry for "{text}"' + (f' ({comment})' if comment else ''))
    if missing:
        print(f'{len(missing)} texts without an English entry in assets/i18n/en.ts '
              '(or a line in assets/i18n/not-shown.txt when no screen shows it)', file=sys.stderr)
    gaps = other_table_problems(root) + plural_problems(root) + service_quote_problems(root)
    for problem in gaps:
        print(problem)
    return 1 if missing or gaps else 0


if __name__ == '__main__':
    sys.exit(main())
