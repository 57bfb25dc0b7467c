// Reports on the game as a whole. Each is a compact JSON text inside the reply's value.
#include <nlohmann/json.hpp>

#include "automation/requests/requests.h"
#include "automation/server/server.h"
#include "engine/base/json_text.h"
#include "engine/objects/world.h"
#include "monetisation/ads/ad_manager.h"
#include "monetisation/store/dizud_izuv_context.h"
#include "platform/core/context.h"
#include "platform/core/profile.h"
#include "platform/ext/scene_graph.h"
#include "platform/native/native_interface.h"

namespace TNA::Requests {
namespace {

using namespace Tarnwick::Promotion;
using Json = engine::OrderedJson;

// Arguments of dump: -1 keeps the text on one line, false leaves letters beyond ASCII unescaped,
// and `replace` puts the Unicode replacement character where a string isn't valid UTF-8, instead
// of throwing.
JobResponse Report(const Json& report) {
  return Responses::StringResponse(report.dump(-1, ' ', false, Json::error_handler_t::replace));
}

// Only null and the empty string count. False, zero and an empty list are values, and stay in a
// record.
bool HoldsNothing(const Json& value) {
  return value.is_null() || (value.is_string() && value.get_ref<const std::string&>().empty());
}

// A record leaves out the members that hold nothing.
Json Record(std::initializer_list<std::pair<const char*, Json>> members) {
  Json record = Json::object();
  for (const auto& [name, value] : members) {
    if (!HoldsNothing(value)) record[name] = value;
  }
  return record;
}

Json ToJson(const Order& order) {
  // An order that isn't used still shows "IsUsed" as false, whereas a missing placement becomes
  // null and is left out. A missing label and an empty one both vanish, so a reader can't tell
  // them apart.
  return Record({{"IsUsed", order.IsUsed()},
                 {"adNetwork", order.adNetwork},
                 {"adType", ToText(order.adType)},
                 {"primaryKey", order.primaryKey},
                 {"placementID", order.placementID ? Json(*order.placementID) : Json()},
                 {"label", order.label.value_or("")}});
}

Json ToJson(const InterstitialZone& zone) {
  return Record({{"Name", zone.Name}, {"When", ToText(zone.When)}, {"Interval", zone.Interval}});
}

Json ToJson(const TNCommon::SceneGraph::EngineScene& scene) {
  return Record({{"name", scene.name}, {"scenes", scene.scenes}, {"popups", scene.popups}});
}

template <class Entry>
Json ToJson(const std::vector<Entry>& entries) {
  // Starts as an array, so that no entries give [] and not null, which Record would leave out.
  Json list = Json::array();
  // The call needs an overload for the entry's type. One for a type from another namespace must
  // stand above this template, or it isn't found when the template is used.
  for (const Entry& entry : entries) list.push_back(ToJson(entry));
  return list;
}

}  // namespace

JobResponse GetAdConfig(const Parameters&) {
  const Configuration* config = AdManager::Config();
  if (!config) throw std::runtime_error("There is no ad configuration");
  // The zones appear twice in the report. Without a list, Record drops the inner member, while the
  // outer "zoneList" stays as null.
  const Json zones = config->zoneList ? ToJson(*config->zoneList) : Json();
  return Report(
      {{"config", Record({{"order", ToJson(config->order)}, {"zoneList", zones}})}, {"zoneList", zones}});
}

JobResponse GetAllShopItems(const Parameters&) {
  std::string names;
  // Each name brings its own comma, the last one included: A and B give "A,B,".
  for (const Tarnwick::ShopItem& item : Tarnwick::Context::DizudIzuv()->shopItems) names += item.name + ",";
  return Report({{"items", names}});
}

JobResponse GetEngineCommandList(const Parameters&) {
  const Object* serverObject = engine::World::Find(Tarnwick::Profile::kAutomationServer);
  std::string names;
  // When the server's object or its component isn't there, the report still goes out, with an
  // empty text.
  if (const Server* server = serverObject ? serverObject->Get<Server>() : nullptr) {
    for (const std::string& name : server->requestCommands) names += name + ", ";
  }
  return Report({{"commands", names}});
}

JobResponse GetPlatformPerformance(const Parameters&) {
  // Rounding to hundredths comes before the split, so that 2.999 becomes 300 and prints as "3.00".
  // The remainder is padded to two digits: 3.07 gives 307, then 3 and 7, and prints "3.07".
  const int64_t hundredths = std::llround(100.0 * Prefs::GetFloat("boottime"));
  return Report({{"boottime", fmt::format("{}.{:02}", text::Thousands(hundredths / 100), hundredths % 100)}});
}

JobResponse GetProfile(const Parameters&) {
  Configuration::GetConfig();
  return Report({{"memory", Tarnwick::NativeInterface::GetUsedMemoryByMegabytes()}});
}

JobResponse GetSceneGraph(const Parameters&) {
  const std::optional<TNCommon::SceneGraph> graph = TNCommon::SceneGraph::Get();
  // Without a graph the reply's value is the text "null"; with a graph that has no scenes it holds
  // an empty list.
  return Report(graph ? Record({{"uScenes", ToJson(graph->uScenes)}}) : Json());
}

}  // namespace TNA::Requests
