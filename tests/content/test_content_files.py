"""Checks the generated content of the application folder: sounds and documents.

Runs tools/make_sounds.py and tools/make_documents.py twice into fresh folders
and checks that every document and folder the menus open is there, of the
right type and language, and that both runs wrote the same bytes.

    python3 -m unittest discover -s tests/content
"""

import math
import os
import re
import struct
import subprocess
import sys
import tempfile
import unittest
import wave
import xml.etree.ElementTree as ET
import zipfile
from array import array
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
TOOLS = ROOT / "tools"

# Every path the section menus hand to the launcher, with the language its
# sample content must be in.
ARABIC = ([f"x/2m2s1ctrl/221{v}.doc" for v in "ABCEF"] + ["x/2m2s1ctrl/221D.docx"]
          + [f"x/2m2s2ctrl/222{v}.doc" for v in ("A", "B", "C1", "C2", "D1", "D2", "X")]
          + [f"x/w2em/w{n}.doc" for n in range(1, 5)])
BOTH = ["x/wf22/2-doc1.docx", "x/wf22/2-doc2.docx", "x/dwrn.html"]
FRENCH = ([f"x/wf22/2-doc{n}.docx" for n in range(3, 8)]
          + [f"x/c22/2-pdf{n}.docx" for n in [1] + list(range(3, 13))]
          + ["x/c22/fecon-interne.docx", "x/c22/fecon-externe.docx"]
          + [f"x/f221/221{c}.docx" for c in "abcdefghijkl"]
          + [f"x/f222/222{c}.docx" for c in "abcdefg"])
FOLDERS = ["x/fichiersdoc", "x/fichierscours", "x/fichiersflash", "x/fichiersexer",
           "x/fichierscontrol", "x/f221Autres prof", "x/f222Autres prof"]
# What each French document the menu opens names: its course, chapter or
# test (words of its title or chapter line, matched without case).
FRENCH_SUBJECTS = {
    "x/wf22/2-doc1.docx": ["la reproduction chez les animaux"],
    "x/wf22/2-doc2.docx": ["la reproduction chez les animaux"],
    "x/wf22/2-doc3.docx": ["plantes à fleurs"],
    "x/wf22/2-doc4.docx": ["plantes sans fleurs"],
    "x/wf22/2-doc5.docx": ["la multiplication végétative"],
    "x/wf22/2-doc6.docx": ["la reproduction chez l'Homme"],
    "x/wf22/2-doc7.docx": ["la génétique humaine"],
    "x/c22/2-pdf1.docx": ["la reproduction chez les animaux"],
    "x/c22/fecon-interne.docx": ["vivipare", "fécondation interne"],
    "x/c22/fecon-externe.docx": ["ovipare", "fécondation externe"],
    "x/c22/2-pdf3.docx": ["la reproduction chez les plantes à fleurs"],
    "x/c22/2-pdf4.docx": ["la reproduction chez les plantes sans fleurs"],
    "x/c22/2-pdf5.docx": ["la multiplication végétative"],
    **{f"x/c22/2-pdf{5 + n}.docx": ["reproduction humaine", f"chapitre {n}"] for n in range(1, 6)},
    "x/c22/2-pdf11.docx": ["génétique", "chapitre 1"],
    "x/c22/2-pdf12.docx": ["génétique", "chapitre 2"],
    **{f"x/f221/221{c}.docx": ["1er contrôle", f"sujet {c.upper()}"] for c in "abcdefghijkl"},
    **{f"x/f222/222{c}.docx": ["2e contrôle", f"sujet {c.upper()}"] for c in "abcdefg"},
}
NOTE_FR = "Contenu d'exemple"
NOTE_AR = "محتوى نموذجي"

# name: (shortest, longest) duration in seconds
SOUNDS = {"CLICK.wav": (0.01, 0.2), "m1.wav": (2.0, 8.0), "applause.wav": (2.0, 4.0),
          "win.wav": (1.0, 2.0)}


def generate(outdir):
    for tool in ("make_sounds.py", "make_documents.py"):
        subprocess.run([sys.executable, str(TOOLS / tool), str(outdir)], check=True)


def tree(folder):
    return {p.relative_to(folder).as_posix(): p.read_bytes()
            for p in sorted(folder.rglob("*")) if p.is_file()}


def ole_stream(data, name):
    """One stream of a compound file, found through the directory and FAT."""
    sector = 1 << struct.unpack_from("<H", data, 30)[0]
    fat_count, dir_start = struct.unpack_from("<II", data, 44)
    fat_sectors = struct.unpack_from(f"<{fat_count}I", data, 76)

    def read(index):
        return data[(index + 1) * sector:(index + 2) * sector]

    fat = []
    for index in fat_sectors:
        fat += struct.unpack(f"<{sector // 4}I", read(index))

    def chain(index):
        out = b""
        while index < 0xFFFFFFFA:
            out += read(index)
            index = fat[index]
        return out

    directory = chain(dir_start)
    for at in range(0, len(directory), 128):
        entry = directory[at:at + 128]
        length = struct.unpack_from("<H", entry, 64)[0]
        if entry[:max(0, length - 2)].decode("utf-16-le") == name:
            start, size = struct.unpack_from("<IQ", entry, 116)
            return chain(start)[:size]
    raise KeyError(name)


