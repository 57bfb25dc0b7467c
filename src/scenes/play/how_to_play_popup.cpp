/*
 * Builds the help popup: a pager with a page of three illustrated rules and a page of special
 * cards, two arrows and a page number. AddPages fills the pager, and the Draw functions compose
 * the pictures from sprites and small cards. AddSpecialCards belongs to play_parts, so it takes
 * its kinds as an argument and fits the grid to their count. The handler receives the pager, the
 * arrows' icons and the labels.
 */
#include "engine/render/sprite.h"
#include "engine/text/label.h"
#include "play/popups/how_to_play_popup_handler.h"
#include "scenes/kit/kit.h"
#include "scenes/play/play_parts.h"
#include "scenes/play/play_screens.h"

using namespace kit;

namespace {

// Each special card has a row of this shape at most, which leaves a gap to its neighbours.
constexpr Vec2 kSpecialCell{13.4f, 3};
constexpr Vec2 kSpecialRow{13.2f, 2.95f};

Node AddCard(const Node& parent, std::string_view sprite, Vec2 at, bool isLit = false) {
  const Node card = parent.Group("card", at).Scaled(0.62f);
  card.Image("shadow", "card_shadow");
  card.Image("face", sprite);
  if (isLit) card.Image("glow", "card_hint");
  return card;
}

// A column of the first page; returns the place for its picture.
Node AddRule(const Node& page, const std::string& name, float x) {
  // The name also picks the texts: "take" reads help_take_t for the heading and help_take_c for
  // the paragraph.
  const Node rule = page.Group(name, {x, 0});
  rule.Text("heading", Key("help_" + name + "_t"), {0, -1.75f}, kHeading.Sized(0.9f), 8);
  rule.Paragraph("text", Key("help_" + name + "_c"), {0, -3.9f}, {8.4f, 2.9f}, kBody.Sized(0.7f));
  return rule.Plate("picture", "well_blue", {0, 2.4f}, {8.4f, 6.6f});
}

void DrawTaking(const Node& picture) {
  AddCard(picture, "7d", {-2.3f, 1.4f}, true).Turned(8);
  AddCard(picture, "9s", {2.3f, 1.4f}, true).Turned(-8);
  picture.Icon("arrow", "tutorial_arrow", {-1.9f, -1.1f}, 1.5f).Turned(50);
  picture.Icon("arrow", "tutorial_arrow", {1.9f, -1.1f}, 1.5f).Turned(-50);
  AddCard(picture, "8c", {0, -1.5f});
}

void DrawDrawing(const Node& picture) {
  for (int i = 0; i < 5; ++i) AddCard(picture, "card_back", {-2.7f + 0.35f * static_cast<float>(i), 0.4f});
  // Midway between the last card back, at -2.7 + 4 * 0.35 = -1.3, and the open card at 2.4.
  picture.Icon("arrow", "tutorial_arrow", {0.55f, 0.4f}, 1.4f).Turned(90);
  AddCard(picture, "13h", {2.4f, 0.4f});
  picture.Icon("hand", "tutorial_hand", {-0.7f, -1.2f}, 2.7f);
}

void DrawCombo(const Node& picture) {
  // Rank 13 is followed by 1, so the sample shows a run that wraps round.
  constexpr std::array kRun{"11s", "12d", "13c", "1h", "2s"};
  for (size_t i = 0; i < kRun.size(); ++i) {
    const float step = static_cast<float>(i) - 2;
    // The square bends the row into an arch: step 0 stands at 1.2, and steps -2 and 2 at 0.72,
    // turned by 16 and -16.
    AddCard(picture, kRun[i], {1.35f * step, 1.2f - 0.12f * step * step}).Turned(-8 * step);
    picture.Image("pip", "combo_pip_on", {step - 0.9f, -1.9f});
  }
  picture.Icon("coin", "icon_coin", {2.6f, -1.9f}, 1.6f);
}

// A different face for each place, so that neighbours do not look alike.
std::string SampleFace(int place) {
  constexpr std::string_view kSuits = "hsdc";
  // The rank moves on by 5 modulo 13 and the suit by 1 modulo 4: places 0, 1 and 2 give 5h, 10s
  // and 2d. As 13 and 4 share no factor, a face first returns at place 52. The place must not be
  // negative.
  return fmt::format("{}{}", 1 + (4 + 5 * place) % 13, kSuits[place % kSuits.size()]);
}

void AddSpecialCard(const Node& row, const Data::CardKind& kind, int place) {
  const std::string key = fmt::format("help_{}", kind.help);
  const Node card = AddCard(row, SampleFace(place), {-5.2f, 0.05f});
  for (const std::string_view overlay : {kind.art, kind.beside}) {
    // A kind may have either name empty, and then gets no overlay for it.
    if (!overlay.empty()) card.Image("overlay", overlay);
  }
  row.Text("heading", Key(key + "_t"), {-3.8f, 0.85f}, kHeading.Sized(0.75f), 9.8f).AlignedLeft();
  row.Paragraph("text", Key(key + "_c"), {-3.8f, -0.35f}, {10, 1.6f}, kBody.Sized(0.62f)).AlignedLeft();
}

void AddPages(const Node& pager) {
  const Node rules = pager.Page();
  DrawTaking(AddRule(rules, "take", -9));
  DrawDrawing(AddRule(rules, "draw", 0));
  DrawCombo(AddRule(rules, "combo", 9));

  play_parts::AddSpecialCards(pager.Page(), Data::kHelpKinds);
}

// Returns the sprite of the button's icon, not the button.
Ref<Sprite> AddArrow(const Node& panel, const char* name, const char* icon, float x, const char* message) {
  return panel.RoundButton(name, Hue::BLUE, icon, {x, 0}, 2.1f).OnClick(message).Silent()["icon"];
}

}  // namespace

