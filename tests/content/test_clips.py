"""Checks the video clips written by the make_clips tool.

Run with the built tool's path in MAKE_CLIPS (needs ffmpeg and ffprobe):
    MAKE_CLIPS=build/tools/make_clips/make_clips python3 -m unittest tests/content/test_clips.py
"""

import json
import math
import os
import subprocess
import tempfile
import unittest
from array import array
from pathlib import Path

# Every clip the video windows name, with the forms their names promise.
EXPECTED = {
    "v/coran.wmv": "asf", "v/minikhssabta3chich.mpg": "mpeg", "v/acc.mpg": "mpeg",
    "v/contraceptif2.mpg": "mpeg", "v/oursin.wmv": "asf", "v/mouja1.mpg": "mpeg",
    "v/developpement.mpg": "mpeg",
}
CODECS = {"mpeg": {"mpeg1video", "mp2"}, "asf": {"wmv2", "wmav2"}}


def probe(path):
    out = subprocess.run(["ffprobe", "-v", "error", "-print_format", "json", "-show_format",
                          "-show_streams", str(path)], check=True, capture_output=True).stdout
    return json.loads(out)


def decoded(path, *args):
    return subprocess.run(["ffmpeg", "-v", "error", "-i", str(path), *args, "-"],
                          check=True, capture_output=True).stdout


class Clips(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.dir = tempfile.TemporaryDirectory()
        env = dict(os.environ, QT_QPA_PLATFORM="offscreen")
        subprocess.run([os.environ["MAKE_CLIPS"], cls.dir.name], check=True, env=env,
                       stderr=subprocess.DEVNULL)
        cls.out = Path(cls.dir.name)

    @classmethod
    def tearDownClass(cls):
        cls.dir.cleanup()

    def test_every_clip_is_there_in_the_form_its_name_says(self):
        written = {p.relative_to(self.out).as_posix() for p in self.out.rglob("*") if p.is_file()}
        self.assertEqual(written, set(EXPECTED))
        for name, form in EXPECTED.items():
            with self.subTest(name):
                info = probe(self.out / name)
                self.assertEqual(info["format"]["format_name"], form)
                self.assertEqual({s["codec_name"] for s in info["streams"]}, CODECS[form])
                self.assertTrue(10 <= float(info["format"]["duration"]) <= 20)
                self.assertTrue(100_000 <= (self.out / name).stat().st_size <= 700_000)

    def test_the_picture_moves_and_the_tone_is_heard(self):
        for name in EXPECTED:
            with self.subTest(name):
                path = self.out / name
                # Two moments, as small grey pictures: they differ.
                frames = [decoded(path, "-ss", str(at), "-frames:v", "1", "-vf", "scale=96:72",
                                  "-f", "rawvideo", "-pix_fmt", "gray") for at in (2, 8)]
                self.assertEqual(len(frames[0]), 96 * 72)
                changed = sum(abs(a - b) > 16 for a, b in zip(*frames))
                self.assertGreater(changed, 30)
                self.assertGreater(len(set(frames[1])), 8, "a picture, not a plain colour")
                samples = array("h", decoded(path, "-f", "s16le", "-ac", "1", "-ar", "8000"))
                middle = samples[len(samples) // 3: 2 * len(samples) // 3]
                rms = math.sqrt(sum(s * s for s in middle) / len(middle)) / 32768
                self.assertTrue(-30 < 20 * math.log10(rms) < -10, "soft, but heard")


if __name__ == "__main__":
    unittest.main()
