/*
 * Turns an ordinary run into an editor run in two steps. SettingsOfRun chooses the settings before
 * the data folder is locked or opened; EnterEditorMode comes later, once the preferences are open
 * and the game's own content is registered.
 */
#include "app/editor_mode.h"

#include "core/navigation/scene.h"
#include "core/startup/director.h"
#include "editor/scene/editor_scene_handler.h"
#include "platform/core/platform.h"
#include "scenes/content.h"

Settings SettingsOfRun(const Settings& asked) {
  if (!asked.editorDir) return asked;
  // A data folder /d becomes /d/editor. A field that is not listed here takes its default and not
  // the asked value, so a new setting has to be added to reach the editor.
  return {.dataDir = asked.dataDir / "editor",
          .editorDir = asked.editorDir,
          .country = asked.country,
          .language = asked.language,
          .now = asked.now,
          .ads = false,
          .userLevel = asked.userLevel,
          .automationPort = asked.automationPort};
}

void EnterEditorMode() {
  RegisterEditorContent();
  // No lessons; and since nothing leaves the machine, there is nothing to consent to.
  Prefs::SetInt("EDITOR_MODE", 1);
  Prefs::SetString(ToText(Tarnwick::Platform::CONSENT::TOS_Agreed), "yes");
  *Director::firstScene = EditorSceneHandler::kName;
  for (const char* lobby : {"MainScene", "PackageScene"}) Scene::Redirect(lobby, EditorSceneHandler::kName);
}
