"""usage: merge_texts_test.py MERGE_SCRIPT"""

import json
import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

MERGE = sys.argv.pop(1)
PLAY = '"play": {"en": "Play", "es": "Jugar", "pt": "Jogar"}'


def merge(*areas):
    """The error output, and the Spanish table if one was written."""
    with tempfile.TemporaryDirectory() as folder:
        files = [Path(folder, f"area{i}.json") for i in range(len(areas))]
        for file, members in zip(files, areas):
            file.write_text("{" + members + "}", encoding="utf-8")
        run = subprocess.run([sys.executable, MERGE, folder, *files], capture_output=True, text=True)
        table = Path(folder, "localization_es.json")
        return run.stderr, json.loads(table.read_text(encoding="utf-8")) if table.exists() else None


class MergeTexts(unittest.TestCase):
    def test_joins_the_areas(self):
        _, table = merge(PLAY, '"day": {"en": "Day {0}", "es": "Día {0}", "pt": "Dia {0}"}')
        self.assertEqual(table, [{"key": "day", "text": "Día {0}"}, {"key": "play", "text": "Jugar"}])

    def test_refuses_faulty_texts(self):
        for areas, complaint in [
            ((PLAY, PLAY), "is also in area0.json"),
            ((f"{PLAY}, {PLAY}",), "occurs twice"),
            (('"a": {"en": "A", "es": "A"}',), "needs exactly the languages"),
            (('"a": {"en": "A", "es": "", "pt": "A"}',), "empty text"),
            (('"a": {"en": "{0}", "es": "{1}", "pt": "{0}"}',), "different places"),
        ]:
            with self.subTest(complaint):
                errors, table = merge(*areas)
                self.assertIn(complaint, errors)
                self.assertIsNone(table)


unittest.main()
