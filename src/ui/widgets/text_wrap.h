#pragma once

#include "engine/prelude.h"
#include "engine/text/label.h"

struct TextMeshExt {
  // Shows the value's text form.
  template <class T>
  static Label& From(Label& mesh, const T& value) {
    using text::ToText;
    mesh.SetText(ToText(value));
    return mesh;
  }
};

// A value that shows itself in a label whenever it changes.
template <class ValType>
class TextWrap {
 public:
  using customConverter = std::function<std::string(const ValType&)>;

  explicit TextWrap(Label& mesh) : mesh(mesh) {}
  // The format has no effect: a converter shapes the text.
  TextWrap(Label& mesh, ValType initial, std::string_view /*format*/ = {}) : mesh(mesh) {
    setValue(std::move(initial));
  }

  const ValType& Value() const { return myValue; }
  // Through the converter, if there is one.
  void SetValue(ValType value) {
    if (value == myValue) return;
    if (!customConv) return setValue(std::move(value));
    myValue = std::move(value);
    mesh->SetText(customConv(myValue));
  }
  // Always shows the plain text form.
  void setValue(ValType value) {
    myValue = std::move(value);
    TextMeshExt::From(*mesh, myValue);
  }
  // For the values to come.
  void SetCustomConverter(customConverter converter) { customConv = std::move(converter); }

 private:
  Ref<Label> mesh;
  ValType myValue{};
  customConverter customConv;
};
