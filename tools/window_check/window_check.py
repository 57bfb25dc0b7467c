#!/usr/bin/env python3
"""Plays the real program in an X window with the mouse and keys, as a player and as a designer would, and keeps
a picture of each step. Every tap, drag and key goes through X; the automation server tells where things are and
how the game stands, and besides takes the player past the greetings to the home screen and makes the interstitial.
A new player's lessons are followed where their markers stand, as the page of shown objects places them.
Usage: window_check.py BUILD_FOLDER PICTURE_FOLDER [store] [editor] [lessons]"""
import json
import os
import re
import socket
import sqlite3
import subprocess
import sys
import tempfile
import time
import urllib.request
import xml.etree.ElementTree as ElementTree
from contextlib import closing
from pathlib import Path

# The kit names the framed body of a dialog so, and the sheet of a lesson.
PANEL_NAMES = ("body", "panel")
# A dialog's cross sits over its corner on purpose.
OVERHANGING = ("close",)
# The bubbles and the mascot may hide no more than this share of what a lesson marks: their pictures have
# round corners and a margin.
HIDDEN_SHARE = 0.1
AUTOMATION_LEVEL = 67109888
LESSONS = ["0_0", "0_1", "0_3", "0_9", "1_7", "1_9", "1_14", "2_0", "2_4", "4_9", "9_0", "15_4", "joker", "undo1"]
CLIP_SECONDS = 5
failures = []


def free_port():
    with socket.socket() as probe:
        probe.bind(("127.0.0.1", 0))
        return probe.getsockname()[1]


def check(what, holds):
    print(("ok     " if holds else "FAILED ") + what)
    if not holds:
        failures.append(what)


def prepare_player(folder):
    """A player who has agreed to the terms and seen the lessons."""
    prefs = sqlite3.connect(folder / "prefs.sqlite")
    prefs.execute("CREATE TABLE prefs(key TEXT PRIMARY KEY, value)")
    prefs.executemany("INSERT INTO prefs VALUES (?, ?)",
                      [("TOS_Agreed", "yes")] + [(f"TUTORIAL_{lesson}", 1) for lesson in LESSONS])
    prefs.commit()
    prefs.close()


class Program:
    running = None

    def __init__(self, data, *options):
        self.port = free_port()
        self.data = data
        command = [BUILD / "cardmere", "--size", "1280x720", "--data-dir", data, "--set", "country=US", "--set",
                   f"userLevel={AUTOMATION_LEVEL}", "--set", f"automationPort={self.port}", *options]
        environment = {**os.environ, "SDL_AUDIODRIVER": "dummy"}
        self.process = subprocess.Popen(command, env=environment, stdout=subprocess.DEVNULL,
                                        stderr=subprocess.STDOUT)
        self.wait_for(self.is_alive, 60, "the automation server")
        Program.running = self

    def __enter__(self):
        return self

    def __exit__(self, *_):
        Program.running = None
        self.process.terminate()
        check("the program quits normally", self.process.wait() == 0)

    def wait_for(self, condition, seconds, what):
        end = time.monotonic() + seconds
        while not condition():
            if self.process.poll() is not None or time.monotonic() > end:
                sys.exit(f"Waited in vain for {what}")
            time.sleep(0.2)

    def is_alive(self):
        try:
            return urllib.request.urlopen(f"http://127.0.0.1:{self.port}/alive/", timeout=2).status == 200
        except OSError:
            return False

    def ask(self, action, **params):
        body = json.dumps({"cmd": "action", "action": action, "params": params}).encode()
        with urllib.request.urlopen(f"http://127.0.0.1:{self.port}/action/", body, timeout=30) as reply:
            return json.loads(reply.read())

    def value(self, action, **params):
        return self.ask(action, **params)["value"]

    def property_of(self, element, name):
        return self.value("ElementReflection", elementId=element, type="property", name=name)

    def navigator(self, method):
        return self.value("CallStatic", **{"class": "Scene", "method": method})

    def coins(self):
        wallet = {"class": "Tarnwick::Wallet", "method": "GetItemCount", "p1": "coin"}
        return int(self.value("CallStatic", **wallet))

    def element(self, name):
        reply = self.ask("FindElement", strategy="name", selector=name)
        return reply["value"]["ELEMENT"] if reply["status"] == "0" else None

    def centre_of(self, element):
        place = self.value("GetElementLocation", elementId=element)
        size = self.value("GetElementSize", elementId=element)
        return int(place["x"]) + int(size["width"]) // 2, int(place["y"]) + int(size["height"]) // 2

    def is_shown(self, name):
        element = self.element(name)
        return element is not None and self.value("GetElementAttribute", elementId=element,
                                                  attribute="displayed") == "true"

    def is_still(self):
        return self.navigator("IsLocked") == "False" and self.navigator("IsPopupShowing") == "False"

    def settle(self, seconds=1.0):
        time.sleep(seconds)
        self.wait_for(self.is_still, 20, "the screen to come to rest")

    def log(self):
        return (self.data / "cardmere.log").read_text(errors="replace")


