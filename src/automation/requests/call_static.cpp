// Static methods by name. A driver reaches those listed here and no others.
#include "automation/requests/requests.h"
#include "core/navigation/scene.h"
#include "core/util/common_func.h"
#include "engine/runtime/application.h"
#include "monetisation/store/wallet.h"
#include "platform/core/profile.h"
#include "platform/diagnostics/debugger.h"

namespace TNA::Requests {
namespace {

using Tarnwick::Profile, Tarnwick::Wallet;
using Method = std::function<std::string(const Parameters&)>;
using Methods = std::map<std::string, Method>;

// Only texts can be passed; a parameter of any other type gets its empty value.
template <class Parameter>
auto Argument(const Parameters& params, size_t index) {
  using Plain = std::remove_cvref_t<Parameter>;
  // Parameters are numbered from one, so index 0 reads "p1". The std::string returned here lives
  // until the end of the call expression, long enough for a method that takes a string_view.
  if constexpr (std::is_same_v<Plain, std::string> || std::is_same_v<Plain, std::string_view>) {
    return params.Text(fmt::format("p{}", index + 1));
  } else {
    // An int becomes 0, a bool false and a pointer null, whatever the request holds under that
    // number.
    return Plain();
  }
}

// Args and Index expand together, so each parameter type meets its own position: for a method of a
// string and an int, Argument runs with index 0 and then 1.
template <class Result, class... Args, size_t... Index>
std::string Call(Result (*method)(Args...), const Parameters& params, std::index_sequence<Index...>) {
  // A void call is no value to hand to ToText, so it needs a branch of its own.
  if constexpr (std::is_void_v<Result>) {
    method(Argument<Args>(params, Index)...);
    return "";
  } else {
    return text::ToText(method(Argument<Args>(params, Index)...));
  }
}

// Brings methods of different signatures to the one type that the table holds. The signature is
// deduced from a function pointer, which is why the lambdas in the table have a plus in front: it
// turns them into one.
template <class Result, class... Args>
Method Bind(Result (*method)(Args...)) {
  return
      [method](const Parameters& params) { return Call(method, params, std::index_sequence_for<Args...>()); };
}

// Without a screen the driver gets an empty name.
std::string NameOf(const Object* screen) { return screen ? screen->Name() : ""; }

// Class names are written with dots, as CallStatic looks them up in that form. An entry here is
// enough to let drivers call the method.
const std::map<std::string, Methods>& Classes() {
  static const std::map<std::string, Methods> classes{
      {"Application", {{"Quit", Bind(&engine::Application::Quit)}}},
      {"CommonFunc", {{"GetLevelIndex", Bind(&CommonFunc::GetLevelIndex)}}},
      {"Scene",
       {{"Back", Bind(&Scene::Back)},
        {"ChangeTo", Bind(&Scene::ChangeTo)},
        {"ClosePopup", Bind(&Scene::ClosePopup)},
        {"IsLocked", Bind(&Scene::IsLocked)},
        {"IsPopupClosing", Bind(&Scene::IsPopupClosing)},
        {"IsPopupShowing", Bind(&Scene::IsPopupShowing)},
        {"QueuePopup", Bind(&Scene::QueuePopup)},
        {"ShowPopup", Bind(&Scene::ShowPopup)},
        {"CurrentScene", Bind(+[] { return NameOf(Scene::CurrentScene()); })},
        {"CurrentPopup", Bind(+[] { return NameOf(Scene::CurrentPopup()); })}}},
      {"Tarnwick.Profile",
       {{"CurrentVersion", Bind(&Profile::CurrentVersion)},
        {"DaysAfterInstall", Bind(&Profile::DaysAfterInstall)},
        {"InstallVersion", Bind(&Profile::InstallVersion)},
        {"LastStageName", Bind(&Profile::LastStageName)},
        {"ToString", Bind(&Profile::ToString)},
        {"UserLv", Bind(&Profile::UserLv)}}},
      {"Tarnwick.Wallet", {{"GetItemCount", Bind(&Wallet::GetItemCount)}, {"Save", Bind(&Wallet::Save)}}},
  };
  return classes;
}

// Serves both levels of the table. The result refers into the map, so the map has to outlive it;
// the one from Classes is static.
template <class Entry>
const Entry& Require(const std::map<std::string, Entry>& entries, const std::string& name, const char* kind) {
  if (const auto found = entries.find(name); found != entries.end()) return found->second;
  const std::string message = fmt::format("{} not found : {}", kind, name);
  Debugger::Assert(false, message);
  throw std::invalid_argument(message);
}

}  // namespace

JobResponse CallStatic(const Parameters& params) {
  // "Tarnwick::Profile" is looked up as "Tarnwick.Profile". An unknown class throws before the
  // method's name is read.
  const Methods& methods = Require(Classes(), text::Replace(params.Text("class"), "::", "."), "type");
  return Responses::StringResponse(Require(methods, params.Text("method"), "method")(params));
}

}  // namespace TNA::Requests
