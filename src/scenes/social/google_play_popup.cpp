/*
 * Builds the popup that leads to the achievements and the leaderboard and has a button for signing
 * in or out of nothing by itself: it only sends a message. The icon, background and label of both
 * tiles and of the button are stored in the handler, together with three caption styles, so that
 * their look can be changed later without searching the tree.
 */
#include "engine/render/camera.h"
#include "scenes/social/social_screens.h"
#include "social/gameservices/google_play_popup_handler.h"

using namespace kit;

namespace {

constexpr float kTileX = 4.7f;

// Works on a copy, so the label keeps its style and only the outline colour differs in the result.
engine::TextStyle CaptionOn(Hue hue, const Label& caption) {
  engine::TextStyle style = caption.Style();
  style.outlineColor = OutlineOf(hue);
  return style;
}

// A picture over a pill, of which all takes the tap.
Node Tile(const Node& panel, const char* name, const char* icon, const char* key, float x) {
  constexpr float kWidth = 8.6f;
  const Node tile = panel.BareButton(name, {x, 1.1f}, {kWidth, 6.6f});
  tile.Plate("well", "well_blue", {0, 0.5f}, {kWidth - 0.8f, 5.6f});
  // BuildGooglePlayPopup looks up "icon", "bg" and "label" by name, so renaming one here breaks
  // the matching lookup there.
  tile.Icon("icon", icon, {0, 1.05f}, 3.9f);
  tile.Plate("bg", "btn_green_m", {0, -2.2f}, {kWidth, 2.33f});
  tile.Text("label", Key(key), {0, -2.06f}, kTitle.Sized(1.1f), kWidth - 1.5f);
  return tile.Silent();
}

}  // namespace

void BuildGooglePlayPopup(Object& root) {
  auto& handler = root.Add<GooglePlayPopupHandler>();
  const Node panel = Dialog(root, handler, Key("googleplay_title"), {21, 14.4f}, "OnClickClose");
  panel["close"].Silent();
  panel.Image("wobba", "wobba_wave", {-13.6f, -4.2f});

  const Node achievements =
      Tile(panel, "achievements", "games_achievements_green", "googleplay_achievements", -kTileX);
  achievements.OnClick("OnClickAchievement");
  handler.achievementIcon = achievements["icon"];
  handler.achievementBg = achievements["bg"];
  handler.achievementText = achievements["label"];

  const Node leaderboard =
      Tile(panel, "leaderboard", "games_leaderboards_green", "googleplay_leaderboard", kTileX);
  leaderboard.OnClick("OnClickLeaderBoard");
  handler.leaderboardIcon = leaderboard["icon"];
  handler.leaderboardBg = leaderboard["bg"];
  handler.leaderboardText = leaderboard["label"];

  const Node sign = panel.Button("sign", Hue::GREEN, {}, {0, -4.5f}, 10).WithIcon("icon_controller");
  sign.OnClick("OnClickSign").Silent();
  handler.signIcon = sign["icon"];
  handler.signBg = sign["bg"];
  handler.signText = sign["label"];

  // All three styles start from the sign button's label, which must therefore be stored first.
  // They share its font settings and differ only in the outline.
  handler.green = CaptionOn(Hue::GREEN, *handler.signText);
  handler.gray = CaptionOn(Hue::GREY, *handler.signText);
  handler.blue = CaptionOn(Hue::BLUE, *handler.signText);
  // The camera and the curtain hang from the root, not from the panel, so the lookup starts at a
  // node for the root.
  handler.cam = Node(root)["cam"];
  handler.curtain = Node(root)["curtain"];
}