def xdotool(*arguments):
    subprocess.run(["xdotool", *map(str, arguments)], check=True)
    time.sleep(0.3)


def click_element(program, element):
    x, y = program.centre_of(element)
    xdotool("mousemove", x, y, "click", 1)


def click(program, name):
    element = program.element(name)
    if element is None:
        sys.exit(f"There is no '{name}' to click")
    click_element(program, element)


def picture(name):
    subprocess.run(["import", "-window", "root", PICTURES / f"{name}.png"], check=True)
    if Program.running:
        look_over(ElementTree.fromstring(Program.running.value("PageSource")), name)


def overlap(one, other):
    """The area that two rectangles of left, top, width and height share."""
    width = min(one[0] + one[2], other[0] + other[2]) - max(one[0], other[0])
    height = min(one[1] + one[3], other[1] + other[3]) - max(one[1], other[1])
    return max(width, 0) * max(height, 0)


def holds(outer, inner, slack=2):
    return outer[0] - slack <= inner[0] and outer[1] - slack <= inner[1] and \
        inner[0] + inner[2] <= outer[0] + outer[2] + slack and inner[1] + inner[3] <= outer[1] + outer[3] + slack


def is_shown(node):
    return node.get("displayed") == "true"


def panel_under(path, bounds):
    """The panel beside the button or beside one of its groups that overlaps it: the one it stands on."""
    for above, below in zip(reversed(path[:-1]), reversed(path[1:])):
        for beside in above:
            if beside is not below and is_shown(beside) and beside.get("name") in PANEL_NAMES and \
                    beside.get("clickable") != "true" and overlap(rectangle(beside), bounds) > 0:
                return beside
    return None


def strays(page):
    """The shown buttons that leave the panel that they stand on."""
    found = []

    def walk(node, path):
        path = path + [node]
        if node.get("clickable") == "true" and is_shown(node) and node.get("name") not in OVERHANGING:
            panel = panel_under(path, rectangle(node))
            # A veil or a shield takes the taps around a panel too.
            if panel is not None and not holds(rectangle(panel), rectangle(node)) and \
                    not holds(rectangle(node), rectangle(panel)):
                found.append(node.get("xpath"))
        for child in node:
            walk(child, path)
    walk(page, [])
    return found


def hidden_marks(page):
    """The lesson's bubbles and mascots that hide much of a card that it marks."""
    shown = [node for node in page.iter() if is_shown(node) and node.get("bounds")]
    glows = [rectangle(node) for node in shown if MARKERS in node.get("xpath") and
             node.get("xpath").endswith("/glow/card")]
    callouts = [node for node in shown if "/tutorial/root/" in node.get("xpath") and
                node.get("xpath").endswith(("/bubble", "/wobba"))]
    return [callout.get("xpath") for glow in glows for callout in callouts
            if overlap(glow, rectangle(callout)) > HIDDEN_SHARE * glow[2] * glow[3]]


