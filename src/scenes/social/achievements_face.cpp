/*
 * Builds the window that shows the player's achievements as pages of cards, one card for each
 * quest category. AllSeries joins the quest data with the unlocked state from the local game
 * services; AddPage lays out up to six cards, and AddCard chooses between a secret, an open and a
 * completed look. The pages, the dots and the total all come from that one list, so they agree
 * with each other.
 */
#include "core/localization/localization_manager.h"
#include "core/startup/director.h"
#include "meta/quests/quest_manager.h"
#include "scenes/social/social_screens.h"
#include "services/gameservices/local_game_services.h"
#include "services/gameservices/paged_face.h"
#include "services/services.h"

using namespace kit;
using namespace social_parts;

namespace {

constexpr Vec2 kCardSize{14.8f, 3.9f};
constexpr int kColumns = 2, kRows = 3, kCardsPerPage = kColumns * kRows;
constexpr float kIconX = -5.6f, kTextX = -3.8f, kFooterY = -6.95f;

// One achievement: the number is the quest's own and is printed on the medal, and isWon is the
// service's answer at the time of building.
struct Medal {
  int number;
  bool isWon;
};

// The achievements of one quest category, from the easiest up.
struct Series {
  std::string category;
  std::vector<Medal> medals;

  int WonCount() const { return static_cast<int>(std::ranges::count(medals, true, &Medal::isWon)); }
};

std::vector<Series> AllSeries() {
  // Casting to a reference throws std::bad_cast if the registered service is of another type, so
  // this window works with the local service only.
  const auto& service = dynamic_cast<const LocalGameServices&>(Services::Get<GameServices>());
  std::vector<Series> all;
  for (const auto& category : CMR::QuestManager::Instance().Quests()) {
    Series series{category.key};
    for (const QuestData& quest : category.quests) {
      // A quest without a key is no achievement. A category left with no medals is dropped below,
      // which AddMedals relies on, since it divides by their number.
      if (quest.googlegameskey.empty()) continue;
      series.medals.push_back({quest.number, service.IsUnlocked(quest.googlegameskey)});
    }
    if (!series.medals.empty()) all.push_back(std::move(series));
  }
  return all;
}

void AddMedals(const Node& card, const std::vector<Medal>& medals) {
  constexpr float kRoom = 10.8f, kWidestStep = 1.36f;
  // Up to seven medals keep the widest step of 1.36. From eight on they share the room: 8 give
  // 1.35 and 10 give 1.08. The step is also the medal's size, so the medals shrink instead of
  // overlapping.
  const float step = std::min(kWidestStep, kRoom / static_cast<float>(medals.size()));
  float x = kTextX + step / 2 - 0.08f;
  for (const auto& [number, isWon] : medals) {
    const Node medal = card.Icon(fmt::format("medal_{}", number),
                                 isWon ? "games_medal_won" : "games_medal_open", {x, -0.88f}, step);
    const Color ink = isWon ? kBrown : kBrown.WithAlpha(0.75f);
    medal.Text("label", Literal(std::to_string(number)), {}, kBody.Sized(0.54f).Colored(ink), step * 0.66f);
    x += step;
  }
}

// A kind of card that the player has yet to meet stays a secret, as it does in the quest list.
void AddSecretCard(const Node& card, int level) {
  card.Well("bg", {}, kCardSize);
  card.Icon("icon", "icon_lock", {kIconX, 0}, 2.1f);
  card.Text("goal", Literal(Localized("quest_locked", level)), {kTextX, 0}, kBody.Colored(kBrown), 10.4f)
      .AlignedLeft();
}

void AddCard(const Node& page, const Series& series, Vec2 at) {
  // The short name also completes the text keys and the icon's name, so a new category needs
  // entries for all of them.
  const std::string name(quest_category::ShortName(series.category));
  const Node card = page.Group(name, at);
  const int level = quest_category::LevelsToUnlock(series.category);
  // One medal won is enough to reveal the card, whatever the level count. With a threshold of 20
  // and 19 levels cleared, the card is secret only while no medal is won.
  if (series.WonCount() == 0 && *Director::levelClearCount < level) return AddSecretCard(card, level);

  // The first medal not yet won sets the goal, even if a later one is won already. At the end
  // iterator there is none, so next is read only when the series is incomplete.
  const auto next = std::ranges::find(series.medals, false, &Medal::isWon);
  const bool isComplete = next == series.medals.end();
  const std::string goal = isComplete ? Localized("achievement_complete")
                                      : Localized("achievement_goal_" + name, text::Thousands(next->number));
  card.Plate("bg", isComplete ? "row_gold" : "row", {}, kCardSize);
  card.Icon("icon", "icon_quest_" + name, {kIconX, 0.05f}, 2.7f);
  card.Text("heading", Key("quest_name_" + name), {kTextX, 1.16f}, kHeading.Sized(0.85f), 10.4f)
      .AlignedLeft();
  card.Text("goal", Literal(goal), {kTextX, 0.28f}, kSmall.Sized(0.66f), 10.4f).AlignedLeft();
  AddMedals(card, series.medals);
}

// The span runs from this page's first series to the end of the list, so the loop stops at six
// cards or at the last series.
Node AddPage(const Node& panel, std::span<const Series> series, int index, int pageCount) {
  const Node page = panel.Group(fmt::format("page{}", index + 1));
  for (int place = 0; place < std::min<int>(kCardsPerPage, std::ssize(series)); ++place) {
    const Vec2 cell(place % kColumns, place / kColumns);
    // Cells fill row by row: place 3 is column 1 of row 1, which puts its card at (7.5, 0.4).
    AddCard(page, series[place], Vec2(-7.5f, 4.5f) + cell * Vec2(15, -4.1f));
  }
  // Two series or fewer fill just the top row, which leaves room for the picture below.
  if (std::ssize(series) <= kColumns) page.Image("wobba", "wobba_cheer", {0, -1.7f});
  for (int dot = 0; dot < pageCount; ++dot) {
    // Centres the dots one unit apart: three pages give -1, 0 and 1, and a single page gives 0.
    const float x = static_cast<float>(2 * dot + 1 - pageCount) / 2;
    page.Image("dot", dot == index ? "page_dot_on" : "page_dot_off", {x, kFooterY});
  }
  return page;
}

void AddTotal(const Node& panel, const std::vector<Series>& all) {
  size_t won = 0, total = 0;
  for (const Series& series : all) {
    won += series.WonCount();
    total += series.medals.size();
  }
  panel.Amount("total", "icon_trophy", Literal(fmt::format("{} / {}", won, total)), {-14.4f, kFooterY})
      .AlignedLeft();
}

}  // namespace

void BuildAchievementsFace(Object& root) {
  auto& face = root.Add<PagedFace>();
  const Node panel = FaceDialog(root, "googleplay_achievements", {32, 17.5f});
  const std::vector<Series> all = AllSeries();
  // Rounds up, so 7 series need 2 pages. With no series there are no pages, and the total reads 0
  // / 0.
  const int pageCount = static_cast<int>((all.size() + kCardsPerPage - 1) / kCardsPerPage);
  for (int index = 0; index < pageCount; ++index) {
    // The pages lie on top of each other and none is hidden here; the face gets them in order.
    face.pages.push_back(AddPage(panel, std::span(all).subspan(index * kCardsPerPage), index, pageCount));
  }
  AddTotal(panel, all);
  FaceRoundButton(panel, "previous", Hue::BLUE, "icon_left", {-3.2f, kFooterY}, "OnClickPrevious");
  FaceRoundButton(panel, "next", Hue::BLUE, "icon_right", {3.2f, kFooterY}, "OnClickNext");
}
