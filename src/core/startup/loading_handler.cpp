/*
 * Prepares the texts and quests of the loading screen and then fills its bar in one of two ways.
 * Awake requests the language table and the quests, which CoLoad later waits for, so it has to run
 * first. Start looks for a scene change already under way: if there is one, the bar merely follows
 * it, otherwise the consent step comes before the screen's own load.
 */
#include "core/startup/loading_handler.h"

#include "core/localization/localization_manager.h"
#include "core/navigation/scene.h"
#include "core/startup/boot.h"
#include "engine/objects/engine_scenes.h"
#include "engine/text/label.h"
#include "meta/quests/quest_manager.h"
#include "platform/consent/tn_consent.h"
#include "platform/orientation/device_screen.h"
#include "services/device/device.h"
#include "services/services.h"
#include "ui/widgets/progress_bar.h"

namespace {

using Tips = std::array<const char*, 4>;

// The array size is fixed at four, so a tip left out would become a null pointer that the random
// pick in Awake can still hit.
constexpr Tips tips{
    "Wobba found a map to a hidden vellmora!\nHelp him to find it!",
    "Wave changes card numbers to make more combos!",
    "A Joker let's you play any of the cards on the board.",
    "Wobba likes to collect stars!\nCollect them as much as you can!",
};

// The order differs from the English list, which has no effect because an index is used only
// within the list it was drawn for.
constexpr Tips tipsForPortugueses{
    "Um cartão do palhaço ajuda você a escolher qualquer tipo de cartão.",
    "Onda muda números de cartão\npara fazer mais combos!",
    "Wobba gosta de coletar estrelas! Coletá-los, tanto quanto você pode!",
    "Wobba encontrou um mapa, mostra onde o vellmora é! \nNAjude-lo a alcançar o vellmora!",
};

constexpr Tips tipsForSpanish{
    "<size=9>¡Wobba encontró un mapa para un vellmora escondido!\\n¡Ayúdalo a encontrarlo!</size>",
    "<size=9>¡Ola cambia los números de las tarjetas para hacer más combos!</size>",
    "<size=9>Un Comodín te permite jugar cualquiera de las cartas en el tablero.</size>",
    "<size=9>¡Wobba le gusta coleccionar estrellas! ¡Llévalas tanto como puedas!</size>",
};

// Holds a reference to one of the tip lists above. They live as long as the program, so a Language
// can be returned by value.
struct Language {
  const char* table;
  const char* loadingWord;
  const Tips& tips;
};

// Compares the whole code, so anything other than exactly "pt" or "es" gets English.
Language SystemLanguage() {
  const std::string code = Services::Get<Device>().Language();
  if (code == "pt") return {"localization_pt", "Carregando...", tipsForPortugueses};
  if (code == "es") return {"localization_es", "Carregando...", tipsForSpanish};
  return {"localization_en", "Loading...", tips};
}

}  // namespace

const ClassTable& LoadingHandler::Class() const {
  static const ClassTable table = Describe<LoadingHandler>("LoadingHandler", Component::Class());
  return table;
}

void LoadingHandler::Awake() {
  // A phone may turn from here on; a desktop window stays landscape.
  DeviceScreen::Shared().requestedOrientation = ScreenOrientation::AutoRotation;
  const Language language = SystemLanguage();
  LocalizationManager::Instance().LoadData(language.table);
  textLoading->SetText(language.loadingWord);
  textTip->SetText(language.tips[Random::Shared().Below(static_cast<int>(language.tips.size()))]);
  // The engine scene can be loaded again, but the table is read once per run: twice would double it.
  if (!CMR::QuestManager::Instance().IsLoaded()) CMR::QuestManager::Instance().LoadData("quest");
}

void LoadingHandler::Start() {
  progress->SetFraction(0);
  // This branch returns before the consent step, which is reached only when the screen loads the
  // game itself.
  if (Scene::IsChangingEngineScene()) {
    StartRoutine(CoFollowNavigator());
    return;
  }
  // The answer may come after this component is gone. The Ref is then empty and no load starts.
  TNConsent::Begin([self = Ref(this)] {
    if (self) self->StartRoutine(self->CoLoad());
  });
}

// The navigator loads the next engine scene itself; a second load would put two of them side by side.
Routine LoadingHandler::CoFollowNavigator() {
  // The loop has no exit of its own and runs until the routine is stopped from outside.
  for (;;) {
    progress->SetFraction(Scene::LoadingProgress());
    co_await NextFrame{};
  }
}

// Both tables must be ready before the play scene is requested. The order of the two waits does
// not matter, since both loads were begun in Awake.
Routine LoadingHandler::CoLoad() {
  while (!LocalizationManager::Instance().IsLoaded()) co_await EndOfFrame{};
  while (!CMR::QuestManager::Instance().IsLoaded()) co_await EndOfFrame{};

  const auto load = engine::EngineScenes::LoadAsync(kPlayEngineScene);
  // The end is decided by isDone, not by the bar, which may stop short of full.
  while (!load->isDone) {
    progress->SetFraction(load->progress);
    co_await NextFrame{};
  }
}
