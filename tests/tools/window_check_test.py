"""usage: window_check_test.py WINDOW_CHECK_FOLDER

What the window check finds wrong on a page of shown objects, as the automation server writes it."""

import sys
import unittest
import xml.etree.ElementTree as ElementTree

sys.path.insert(0, sys.argv.pop(1))
import window_check  # noqa: E402


def node(name, bounds, children="", clickable=False, path=""):
    left, top, width, height = bounds
    return (f'<{name} name="{name}" xpath="{path}/{name}" displayed="true" clickable="{str(clickable).lower()}" '
            f'bounds="[{left},{top}][{width},{height}]">{children}</{name}>')


def page(*nodes):
    return ElementTree.fromstring("<hierarchy>" + "".join(nodes) + "</hierarchy>")


# A dialog 400 wide and 300 high whose cross overhangs its corner.
BODY = node("body", (100, 100, 400, 300))
CROSS = node("close", (470, 80, 50, 50), clickable=True)


class Strays(unittest.TestCase):
    def test_a_button_half_off_its_panel_is_found_and_neither_the_cross_nor_a_veil(self):
        inside = node("ok", (250, 300, 100, 40), clickable=True)
        half_off = node("privacy", (250, 380, 100, 40), clickable=True)
        veil = node("veil", (0, 0, 1280, 720), clickable=True)
        dialog = node("panel", (0, 0, 600, 500), veil + BODY + CROSS + inside + half_off)
        self.assertEqual(window_check.strays(page(dialog)), ["/privacy"])

    def test_a_button_of_a_group_on_the_panel_counts_and_one_beside_it_does_not(self):
        in_group = node("row", (0, 0, 600, 500), node("buy", (450, 150, 100, 40), clickable=True))
        beside = node("coins", (520, 150, 60, 40), clickable=True)
        self.assertEqual(window_check.strays(page(node("panel", (0, 0, 600, 500), BODY + in_group + beside))),
                         ["/buy"])


class HiddenMarks(unittest.TestCase):
    MARKED = node("card", (300, 300, 80, 110), path="/PlayScene/tutorial/root/markers/hint/glow")

    def lesson(self, bubble_bounds):
        bubble = node("bubble", bubble_bounds, path="/PlayScene/tutorial/root/tapTextbox")
        return page(self.MARKED, bubble)

    def test_a_bubble_over_half_a_marked_card_is_found(self):
        self.assertEqual(window_check.hidden_marks(self.lesson((200, 355, 400, 100))),
                         ["/PlayScene/tutorial/root/tapTextbox/bubble"])

    def test_a_bubble_that_touches_a_corner_is_not(self):
        self.assertEqual(window_check.hidden_marks(self.lesson((370, 400, 200, 100))), [])


if __name__ == "__main__":
    unittest.main()
