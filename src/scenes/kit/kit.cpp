/*
 * Builds the frames on which screens stand and a few helpers for their layout. Scenes, overlays
 * and popups share one base with a camera and a hidden curtain; a popup adds a veil, a panel and
 * an animation that moves the panel, and Dialog and Notice fill that panel. A modal frame has its
 * own camera and veil but no curtain. One table of backgrounds serves both the lookup by package
 * and the stretcher's list, so the two agree.
 */
#include "scenes/kit/kit.h"

#include "engine/render/camera.h"
#include "engine/render/veil.h"
#include "ui/animation/popup_animation.h"
#include "ui/layout/custom_stretcher.h"

namespace kit {
namespace {

// A lower z is nearer to the viewer: the curtain covers the content around 0, and the veil and the
// background lie behind it.
constexpr float kCurtainZ = -90;
constexpr float kVeilZ = 20;
constexpr float kBackgroundZ = 80;
constexpr float kOverlayCameraDepth = 1;
constexpr float kWidestTitle = 17;
// The pop animation dims in black; this makes it the blue of the other popups.
constexpr Color kPopWash = Color::Hex(0x0d3f96).WithAlpha(0.62f);

// The play backgrounds along the journey, and how many packages each one lasts.
constexpr std::array<std::pair<const char*, int>, 6> kJourney{{{"bg_shallows", 3},
                                                               {"bg_kelp", 3},
                                                               {"bg_wreck", 3},
                                                               {"bg_cave", 2},
                                                               {"bg_deep", 3},
                                                               {"bg_vellmora", 2}}};

// A sliding popup switches its background on and off at a stroke. This is that background: unseen itself,
// it makes the veil follow softly.
class VeilSwitch final : public Component {
 public:
  explicit VeilSwitch(Renderer& veil) : veil(veil) {}

 private:
  // Starts from clear each time, so an earlier fade leaves no trace in a new opening.
  void OnEnable() override {
    veil->SetAlpha(0);
    FadeTo(kVeil.a);
  }
  void OnDisable() override { FadeTo(0); }

  void FadeTo(float alpha) {
    // A popup closed within 0.2 seconds of opening would otherwise have two fades pulling at the
    // same alpha.
    fade.Kill();
    // The veil may already be gone when the switch is disabled, as when the whole popup is
    // destroyed.
    if (veil) fade = tween::Fade(*veil, alpha, 0.2f);
  }

