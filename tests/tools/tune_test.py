"""usage: tune_test.py TUNE_SCRIPT"""

import importlib.util
import sys
import unittest
from pathlib import Path

TUNE = Path(sys.argv.pop(1))
sys.path.insert(0, str(TUNE.parent))
found = importlib.util.spec_from_file_location("tune", TUNE)
tune = importlib.util.module_from_spec(found)
found.loader.exec_module(tune)


def campaign(*sizes):
    return [{"level": f"{package}_{index}"} for package, size in enumerate(sizes) for index in range(size)]


def aims(levels):
    packages = len({level["level"].split("_")[0] for level in levels})
    return {level["level"]: tune.wanted_wins(level, packages) for level in levels}


class WantedWins(unittest.TestCase):
    def test_follows_the_curve_over_any_number_of_packages_and_levels(self):
        for sizes in ((10, 15, 15), (10,) + (15,) * 15, (12, 22, 18, 15, 30) + (9,) * 15):
            wanted = aims(campaign(*sizes))
            self.assertEqual(len(wanted), sum(sizes))
            self.assertAlmostEqual(wanted["0_0"], tune.PACKAGE_WINS[0] + 0.01)
            self.assertAlmostEqual(wanted[f"{len(sizes) - 1}_0"], tune.PACKAGE_WINS[-1] + 0.04)
            for aim in wanted.values():
                self.assertTrue(tune.PACKAGE_WINS[-1] - 0.07 < aim < tune.PACKAGE_WINS[0] + 0.07)

    def test_a_package_longer_than_the_rhythm_goes_through_it_again(self):
        wanted = aims(campaign(10, 21, 15))
        self.assertEqual(wanted["1_15"], wanted["1_0"])
        self.assertEqual(wanted["1_20"], wanted["1_5"])


if __name__ == "__main__":
    unittest.main()
