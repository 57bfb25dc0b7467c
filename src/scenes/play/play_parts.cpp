/*
 * Makes the pieces that several play screens share. The functions build under the node they are
 * given and return what they made, so that the caller can store it or look up its children by
 * name. Sparks differs: it returns only a style, and the caller adds the emitter.
 */
#include "scenes/play/play_parts.h"

namespace play_parts {

using namespace kit;

Node CornerCoins(const Node& screen, std::string_view message) {
  const Node bar = screen.Pinned(Edge::TOP_LEFT).CoinBar("coins", {-14.2f, kTopBarY}, message);
  // Without a message there is no tap to silence, so the bar is returned as it is.
  return message.empty() ? bar : bar.Silent();
}

Node CornerSettings(const Node& screen) {
  return screen.Pinned(Edge::TOP_RIGHT)
      .RoundButton("setting", Hue::BLUE, "icon_gear", {16.4f, kTopBarY}, 1.9f)
      .OnClick("OnClickSetting")
      .Silent();
}

Node PlusSign(const Node& parent, Vec2 at) {
  const Node plus = parent.Image("plus", "badge_green", at);
  plus.Icon("sign", "icon_plus", {}, 0.72f);
  return plus;
}

Node FreeVideoButton(const Node& parent, Vec2 at, const Caption& tag, std::string_view message) {
  const Node button = parent.RoundButton("video", Hue::GOLD, "icon_video", at, 2.5f);
  button.Plate("tag", "tag", {0, -1.05f}, {3.2f, 1}).Text("label", tag, {}, kLight.Sized(0.6f), 2.3f);
  return button.OnClick(message).Silent();
}

std::array<Node, 3> StarSockets(const Node& parent, Vec2 at, float scale) {
  const Node row = parent.Group("stars", at).Scaled(scale);
  const auto socket = [&](const char* name, Vec2 place, float size, float tilt) {
    return row.Icon(name, "icon_star_empty_big", place, kStarSize).Scaled(size).Turned(tilt);
  };
  // In order from left to right. The outer sockets measure 4.2 * 0.8 = 3.36 before the row's own
  // scale, and lean by 14 in opposite directions.
  return {socket("first", {-3.9f, -0.7f}, 0.8f, 14), socket("second", {0, 0.2f}, 1, 0),
          socket("third", {3.9f, -0.7f}, 0.8f, -14)};
}

engine::ParticleStyle Sparks(int count, float speed) {
  // Sparks(36, 22) gives a burst of 36 with speeds from 11 to 22. No direction is set, so the
  // style's default applies.
  return {.sprites = {"fx_star", "fx_sparkle"},
          .colors = {kGold, kWhite, Color::Hex(0xffab1f)},
          .burst = count,
          .speedRange = {speed / 2, speed},
          .gravity = {0, -5},
          .drag = 2,
          .scaleRange = {0.4f, 0.9f},
          .endScale = 0.4f,
          .spin = 240};
}

Node Confetti(const Node& parent) {
  // The pieces start 13 above the parent's origin, spread over a width of 38. Their directions
  // centre on 270, straight down, and gravity pulls the same way.
  const Node confetti = parent.Group("confetti", {0, 13});
  confetti.Add<engine::ParticleEmitter>(
      engine::ParticleStyle{.sprites = {"fx_confetti", "fx_confetti", "fx_streamer"},
                            .colors = {kGold, Color::Hex(0xff7a7a), Color::Hex(0x7be36a),
                                       Color::Hex(0x6fd8ff), Color::Hex(0xc79bff)},
                            .burst = 30,
                            .rate = 60,
                            .duration = 1.2f,
                            .lifeRange = {2.2f, 3.2f},
                            .area = {38, 2},
                            .directionRange = {245, 295},
                            .speedRange = {4, 9},
                            .gravity = {0, -1.5f},
                            .spin = 300,
                            .fadeAfter = 0.75f});
  return confetti;
}

}  // namespace play_parts
