"""Runs the atlas packer, whose path is the first argument, on small art folders."""

import itertools
import json
import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

TOOL = sys.argv.pop(1)


def svg(width, height, attributes=""):
    return f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}" {attributes}></svg>'


def build(files):
    """Packs each folder and merges them. Returns the atlas, or the message of the step that failed."""
    with tempfile.TemporaryDirectory() as temporary:
        root = Path(temporary)
        for name, text in files.items():
            (root / name).parent.mkdir(exist_ok=True)
            (root / name).write_text(text)
        indexes = {folder: folder.with_suffix(".json") for folder in sorted(root.iterdir())}
        atlas = root / "out/atlas.json"
        steps = [["pack", root, atlas.parent, index, *sorted(folder.iterdir())] for folder, index in indexes.items()]
        for step in steps + [["merge", atlas, *indexes.values()]]:
            run = subprocess.run([TOOL, *step], capture_output=True, text=True)
            if run.returncode:
                return run.stderr
        return json.loads(atlas.read_text())


class AtlasTest(unittest.TestCase):
    def test_a_family_spills_onto_more_pages_without_overlap(self):
        atlas = build({
            "a/tile.svg": svg("{{width}}", "{{height}}", 'data-slice="1 2 3 4"'),
            "a/tile.table": "name | width\nwide | 1500\nslim | 20\n\nname | height\n_tall | 1100\n_mid | 1000\n",
        })
        sprites = atlas["sprites"]
        self.assertEqual({name: sprite["rect"][2:] for name, sprite in sprites.items()},
                         {"wide_tall": [1500, 1100], "wide_mid": [1500, 1000],
                          "slim_tall": [20, 1100], "slim_mid": [20, 1000]})
        self.assertEqual(sprites["slim_mid"]["slice"], [1, 2, 3, 4])
        self.assertEqual(list(atlas["pages"]), ["a-0", "a-1"])
        for sprite in sprites.values():
            (x, y, width, height), page = sprite["rect"], atlas["pages"][sprite["page"]]
            self.assertTrue(0 < x < page[0] - width and 0 < y < page[1] - height, sprite)
        for one, other in itertools.combinations(sprites.values(), 2):
            a, b = one["rect"], other["rect"]
            apart = any(a[i] + a[i + 2] < b[i] or b[i] + b[i + 2] < a[i] for i in (0, 1))
            self.assertTrue(apart or one["page"] != other["page"], (one, other))

    def test_faulty_art_is_refused_by_file_name(self):
        cases = {
            "name in two folders": {"a/bad.svg": svg(8, 8), "b/bad.svg": svg(8, 8)},
            "name twice in a table": {"a/bad.svg": svg(8, 8), "a/bad.table": "name\nx\nx\n"},
            "short row": {"a/bad.svg": svg(8, 8), "a/bad.table": "name | size\nx\n"},
            "unfilled placeholder": {"a/bad.svg": svg(8, 8, 'fill="{{fill}}"')},
            "broken XML": {"a/bad.svg": svg(8, 8, "><g")},
            "no size": {"a/bad.svg": svg("100%", "100%")},
            "too large": {"a/bad.svg": svg(3000, 8)},
            "slice without a middle": {"a/bad.svg": svg(8, 8, 'data-slice="4 0 4 0"')},
        }
        for case, files in cases.items():
            with self.subTest(case):
                self.assertIn("a/bad.", build(files))


if __name__ == "__main__":
    unittest.main()