def doc_text(data):
    """The main text of a Word 97 document, read through its piece table."""
    word = ole_stream(data, "WordDocument")
    assert struct.unpack_from("<H", word, 0)[0] == 0xA5EC, "not a Word FIB"
    table = ole_stream(data, "1Table" if word[11] & 0x02 else "0Table")
    ccp_text = struct.unpack_from("<i", word, 76)[0]
    fc_clx, lcb_clx = struct.unpack_from("<II", word, 154 + 33 * 8)
    clx = table[fc_clx:fc_clx + lcb_clx]
    assert clx[0] == 2, "piece table expected first"
    pieces = (struct.unpack_from("<I", clx, 1)[0] - 4) // 12
    cps = struct.unpack_from(f"<{pieces + 1}I", clx, 5)
    text = ""
    for k in range(pieces):
        fc = struct.unpack_from("<I", clx, 5 + 4 * (pieces + 1) + 8 * k + 2)[0]
        assert not fc & 0x40000000, "text stored as 8-bit"
        text += word[fc:fc + 2 * (cps[k + 1] - cps[k])].decode("utf-16-le")
    return text[:ccp_text]


class ContentFilesTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.temp = tempfile.TemporaryDirectory()
        base = Path(cls.temp.name)
        cls.out = base / "first" / "app"  # folders that do not exist yet
        generate(cls.out)
        generate(base / "second")
        cls.first, cls.second = tree(cls.out), tree(base / "second")

    @classmethod
    def tearDownClass(cls):
        cls.temp.cleanup()

    def test_two_runs_write_the_same_bytes(self):
        self.assertEqual(sorted(self.first), sorted(self.second))
        for name, data in self.first.items():
            self.assertEqual(data, self.second[name], name)

    def text_of(self, path):
        data = self.first[path]
        if path.endswith(".docx"):
            with zipfile.ZipFile(self.out / path) as package:
                names = set(package.namelist())
                for part in ("[Content_Types].xml", "_rels/.rels", "word/document.xml",
                             "word/styles.xml"):
                    self.assertIn(part, names, path)
                document = package.read("word/document.xml")
                ET.fromstring(document)
                return document.decode("utf-8")
        if path.endswith(".doc"):
            self.assertEqual(data[:8], bytes.fromhex("D0CF11E0A1B11AE1"), path)
            text = doc_text(data)
            self.assertTrue(text.endswith("\r"), path)
            return text
        html = data.decode("utf-8")
        ET.fromstring(html.split("\n", 1)[1])  # well-formed below the doctype
        self.assertNotIn("http", html.replace("http://www.w3.org", ""))  # self-contained
        return html

    def test_every_document_exists_in_its_language(self):
        for paths, want_fr, want_ar in ((FRENCH, True, False), (ARABIC, False, True), (BOTH, True, True)):
            for path in paths:
                with self.subTest(path=path):
                    self.assertTrue(path in self.first, f"{path} is missing")
                    text = self.text_of(path)
                    self.assertEqual(NOTE_FR in text, want_fr)
                    self.assertEqual(NOTE_AR in text, want_ar)

    def test_french_documents_name_their_subject(self):
        self.assertEqual(sorted(FRENCH_SUBJECTS),
                         sorted(p for p in FRENCH + BOTH if p.endswith(".docx")))
        for path, words in FRENCH_SUBJECTS.items():
            with self.subTest(path=path):
                text = " ".join(re.findall(r"<w:t[^>]*>([^<]*)</w:t>", self.text_of(path)))
                text = text.replace("\u00a0", " ").lower()
                for w in words:
                    self.assertIn(w.lower(), text)

    def test_the_other_teachers_tests_are_french_tests(self):
        for folder, test in (("x/f221Autres prof", "1er contrôle"),
                             ("x/f222Autres prof", "2e contrôle")):
            papers = [p for p in self.first if p.startswith(folder + "/")]
            self.assertGreaterEqual(len(papers), 1, folder)
            for path in papers:
                with self.subTest(path=path):
                    text = self.text_of(path).lower()
                    self.assertIn(NOTE_FR.lower(), text)
                    self.assertIn(test, text)

    def test_arabic_paragraphs_are_right_to_left(self):
        with zipfile.ZipFile(self.out / "x/2m2s1ctrl/221D.docx") as package:
            document = package.read("word/document.xml").decode("utf-8")
        self.assertEqual(document.count("<w:p>"), document.count("<w:bidi/>") - 1)  # + the section

    def test_folders_hold_files(self):
        for folder in FOLDERS:
            with self.subTest(folder=folder):
                self.assertTrue((self.out / folder).is_dir())
                self.assertTrue(any(name.startswith(folder + "/") for name in self.first))

    def test_sounds(self):
        for name, (shortest, longest) in SOUNDS.items():
            with self.subTest(sound=name), wave.open(str(self.out / name)) as w:
                self.assertEqual((w.getsampwidth(), w.getcomptype()), (2, "NONE"))
                self.assertIn(w.getframerate(), (22050, 44100))
                duration = w.getnframes() / w.getframerate()
                self.assertTrue(shortest <= duration <= longest, duration)
                samples = array("h", w.readframes(w.getnframes()))
                if sys.byteorder == "big":
                    samples.byteswap()
                peak_db = 20 * math.log10(max(abs(s) for s in samples) / 32768)
                self.assertTrue(-7.0 <= peak_db <= -2.0, peak_db)
                self.assertLess(abs(sum(samples) / len(samples)), 30)  # no DC offset
                self.assertLess(max(abs(s) for s in samples[:5] + samples[-5:]), 330)  # faded ends
        self.assertLess((self.out / "m1.wav").stat().st_size, 700_000)


if __name__ == "__main__":
    unittest.main()
