// Labels, and the pieces that are made around one.

#include "core/localization/localization_text.h"
#include "engine/render/sprite.h"
#include "engine/text/label.h"
#include "scenes/kit/node.h"
#include "ui/layout/label_layouts.h"
#include "ui/widgets/progress_bar.h"

namespace kit {
namespace {

// The same share for every outlined style, whatever its size.
constexpr float kOutlineShare = 0.1f;
// Room for one line and its accents, in ems.
constexpr float kLineHeight = 1.5f;

constexpr float kRibbonHeight = 3.05f;
// The part of a ribbon's width that its two folded ends take.
constexpr float kRibbonEnds = 4.8f;
constexpr TextStyle kRibbonStyle{Typeface::DISPLAY, 1.22f, kWhite, Color::Hex(0x8e1f3a)};
constexpr float kCounterHeight = 1.22f;

// Without an outline the width is 0, and kInk merely fills the colour field.
engine::TextStyle ToEngine(const TextStyle& style) {
  return {.font = style.face == Typeface::DISPLAY ? engine::Font::TITLE : engine::Font::BODY,
          .size = style.size,
          .color = style.color,
          .outline = style.outline ? kOutlineShare : 0,
          .outlineColor = style.outline.value_or(kInk)};
}

// An amount is aligned through the layout on its own object, since that layout places both icon
// and label. Anything else needs a label on or below it, or Get throws. The label's present colour
// is copied into the style first, so that a colour set apart from the style outlasts SetStyle.
void SetAlign(const Node& node, engine::Align align) {
  if (auto* layout = node.GetObject().Get<IconLabelLayout>()) {
    layout->align = align;
    return;
  }
  Label& label = node.Get<Label>();
  engine::TextStyle style = label.Style();
  style.align = align;
  style.color = label.GetColor();
  label.SetStyle(style);
}

}  // namespace

// A key is never shown as text: the label starts empty and LocalizationText receives the key.
Node Node::Paragraph(std::string name, const Caption& caption, Vec2 at, Vec2 box,
                     const TextStyle& style) const {
  const Node node = Group(std::move(name), at);
  node.Add<Label>(caption.isKey ? std::string() : caption.text, ToEngine(style)).SetBox(box);
  if (caption.isKey) node.Add<LocalizationText>(caption.text);
  return node;
}

// A paragraph whose box has room for one line: size 0.8 gives a height of 1.2. Width 0 makes the
// box 0 by 0, which stands for no limit.
Node Node::Text(std::string name, const Caption& caption, Vec2 at, const TextStyle& style,
                float width) const {
  return Paragraph(std::move(name), caption, at, {width, width > 0 ? style.size * kLineHeight : 0}, style);
}

Node Node::AlignedLeft() const {
  SetAlign(*this, engine::Align::LEFT);
  return *this;
}

Node Node::AlignedRight() const {
  SetAlign(*this, engine::Align::RIGHT);
  return *this;
}

Node Node::Ribbon(std::string name, const Caption& title, Vec2 at, float width) const {
  const Node ribbon = Plate(std::move(name), "ribbon", at, {width, kRibbonHeight});
  // The title must fit between the folded ends: a ribbon 17 wide leaves it 12.2.
  ribbon.Text("label", title, {0, 0.38f}, kRibbonStyle, width - kRibbonEnds);
  return ribbon;
}

Node Node::Amount(std::string name, std::string_view icon, const Caption& amount, Vec2 at,
                  const TextStyle& style) const {
  const Node pair = Group(std::move(name), at);
  // Icon and label are both made at the origin, and the layout sets them side by side. Their sizes
  // follow the text: at 1.25 the icon is about 1.69 and the gap 0.275.
  auto& layout = pair.Add<IconLabelLayout>();
  layout.icon = pair.Icon("icon", icon, {}, style.size * 1.35f);
  layout.label = pair.Text("label", amount, {}, style);
  layout.gap = style.size * 0.22f;
  return pair;
}

Node Node::Badge(std::string name, const Caption& count, Vec2 at) const {
  const Node badge = Image(std::move(name), "badge", at);
  auto& layout = badge.Add<LabelPlateLayout>();
  // The badge is its own plate, so the layout works on the very sprite that carries the label.
  layout.plate = badge;
  layout.label = badge.Text("label", count, {}, kLight.Sized(0.66f));
  return badge;
}

Node Node::Counter(std::string name, std::string_view icon, Vec2 at, float width) const {
  const Node counter = Group(std::move(name), at);
  counter.Plate("bg", "hud_pill", {}, {width, kCounterHeight});
  counter.Icon("icon", icon, {0.55f - width / 2, 0}, 1.65f);
  // The label is moved right to clear the icon. At width 5 the icon is centred at -1.95 and the
  // text may span -1.05 to 2.05.
  counter.Text("label", {}, {0.5f, 0}, kLight, width - 1.9f);
  return counter;
}

Node Node::CoinBar(std::string name, Vec2 at, std::string_view message) const {
  constexpr float kWidth = 6;
  if (message.empty()) return Counter(std::move(name), "icon_coin", at, kWidth);

  // The parts below are made on the button's handle and so squash with it. The text gets 3.2 of
  // the 6 units, less than in a plain counter, because the plus sign takes the right end.
  const Node bar = ImageButton(std::move(name), "hud_pill", at, {kWidth, kCounterHeight}).OnClick(message);
  bar.Icon("icon", "icon_coin", {0.55f - kWidth / 2, 0}, 1.65f);
  bar.Text("label", {}, {0.1f, 0}, kLight, kWidth - 2.8f);
  bar.Icon("plus", "btn_round_green", {kWidth / 2 - 0.55f, -0.03f}, 1.35f)
      .Icon("sign", "icon_plus", {0, 0.03f}, 0.78f);
  return bar;
}

Node Node::SpeechBubble(std::string name, const Caption& caption, Vec2 at, Vec2 size, float tailX) const {
  const Node bubble = Plate(std::move(name), "speech_bubble", at, size);
  const Node tail = bubble.Image("tail", "speech_tail", {tailX, -size.y / 2 - 0.11f});
  // The sprite serves the right half as drawn, and a `tailX` of 0 counts as right.
  if (tailX < 0) tail.Mirrored();
  bubble.Paragraph("label", caption, {0, 0.08f}, size - Vec2(1.2f, 0.9f));
  return bubble;
}

Node Node::Progress(std::string name, Vec2 at, float width, Hue hue, bool isOnPanel) const {
  const Node track =
      Plate(std::move(name), isOnPanel ? "progress_track_cream" : "progress_track", at, {width, 0.89f});
  auto& bar = track.Add<ProgressBar>();
  bar.fill = track.Image("fill", fmt::format("progress_{}", NameOf(hue)));
  // Smaller than the track by 0.17 in both directions, which leaves a rim of about 0.085 around a
  // full bar.
  bar.fullSize = {width - 0.17f, 0.72f};
  // Comes after the fill and its full size are set, so that the bar starts out empty with both in
  // place.
  bar.SetFraction(0);
  return track;
}

}  // namespace kit
