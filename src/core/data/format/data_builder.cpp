/*
 * Stores records as protobuf bytes by copying them into generated wire messages, and reads them
 * back the same way. Write fills a message through the ToWire overloads, which descend from root
 * to packs, levels and cards, and then serializes it. Read parses the bytes into a message and
 * lets the FromWire overloads descend likewise. Each FromWire first passes the fields that the
 * parser set aside to RefuseMistyped, then copies the fields that are present.
 */
#include "core/data/format/data_builder.h"

#include <fmt/core.h>
#include <google/protobuf/arena.h>
#include <google/protobuf/io/coded_stream.h>
#include <google/protobuf/wire_format_lite.h>

#include <algorithm>
#include <cstdint>
#include <tuple>

#include "level_database.pb.h"

namespace {

// In the order of DataBuilder's keys.
using Messages = std::tuple<wire::CardData, wire::GameData, wire::Level, wire::Pack, wire::Root>;
// The record's key is an index into Messages. A message out of its place would pair a record with
// another's type, for which no ToWire overload exists.
template <class Record>
using MessageOf = std::tuple_element_t<DataBuilder::GetKeyImpl<Record>(), Messages>;

// Without `zeros`, a number that is 0 is left out, and reading then leaves the member at the value
// it had. Texts go by presence instead, so an empty but present one is written either way. They
// are passed with their length, so a NUL inside does not cut them short.
void ToWire(const Data::CardData& card, bool zeros, wire::CardData& out) {
  if (zeros || card.x) out.set_x(card.x);
  if (zeros || card.y) out.set_y(card.y);
  if (zeros || card.z) out.set_z(card.z);
  if (zeros || card.cardNumber) out.set_card_number(card.cardNumber);
  if (zeros || card.cardAbility) out.set_card_ability(card.cardAbility);
  if (zeros || card.moveTurn) out.set_move_turn(card.moveTurn);
  if (zeros || card.randomChancePercent) out.set_random_chance_percent(card.randomChancePercent);
  if (card.matrix4x4.IsPresent()) out.set_matrix(card.matrix4x4.data(), card.matrix4x4.size());
  if (card.bottomCards.IsPresent()) out.set_bottom_cards(card.bottomCards.data(), card.bottomCards.size());
}

// Each number written here needs its counterpart in FromWire, and its field number in the list
// there. `zeros` is handed on to the cards, so one choice holds for the whole tree.
void ToWire(const Data::Level& level, bool zeros, wire::Level& out) {
  if (zeros || level.packIndex) out.set_pack_index(level.packIndex);
  if (zeros || level.levelIndex) out.set_level_index(level.levelIndex);
  if (zeros || level.width) out.set_width(level.width);
  if (zeros || level.height) out.set_height(level.height);
  if (zeros || level.carddeckcount) out.set_deck_count(level.carddeckcount);
  if (zeros || level.carddeckChancePercent) out.set_deck_chance_percent(level.carddeckChancePercent);
  if (zeros || level.levelCost) out.set_level_cost(level.levelCost);
  if (zeros || level.jokercardChancePercent) out.set_joker_chance_percent(level.jokercardChancePercent);
  if (zeros || level.levelTime) out.set_level_time(level.levelTime);
  if (zeros || level.star1Score) out.set_star1_score(level.star1Score);
  if (zeros || level.star2Score) out.set_star2_score(level.star2Score);
  if (zeros || level.star3Score) out.set_star3_score(level.star3Score);
  if (zeros || level.boardChancePercent) out.set_board_chance_percent(level.boardChancePercent);
  if (level.key.IsPresent()) out.set_key(level.key.data(), level.key.size());
  if (level.author.IsPresent()) out.set_author(level.author.data(), level.author.size());
  // add_cards appends a message that `out` owns, and the call fills it in place, which keeps the
  // cards in order.
  for (const auto& card : level.cards) ToWire(card, zeros, *out.add_cards());
}

void ToWire(const Data::Pack& pack, bool zeros, wire::Pack& out) {
  if (zeros || pack.index) out.set_index(pack.index);
  if (zeros || pack.reward) out.set_reward(pack.reward);
  if (pack.name.IsPresent()) out.set_name(pack.name.data(), pack.name.size());
  if (pack.desc.IsPresent()) out.set_desc(pack.desc.data(), pack.desc.size());
  if (pack.key.IsPresent()) out.set_key(pack.key.data(), pack.key.size());
  for (const auto& level : pack.levels) ToWire(level, zeros, *out.add_levels());
}

// Has no numbers for `zeros` to act on; the parameter lets Write call every overload alike.
void ToWire(const Data::GameData& data, bool /*zeros*/, wire::GameData& out) {
  if (data.key.IsPresent()) out.set_key(data.key.data(), data.key.size());
}

void ToWire(const Data::Root& root, bool zeros, wire::Root& out) {
  // mutable_game_data makes the nested message present even when the key is absent and nothing is
  // set in it.
  ToWire(root.gameData, zeros, *out.mutable_game_data());
  for (const auto& pack : root.packs) ToWire(pack, zeros, *out.add_packs());
}

// The parser sets a field of the wrong wire type aside as if its number were unknown. For us that is damage:
// the value would silently read as 0.
void RefuseMistyped(const std::string& setAside, std::initializer_list<int> knownNumbers) {
  using google::protobuf::internal::WireFormatLite;
  // The fields set aside are kept as raw wire bytes, a tag before each value, so they can be
  // walked like any encoded message.
  google::protobuf::io::CodedInputStream stream(reinterpret_cast<const std::uint8_t*>(setAside.data()),
                                                static_cast<int>(setAside.size()));
  // ReadTag gives 0 at the end of the bytes. A tag holds the field number above three bits of wire
  // type: 10 is field 1 with type 2, since 10 >> 3 is 1.
  while (const std::uint32_t tag = stream.ReadTag()) {
    const int number = WireFormatLite::GetTagFieldNumber(tag);
    // A known number among these fields means that its type did not match. Any other number is
    // skipped, value included, to reach the next tag, so data with additional fields still loads.
    // A value that cannot be skipped is refused too.
    if (std::ranges::count(knownNumbers, number) > 0 || !WireFormatLite::SkipField(&stream, tag)) {
      throw Data::FormatError(fmt::format("field {} has the wrong wire type", number));
    }
  }
}

void FromWire(const wire::CardData& in, Data::CardData& card) {
  // The list must name every field of the message: a number left out would be skipped as unknown,
  // and its mistyped value would go unnoticed.
  RefuseMistyped(in.unknown_fields(), {1, 2, 3, 4, 5, 6, 7, 8, 9});
  if (in.has_x()) card.x = in.x();
  if (in.has_y()) card.y = in.y();
  if (in.has_z()) card.z = in.z();
  if (in.has_card_number()) card.cardNumber = in.card_number();
  if (in.has_card_ability()) card.cardAbility = in.card_ability();
  if (in.has_move_turn()) card.moveTurn = in.move_turn();
  if (in.has_random_chance_percent()) card.randomChancePercent = in.random_chance_percent();
  if (in.has_matrix()) card.matrix4x4 = in.matrix();
  if (in.has_bottom_cards()) card.bottomCards = in.bottom_cards();
}

void FromWire(const wire::Level& in, Data::Level& level) {
  // Number 10 is not among the level's fields, so a well-formed field with that number is passed
  // over.
  RefuseMistyped(in.unknown_fields(), {1, 2, 3, 4, 5, 6, 7, 8, 9, 11, 12, 13, 14, 15, 100, 101});
  if (in.has_pack_index()) level.packIndex = in.pack_index();
  if (in.has_level_index()) level.levelIndex = in.level_index();
  if (in.has_width()) level.width = in.width();
  if (in.has_height()) level.height = in.height();
  if (in.has_deck_count()) level.carddeckcount = in.deck_count();
  if (in.has_deck_chance_percent()) level.carddeckChancePercent = in.deck_chance_percent();
  if (in.has_level_cost()) level.levelCost = in.level_cost();
  if (in.has_joker_chance_percent()) level.jokercardChancePercent = in.joker_chance_percent();
  if (in.has_level_time()) level.levelTime = in.level_time();
  if (in.has_star1_score()) level.star1Score = in.star1_score();
  if (in.has_star2_score()) level.star2Score = in.star2_score();
  if (in.has_star3_score()) level.star3Score = in.star3_score();
  if (in.has_board_chance_percent()) level.boardChancePercent = in.board_chance_percent();
  if (in.has_key()) level.key = in.key();
  if (in.has_author()) level.author = in.author();
  // Cards are appended to those the level already has, so the room reserved counts both. Reading
  // into a record that is not new adds to its lists instead of replacing them.
  level.cards.reserve(level.cards.size() + in.cards_size());
  for (const auto& card : in.cards()) FromWire(card, level.cards.emplace_back());
}

void FromWire(const wire::Pack& in, Data::Pack& pack) {
  RefuseMistyped(in.unknown_fields(), {1, 2, 3, 4, 5, 100});
  if (in.has_index()) pack.index = in.index();
  if (in.has_reward()) pack.reward = in.reward();
  if (in.has_name()) pack.name = in.name();
  if (in.has_desc()) pack.desc = in.desc();
  if (in.has_key()) pack.key = in.key();
  pack.levels.reserve(pack.levels.size() + in.levels_size());
  for (const auto& level : in.levels()) FromWire(level, pack.levels.emplace_back());
}

void FromWire(const wire::GameData& in, Data::GameData& data) {
  RefuseMistyped(in.unknown_fields(), {100});
  if (in.has_key()) data.key = in.key();
}

void FromWire(const wire::Root& in, Data::Root& root) {
  RefuseMistyped(in.unknown_fields(), {1, 2});
  // An absent nested message reads as an empty one, so this needs no check and leaves the key as
  // it was.
  FromWire(in.game_data(), root.gameData);
  root.packs.reserve(root.packs.size() + in.packs_size());
  for (const auto& pack : in.packs()) FromWire(pack, root.packs.emplace_back());
}

}  // namespace

