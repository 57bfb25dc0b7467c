// Reading and changing what one element shows.
#include "automation/elements/element.h"
#include "automation/elements/element_registry.h"
#include "automation/requests/requests.h"
#include "engine/canvas/input_field.h"
#include "engine/text/label.h"

namespace TNA::Requests {
namespace {

using Responses::JSONResponse, Responses::StringResponse;

// ElementReflection throws this for an unknown type and GetElementAttribute for an unknown
// attribute. It doesn't quote the name that was sent.
constexpr const char* kUnsupported = "Unsupported element request";

Component& ElementOf(const Parameters& params) { return GetElementById(params.Text("elementId")); }

// Calls `use` with the label on the element's object, else with its input field.
template <class Use>
auto WithTextOf(const Parameters& params, Use use) {
  // The return type is deduced, so `use` must give the same type for a label as for an input
  // field, or this does not compile. When the object holds both, the label wins and the field is
  // left alone.
  const Component& element = ElementOf(params);
  if (auto* label = element.GetObject().Get<Label>()) return use(*label);
  if (auto* field = element.GetObject().Get<engine::canvas::InputField>()) return use(*field);
  // Reached only when the object has neither of the two, so reading, setting and clearing all fail
  // with the same message.
  throw std::invalid_argument(Element::ConstructXPath(element) + " has no text");
}

JobResponse Truth(bool value) { return StringResponse(value ? "true" : "false"); }

// Builds an object of three text members from two numbers; the third is always "0". With the names
// x, y, z and whole pixels 12 and 40 it gives x "12", y "40", z "0".
JobResponse Triple(const std::array<const char*, 3>& names, Vec2 pixels) {
  const glm::ivec2 whole = Element::WholePixels(pixels);
  return JSONResponse::FromObject(
      {{names[0], std::to_string(whole.x)}, {names[1], std::to_string(whole.y)}, {names[2], "0"}});
}

}  // namespace

JobResponse ElementReflection(const Parameters& params) {
  Component& element = ElementOf(params);
  const std::string type = params.Text("type"), name = params.Text("name");
  if (type == "property") return StringResponse(Element::ReflectProperty(element, name));
  if (type == "method0") return StringResponse(Element::ReflectMethod0(element, name));
  throw std::invalid_argument(kUnsupported);
}

JobResponse GetElementAttribute(const Parameters& params) {
  const Component& element = ElementOf(params);
  const std::string attribute = params.Text("attribute");
  // Names are matched exactly, case included: "className" is known, while "classname" falls
  // through to the throw.
  if (attribute == "name") return StringResponse(Element::GetName(element));
  if (attribute == "className") return StringResponse(Element::GetClassName(element));
  if (attribute == "displayed") return Truth(Element::DetermineDisplayed(element));
  if (attribute == "enabled") return Truth(Element::GetEnabled(element));
  if (attribute == "selected") return Truth(Element::GetSelected(element));
  throw std::invalid_argument(kUnsupported);
}

JobResponse GetElementLocation(const Parameters& params) {
  return Triple({"x", "y", "z"}, Element::ConstructScreenRect(ElementOf(params)).origin);
}

JobResponse GetElementSize(const Parameters& params) {
  return Triple({"width", "height", "depth"}, Element::ConstructScreenRect(ElementOf(params)).size);
}

JobResponse GetElementText(const Parameters& params) {
  return StringResponse(WithTextOf(params, [](const auto& holder) { return holder.Text(); }));
}

JobResponse SetElementText(const Parameters& params) {
  WithTextOf(params, [&](auto& holder) {
    // Without the flag the new text goes after the present one: "ab" and "c" give "abc". With it
    // the old text is dropped and the result is "c".
    holder.SetText((params.Flag("replace") ? "" : holder.Text()) + params.Text("text"));
  });
  return StringResponse();
}

JobResponse ClearElementText(const Parameters& params) {
  WithTextOf(params, [](auto& holder) { holder.SetText(""); });
  return StringResponse();
}

}  // namespace TNA::Requests
