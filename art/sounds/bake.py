"""Makes every effect, voice line and piece of music in assets/sounds."""

import fnmatch
import sys
from concurrent.futures import ProcessPoolExecutor
from pathlib import Path

import effects
import music
import voice

OUTPUT = Path(__file__).resolve().parents[2] / "assets" / "sounds"

# File name -> a function that writes that sound to the path it is given.
RECIPES = effects.RECIPES | voice.RECIPES | music.RECIPES


def bake(name):
    RECIPES[name](OUTPUT / name)


def main(patterns):
    chosen = [name for name in RECIPES if any(fnmatch.fnmatch(name, each) for each in patterns)]
    if not chosen:
        sys.exit(f"bake: no sound matches {' '.join(patterns)}")
    OUTPUT.mkdir(parents=True, exist_ok=True)
    with ProcessPoolExecutor() as pool:
        list(pool.map(bake, chosen))
    print(f"baked {len(chosen)} sounds")


if __name__ == "__main__":
    main(sys.argv[1:] or ["*"])
