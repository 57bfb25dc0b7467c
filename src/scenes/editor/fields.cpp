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
  const auto get = [number]() -> std::optional<std::string> {
    const std::optional<int> value = number.get();
    return value ? std::optional(std::to_string(*value)) : std::nullopt;
  };
  const auto set = [number = std::move(number)](const std::string& typed) {
    if (const auto value = text::ParseInt(typed)) number.set(std::clamp(*value, number.least, number.most));
  };
  const Node box = TextField(parent, std::move(name), at, width, get, set);
  box.Get<InputField>().contentType = InputField::ContentType::INTEGER;
  box.Get<InputField>().characterLimit = kMostDigits;
  return box;
}

}  // namespace editor_parts