def look_over(page, name):
    buttons, callouts = strays(page), hidden_marks(page)
    check(f"{name}: every button lies within its panel" + "".join(f"\n         {path}" for path in buttons),
          not buttons)
    if any(MARKERS in node.get("xpath", "") for node in page.iter()):
        check(f"{name}: what the lesson marks is in view" + "".join(f"\n         {path}" for path in callouts),
              not callouts)


def go_home(program):
    """A first start opens the first level; the player leaves it for the home screen and its greetings."""
    program.wait_for(lambda: program.navigator("CurrentScene") in ("PlayScene", "MainScene"), 30, "the game")
    program.value("ChangeScene", scene="MainScene")
    program.wait_for(lambda: program.navigator("CurrentScene") == "MainScene", 30, "the home screen")
    time.sleep(2)
    while program.navigator("CurrentPopup"):
        program.value("ClosePopup")
        time.sleep(1.5)


def scroll_to_video(program):
    click(program, "more")
    for _ in range(5):
        if program.is_shown("video"):
            break
        click(program, "next")
        time.sleep(1.5)
    program.settle()


def store(folder):
    prepare_player(folder)
    with Program(folder, "--set", "now=2026-03-02T09:40:00") as program:
        go_home(program)
        coins = program.coins()
        click(program, "store")
        program.settle()
        scroll_to_video(program)
        picture("store-01-offers")

        click(program, "video")
        time.sleep(2)
        picture("store-02-video-playing")
        click(program, "close")
        program.settle(2)
        check("a video closed early pays nothing", program.coins() == coins)
        picture("store-03-video-abandoned")

        click(program, "video")
        time.sleep(CLIP_SECONDS + 1.5)
        picture("store-04-video-watched")
        click(program, "close")
        program.settle(3)
        check("a video watched to its end pays 2,000 coins", program.coins() == coins + 2000)
        picture("store-05-video-paid")

        click(program, "close")
        program.settle()
        # The zones wait five minutes for the first interstitial; the server makes one at once.
        program.value("AdShow", adtype="interstitial", network="house", key1="window")
        time.sleep(3)
        picture("store-06-interstitial")
        click(program, "close")
        time.sleep(2)
        check("the interstitial is shown and closed", "interstitial show : house click:False" in program.log())
        check("the home screen is back after it", program.navigator("CurrentScene") == "MainScene")

        click(program, "store")
        program.settle()
        coins = program.coins()
        click(program, "10000coins")
        time.sleep(1.5)
        picture("store-07-purchase-sheet")
        click(program, "cancel")
        program.settle(2)
        check("a cancelled purchase gives nothing", program.coins() == coins)
        click(program, "10000coins")
        time.sleep(1.5)
        click(program, "buy")
        program.settle(4)
        check("a purchase puts 10,000 coins into the wallet", program.coins() == coins + 10000)
        picture("store-08-purchase-made")


def lay_card(program, rank, ability, tile):
    click_element(program, element_at(program, "/ranks/" + rank))
    click_element(program, element_at(program, "/abilities/" + ability))
    click(program, tile)


def editor_cards(project):
    level = json.loads((project / "Data/text/MASTER/levels/1.txt").read_text())
    return sorted((card["x"], card["y"], card["z"], card["cardAbility"], card.get("bottomCards", ""))
                  for card in level["cards"])


def fits(rank, open_rank):
    return open_rank == 0 or abs(rank - open_rank) in (1, 12)


def take_or_draw(program, cards):
    """Takes a card that fits, else draws; when the stock runs out, buys five more once, then gives up."""
    prop = program.property_of
    stock = program.element("stock:DeckHandler")
    open_rank = int(prop(stock, "OpenRank"))
    for card in cards:
        if prop(card, "IsVisible") == "True" and prop(card, "willBeRemove") != "True" and \
                fits(int(prop(card, "CardNumber")), open_rank):
            return click_element(program, card)
    if prop(stock, "CardCount") != "0":
        return click(program, "stock")
    if program.is_shown("moreCards") and not program.has_bought:
        program.has_bought = True
        return click(program, "moreCards")
    click(program, "endGame")


