#!/usr/bin/env python3
"""Reads a legacy deck package (.apkg) the way any other program would, and reports what it holds.

A legacy package is a ZIP archive of:
- `collection.anki2` (or `collection.anki21`): an SQLite database with the tables `col`, `notes`, `cards`;
  the single `col` row holds the JSON documents `decks`, `models` and `dconf` keyed by id;
- `media`: a JSON object mapping numbered entry names ("0", "1", ...) to media file names;
- the media files, stored under their numbers.

Prints one JSON object:
  entries    the archive's entry names, in archive order
  media      {"map": the media map, "missing": numbers without an entry, "unsafe": names that are not plain}
  integrity  the result of PRAGMA integrity_check
  counts     {"notes", "cards", "decks", "models", "dconf"}
  dangling   {"card_note", "note_model", "card_deck", "deck_conf"}: rows pointing at something missing
and exits with status 1 when any check fails (no collection, a broken media map, a missing or unsafe media
entry, an integrity problem, a dangling reference). Uses the Python standard library only.

Usage: read_apkg.py PACKAGE
"""
import json
import os
import sqlite3
import sys
import tempfile
import zipfile

COLLECTIONS = ("collection.anki21", "collection.anki2")
RESERVED = {"CON", "PRN", "AUX", "NUL"} | {f"{p}{d}" for p in ("COM", "LPT") for d in range(10)}


def plain_name(name):
    if not isinstance(name, str) or name in ("", ".", ".."):
        return False
    if any(c in name for c in '/\\:<>"|?*') or any(ord(c) < 0x20 or ord(c) == 0x7F for c in name):
        return False
    if name.endswith((".", " ")):
        return False
    return name.split(".", 1)[0].strip().upper() not in RESERVED


def read_media(archive, names, problems):
    report = {"map": {}, "missing": [], "unsafe": []}
    if "media" not in names:
        return report
    try:
        mapping = json.loads(archive.read("media").decode("utf-8") or "{}")
    except (ValueError, UnicodeDecodeError) as error:
        problems.append(f"media map unreadable: {error}")
        return report
    if not isinstance(mapping, dict):
        problems.append("media map is not an object")
        return report
    report["map"] = mapping
    for number, name in mapping.items():
        if number not in names:
            report["missing"].append(number)
        if not plain_name(number) or not plain_name(name):
            report["unsafe"].append(name if isinstance(name, str) else repr(name))
    if report["missing"]:
        problems.append(f"media entries missing: {report['missing']}")
    if report["unsafe"]:
        problems.append(f"media names not plain: {report['unsafe']}")
    return report


def document(row, problems, column):
    try:
        value = json.loads(row)
    except (TypeError, ValueError):
        value = None
    if not isinstance(value, dict):
        problems.append(f"col.{column} is not a JSON object")
        return {}
    return value


def read_collection(path, problems):
    connection = sqlite3.connect(f"file:{path}?mode=ro", uri=True)
    try:
        integrity = [row[0] for row in connection.execute("PRAGMA integrity_check")]
        if integrity != ["ok"]:
            problems.append(f"integrity: {integrity}")
        row = connection.execute("SELECT decks, models, dconf FROM col").fetchone()
        if row is None:
            problems.append("no col row")
            row = ("{}", "{}", "{}")
        decks = document(row[0], problems, "decks")
        models = document(row[1], problems, "models")
        dconf = document(row[2], problems, "dconf")
        notes = dict(connection.execute("SELECT id, mid FROM notes").fetchall())
        cards = connection.execute("SELECT nid, did FROM cards").fetchall()
    finally:
        connection.close()

    deck_ids = {str(key) for key in decks}
    dangling = {
        "card_note": sum(1 for nid, _ in cards if nid not in notes),
        "note_model": sum(1 for mid in notes.values() if str(mid) not in models),
        "card_deck": sum(1 for _, did in cards if str(did) not in deck_ids),
        # Filtered decks have no options group.
        "deck_conf": sum(1 for deck in decks.values()
                         if isinstance(deck, dict) and not deck.get("dyn") and str(deck.get("conf")) not in dconf),
    }
    if any(dangling.values()):
        problems.append(f"dangling references: {dangling}")
    counts = {"notes": len(notes), "cards": len(cards), "decks": len(decks), "models": len(models),
              "dconf": len(dconf)}
    return integrity[0] if len(integrity) == 1 else integrity, counts, dangling


def main(argv):
    if len(argv) != 2:
        print(__doc__.strip().splitlines()[-1], file=sys.stderr)
        return 2
    problems = []
    try:
        archive = zipfile.ZipFile(argv[1])
    except (OSError, zipfile.BadZipFile) as error:
        print(json.dumps({"error": str(error)}))
        return 1
    with archive, tempfile.TemporaryDirectory() as folder:
        names = archive.namelist()
        result = {"entries": names, "media": read_media(archive, set(names), problems)}
        chosen = next((name for name in COLLECTIONS if name in names), None)
        if chosen is None:
            problems.append("no collection entry")
        else:
            path = os.path.join(folder, "collection")
            with archive.open(chosen) as source, open(path, "wb") as target:
                while chunk := source.read(1 << 20):
                    target.write(chunk)
            try:
                result["integrity"], result["counts"], result["dangling"] = read_collection(path, problems)
            except sqlite3.DatabaseError as error:
                problems.append(f"collection unreadable: {error}")
        result["problems"] = problems
    print(json.dumps(result, ensure_ascii=False, indent=1))
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
