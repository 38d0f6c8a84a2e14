"""The room checker, in front of the real compiler, on a tree of three rooms: base, low and high.

Run by ctest with the checker and the compiler in ROOM_CHECKER and CXX.
"""

import os
import shutil
import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

# Each header is told apart by its text, since the compiler takes two alike for one.
FIXTURE = {
    "tree/base/base.h": "#pragma once\nint base;\n",
    "tree/base/wraps_library.h": "#include <library/library.h>\n",
    "tree/low/low.h": "#pragma once\nint low;\n",
    "tree/low/climbs.h": '#pragma once\n#include "../high/high.h"\n',
    "tree/high/high.h": "#pragma once\nint high;\n",
    "tree/tests/helper.h": "#pragma once\nint helper;\n",
    "system/library/library.h": "#pragma once\nint library;\n",
}

# What low/file.cpp says, and what its compile must print, or None where it must build.
CASES = [
    ("clean", '#include "low/low.h"\n#include "base/base.h"\n', None),
    (
        "up by its own folder",
        '\n#include "../high/high.h"\n',
        "low/file.cpp:2: error: includes high/high.h, of the room high; low may include only base and low",
    ),
    (
        "past the links",
        '#include "low/../high/high.h"\n',
        "low/file.cpp:1: error: includes high/high.h, of the room high",
    ),
    (
        "by a lower header",
        '#include "low/climbs.h"\n',
        "low/climbs.h:2: error: includes high/high.h, of the room high",
    ),
    (
        "out of the rooms",
        '#include "../tests/helper.h"\n',
        "low/file.cpp:1: error: includes tests/helper.h, which is in no room",
    ),
    (
        "a library on the system path",
        "#include <library/library.h>\n",
        "low/file.cpp:1: error: includes {system}/library/library.h, of Library, which only base may include",
    ),
    (
        "a library through the first room",
        '#include "base/wraps_library.h"\n',
        "low/file.cpp:1: error: includes {system}/library/library.h (through base/wraps_library.h:1), of Library",
    ),
    ("a higher room's name", "#include <high/high.h>\n", "high/high.h"),
    ("a test of a higher room", '#if __has_include("../high/high.h")\n#endif\n', None),
]


class RoomIncludesTest(unittest.TestCase):
    def setUp(self):
        self.root = Path(tempfile.mkdtemp()).resolve()
        for name, text in FIXTURE.items():
            (self.root / name).parent.mkdir(parents=True, exist_ok=True)
            (self.root / name).write_text(text)
        self.build = self.root / "tree/build"
        view = self.build / "rooms/low"
        view.mkdir(parents=True)
        for room in ("base", "low"):
            (view / room).symlink_to(self.root / "tree" / room)

    def tearDown(self):
        shutil.rmtree(self.root)

    def compile(self, text):
        source = self.root / "tree/low/file.cpp"
        source.write_text(text)
        objects = self.build / "file.o"
        objects.unlink(missing_ok=True)
        command = [sys.executable, os.environ["ROOM_CHECKER"]]
        command += ["--tree", str(self.root / "tree"), "--build", str(self.build)]
        command += ["--rooms", "base,low,high", "--room", "low"]
        command += ["--barred", f"Library={self.root}/system/library", "--"]
        command += [os.environ["CXX"], "-I", str(self.build / "rooms/low")]
        command += ["-isystem", str(self.root / "system"), "-MD", "-MT", "file.o"]
        command += ["-MF", "file.o.d", "-o", "file.o", "-c", str(source)]
        run = subprocess.run(command, cwd=self.build, capture_output=True, text=True)
        return run, objects.exists()

    def test_each_way_up_fails_the_compile_and_names_its_line(self):
        for name, text, expected in CASES:
            with self.subTest(name):
                run, built = self.compile(text)
                if expected is None:
                    self.assertEqual(run.returncode, 0, run.stderr)
                    self.assertTrue(built)
                else:
                    self.assertNotEqual(run.returncode, 0)
                    self.assertIn(expected.format(system=self.root / "system"), run.stderr)
                    # An object left behind would count as built.
                    self.assertFalse(built)


if __name__ == "__main__":
    unittest.main()
