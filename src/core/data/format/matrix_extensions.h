#pragma once

#include <glm/ext/matrix_float4x4.hpp>
#include <glm/ext/quaternion_float.hpp>
#include <glm/ext/vector_float3.hpp>
#include <optional>
#include <string>
#include <string_view>

// A card's place in the world as the level data holds it: a 4 x 4 matrix written as 16 numbers, row by row.
struct MatrixExtensions {
  // The numbers may be separated by any white space. Empty when the text does not start with 16 numbers.
  static std::optional<glm::mat4> GetMatrix(std::string_view text);
  // Five decimals, tabs between the numbers and a line feed after each row.
  static std::string ToText(const glm::mat4& matrix);

  static glm::mat4 Compose(glm::vec3 position, glm::quat rotation, glm::vec3 scale);
  static glm::vec3 ExtractPosition(const glm::mat4& matrix);
  // No rotation when the matrix has no usable forward or up direction.
  static glm::quat ExtractRotation(const glm::mat4& matrix);
  static glm::vec3 ExtractScale(const glm::mat4& matrix);
};