// In rows from the top left, centred on the page.
void play_parts::AddSpecialCards(const Node& page, std::span<const Data::CardKind> kinds) {
  const int count = static_cast<int>(kinds.size());
  const auto [columns, scale] = FitGrid(count, kHelpPageSize, kSpecialCell);
  // Rounds up, so that a partly filled last row counts too.
  const int rows = (count + columns - 1) / columns;
  // The centre of the top left cell. Five kinds in two columns at scale 1 make three rows, so this
  // is (-0.5, 1) * (13.4, 3) = (-6.7, 3); place 4 then falls in the first column of the last row,
  // at (-6.7, -3).
  const Vec2 first = Vec2(-(columns - 1), rows - 1) / 2.0f * kSpecialCell * scale;
  for (int place = 0; place < count; ++place) {
    const Vec2 at = first + Vec2(place % columns, -(place / columns)) * kSpecialCell * scale;
    const Data::CardKind& kind = kinds[place];
    AddSpecialCard(page.Plate(std::string(kind.help), "row", at, kSpecialRow).Scaled(scale), kind, place);
  }
}

void BuildHowToPlayPopup(Object& root) {
  auto& handler = root.Add<HowToPlayPopupHandler>();
  // Wide enough for the arrows to stand on it beside the pages.
  const Node panel = Dialog(root, handler, {}, {32.4f, 16.8f}, "OnClickClose");
  panel["close"].Silent();
  handler.title = panel["title"];
  const Node pager = panel.Pager("pages", {0, 0.1f}, play_parts::kHelpPageSize);
  AddPages(pager);
  handler.scrollpage = pager;
  handler.arrows = {AddArrow(panel, "right", "icon_right", 14.9f, "OnClickRight"),
                    AddArrow(panel, "left", "icon_left", -14.9f, "OnClickLeft")};
  handler.pageInfo = panel.Text("pageInfo", {}, {12.6f, -6.7f}, kBody.Colored(kSoftInk));
}
