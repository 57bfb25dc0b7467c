"""usage: level_generator_test.py GENERATOR_FOLDER"""

import sys
import unittest
from pathlib import Path

sys.path.insert(0, str(Path(sys.argv.pop(1))))
import campaign  # noqa: E402
import specials  # noqa: E402
from board import DesignError  # noqa: E402

# A kind that a build has just added to the game's table.
RED_ONLY = {"code": 9, "turns": "NONE", "way": "OntoOpenCard"}


def row(specials_text, shape="pyramid", size=1, flank="", level="3_3"):
    return {"level": level, "shape": shape, "size": size, "flank": flank, "specials": specials_text}


def rows(*designs):
    return [row("", *design, level=f"0_{index}") for index, design in enumerate(designs)]


class KindsOfTheTable(unittest.TestCase):
    def test_each_kind_goes_by_its_name_with_what_its_turns_count(self):
        kinds = specials.kinds_of(specials.TABLE | {"REDONLY": RED_ONLY})
        self.assertEqual(kinds["redonly"], [(9, 1, 0)])
        self.assertEqual(kinds["barrier"], [(specials.SEAWEED, 1, 0)])
        self.assertEqual(kinds["random"], [(specials.RANDOM, 3, 50)])
        self.assertEqual(kinds["move"], [(specials.MOVE, 3, 0)])
        self.assertEqual(kinds["multibarrier3"], [(specials.MOSS, 3, 0)])
        self.assertEqual(kinds["link"], [(specials.NET, 1, 0), (specials.CRAB, 1, 0)])
        self.assertNotIn("base", kinds)
        self.assertNotIn("link1", kinds)

    def test_a_row_places_a_new_kind_and_refuses_an_unknown_name(self):
        shipped = specials.KINDS
        specials.KINDS = specials.kinds_of(specials.TABLE | {"REDONLY": RED_ONLY})
        try:
            cards = campaign.build_cards(row("redonly:2 link:1"))
        finally:
            specials.KINDS = shipped
        self.assertEqual(sum(card.ability == 9 for card in cards), 2)
        self.assertEqual(sum(card.ability == specials.NET for card in cards), 1)
        with self.assertRaisesRegex(DesignError, "no kind of card is named redonly"):
            campaign.build_cards(row("redonly:2"))


class Variety(unittest.TestCase):
    def test_refuses_a_design_seen_before_and_a_shape_twice_in_a_row(self):
        campaign.check_variety(rows(("pyramid", 1), ("hand", 1), ("pyramid", 2), ("hand", 1, "fins")))
        with self.assertRaisesRegex(DesignError, "level 0_2 looks like level 0_0"):
            campaign.check_variety(rows(("pyramid", 1), ("hand", 1), ("pyramid", 1)))
        with self.assertRaisesRegex(DesignError, "repeats the shape"):
            campaign.check_variety(rows(("pyramid", 1), ("pyramid", 2)))


if __name__ == "__main__":
    unittest.main()