def board_cards(program):
    found = program.value("FindElement", strategy="class name", selector="Card", multiple="true")
    return [program.value("FindElement", strategy="id", selector=entry["ELEMENT"] + ":Card")["ELEMENT"]
            for entry in found]


def play_to_the_end(program):
    cards = board_cards(program)
    program.has_bought = False
    for _ in range(60):
        if program.navigator("CurrentPopup") == "ResultPopup":
            return True
        take_or_draw(program, cards)
        time.sleep(1.5)
    return False


def element_at(program, path_end, component="Transform"):
    """The element of the listed object whose path ends so; names alone are not unique in the editor's panel."""
    page = program.value("PageSource")
    end = page.index(path_end + '"')
    xpath = page[page.rindex('xpath="', 0, end) + 7:end] + path_end
    return program.value("FindElement", strategy="xpath", selector=f"{xpath}:{component}")["ELEMENT"]


def status_line(program):
    return text_at(program, "/status/label")


def turn_of(project, x, y):
    level = json.loads((project / "Data/text/MASTER/levels/1.txt").read_text())
    card = next(card for card in level["cards"] if (card["x"], card["y"]) == (x, y))
    return float(card["matrix4x4"].split()[1])


def editor(folder):
    project, data = folder / "project", folder / "data"
    (project / "Data/text/MASTER/levels").mkdir(parents=True)
    data.mkdir()
    with Program(data, "--editor", project) as program:
        program.wait_for(lambda: program.navigator("CurrentScene") == "EditorScene", 30, "the editor")
        picture("editor-01-empty")
        lay_card(program, "FIVE", "BASE", "8/1")
        lay_card(program, "TWO", "BASE", "12/1")
        lay_card(program, "THREE", "RANDOM", "9/2")
        lay_card(program, "THREE", "BASE", "13/2")
        picture("editor-02-layered")

        # Shapes the pile: the right card is dragged a little and turned on the way.
        xdotool("key", "s")
        # A card covers its tile and the next ones to the right and above.
        x, y = program.centre_of(program.element("13/2"))
        xdotool("mousemove", x + 22, y - 31, "mousedown", 1)
        xdotool("mousemove", x + 34, y - 41)
        xdotool("key", "q")
        xdotool("mouseup", 1)
        click(program, "save")
        picture("editor-03-saved")
        saved = editor_cards(project)
        check("the saved level has two layers and a special card on top",
              sorted(card[2] for card in saved) == [1, 1, 2, 2] and (9, 2, 2, 2, "8,1,1") in saved)
        check("the turned card keeps its turn in the file", turn_of(project, 13, 2) != 0)

        click(program, "next")
        click(program, "prev")
        time.sleep(1)
        picture("editor-04-reopened")
        check("the level is opened again from its file", status_line(program).startswith("Opened level 1"))

        click(program, "play")
        program.wait_for(lambda: program.navigator("CurrentScene") == "PlayScene", 30, "the level")
        time.sleep(4)
        picture("editor-05-playing")
        check("the level is played to its result", play_to_the_end(program))
        time.sleep(2)
        picture("editor-06-result")
        click(program, "next")
        program.wait_for(lambda: program.navigator("CurrentScene") == "EditorScene", 30, "the way back")
        picture("editor-07-back")
        check("the player's own save is not touched", not (data / "prefs.sqlite").exists())


TEXTS = json.loads((Path(__file__).resolve().parents[2] / "assets/text/tutorial.json").read_text())
MARKERS = "/tutorial/root/markers/"


def said(key):
    return TEXTS[key]["en"]


def saved_prefs(folder, pattern):
    """The stored preferences whose keys match the pattern, read as the game left them on disk."""
    with closing(sqlite3.connect(f"file:{folder / 'prefs.sqlite'}?mode=ro", uri=True)) as prefs:
        return dict(prefs.execute("SELECT key, value FROM prefs WHERE key LIKE ?", (pattern,)).fetchall())


