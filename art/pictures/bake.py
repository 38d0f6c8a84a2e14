"""Renders every registered picture, and its "@2" variant, into assets/pictures."""

import fnmatch
import importlib
import subprocess
import sys
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

from canvas import PICTURES, Canvas

HERE = Path(__file__).resolve().parent
OUTPUT = HERE.parents[1] / "assets" / "pictures"
FAMILIES = ("creatures", "scenery", "interface")


def pipe(command, data):
    return subprocess.run(command, input=data, stdout=subprocess.PIPE, check=True).stdout


def render(svg, scale, path):
    png = pipe(["rsvg-convert", "--zoom", str(scale)], svg.encode())
    if path.suffix == ".jpg":
        encoding = ["-quality", "90", "-sampling-factor", "1x1", "jpg:-"]
    else:
        # The tens are the compression; the 1 is the row filter that is quickest to undo.
        encoding = ["-quality", "91", "png32:-"]
    path.write_bytes(pipe(["convert", "png:-", "-strip", *encoding], png))


def bake(picture):
    canvas = Canvas(picture.width, picture.height)
    picture.draw(canvas)
    path = OUTPUT / picture.name
    render(canvas.svg(), 1, path)
    render(canvas.svg(), 2, path.with_stem(path.stem + "@2"))


def main(patterns):
    for family in FAMILIES:
        for module in sorted((HERE / family).glob("*.py")):
            importlib.import_module(f"{family}.{module.stem}")
    chosen = [p for p in PICTURES if any(fnmatch.fnmatch(p.name, each) for each in patterns)]
    if not chosen:
        sys.exit(f"bake: no picture matches {' '.join(patterns)}")
    OUTPUT.mkdir(parents=True, exist_ok=True)
    with ThreadPoolExecutor() as pool:
        list(pool.map(bake, chosen))
    print(f"baked {len(chosen)} pictures")


if __name__ == "__main__":
    main(sys.argv[1:] or ["*"])
