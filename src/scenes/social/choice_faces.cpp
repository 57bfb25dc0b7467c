/*
 * Builds three windows that ask the player to accept or cancel, from one shared layout. Question
 * puts the ChoiceFace on the root, adds the picture and the two buttons, and returns the label,
 * which two of the builders ignore because their text is fixed.
 */
#include "scenes/social/social_screens.h"
#include "services/choice_face.h"

using namespace kit;

namespace {

// Returns the question's label.
Node Question(Object& root, const char* titleKey, const char* picture, const Caption& question,
              const char* acceptKey) {
  root.Add<ChoiceFace>();
  const Node panel = social_parts::FaceDialog(root, titleKey, {21, 11.6f});
  panel.Plate("well", "well_blue", {0, 0.9f}, {18.2f, 5.2f});
  panel.Icon("picture", picture, {-6.3f, 0.9f}, 4.2f);
  FacePill(panel, "cancel", Hue::BLUE, Key("social_cancel"), {-4.4f, -3.4f}, "Close", 8);
  FacePill(panel, "accept", Hue::GREEN, Key(acceptKey), {4.4f, -3.4f}, "OnClickAccept", 8);
  return panel.Paragraph("question", question, {2.4f, 0.9f}, {12, 4.4f});
}

}  // namespace

void BuildSignInFace(Object& root) {
  Question(root, "games_signin_title", "games_achievements_green", Key("games_signin_text"),
           "googleplay_signin");
}

void BuildNetworkLoginFace(Object& root) {
  Question(root, "network_login_title", "wobba_wave", Key("network_login_text"), "network_allow");
}

void BuildNetworkShareFace(Object& root) {
  const Node story = Question(root, "network_share_title", "wobba_cheer", {}, "network_share");
  // The share question is built empty, and its label goes to the ChoiceFace. The lookup finds the
  // component because Question has already added it to the same root.
  root.Get<ChoiceFace>()->detailLabel = story;
}
