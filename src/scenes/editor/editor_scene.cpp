/*
 * Builds the editor's screen as a tree of nodes and ties it to two components on the root, the
 * editor and its panel. Both are added before any node, because the helpers store nodes in them
 * and the frame needs the editor as the receiver of button messages. The fields keep no state of
 * the level: they read and write the editor through lambdas that hold it by reference. The board,
 * the two bars and the side panel share one screen, so their depths and margins have to agree.
 */
#include "editor/panel/board_view.h"
#include "editor/panel/status_line.h"
#include "engine/render/camera.h"
#include "engine/render/veil.h"
#include "scenes/editor/editor_parts.h"
#include "services/settings.h"

using namespace kit;

namespace editor_parts {
namespace {

constexpr Color kBackdrop = Color::Hex(0x0d2a57).WithAlpha(0.92f);
constexpr Color kBarColor = Color::Hex(0x173f78);
// The rows must fit these heights: the lower row's plate ends at 2.65 + 1.3 / 2 = 3.3, and the
// command plate below at 3.3 + 2.6 / 2 = 4.6.
constexpr float kTopBarHeight = 3.3f;
constexpr float kBottomBarHeight = 4.6f;
constexpr float kGap = 0.38f;
constexpr TextStyle kBarText = kLight.Sized(0.6f);

// The board has a camera of its own, which BoardView aims.
void AddBoard(const Node& screen, EditorSceneHandler& editor, EditorPanel& panel) {
  const Node board = screen.Group("board");
  editor.cam = board.Group("boardCam").Add<Camera>();
  editor.tileParent = board.Group("tiles");
  editor.cardParent = board.Group("cards");
  // One unit behind the controls, so the mark never covers a bar.
  editor.placeMark = board.Image("placeMark", "editor_place").AtDepth(kControlsZ + 1).Hidden();
  panel.selectionMark = board.Image("selectionMark", "card_hint").Hidden();
  auto& view = board.Add<BoardView>();
  view.editor = editor;
  // Left and bottom, then right and top. They keep the board clear of the bars and the side panel:
  // 4.6 + 0.38 = 4.98 below and 3.3 + 0.38 = 3.68 above.
  view.lowMargins = {kGap, kBottomBarHeight + kGap};
  view.highMargins = {kPanelWidth + kGap, kTopBarHeight + kGap};
}

// Its origin is the middle of the view's edge. No press goes through it to the board.
Node AddBar(const Node& screen, std::string name, Edge edge, float height) {
  // The bars sit at y = 10 and y = -10, so content of the top one needs negative offsets and
  // content of the bottom one positive offsets.
  const float side = edge == Edge::TOP ? 1 : -1;
  const Node bar = screen.Pinned(edge).Group(std::move(name), {kBarX, side * 10}).AtDepth(kControlsZ);
  // The box is centred on the edge, so only half of its doubled height lies in the view. Depth 1
  // puts it behind the bar's own buttons, which would otherwise get no press.
  bar.Group("shield").AtDepth(1).Add<BoxCollider>(Vec2(kBeyondAnyView.x, 2 * height));
  return bar;
}

void AddFileRow(const Node& row, EditorSceneHandler& editor, EditorPanel& panel) {
  row.Text("caption", Key("editor_level"), {-10.9f, 0}, kTitle, 3);
  row.RoundButton("prev", Hue::BLUE, "icon_left", {-8.4f, 0}, 1.4f).OnClick("OnClickPrevLevel");
  // The last flag refuses a number outside the range instead of clamping it: typing 0 leaves the
  // current level open rather than opening level 1.
  NumberField(row, "levelIndex", {-6.3f, 0}, 1.7f,
              {[&editor] { return editor.levelIndex; }, [&editor](int number) { editor.OpenLevel(number); },
               1, Number().most, true})
      .Scaled(1.45f);
  row.RoundButton("next", Hue::BLUE, "icon_right", {-4.2f, 0}, 1.4f).OnClick("OnClickNextLevel");
  panel.unsavedMark = row.Text("unsaved", Key("editor_unsaved"), {-3.1f, 0}, kBarText.Colored(kGold), 3.8f)
                          .AlignedLeft()
                          .Hidden();
  row.SmallButton("new", Hue::BLUE, Key("editor_new"), {2.8f, 0}, 3.6f).OnClick("OnClickCreateBoard");
  row.SmallButton("save", Hue::GOLD, Key("editor_save"), {6.6f, 0}, 3.6f).OnClick("OnClickSaveLevel");
  row.SmallButton("play", Hue::GREEN, Key("editor_play"), {10.5f, 0}, 3.8f).OnClick("OnClickPlayGame");
}

void AddViewRow(const Node& row, EditorSceneHandler& editor) {
  row.Plate("bg", "rounded", {}, {kBarWidth, 1.3f}).Tinted(kBarColor);
  // Scaling shrinks the width too: 9.6 * 0.74 is about 7.1, so the button ends near x = -5.15,
  // short of the count at -4.2.
  editor.mode =
      row.SmallButton("mode", Hue::VIOLET, {}, {-8.7f, 0}, 9.6f).Scaled(0.74f).OnClick("ToggleMode");
  editor.textCardCount = row.Text("cardCount", {}, {-4.2f, 0}, kBarText).AlignedLeft();
  editor.higherLayer = row.Text("higherLayer", {}, {0.2f, 0}, kBarText).AlignedLeft();
  row.Text("caption", Key("editor_show_layer"), {10.4f, 0}, kBarText, 5.6f).AlignedRight();
  // ShowCardInLayer takes no argument, so the layer has to be stored before the call.
  const auto showLayer = [&editor](int layer) {
    editor.showLayer = layer;
    editor.ShowCardInLayer();
  };
  NumberField(row, "showLayer", {11.35f, 0}, 1.4f, {[&editor] { return editor.showLayer; }, showLayer});
}

void AddStatusLine(const Node& line, EditorSceneHandler& editor) {
  auto& status = line.Add<StatusLine>();
  status.plate = line.Plate("bg", "rounded", {}, {kBarWidth, 1.5f}).Tinted(kBarColor);
  // Positions count from the plate's left end: the icon covers 0.35 to 1.25, and the label starts
  // at 1.6.
  status.icon = line.Icon("icon", "", {0.8f - kBarWidth / 2, 0}, 0.9f);
  status.label =
      line.Paragraph("label", {}, {1.6f - kBarWidth / 2, 0}, {kBarWidth - 2, 1.4f}, kLight.Sized(0.56f))
          .AlignedLeft();
  editor.status = status;
}

}  // namespace

void BuildScene(Object& root) {
  auto& editor = root.Add<EditorSceneHandler>();
  auto& panel = root.Add<EditorPanel>();
  panel.editor = editor;
  editor.dataFolder = Settings::Current().editorDir.value();
  const Node screen = SceneFrame(root, editor);
  // The curtain starts hidden; the lookup finds it because it includes inactive objects.
  editor.curtain = screen["curtain"];
  screen.Group("backdrop").AtDepth(20).Add<engine::Veil>(kBackdrop);
  AddBoard(screen, editor, panel);

  const Node top = AddBar(screen, "topBar", Edge::TOP, kTopBarHeight);
  AddFileRow(top.Group("file", {0, -1.05f}), editor, panel);
  AddViewRow(top.Group("view", {0, -2.65f}), editor);

  const Node bottom = AddBar(screen, "bottomBar", Edge::BOTTOM, kBottomBarHeight);
  const Node commands = bottom.Group("commands", {0, 3.3f});
  commands.Plate("bg", "rounded", {}, {kBarWidth, 2.6f}).Tinted(kBarColor);
  AddCommandList(commands, panel);
  AddStatusLine(bottom.Group("status", {0, 1.05f}), editor);

  AddSidePanel(screen, editor, panel);
}

}  // namespace editor_parts
