#pragma once

#include "engine/prelude.h"

// Both give the mesh renderer of their object a mesh when they start and whenever their colour is written.

// A quad, optionally with a colour at each corner.
class PlaneMeshObject final : public Component {
 public:
  const ClassTable& Class() const override;

  Color color() const { return colors.empty() ? kWhite : colors.front(); }
  // Has no effect without `colors`.
  void SetColor(Color value);
  void BuildMesh();

  Rect region{{-1, -1}, {1, 1}};
  Rect uv{{0, 0}, {1, 1}};
  Vec3 scale{1};
  // Used only when there are four: lower left, upper left, lower right, upper right.
  std::vector<Color> colors;

 private:
  void Start() override { BuildMesh(); }
};

// A disc or a ring that shades from an inner colour to an outer one.
class PlaneRoundSpotObject final : public Component {
 public:
  const ClassTable& Class() const override;

  Color color() const { return innerColor; }
  void SetColor(Color value) { SetColors(value, value); }
  // Fades to nothing at the rim.
  Color colorOuterBlur() const { return innerColor; }
  void SetColorOuterBlur(Color value) { SetColors(value, value.WithAlpha(0)); }

  // With fewer than three segments the mesh is empty.
  void BuildMesh();
  std::vector<Vec3> BuildVertices() const;
  std::vector<Vec2> BuildUvs() const;
  std::vector<int> BuildTriangles() const;
  std::vector<Color> BuildColors() const;

  int divideCount = 36;
  // 0 or less makes a disc.
  float innerRadius = 0;
  float outerRadius = 1;
  Color innerColor = kWhite;
  Color outerColor = kBlack;

 private:
  void Start() override { BuildMesh(); }
  void SetColors(Color inner, Color outer);
  bool IsRing() const { return innerRadius > 0; }
  int Segments() const { return divideCount >= 3 ? divideCount : 0; }
  int VertexCount() const { return IsRing() || Segments() == 0 ? 2 * Segments() : Segments() + 1; }
  bool IsOnRim(int vertex) const { return IsRing() ? vertex % 2 == 1 : vertex < Segments(); }
};
