import json
import os
import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

BAKE = Path(__file__).resolve().parents[2] / "tools/assets/bake.py"
HEADER = "Key,English,German,ChineseSimplified\n"


def drawing(body, attributes=""):
    return f'<svg xmlns="http://www.w3.org/2000/svg" width="8" height="6" {attributes}>{body}</svg>'


def square(colour):
    return drawing(f'<rect id="square" width="4" height="4" fill="{colour}"/>')


class BakeTest(unittest.TestCase):
    def setUp(self):
        self.root = Path(self.enterContext(tempfile.TemporaryDirectory()))
        self.source, self.out = self.root / "source", self.root / "out"

    def bake(self, files):
        for name, text in files.items():
            (self.source / name).parent.mkdir(parents=True, exist_ok=True)
            (self.source / name).write_text(text, encoding="utf-8")
        return subprocess.run([sys.executable, "-B", BAKE, self.source, self.out], capture_output=True, text=True,
                              env={**os.environ, "XDG_CACHE_HOME": str(self.root / "cache")})

    def test_follows_its_sources(self):
        result = self.bake({"art/ui/Box.svg": drawing('<use href="parts/a.svg#square"/>', 'data-slice="1 2 3 4"'),
                            "art/ui/parts/a.svg": square("red"),
                            "art/aliases.csv": "Crate,Box\n",
                            "views/shop/Stall.json": "{}",
                            "text/a.csv": HEADER + 'Hi,"a, ""b""\nc",,\n'})
        self.assertEqual(result.stderr, "")
        self.assertEqual(json.loads((self.out / "sprites/index.json").read_text()),
                         {"Box": {"width": 8, "height": 6, "half": [4, 3], "slice": [1, 2, 3, 4]}})
        self.assertEqual((self.out / "sprites/half/Box.png").read_bytes()[16:24], bytes([0, 0, 0, 4, 0, 0, 0, 3]))
        self.assertEqual((self.out / "Sprites.csv").read_text(), "Box,Box\nCrate,Box\n")
        self.assertEqual((self.out / "Localization.csv").read_text(), HEADER + 'Hi,"a, ""b""\\nc","",""\n')
        self.assertTrue((self.out / "views/Stall.json").exists())

        red = (self.out / "sprites/Box.png").read_bytes()
        (self.source / "views/shop/Stall.json").unlink()
        self.bake({"art/ui/parts/a.svg": square("blue")})
        self.assertNotEqual((self.out / "sprites/Box.png").read_bytes(), red)
        self.assertFalse((self.out / "views/Stall.json").exists())

    def test_names_every_fault_until_it_is_mended(self):
        self.bake({"art/a/Box.svg": square("red"), "art/b/box.svg": square("red"), "art/Torn.svg": "<svg",
                   "art/aliases.csv": "Crate,Absent\n",
                   "text/a.csv": HEADER + "Hi,a,b,c\n", "text/b.csv": HEADER + "Hi,a,b,c\nBye,a,b,c,d\n"})
        again = self.bake({})
        self.assertNotEqual(again.returncode, 0)
        for place in ["b/box.svg:", "Torn.svg:", "aliases.csv:1:", "b.csv:2:", "b.csv:3:"]:
            self.assertIn(place, again.stderr)

    def test_leaves_a_foreign_folder_alone(self):
        self.out.mkdir()
        (self.out / "letter.txt").touch()
        self.assertNotEqual(self.bake({"theme.json": "{}"}).returncode, 0)
        self.assertTrue((self.out / "letter.txt").exists())


if __name__ == "__main__":
    unittest.main()