// The message type follows from the record type at compile time, and overload resolution picks the
// matching ToWire.
template <class Record>
std::string DataBuilder::Write(const Record& record, Zeros zeros) {
  MessageOf<Record> message;
  ToWire(record, zeros == Zeros::Write, message);
  return message.SerializeAsString();
}

template <class Record>
void DataBuilder::Read(std::string_view bytes, Record& record) {
  // The parsed tree lives only as long as this call: an arena builds and frees it in a few large blocks.
  google::protobuf::Arena arena;
  // The arena owns the message, so nothing here deletes it, and FromWire has to copy out whatever
  // the record keeps.
  auto& message = *google::protobuf::Arena::CreateMessage<MessageOf<Record>>(&arena);
  // On failure the record is still untouched, because copying has not begun.
  if (!message.ParseFromArray(bytes.data(), static_cast<int>(bytes.size()))) {
    throw Data::FormatError("the level data is cut short or damaged");
  }
  // A mistyped field deeper in the tree throws from here after outer parts were copied, so the
  // caller's record may be left partly filled.
  FromWire(message, record);
}

// The templates are defined in this source file, so other sources can link only to the instances
// listed here. A new record type needs its pair of lines, besides a key, a place in Messages and
// both conversions.
template std::string DataBuilder::Write(const Data::CardData&, Zeros);
template void DataBuilder::Read(std::string_view, Data::CardData&);
template std::string DataBuilder::Write(const Data::Level&, Zeros);
template void DataBuilder::Read(std::string_view, Data::Level&);
template std::string DataBuilder::Write(const Data::Pack&, Zeros);
template void DataBuilder::Read(std::string_view, Data::Pack&);
template std::string DataBuilder::Write(const Data::GameData&, Zeros);
template void DataBuilder::Read(std::string_view, Data::GameData&);
template std::string DataBuilder::Write(const Data::Root&, Zeros);
template void DataBuilder::Read(std::string_view, Data::Root&);
