#!/usr/bin/env python3
"""Usage: make_stores.py FOLDER

Writes small settings files into FOLDER for the store fuzzer to start from: the game's table on
pages of several sizes, with a row long enough to overflow, beside a table of another shape."""

import os
import re
import sqlite3
import sys


def game_table():
    """The statement that the game makes its table with, as saves/store_table.h writes it."""
    header = os.path.join(os.path.dirname(os.path.realpath(__file__)), "../../saves/store_table.h")
    with open(header, encoding="utf-8") as source:
        statement = re.search(r"createStoreTable\s*=\s*((?:\s*\"[^\"]*\")+);", source.read())
    return "".join(re.findall(r'"([^"]*)"', statement.group(1)))


TABLE = game_table()


def make_store(path, page_size, rows):
    if os.path.exists(path):
        os.remove(path)
    store = sqlite3.connect(path)
    store.execute(f"PRAGMA page_size = {page_size}")
    store.execute(TABLE)
    store.execute("CREATE TABLE tb_scores (player TEXT, rank TEXT, points NUMERIC)")
    store.execute("INSERT INTO tb_scores VALUES ('blorbert', 'first', 1)")
    for row in range(rows):
        if row % 3:
            store.execute("INSERT INTO tb_settings VALUES (?, 'N', NULL, ?)",
                          (f"SCN_LEVEL{row:02}", row + 0.5))
        else:
            store.execute("INSERT INTO tb_settings VALUES (?, 'C', ?, NULL)",
                          (f"SCN_LEVEL{row:02}", f"seed {row}"))
    store.execute("INSERT INTO tb_settings VALUES ('SCN_OUTBOX_DRAFT', 'C', ?, NULL)", ("~" * 1500,))
    store.commit()
    store.close()


folder = sys.argv[1]
os.makedirs(folder, exist_ok=True)
for page_size, rows in ((512, 70), (1024, 30), (4096, 10)):
    make_store(os.path.join(folder, f"store-{page_size}.db"), page_size, rows)