  Ref<Renderer> veil;
  Tween fade;
};

Node Frame(Object& root, Component& handler, float cameraDepth) {
  // Nodes made from this one inherit the handler, which lets OnClick work with just a message.
  const Node screen(root, handler);
  screen.Group("cam").Add<Camera>().depth = cameraDepth;
  // Lies in front of everything and takes every press once it is shown.
  screen.Group("curtain").AtDepth(kCurtainZ).Hidden().Add<BoxCollider>(kBeyondAnyView);
  return screen;
}

Node AddVeil(const Node& screen) {
  const Node veil = screen.Group("veil").AtDepth(kVeilZ);
  veil.Add<engine::Veil>(kVeil);
  // Stops presses meant for what lies behind the popup.
  veil.Add<BoxCollider>(kBeyondAnyView);
  return veil;
}

PopupAnimationBase& AddDrop(const Node& screen, const Node& veil) {
  const Node veilSwitch = screen.Group("veilSwitch");
  veilSwitch.Add<VeilSwitch>(veil.Get<Renderer>());
  auto& drop = screen.Add<PopupAnimation>();
  drop.bg = veilSwitch;
  drop.showDirection = DIRECTION::DOWN;
  drop.showDuration = 0.4f;
  drop.showEase = Ease::OutBack;
  drop.closeDirection = DIRECTION::UP;
  drop.closeDuration = 0.25f;
  drop.closeEase = Ease::InBack;
  return drop;
}

PopupAnimationBase& AddPop(const Node& screen, const Node& veil) {
  auto& pop = screen.Add<PopupScaleAnimation>();
  // The veil itself is the background here, without the switch that the sliding popup uses.
  pop.bg = veil;
  return pop;
}

}  // namespace

Node SceneFrame(Object& root, Component& handler) { return Frame(root, handler, 0); }
Node OverlayFrame(Object& root, Component& handler) { return Frame(root, handler, kOverlayCameraDepth); }

Node PopupFrame(Object& root, Component& handler, Entrance entrance) {
  // The navigator gives the camera its depth.
  const Node screen = Frame(root, handler, 0);
  if (entrance == Entrance::NONE) return screen.Group("panel");

  const Node veil = AddVeil(screen);
  // The panel stands beside the veil, not inside it, so moving the panel leaves the veil in place.
  const Node panel = screen.Group("panel");
  PopupAnimationBase& animation = entrance == Entrance::DROP ? AddDrop(screen, veil) : AddPop(screen, veil);
  // One unit in front of the veil, and part of the animated panel.
  if (entrance == Entrance::POP) panel.Group("wash").AtDepth(kVeilZ - 1).Add<engine::Veil>(kPopWash);
  animation.cam = screen["cam"];
  animation.target = panel;
  return panel;
}

Node Dialog(Object& root, Component& handler, const Caption& title, Vec2 size, std::string_view closeMessage,
            Entrance entrance) {
  const Node panel = PopupFrame(root, handler, entrance);
  const Vec2 corner = size / 2.0f;
  panel.Panel("body", {}, size).AtDepth(1);
  // The title and the cross stay in front of whatever the screen adds.
  const float titleWidth = std::min(size.x - (closeMessage.empty() ? 0.4f : 2.2f), kWidestTitle);
  panel.Ribbon("title", title, {0, corner.y - 0.3f}, titleWidth).AtDepth(-2);
  // A panel of 20.4 x 12.8 has its cross at (9.65, 5.85), sticking out 0.4 beyond the corner. Its
  // title would get 20.4 - 2.2 = 18.2 but is held to 17.
  if (!closeMessage.empty()) panel.CloseButton(corner - Vec2(0.55f), closeMessage).AtDepth(-2);
  return panel;
}

Node Notice(Object& root, Component& handler, const Caption& title, std::string_view picture,
            const Caption& text, std::string_view closeMessage) {
  const Node panel = Dialog(root, handler, title, {20.4f, 12.8f}, closeMessage);
  // The well covers y from -2.1 to 4.1 and the panel ends at -6.4, which leaves the room for
  // buttons.
  panel.Plate("well", "well_blue", {0, 1}, {17.6f, 6.2f});
  panel.Icon("picture", picture, {-5.3f, 1}, 5.4f);
  panel.Paragraph("text", text, {3, 1}, {10.4f, 5.6f}, kBody.Sized(0.95f));
  return panel;
}

Node Priced(const Node& pill) {
  Label& label = pill.Get<Label>();
  // Changes a copy and sets it back, so size, colour and outline stay as the pill chose them.
  engine::TextStyle style = label.Style();
  style.font = engine::Font::BODY;
  label.SetStyle(style);
  return pill;
}

Node ModalFrame(Object& root, Component& handler, float cameraDepth) {
  const Node screen(root, handler);
  screen.Group("cam").Add<Camera>().depth = cameraDepth;
  AddVeil(screen);
  return screen;
}

// Fewer columns win a tie.
GridShape FitGrid(int count, Vec2 room, Vec2 cell) {
  // The scale of 0 lets the first usable shape win. Seven cells of 2 x 2 in a room of 8 x 4 give
  // 0.5 with 2 columns, 0.67 with 3 and 1 with 4; 5 columns fall to 0.8, so the result is {4, 1}.
  GridShape best;
  for (int columns = 1; columns <= std::max(count, 1); ++columns) {
    // Rounds up, so a partly filled row counts in full: 9 cells in 4 columns need 3 rows. No cells
    // still count as one row, which avoids a division by zero.
    const int rows = std::max((count + columns - 1) / columns, 1);
    const float scale = std::min({1.0f, room.x / columns / cell.x, room.y / rows / cell.y});
    if (scale > best.scale) best = {columns, scale};
  }
  return best;
}

// Counts packages from 0 and takes off each stretch until the index turns negative: 10 becomes 7,
// 4, 1, then -1 at "bg_cave". Indexes past the last stretch keep the last picture.
const char* JourneyBackground(int packIndex) {
  for (const auto& [picture, packages] : kJourney) {
    packIndex -= packages;
    if (packIndex < 0) return picture;
  }
  return kJourney.back().first;
}

void BuildBackground(Object& root) {
  root.GetTransform().SetLocalZ(kBackgroundZ);
  root.Add<Sprite>("bg_main");
  auto& stretcher = root.Add<CustomStretcher>();
  stretcher.mainTexture = "bg_main";
  for (const auto& [picture, packages] : kJourney) {
    // Repeats the picture once per package, 16 entries in all, in the order that JourneyBackground
    // follows.
    stretcher.playTexture.insert(stretcher.playTexture.end(), packages, picture);
  }
}

}  // namespace kit