def rectangle(node):
    """Left, top, width and height, from bounds written as [x,y][width,height]."""
    return tuple(map(int, re.fullmatch(r"\[(-?\d+),(-?\d+)\]\[(-?\d+),(-?\d+)\]", node.get("bounds")).groups()))


def shown_rectangles(program, path_part, end):
    """The rectangles, in window pixels, of the shown objects whose paths hold that part and end so."""
    page = ElementTree.fromstring(program.value("PageSource"))
    return [rectangle(node) for node in page.iter() if node.get("displayed") == "true" and
            path_part in node.get("xpath", "") and node.get("xpath").endswith(end)]


def centre(rectangle):
    x, y, width, height = rectangle
    return x + width // 2, y + height // 2


def marked(program):
    """The glows that the lesson lays over what it speaks of."""
    return shown_rectangles(program, MARKERS, "/glow/card")


def marks(program):
    return [centre(glow) for glow in marked(program)]


def is_pointed_at(program, glow):
    """The hand's fingertip is the upper left corner of its picture."""
    hand = shown_rectangles(program, "/tutorial/root/hand/", "/picture")
    x, y, width, height = glow
    return len(hand) == 1 and x <= hand[0][0] <= x + width and y <= hand[0][1] <= y + height


def lesson(program, name):
    return program.property_of(program.element("tutorial:TutorialHandler"), name)


def stock_state(program, name):
    return program.property_of(program.element("stock:DeckHandler"), name)


def text_at(program, path_end):
    return program.value("GetElementText", elementId=element_at(program, path_end, "Label"))


def is_on_stock(program, point):
    x, y = program.centre_of(program.element("stock"))
    return abs(point[0] - x) < 40 and abs(point[1] - y) < 40


def agree_to_terms(program, folder):
    program.wait_for(lambda: program.is_shown("start"), 60, "the consent dialog")
    time.sleep(1)
    picture("lessons-01-consent")
    click(program, "start")
    time.sleep(1)
    check("Start playing waits for the terms to be ticked", program.is_shown("start"))
    click(program, "terms")
    picture("lessons-02-terms-ticked")
    click(program, "start")
    program.wait_for(lambda: not program.is_shown("start"), 20, "the consent dialog to close")
    check("the agreement is stored", saved_prefs(folder, "TOS_Agreed") == {"TOS_Agreed": "yes"})


def wait_for_lesson(program, key):
    program.wait_for(lambda: program.navigator("CurrentScene") == "PlayScene", 60, "the level")
    program.wait_for(lambda: lesson(program, "TutorialKey") == key and marks(program), 30, f"lesson {key}")
    time.sleep(0.5)


def take_the_marked_card(program, name, rank):
    """The lesson holds the stock and marks one card; a click on the stock is refused, one on the card is not."""
    glows = marked(program)
    check("the lesson marks one card, and the hand points at it",
          len(glows) == 1 and is_pointed_at(program, glows[0]))
    cards = stock_state(program, "CardCount")
    click(program, "stock")
    time.sleep(1)
    check("a click on the stock is refused while the lesson holds it",
          stock_state(program, "CardCount") == cards and lesson(program, "TutorialLock") == "True")
    xdotool("mousemove", *marks(program)[0], "click", 1)
    time.sleep(1.5)
    picture(name)
    check(f"the marked card is taken: the open card is a {rank} now",
          stock_state(program, "OpenRank") == str(rank))
    check("the lesson lets go of the stock", lesson(program, "TutorialLock") == "False")


