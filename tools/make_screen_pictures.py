#!/usr/bin/env python3
"""Draws the pictures of the screens written as data.

    make_screen_pictures.py [SCREEN ...]

Each screen that has a module tools/pictures/screens/<screen>.py gets its
pictures written under assets/<screen>/ by that module's draw(data), where
data is the screen's data file (src/screens/*/data/<screen>.json), the same
the program reads. Without names, every such screen. Text is measured with the
svg2png tool of the build (build/tools/svg2png/svg2png, or SVG2PNG). Every run
writes the same bytes.
"""

import importlib
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from pictures.labelling import load_screen  # noqa: E402


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    available = sorted(f[:-3] for f in os.listdir(os.path.join(here, "pictures", "screens"))
                       if f.endswith(".py") and not f.startswith("_"))
    names = sys.argv[1:] or available
    for name in names:
        if name not in available:
            raise SystemExit("no picture module for screen %s" % name)
        module = importlib.import_module("pictures.screens." + name)
        count = module.draw(load_screen(name))
        print("%s: %s pictures" % (name, count))


if __name__ == "__main__":
    main()
