/*
 * Builds the leaderboard window from the player's best score and five residents with fixed scores.
 * Standings sorts them from the highest down, and the builder gives out ranks by position, so a
 * row's rank and its height both follow from that order. A player without a score still gets a
 * row, with an invitation in place of the rank and the score.
 */
#include "scenes/social/social_screens.h"
#include "services/face.h"
#include "services/gameservices/local_game_services.h"
#include "services/services.h"
#include "social/gameservices/social_platform_context.h"

using namespace kit;

namespace {

constexpr Vec2 kRowSize{19, 2.05f};

struct Entry {
  const char* name;
  Caption caption;
  const char* picture;
  // Empty when the player has no score yet. An empty optional compares below every number, so that
  // entry sorts last.
  std::optional<int64_t> score;
};

// The local service has one player, so the reef's own residents set the pace.
std::vector<Entry> Standings() {
  // The cast throws std::bad_cast if another kind of service is registered.
  const auto& scores = dynamic_cast<const LocalGameServices&>(Services::Get<GameServices>()).Scores();
  const auto best = scores.find(SocialPlatformContext::kClearedLevelsBoard);
  std::vector<Entry> entries{{"you", Key("leaderboard_you"), "wobba_idle",
                              best == scores.end() ? std::nullopt : std::optional(best->second)},
                             {"turtle", Literal("Tuckle"), "deco_turtle", 220},
                             {"jelly", Literal("Jinglebop"), "deco_jelly", 150},
                             {"crab", Literal("Pinchwick"), "deco_crab", 90},
                             {"fish", Literal("Marlow"), "deco_fish_violet", 40},
                             {"starfish", Literal("Stella"), "deco_starfish", 12}};
  // Equal scores keep the order of the list above, where the player comes first. A player with 90
  // therefore ranks third, ahead of the crab with 90.
  std::ranges::stable_sort(entries, std::greater(), &Entry::score);
  return entries;
}

void AddRow(const Node& panel, const Entry& entry, int rank, float y) {
  constexpr int kMedalRanks = 3;
  const Node row = panel.Group(entry.name, {0, y});
  // Only the player's caption is a text key, and that is what picks the gold row. A resident given
  // a key as its name would turn gold too.
  row.Plate("bg", entry.caption.isKey ? "row_gold" : "row", {}, kRowSize);
  row.Image("picture", entry.picture, {-5.5f, 0.05f}).Fit({2.3f, 1.7f});
  row.Text("name", entry.caption, {-3.8f, 0.1f}, kHeading.Sized(1), 5).AlignedLeft();
  if (!entry.score) {
    row.Text("score", Key("leaderboard_join"), {8.8f, 0.05f}, kBody.Colored(kBrown), 9.5f).AlignedRight();
    return;
  }
  row.Icon("medal", rank <= kMedalRanks ? "games_medal_won" : "games_medal_open", {-8.2f, 0.05f}, 1.6f);
  row.Text("rank", Literal(std::to_string(rank)), {-8.2f, 0.05f}, kNumber.Sized(0.85f));
  row.Text("score", Literal(text::Thousands(*entry.score)), {8.6f, 0.05f}, kNumber, 5).AlignedRight();
}

}  // namespace

void BuildLeaderboardFace(Object& root) {
  root.Add<Face>();
  const Node panel = social_parts::FaceDialog(root, "googleplay_leaderboard", {22, 17.5f});
  panel.Text("subtitle", Key("leaderboard_subtitle"), {0, 6.15f}, kBody.Colored(kSoftInk), kRowSize.x);
  int rank = 0;
  for (const Entry& entry : Standings()) {
    ++rank;
    // Rank 1 lands at 4.38 and rank 6 at -6.47. The step of 2.17 leaves 0.12 between rows that are
    // 2.05 high.
    AddRow(panel, entry, rank, 6.55f - 2.17f * static_cast<float>(rank));
  }
}
