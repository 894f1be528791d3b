-- Semicolons only end statements and comments stay on one line: the loader strips comments, then splits at every semicolon !!
-- Column orders are fixed: sync rows travel as arrays in declaration order !!

CREATE TABLE IF NOT EXISTS col (
    id      integer primary key,
    crt     integer not null,
    mod     integer not null,
    scm     integer not null,
    ver     integer not null,
    dty     integer not null,
    usn     integer not null,
    ls      integer not null,
    conf    text not null,
    models  text not null,
    decks   text not null,
    dconf   text not null,
    tags    text not null default '{}'
);

-- guid has no type affinity so that existing integer guids stay integers and text guids stay text !!
-- mod has no default: every writer must stamp it, or sync would miss the change !!
CREATE TABLE IF NOT EXISTS notes (
    id      integer primary key,
    guid    not null,
    mid     integer not null,
    mod     integer not null,
    usn     integer not null default 0,
    tags    text not null default '',
    flds    text not null,
    sfld    text not null,
    csum    integer not null default 0,
    flags   integer not null default 0,
    data    text not null default ''
);

-- data holds JSON or nothing, the empty text keeps the custom-order json_extract valid !!
CREATE TABLE IF NOT EXISTS cards (
    id      integer primary key,
    nid     integer not null,
    did     integer not null,
    ord     integer not null default 0,
    mod     integer not null,
    usn     integer not null default 0,
    type    integer not null default 0,
    queue   integer not null default 0,
    due     integer not null default 0,
    ivl     integer not null default 0,
    factor  integer not null default 0,
    reps    integer not null default 0,
    lapses  integer not null default 0,
    left    integer not null default 0,
    odue    integer not null default 0,
    odid    integer not null default 0,
    flags   integer not null default 0,
    data    text not null default ''
);

CREATE TABLE IF NOT EXISTS revlog (
    id      integer primary key,
    cid     integer not null,
    usn     integer not null default 0,
    ease    integer not null,
    ivl     integer not null,
    lastIvl integer not null,
    factor  integer not null,
    time    integer not null,
    type    integer not null
);

-- Own notes. Texts and mod stay nullable: rows pulled from the server are stored as received and a null mod must survive !!
CREATE TABLE IF NOT EXISTS remarks (
    id      integer primary key,
    cid     integer not null,
    nid     integer not null,
    marks   text,
    voices  text default '',
    data    text default '',
    mod     integer
);

-- counts and study lists of the day: cards of a deck subtree by queue, bounded and ordered by due, also every deck-scoped card listing !!
-- ivl and type make it cover the per-deck counters of the deck list, which then never touch the table !!
CREATE INDEX IF NOT EXISTS idx_cards_deck_queue_due ON cards (did, queue, due, ivl, type);

-- whether a note keeps other cards after a card delete, and the unscoped favourite filter on cards by note id !!
CREATE INDEX IF NOT EXISTS idx_cards_note ON cards (nid);

-- review log of a card: deleting it with the card, and the review-log joins on revlog.cid of study records and statistics !!
CREATE INDEX IF NOT EXISTS idx_revlog_card ON revlog (cid);

-- own note of the shown card, looked up and deleted by note id !!
CREATE INDEX IF NOT EXISTS idx_remarks_note ON remarks (nid);

-- own notes of a deck tree, selected by card id !!
CREATE INDEX IF NOT EXISTS idx_remarks_card ON remarks (cid);
