"""Checks the lesson movies written by the make_movies tool.

Run with the built tool's path in MAKE_MOVIES:
    MAKE_MOVIES=build/tools/make_movies/make_movies python3 -m unittest tests/content/test_movies.py
"""

import os
import struct
import subprocess
import tempfile
import unittest
import zlib
from pathlib import Path

# Every movie path the lesson screens name, with the case of the file names.
EXPECTED = {
    "swf/b7/meta1.swf", "swf/b7/meta2.swf", "swf/b7/meta3.swf", "swf/b7/meta4.swf",
    "swf/b7/metx1.swf", "swf/b7/metx2.swf",
    "swf/b8/abr1.swf", "swf/b8/abr2.swf", "swf/b8/abr3.swf", "swf/b8/abr4.swf",
    "swf/b8/abr5.swf", "swf/b8/abr6.swf",
    "swf/b8/abrx3.swf", "swf/b8/abrx4.swf", "swf/b8/abrx5.swf", "swf/b8/abrx6.swf",
    "swf/b9/9t1.swf", "swf/b9/9t2.swf", "swf/b9/9t3.swf", "swf/b9/9t4.swf", "swf/b9/9t5.swf",
    "swf/b9/9tx1.swf", "swf/b9/9tx2.swf", "swf/b9/9tx3.swf",
    "swf/b10/wr1.swf", "swf/b10/wrx1.swf",
    "swf/toutard.swf", "swf/BOUTUR.swf", "swf/marcottage.swf", "swf/GREFFAGE.swf",
    "swf/fougeres.swf", "swf/MOUSSE.swf",
    "swf/Rvp/Rvp1.swf", "swf/Rvp/Rvp2.swf", "swf/Rvp/Rvp3.swf", "swf/Rvp/Rvp4.swf",
    "swf/Rvp/Rvp5.swf", "swf/Rvp/Rvp6.swf",
    "swf/b9fc/9tf1.swf", "swf/b9fc/9tf2.swf", "swf/b9fc/9tf3.swf", "swf/b9fc/9tf4.swf",
    "swf/b9fc/9tf5.swf", "swf/b9fc/9tf6.swf",
    "swf/b9f/9txf1.swf", "swf/b9f/9txf2.swf", "swf/b9f/9txf3.swf", "swf/b9f/9txf4.swf",
    "swf/b9f/9txf5.swf", "swf/b9f/9txf6.swf", "swf/b9f/9txf7.swf", "swf/b9f/9txf8.swf",
    "swf/b9f/9txf9.swf",
    "swf/Rafe1.swf", "swf/Rafe2.swf",
}

MAX_BYTES = 200 * 1024


def run_tool(out_dir):
    subprocess.run([os.environ["MAKE_MOVIES"], str(out_dir)], check=True,
                   stdout=subprocess.DEVNULL)
    return {p.relative_to(out_dir).as_posix(): p.read_bytes()
            for p in Path(out_dir).rglob("*") if p.is_file()}


def frame_count(data):
    """The frame count of the SWF header, checking its stated length."""
    body = zlib.decompress(data[8:]) if data[:3] == b"CWS" else data[8:]
    declared = struct.unpack("<I", data[4:8])[0]
    if declared != 8 + len(body):
        raise AssertionError(f"header says {declared} bytes, movie has {8 + len(body)}")
    rect_bits = 5 + 4 * (body[0] >> 3)
    offset = (rect_bits + 7) // 8 + 2  # frame size, then the frame rate
    return struct.unpack("<H", body[offset:offset + 2])[0]


@unittest.skipUnless(os.environ.get("MAKE_MOVIES"), "MAKE_MOVIES is not set")
class MoviesTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        with tempfile.TemporaryDirectory() as first, tempfile.TemporaryDirectory() as second:
            cls.files = run_tool(first)
            cls.again = run_tool(second)

    def test_writes_exactly_the_named_movies(self):
        self.assertEqual(set(self.files), EXPECTED)

    def test_each_movie_is_a_small_animated_swf(self):
        for path, data in self.files.items():
            with self.subTest(path=path):
                self.assertIn(data[:3], (b"FWS", b"CWS"))
                self.assertLess(len(data), MAX_BYTES)
                self.assertGreater(frame_count(data), 1)

    def test_output_is_the_same_on_every_run(self):
        self.assertEqual(self.files, self.again)


if __name__ == "__main__":
    unittest.main()
