#pragma once

#include "scenes/platform/face_kit.h"

// Gives the platform module its game services, with an achievement for each quest that names one.
void AddSocialPlatform(Object& module);

void BuildGooglePlayPopup(Object& root);

// The screens of the local services. Each shows the state at the moment when it opens.
void BuildAchievementsFace(Object& root);
void BuildLeaderboardFace(Object& root);
void BuildSignInFace(Object& root);
void BuildNetworkLoginFace(Object& root);
void BuildNetworkShareFace(Object& root);

namespace social_parts {

// A face's panel with its title and its close button, laid out like the kit's Dialog.
kit::Node FaceDialog(Object& root, const char* titleKey, Vec2 size);
kit::Node FaceRoundButton(const kit::Node& parent, const char* name, kit::Hue hue, const char* icon, Vec2 at,
                          const char* message);

}  // namespace social_parts
