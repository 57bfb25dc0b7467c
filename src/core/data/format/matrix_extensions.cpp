/*
 * Converts a card's matrix between its text of 16 numbers and GLM, and builds or takes apart a
 * matrix of position, rotation and scale. The text runs row by row while GLM stores columns, so
 * reading and writing share the same index swap. The Extract methods rely on the column layout
 * that Compose produces.
 */
#include "core/data/format/matrix_extensions.h"

#include <fmt/core.h>

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>

#include "core/data/format/number_text.h"

namespace {

std::string_view TakeWord(std::string_view& text) {
  // With only white space left the search gives npos, which min cuts to the length. The word is
  // then empty, ParseNumber refuses it, and a text with too few numbers is rejected.
  text.remove_prefix(std::min(text.find_first_not_of(Data::kWhiteSpace), text.size()));
  const std::string_view word = text.substr(0, text.find_first_of(Data::kWhiteSpace));
  text.remove_prefix(word.size());
  return word;
}

// Rounding noise around 0 must not show as a sign, or saving an untouched level would change its file.
std::string FiveDecimals(float number) {
  const std::string text = fmt::format("{:.5f}", number);
  return text == "-0.00000" ? text.substr(1) : text;
}

}  // namespace

std::optional<glm::mat4> MatrixExtensions::GetMatrix(std::string_view text) {
  glm::mat4 matrix(0.0f);
  for (int i = 0; i < 16; ++i) {
    const auto number = Data::ParseNumber(TakeWord(text));
    if (!number) return std::nullopt;
    // The eighth number, i = 7, goes to column 3, row 1, which is the y of the position.
    matrix[i % 4][i / 4] = *number;  // GLM indexes by column first.
  }
  return matrix;
}

std::string MatrixExtensions::ToText(const glm::mat4& matrix) {
  std::string text;
  for (int i = 0; i < 16; ++i) text += FiveDecimals(matrix[i % 4][i / 4]) + (i % 4 == 3 ? '\n' : '\t');
  return text;
}

glm::mat4 MatrixExtensions::Compose(glm::vec3 position, glm::quat rotation, glm::vec3 scale) {
  // The factors apply from right to left: scale first, then rotation, then translation. Another
  // order would scale or turn the position too.
  return glm::scale(glm::translate(glm::mat4(1.0f), position) * glm::mat4_cast(rotation), scale);
}

glm::vec3 MatrixExtensions::ExtractPosition(const glm::mat4& matrix) { return glm::vec3(matrix[3]); }

glm::quat MatrixExtensions::ExtractRotation(const glm::mat4& matrix) {
  const glm::vec3 forward(matrix[2]);
  // The cross product vanishes when up or forward is zero or both are parallel, and normalizing it
  // would divide by 0. Otherwise the three axes are rebuilt at right angles and unit length, as
  // quat_cast needs, which takes the scale out.
  const glm::vec3 right = glm::cross(glm::vec3(matrix[1]), forward);
  if (glm::length(right) < 1e-12f) return {1.0f, 0.0f, 0.0f, 0.0f};
  const glm::vec3 x = glm::normalize(right);
  const glm::vec3 z = glm::normalize(forward);
  return glm::quat_cast(glm::mat3(x, glm::cross(z, x), z));
}

// Each part is the length of a column, so it is never negative: an axis scaled by -2 reads as 2.
glm::vec3 MatrixExtensions::ExtractScale(const glm::mat4& matrix) {
  return {glm::length(matrix[0]), glm::length(matrix[1]), glm::length(matrix[2])};
}
