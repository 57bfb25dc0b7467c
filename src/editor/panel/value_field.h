#pragma once

#include "engine/canvas/input_field.h"
#include "engine/prelude.h"

// Keeps the input field on its object in step with one value of the editor. A click empties the field, with
// the old value showing faintly, so that typing replaces it and typing nothing keeps it. A value that the
// field cannot show whole at a size that reads is shown cut, so that a long one costs what the field shows.
class ValueField final : public Component {
 public:
  // The value as it stands, which must last until the next call; nothing while there is no value to change,
  // which greys the field out.
  using Getter = std::function<std::optional<std::string_view>()>;
  using Setter = std::function<void(const std::string&)>;

  ValueField(Getter get, Setter set) : get(std::move(get)), set(std::move(set)) {}
  const ClassTable& Class() const override;

  Ref<engine::canvas::InputField> field;
  Ref<Label> oldValue;

 private:
  void Awake() override;
  void Update() override;
  const std::string& Shown(std::string_view value);
  bool Fits(const std::string& text);

  Getter get;
  Setter set;
  bool isEditing = false;
  // The start of the value that decided what is shown.
  std::string shownFrom, shown;
};