def follow_to_the_result(program, name, on_draw=lambda: None):
    """Clicks what the lesson's help marks, the stock too, until the result. Where it marks nothing, as when
    the stock is out, the player goes on alone."""
    cards = board_cards(program)
    program.has_bought = False
    followed = alone = 0
    pictured = set()
    for _ in range(100):
        end = time.monotonic() + 3
        while not (points := marks(program)) and time.monotonic() < end:
            if program.navigator("CurrentPopup") == "ResultPopup":
                print(f"       {followed} clicks on what the lesson marked, {alone} without it")
                return True
            time.sleep(0.3)
        if not points:
            alone += 1
            take_or_draw(program, cards)
            continue
        kind = "stock" if is_on_stock(program, points[0]) else "card"
        if kind not in pictured:
            pictured.add(kind)
            picture(f"{name}-{kind}")
            if kind == "stock":
                on_draw()
        followed += 1
        xdotool("mousemove", *points[0], "click", 1)
        time.sleep(0.5)
    return False


def first_lesson(program, folder):
    wait_for_lesson(program, "0_0")
    picture("lessons-03-first-lesson")
    check("the first level opens with its lesson", program.navigator("CurrentScene") == "PlayScene")
    check("the lesson says how to take a card", text_at(program, "/sheet/desc") == said("tutorial_1_1"))
    check("the open card is an ace", stock_state(program, "OpenRank") == "1")
    take_the_marked_card(program, "lessons-04-two-taken", 2)
    check("the lesson is not stored as shown before it ends",
          "TUTORIAL_0_0" not in saved_prefs(folder, "TUTORIAL_%"))
    check("the first level is played to its result", follow_to_the_result(program, "lessons-05-first-help"))
    time.sleep(2)
    result = program.element("ResultPopup:ResultPopupHandler")
    check("it is cleared, so that Next leads on", program.property_of(result, "isClear") == "True")
    picture("lessons-06-first-result")
    check("the lesson has ended", lesson(program, "IsTutorial") == "False")
    check("its end is stored once", saved_prefs(folder, "TUTORIAL_%") == {"TUTORIAL_0_0": 1})


def combo_lesson(program, folder):
    click(program, "next")
    program.wait_for(lambda: program.navigator("CurrentPopup") == "ReadyPopup", 30, "the ready popup")
    time.sleep(1)
    picture("lessons-07-ready")
    click(program, "play")
    wait_for_lesson(program, "0_1")
    picture("lessons-08-combo-lesson")
    check("the second level opens with the combo lesson", lesson(program, "TutorialKey") == "0_1")
    check("the lesson tells of the combo", text_at(program, "/captions/mainText") == said("tutorial_2_1"))
    check("the open card is a jack", stock_state(program, "OpenRank") == "11")
    take_the_marked_card(program, "lessons-09-ten-taken", 10)
    check("the combo lesson is stored as shown once its card is taken",
          saved_prefs(folder, "TUTORIAL_%") == {"TUTORIAL_0_0": 1, "TUTORIAL_0_1": 1})

    def says_to_draw():
        check("where nothing fits, the lesson says to tap the stock",
              text_at(program, "/captions/mainText") == said("tutorial_tap_to_change"))
    check("the second level is played to its result",
          follow_to_the_result(program, "lessons-10-combo-help", says_to_draw))
    time.sleep(2)
    picture("lessons-11-combo-result")
    check("the lesson has ended", lesson(program, "IsTutorial") == "False")


def lessons(folder):
    """A fresh player agrees to the terms and follows the lessons of the first two levels where they point."""
    with Program(folder) as program:
        agree_to_terms(program, folder)
        first_lesson(program, folder)
        combo_lesson(program, folder)


if __name__ == "__main__":
    BUILD, PICTURES = Path(sys.argv[1]).resolve(), Path(sys.argv[2]).resolve()
    PICTURES.mkdir(parents=True, exist_ok=True)
    for scenario in sys.argv[3:] or ["store", "editor", "lessons"]:
        print(f"-- {scenario}")
        with tempfile.TemporaryDirectory() as folder:
            {"store": store, "editor": editor, "lessons": lessons}[scenario](Path(folder))
    print(f"The pictures are in {PICTURES}")
    sys.exit(f"{len(failures)} checks failed" if failures else 0)
