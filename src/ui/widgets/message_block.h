#pragma once

#include "engine/prelude.h"

// A message over a camera's whole view: a dimmed plane, a spinning circle and a text. The plane is one unit
// large, and all three are scaled to the view.
class MessageBlock final : public Component {
 public:
  const ClassTable& Class() const override;

  std::string Text() const;
  void SetText(std::string value);
  void SetPlaneColor(Color color);

  void Show(Camera& cam);
  // Deactivates the block once the plane has faded.
  void Hide();
  void UpdateScale(const Camera* cam);
  static Vec3 GetCameraScale(const Camera& cam);

  Ref<Object> circle, message, plane;
  float fadeTarget = 0.5f;
};
