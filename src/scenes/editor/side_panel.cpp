/*
 * Builds the panel on the right of the editor: a palette of ranks and kinds with the selected
 * card's values, then the level's values, then the commands for all levels. Sections hang at fixed
 * heights and their content runs downwards, so a taller one needs the ones below it moved. Values
 * go through Number pairs of getter and setter, which look up the editor's state at each call,
 * while palette buttons send messages to the screen's handler. The plates and texts that change
 * later are handed to EditorPanel.
 */
#include "engine/render/screen.h"
#include "scenes/editor/editor_parts.h"

using namespace kit;

namespace editor_parts {
namespace {

using Editor = EditorSceneHandler;

constexpr float kInnerWidth = 8.4f;
constexpr float kLeft = -kInnerWidth / 2;
// Two columns take 8.2 of the 8.4 units, which leaves 0.2 between them.
constexpr float kColumnWidth = 4.1f;
constexpr float kRowHeight = 0.94f;
constexpr float kFieldWidth = 1.6f;
constexpr TextStyle kSectionTitle = kHeading.Sized(0.7f);
constexpr TextStyle kCaption = kBody.Sized(0.5f);
// The art of the tiles and buttons is drawn for larger ones.
constexpr float kArtScale = 0.5f;

// Indexed by rank together with Editor::kRankNames, so both tables need the same order. The 14
// entries make two rows of seven.
constexpr std::array kRankCaptions{"?", "A", "2", "3", "4", "5", "6", "7", "8", "9", "10", "J", "Q", "K"};

// The palette of kinds fills this room, with buttons of this shape at most.
constexpr Vec2 kKindsRoom{kInnerWidth, 4.1f};
// At full size four columns and two rows fill the room, enough for 8 kinds. With 9, FitGrid picks
// 5 columns at a scale of 0.8.
constexpr Vec2 kKindButton{kInnerWidth / 4, kKindsRoom.y / 2};

Node AddSection(const Node& side, std::string name, const Caption& title, float top) {
  const Node section = side.Group(std::move(name), {0, top});
  section.Text("title", title, {kLeft, 0}, kSectionTitle, kInnerWidth).AlignedLeft();
  return section;
}

// The button at that place of a grid which fills the panel's width.
Node AddChoice(const Node& grid, std::string_view name, int place, int columns, float height) {
  // Places run row by row from the top left. In 7 columns of height 1, place 8 is row 1, column 1,
  // with its centre at x = -4.2 + 1.5 * 1.2 = -2.4 and y = -1.5.
  const Vec2 cell{kInnerWidth / columns, height};
  const int row = place / columns, column = place % columns;
  const Vec2 at{kLeft + (column + 0.5f) * cell.x, -(row + 0.5f) * cell.y};
  const Node button = grid.BareButton(std::string(name), at, cell);
  // The size is divided by the art scale and then multiplied by it again, so the plate ends up
  // 0.06 smaller than its cell, which shows as a gap between neighbours.
  button.Plate("bg", "row", {}, (cell - Vec2(0.06f)) / kArtScale).Scaled(kArtScale);
  return button;
}

void AddRanks(const Node& grid, EditorPanel& panel) {
  for (int rank = 0; rank < std::ssize(kRankCaptions); ++rank) {
    const Node button = AddChoice(grid, Editor::kRankNames[rank], rank, 7, 1).OnClick("OnClickCardNum");
    button.Text("label", Literal(kRankCaptions[rank]), {0, 0.03f}, kBody.Sized(0.62f));
    // The plate lies in the button's face, not directly under the button; the lookup finds it
    // because it searches the whole subtree. Plates are added in the order of the ranks.
    panel.rankPlates.push_back(button["bg"]);
  }
}

// An empty list gives one column and no buttons. Plates are added in the order of the kinds.
void AddKinds(const Node& grid, std::span<const Data::CardKind> kinds, EditorPanel& panel) {
  const auto [columns, scale] = FitGrid(static_cast<int>(kinds.size()), kKindsRoom, kKindButton);
  for (int place = 0; place < std::ssize(kinds); ++place) {
    const Data::CardKind& kind = kinds[place];
    const Node button =
        AddChoice(grid, kind.name, place, columns, kKindButton.y * scale).OnClick("OnClickCardAbility");
    // Offsets and sizes all carry the scale, so a smaller button keeps its proportions. The
    // caption's 1.8 * scale fits the cell, since FitGrid never lets 2.1 * scale exceed the
    // column's width.
    const Node sample = button.Group("sample", {0, 0.27f * scale}).Scaled(0.3f * scale);
    sample.Image("paper", "editor_card");
    sample.Image("ability", kind.art);
    button.Text("label", Key(std::string(kind.caption)), {0, -0.6f * scale}, kCaption.Sized(0.44f * scale),
                1.8f * scale);
    panel.abilityPlates.push_back(button["bg"]);
  }
}

// A captioned field at that place of a grid of two columns. Its caption is the text "editor_<name>".
void AddNumber(const Node& grid, int place, const std::string& name, Number number) {
  // Even places go left, odd ones right. Place 3 is row 1 on the right: it starts at x = 4.2 - 4.1
  // = 0.1, y = -0.94, and its field is centred at 0.1 + 3.3 = 3.4.
  const int row = place / 2;
  const Vec2 start{place % 2 == 0 ? kLeft : -kLeft - kColumnWidth, -row * kRowHeight};
  grid.Text("caption", Key("editor_" + name), start, kCaption, kColumnWidth - kFieldWidth - 0.1f)
      .AlignedLeft();
  NumberField(grid, name, start + Vec2(kColumnWidth - kFieldWidth / 2, 0), kFieldWidth, std::move(number));
}

// Binds to whichever card is selected at the time of the call, so a new selection needs no new
// field. Without a selection the getter returns nullopt, which NumberField passes on instead of
// digits. The unary * binds tighter than .*, so the expression reads (*editor.selected).*field.
Number OfSelectedCard(Editor& editor, int EPrefab::Card::* field, int least, int most) {
  return {
      [&editor, field] { return editor.selected ? std::optional(*editor.selected.*field) : std::nullopt; },
      [&editor, field](int value) { *editor.selected.*field = value; }, least, most};
}

// NumberField lets nothing outside 0 to `most` reach the member, which is why the percentages pass
// 100.
Number OfLevel(Editor& editor, int Editor::* field, int most = Number().most) {
  return {[&editor, field] { return editor.*field; }, [&editor, field](int value) { editor.*field = value; },
          0, most};
}

void AddLevelSection(const Node& section, Editor& editor) {
  // The order decides the layout, alternating left and right, and each name is also the end of a
  // text key. Width and height go through Resize with the other dimension unchanged, whereas the
  // other values are written straight to their members.
  const std::pair<const char*, Number> numbers[] = {
      {"width",
       {[&editor] { return editor.width; }, [&editor](int width) { editor.Resize(width, editor.height); }, 1,
        Editor::kLargestWidth}},
      {"height",
       {[&editor] { return editor.height; }, [&editor](int height) { editor.Resize(editor.width, height); },
        1, Editor::kLargestHeight}},
      {"carddeckCount", OfLevel(editor, &Editor::carddeckCount)},
      {"carddeckChancePercent", OfLevel(editor, &Editor::carddeckChancePercent, 100)},
      {"levelCost", OfLevel(editor, &Editor::levelCost)},
      {"boardChancePercent", OfLevel(editor, &Editor::boardChancePercent, 100)},
      {"star1Score", OfLevel(editor, &Editor::star1Score)},
      {"jokercardChancePercent", OfLevel(editor, &Editor::jokercardChancePercent, 100)},
      {"star2Score", OfLevel(editor, &Editor::star2Score)},
      {"levelTime", OfLevel(editor, &Editor::levelTime)},
      {"star3Score", OfLevel(editor, &Editor::star3Score)},
  };
  const Node grid = section.Group("values", {0, -0.95f});
  int place = 0;
  for (const auto& [name, number] : numbers) AddNumber(grid, place++, name, number);

  constexpr float kAuthorWidth = 2.5f;
  // The author takes the right half of this row. The 11 numbers end at place 10 on the left, so
  // place 11 gives row 5 and the free spot beside star3Score. An even count would start a new row.
  const int row = place / 2;
  const float y = -row * kRowHeight;
  grid.Text("caption", Key("editor_author"), {-kLeft - kColumnWidth, y}, kCaption, 1.5f).AlignedLeft();
  // The getter returns a view into editor.author without copying it. The setter drops blanks
  // around the typed name.
  TextField(
      grid, "author", {-kLeft - kAuthorWidth / 2, y}, kAuthorWidth,
      [&editor] { return std::optional<std::string_view>(editor.author); },
      [&editor](const std::string& name) { editor.author = std::string(text::Trim(name)); });
}

void AddFileSection(const Node& section) {
  constexpr float kScale = 0.68f;
  constexpr float kStep = kInnerWidth / 3;
  const auto add = [&](const std::string& name, int column, const char* message) {
    // The width is divided by the scale that follows, so the button ends up 2.8 - 0.1 = 2.7 wide.
    // Columns -1, 0 and 1 put the centres at -2.8, 0 and 2.8.
    section.SmallButton(name, Hue::BLUE, Key("editor_" + name), {column * kStep, -1}, (kStep - 0.1f) / kScale)
        .Scaled(kScale)
        .OnClick(message);
  };
  add("package", -1, "MakePackage");
  add("export", 0, "AuthorAllLevel");
  add("bulk", 1, "ChangeLevelInfo");
}

}  // namespace

void AddCardSection(const Node& side, Editor& editor, EditorPanel& panel,
                    std::span<const Data::CardKind> kinds) {
  const Node section = AddSection(side, "card", {}, 8.8f);
  // The section is made without a caption; its title goes to the panel.
  panel.paletteTitle = section["title"];
  AddRanks(section.Group("ranks", {0, -0.5f}), panel);
  // The two rank rows end at -2.5 and the room for kinds at -2.6 - 4.1 = -6.7, just above the
  // selection text.
  AddKinds(section.Group("abilities", {0, -2.6f}), kinds, panel);
  panel.selectionText =
      section.Text("selection", {}, {kLeft, -7.1f}, kCaption.Colored(kSoftInk), kInnerWidth).AlignedLeft();
  const Node grid = section.Group("values", {0, -7.9f});
  AddNumber(grid, 0, "moveTurn", OfSelectedCard(editor, &EPrefab::Card::moveTurn, 1, 99));
  AddNumber(grid, 1, "randomChancePercent",
            OfSelectedCard(editor, &EPrefab::Card::randomChancePercent, 0, 100));
}

void AddSidePanel(const Node& screen, Editor& editor, EditorPanel& panel) {
  constexpr Vec2 kView = engine::Screen::kDesignView;
  // Half the difference of the widths puts the panel's right side on the edge of the design view.
  // Its depth keeps even the body, one unit further back, in front of the bars and their wide
  // shields.
  const Node side =
      screen.Pinned(Edge::RIGHT).Group("side", {(kView.x - kPanelWidth) / 2, 0}).AtDepth(kControlsZ - 2);
  // The collider is taller than the picture, so presses above or below the body don't reach the
  // board in a taller view. Depth 1 keeps it behind the fields and buttons.
  side.Panel("body", {}, {kPanelWidth, kView.y})
      .AtDepth(1)
      .Add<BoxCollider>(Vec2(kPanelWidth, kBeyondAnyView.y));
  AddCardSection(side, editor, panel, Data::kStoredKinds);
  AddLevelSection(AddSection(side, "level", Key("editor_level"), -0.3f), editor);
  AddFileSection(AddSection(side, "files", Key("editor_all_levels"), -7.2f));
}

}  // namespace editor_parts
