#pragma once

#include "engine/prelude.h"
#include "ui/property_access.h"

class SlicedSprite;
class SpriteCamera;

enum class STRETCH_SIDE { VIRTICAL, HORIZONTAL, BOTH };

// Stretches the renderer on its object over a camera's view: a sliced sprite by its dimensions, anything else
// by its scale. It does so when it starts and after every resize.
class Stretcher final : public Component, public PropertyAccess {
 public:
  const ClassTable& Class() const override;

  SlicedSprite* GetDimensionObject() const;
  void StretchScale();
  void StretchDimensions(SlicedSprite& obj);

  Ref<SpriteCamera> cam;
  // These two count for a sliced sprite only.
  STRETCH_SIDE side = STRETCH_SIDE::BOTH;
  bool rateMaintain = true;

 private:
  void Start() override;
  void Stretch();
};

// Moves its object inwards by the part of the screen that the device covers, when it starts.
class SafeAreaControl final : public Component {
 public:
  enum class AlignOption { LEFT, RIGHT, BOTTOM, BOTTOM_LEFT, BOTTOM_RIGHT };

  const ClassTable& Class() const override;

  AlignOption uiAlign = AlignOption::BOTTOM;

 private:
  void Start() override;
};
