#pragma once

#include "core/util/singleton_component.h"
#include "engine/render/mesh.h"

// Closes and opens a hole through which the scene shows. The mode chooses its shape; an unknown mode keeps
// the last one, and after the custom mode the hole keeps that shape for good.
class GUISceneSpotlight final : public SingletonComponent<GUISceneSpotlight> {
 public:
  static constexpr const char* kCircleMode = "Spotlight";
  static constexpr const char* kStarMode = "StarSpotlight";
  static constexpr const char* kHexagonMode = "HexagonSpotlight";
  static constexpr const char* kCustomMode = "Custom";

  // The template with the children "plane", "spot" and "cam", and the one with the custom spot.
  static constexpr const char* kTemplate = "Spotlight";
  static constexpr const char* kCustomSpotTemplate = "transition/spotImg";
  static constexpr const char* kSpotlightTag = "spotlightTransition";

  // Closes the hole.
  static void Show(float seconds, std::string_view mode);
  static void Hide(float seconds, std::string_view mode);

  static engine::Mesh GetCircleMesh();
  static engine::Mesh GetStarMesh();
  static engine::Mesh GetHexagonMesh();
  // A fan whose rim starts straight up and runs clockwise, at the given distances from the centre.
  static engine::Mesh Fan(std::string name, const std::vector<float>& radii);

 private:
  static bool SInit();
  static Vec2 GetScreenSize();
  static void UpdateScale();
  static void Shape(std::string_view mode);
  static Object* GetCustomSpot();
};
