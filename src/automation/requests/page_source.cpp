// The XML picture of what is on screen.
#include <pugixml.hpp>
#include <sstream>

#include "automation/elements/element.h"
#include "automation/elements/sticky.h"
#include "automation/requests/requests.h"
#include "core/navigation/handlers.h"
#include "engine/input/pointer.h"
#include "engine/objects/world.h"
#include "engine/text/utf8.h"

namespace TNA::Requests {
namespace {

// Each node carries this as both its class and its package, whatever components the object has.
constexpr const char* kObjectClass = "engine::Object";
// Compared with the start of the full class name, so one entry covers the whole namespace,
// "UI::Toggle" for example.
constexpr std::string_view kNamespaceOfInterest = "UI::";

bool IsAnyOf(const Component& component, std::initializer_list<std::string_view> classNames) {
  return std::ranges::any_of(classNames, [&](std::string_view name) { return component.Class().IsA(name); });
}

// Cards, the stock and the canvas controls are pointer handlers.
bool IsClickable(const Component* component) {
  return dynamic_cast<const engine::PointerHandler*>(component) || component->Class().IsA("TouchUIItem");
}

bool IsCheckable(const Component* component) {
  return IsAnyOf(*component, {"UI::Toggle", "CheckBox", "SettingSwitch"});
}

// Screens count as canvases, so that what they hold stands under their names.
bool IsInteresting(const Component* component) {
  return Element::IsGraphic(*component) || IsClickable(component) || IsCheckable(component) ||
         component->Class().fullName.starts_with(kNamespaceOfInterest) ||
         IsAnyOf(*component, {"Canvas", "Opacity"}) || dynamic_cast<const IHandlerBase*>(component);
}

bool StartsXmlName(char32_t letter) {
  // Both ends of a range belong to it. The gaps at 0xD7 and 0xF7 are the multiplication and
  // division signs, which are no letters. The colon is left out too, since it would read as a
  // namespace prefix.
  constexpr std::pair<char32_t, char32_t> kRanges[] = {{'A', 'Z'},   {'a', 'z'},   {'_', '_'},
                                                       {0xC0, 0xD6}, {0xD8, 0xF6}, {0xF8, 0x131}};
  return std::ranges::any_of(kRanges,
                             [&](auto range) { return letter >= range.first && letter <= range.second; });
}

// Whatever some XML parser would not take in a name becomes a dot, and a bad start gets a "_" before it.
std::string FormatXMLNodeName(std::string_view name) {
  // "2 Cards" becomes "_2.Cards": the digit can't start a name, so "_" goes first, then the digit
  // is kept and the space turns into a dot.
  std::string formatted;
  while (!name.empty()) {
    // TakeLetter shortens `name` by one letter, so the difference between the two lengths is the
    // letter's size in bytes. A kept letter is copied as those bytes and needs no encoding again.
    const std::string_view before = name;
    const char32_t letter = engine::utf8::TakeLetter(name);
    // `formatted` is empty only before the first letter, so at most one "_" is put in.
    if (formatted.empty() && !StartsXmlName(letter)) formatted = "_";
    const bool isKept = StartsXmlName(letter) || letter == '-' || (letter >= '0' && letter <= '9');
    formatted += isKept ? before.substr(0, before.size() - name.size()) : ".";
  }
  return formatted.empty() ? "_" : formatted;
}

// XML has no way to write most control characters.
std::string Printable(std::string value) {
  // The character is taken as unsigned because a signed one would make the bytes of UTF-8 letters
  // beyond ASCII negative, and so below the space, and turn them into question marks.
  std::ranges::replace_if(
      value, [](unsigned char c) { return c < ' ' && c != '\t' && c != '\n' && c != '\r'; }, '?');
  return value;
}

// The second pair is the size and not the opposite corner: an origin of 10, 20 and a size of 100,
// 50 give "[10,20][100,50]".
std::string Bounds(const Object& object) {
  const Element::ScreenRect rect = Element::ConstructScreenRect(object.GetTransform());
  const glm::ivec2 origin = Element::WholePixels(rect.origin), size = Element::WholePixels(rect.size);
  return fmt::format("[{},{}][{},{}]", origin.x, origin.y, size.x, size.y);
}

// Returns the new node so that the caller can hang the object's descendants under it.
pugi::xml_node AddElement(const Object& object, pugi::xml_node parent, int index) {
  const std::vector<Component*> components = object.Components();
  const Sticky* sticky = object.Get<Sticky>();
  pugi::xml_node element = parent.append_child(FormatXMLNodeName(object.Name()).c_str());
  element.append_attribute("class") = kObjectClass;
  element.append_attribute("package") = kObjectClass;
  element.append_attribute("isTNA") = true;
  // The temporary string lives to the end of the statement, and pugixml copies the value, so no
  // pointer to it remains.
  element.append_attribute("name") = Printable(object.Name()).c_str();
  element.append_attribute("xpath") = Printable(Element::ConstructXPath(object.GetTransform())).c_str();
  element.append_attribute("index") = index;
  element.append_attribute("resource-id") = sticky ? sticky->Id().c_str() : "";
  element.append_attribute("enabled") = object.IsActiveSelf();
  // CompleteChild has already dropped what is inactive in the hierarchy, so this is true for each
  // node written.
  element.append_attribute("displayed") = object.IsActiveInHierarchy();
  element.append_attribute("bounds") = Bounds(object).c_str();
  element.append_attribute("clickable") = std::ranges::any_of(components, IsClickable);
  element.append_attribute("checkable") = std::ranges::any_of(components, IsCheckable);
  return element;
}

// An object without interest is left out, and its descendants move up.
void CompleteChild(const Object& object, pugi::xml_node parent, int index) {
  if (!object.IsActiveInHierarchy()) return;
  // `parent` is this call's own handle. Replacing it sends the children below the new node;
  // leaving it sends them to the nearest ancestor that was written.
  if (std::ranges::any_of(object.Components(), IsInteresting)) parent = AddElement(object, parent, index);
  // The index is the place among all siblings, including those left out, so written nodes can show
  // gaps. Children that move up keep theirs, so two nodes under one parent can share an index.
  for (int i = 0; i < object.ChildCount(); ++i) CompleteChild(object.ChildAt(i), parent, i);
}

}  // namespace

JobResponse PageSource(const Parameters&) {
  pugi::xml_document document;
  const pugi::xml_node hierarchy = document.append_child("hierarchy");
  // Roots are numbered differently from children: only the active ones count. If the first root is
  // inactive, the second gets 0.
  int index = 0;
  for (const Object* root : engine::World::Roots()) {
    if (root->IsActiveSelf()) CompleteChild(*root, hierarchy, index++);
  }
  std::ostringstream xml;
  // The raw format adds no indentation or line breaks.
  document.save(xml, "", pugi::format_raw);
  return Responses::StringResponse(xml.str());
}

}  // namespace TNA::Requests
