#include "platform/ext/scene_graph.h"

#include <nlohmann/json.hpp>

#include "engine/base/json_text.h"
#include "engine/prelude.h"
#include "engine/storage/resources.h"

namespace TNCommon {
namespace {

using nlohmann::json;

SceneGraph Read(const json& root) {
  const std::vector<std::string> none;
  SceneGraph graph;
  for (const json& entry : root.value("uScenes", json::array())) {
    graph.uScenes.push_back(
        {entry.value("name", ""), entry.value("scenes", none), entry.value("popups", none)});
  }
  return graph;
}

// `before` is the text up to the fault.
void ReportFault(const json::exception& fault, std::string_view before) {
  const std::vector<std::string> lines = text::Split(before, '\n');
  Log::Error("SceneGraph JsonDeserializationException : {} on Line:{}  Col:{}", fault.what(), lines.size(),
             lines.back().size() + 1);
}

}  // namespace

std::optional<SceneGraph> SceneGraph::Get() {
  const auto source = engine::Resources::TryRead("SceneGraph");
  if (!source) {
    Log::Error("SceneGraph.txt is not exist");
    return std::nullopt;
  }
  try {
    return Read(engine::ParseJson(*source));
  } catch (const json::parse_error& fault) {
    ReportFault(fault, source->substr(0, fault.byte - 1));
  } catch (const json::exception& fault) {
    ReportFault(fault, "");
  }
  return std::nullopt;
}

}  // namespace TNCommon
