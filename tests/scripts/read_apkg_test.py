#!/usr/bin/env python3
"""Checks that read_apkg.py passes a sound package and fails each kind of broken one.

Builds the packages itself with the standard library. Usage: read_apkg_test.py
"""
import json
import os
import sqlite3
import subprocess
import sys
import tempfile
import zipfile

READER = os.path.join(os.path.dirname(os.path.abspath(__file__)), "read_apkg.py")


def collection_bytes(folder, decks, models, dconf, notes, cards, corrupt=False):
    path = os.path.join(folder, "c.db")
    if os.path.exists(path):
        os.remove(path)
    db = sqlite3.connect(path)
    db.executescript("""
        CREATE TABLE col (id integer primary key, crt integer, mod integer, decks text, models text, dconf text);
        CREATE TABLE notes (id integer primary key, guid text, mid integer, flds text);
        CREATE TABLE cards (id integer primary key, nid integer, did integer);
    """)
    db.execute("INSERT INTO col VALUES (1, 0, 0, ?, ?, ?)", (json.dumps(decks), json.dumps(models), json.dumps(dconf)))
    db.executemany("INSERT INTO notes VALUES (?, ?, ?, ?)", notes)
    db.executemany("INSERT INTO cards VALUES (?, ?, ?)", cards)
    db.commit()
    db.close()
    data = bytearray(open(path, "rb").read())
    if corrupt:
        # The header of the cards table's page (the fourth) no longer names a kind of page.
        data[3 * 4096] = 0xFF
    return bytes(data)


def package(folder, name, entries):
    path = os.path.join(folder, name + ".apkg")
    with zipfile.ZipFile(path, "w") as archive:
        for entry, content in entries:
            archive.writestr(entry, content)
    return path


def run(path):
    done = subprocess.run([sys.executable, READER, path], capture_output=True, text=True)
    try:
        report = json.loads(done.stdout)
    except ValueError:
        report = {}
    return done.returncode, report


def main():
    decks = {"1": {"id": 1, "name": "Default", "conf": 1}, "20": {"id": 20, "name": "Lang", "conf": 5}}
    models = {"7": {"id": 7, "name": "Basic"}}
    dconf = {"1": {"id": 1}, "5": {"id": 5}}
    notes = [(100, "g1", 7, "a\x1f<img src=\"a.jpg\">"), (101, "g2", 7, "b\x1fc")]
    cards = [(200, 100, 20), (201, 101, 20), (202, 101, 20)]
    failures = []
    with tempfile.TemporaryDirectory() as folder:
        def collection(**changes):
            values = dict(decks=decks, models=models, dconf=dconf, notes=notes, cards=cards)
            values.update(changes)
            return collection_bytes(folder, **values)

        sound = [("collection.anki2", collection()), ("media", json.dumps({"0": "a.jpg"})), ("0", b"jpeg")]
        cases = [
            ("sound", sound, 0, lambda r: r["counts"] == {"notes": 2, "cards": 3, "decks": 2, "models": 1, "dconf": 2}
             and r["integrity"] == "ok" and not any(r["dangling"].values()) and r["entries"][0] == "collection.anki2"),
            ("missingMediaEntry", sound[:2], 1, lambda r: r["media"]["missing"] == ["0"]),
            ("unsafeMediaName", [sound[0], ("media", json.dumps({"0": "../a.jpg"})), ("0", b"x")], 1,
             lambda r: r["media"]["unsafe"] == ["../a.jpg"]),
            ("mediaMapNotAnObject", [sound[0], ("media", "[1]")], 1, lambda r: True),
            ("cardWithoutNote", [("collection.anki2", collection(cards=cards + [(203, 999, 20)]))], 1,
             lambda r: r["dangling"]["card_note"] == 1),
            ("noteWithoutNoteType", [("collection.anki2", collection(notes=notes + [(102, "g3", 8, "x")]))], 1,
             lambda r: r["dangling"]["note_model"] == 1),
            ("cardWithoutDeck", [("collection.anki2", collection(cards=cards + [(203, 100, 21)]))], 1,
             lambda r: r["dangling"]["card_deck"] == 1),
            ("deckWithoutGroup", [("collection.anki2", collection(dconf={"1": {"id": 1}}))], 1,
             lambda r: r["dangling"]["deck_conf"] == 1),
            ("damagedDatabase", [("collection.anki2", collection(corrupt=True))], 1, lambda r: r["problems"]),
            ("noCollection", [("media", "{}")], 1, lambda r: "counts" not in r),
        ]
        for name, entries, status, check in cases:
            code, report = run(package(folder, name, entries))
            if code != status or not report or not check(report):
                failures.append(f"{name}: exit {code} (wanted {status}), report {json.dumps(report)[:400]}")
        code, report = run(os.path.join(folder, "absent.apkg"))
        if code != 1:
            failures.append(f"absentFile: exit {code}")
    for failure in failures:
        print(failure)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
