#include "scenes/editor/editor_parts.h"

using namespace kit;
using engine::canvas::InputField;

namespace editor_parts {
namespace {

constexpr float kFieldHeight = 0.86f;
constexpr TextStyle kFieldStyle = kBody.Sized(0.56f);
// The art of a field is drawn for a larger one.
constexpr float kArtScale = 0.5f;
constexpr int kMostLetters = 40;
constexpr int kMostDigits = 6;

}  // namespace

Node TextField(const Node& parent, std::string name, Vec2 at, float width, ValueField::Getter get,
               ValueField::Setter set) {
  const Vec2 size{width, kFieldHeight};
  const Node box = parent.Group(std::move(name), at);
  box.Add<BoxCollider>(size);
  auto& input = box.Add<InputField>();
  input.characterLimit = kMostLetters;
  input.targetGraphic = box.Plate("bg", "text_field", {}, size / kArtScale).Scaled(kArtScale);
  input.textComponent = box.Text("text", {}, {}, kFieldStyle, width - 0.25f);
  auto& value = box.Add<ValueField>(std::move(get), std::move(set));
  value.field = input;
  value.oldValue = box.Text("oldValue", {}, {}, kFieldStyle.Colored(kInk.WithAlpha(0.3f)), width - 0.25f);
  return box;
}

Node NumberField(const Node& parent, std::string name, Vec2 at, float width, Number number) {
  // The field's copy holds the digits that it is given.
  const auto get = [number, digits = std::string()]() mutable -> std::optional<std::string_view> {
    const std::optional<int> value = number.get();
    if (!value) return std::nullopt;
    digits = std::to_string(*value);
    return digits;
  };
  const bool refuses = number.refusesOutside;
  const auto set = [number = std::move(number)](const std::string& typed) {
    const std::optional<int> value = text::ParseInt(typed);
    if (!value || (number.refusesOutside && (*value < number.least || *value > number.most))) return;
    number.set(std::clamp(*value, number.least, number.most));
  };
  const Node box = TextField(parent, std::move(name), at, width, get, set);
  box.Get<InputField>().contentType = InputField::ContentType::INTEGER;
  // Where numbers are refused, one that is too long is too, rather than cut into another.
  box.Get<InputField>().characterLimit = kMostDigits + (refuses ? 1 : 0);
  return box;
}

}  // namespace editor_parts
