#!/usr/bin/env python3
"""Usage: make_stores.py FOLDER

Writes small settings files into FOLDER for the store fuzzer to start from: the game's table on
pages of several sizes, with a row long enough to overflow, beside a table of another shape."""

import os
import sqlite3
import sys

TABLE = ("CREATE TABLE tb_settings (name VARCHAR(50) PRIMARY KEY, type CHAR(1), "
         "value_string TEXT, value_number NUMERIC)")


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
