/*
 * Turns payloads into bytes and back with a table of types, each with a name, a test, a writer and
 * a reader. The wire has one shape, a pair of length-prefixed fields: a plain payload is its name
 * and content, and the content of a ReadyPacket is again a pair of two encoded plain payloads.
 * Both sides must register the same names, since decoding finds the reader by name.
 */
#include "social/match/payloads.h"

namespace Tarnwick::MultiPlayer {
namespace {

using Type = Payloads::Type;

constexpr size_t kNumberSize = 4;
constexpr std::string_view kReadyPacket = "ReadyPacket";

// Lowest byte first, whatever the machine's own order: 258 becomes 02 01 00 00.
std::string WriteNumber(uint32_t number) {
  std::string bytes;
  for (size_t place = 0; place < kNumberSize; ++place) bytes += static_cast<char>(number >> 8 * place);
  return bytes;
}

uint32_t ReadNumber(std::string_view bytes) {
  uint32_t number = 0;
  for (size_t place = 0; place < kNumberSize; ++place) {
    // The cast to uint8_t matters where char is signed: a byte of 0x80 or more would otherwise be
    // widened as a negative number and set the higher bits too. The caller makes sure that four
    // bytes are there.
    number |= uint32_t{static_cast<uint8_t>(bytes[place])} << 8 * place;
  }
  return number;
}

using Pair = std::array<std::string_view, 2>;

// The pair "text" and "hi" takes 14 bytes: 04 00 00 00, the four letters, 02 00 00 00, the two
// letters.
std::string WritePair(Pair pair) {
  std::string bytes;
  for (std::string_view field : pair) bytes.append(WriteNumber(field.size())).append(field);
  return bytes;
}

std::optional<Pair> ReadPair(std::string_view bytes) {
  Pair pair;
  for (std::string_view& field : pair) {
    // The size is checked first, so the subtraction cannot wrap. With 7 bytes left and a length of
    // 5, only 3 bytes follow the number and the pair is refused.
    if (bytes.size() < kNumberSize || ReadNumber(bytes) > bytes.size() - kNumberSize) return std::nullopt;
    field = bytes.substr(kNumberSize, ReadNumber(bytes));
    bytes.remove_prefix(kNumberSize + field.size());
  }
  // Bytes left over after the second field make the whole input invalid.
  return bytes.empty() ? std::optional(pair) : std::nullopt;
}

// A ReadyPacket is not among these, so it cannot hold another and decoding cannot nest without end.
struct PlainTypes {
  std::vector<Type> all{
      {"null", &Value::IsEmpty, [](const Value&) { return ""; }, [](std::string_view) { return Value(); }},
      {"int32", [](const Value& value) { return value.As<int>() != nullptr; },
       [](const Value& value) { return WriteNumber(*value.As<int>()); },
       [](std::string_view bytes) -> std::optional<Value> {
         if (bytes.size() != kNumberSize) return std::nullopt;
         // Negative numbers survive the trip: -1 is sent as FF FF FF FF and the cast brings it
         // back.
         return Value(static_cast<int>(ReadNumber(bytes)));
       }},
      {"text", [](const Value& value) { return value.As<std::string>() != nullptr; },
       [](const Value& value) { return *value.As<std::string>(); },
       [](std::string_view bytes) { return Value(bytes); }},
  };
};
PerRun<PlainTypes> types;

// The result points into the table, so it holds only until Add changes the table.
const Type* TypeOf(const Value& payload) {
  const auto type = std::ranges::find_if(types->all, [&](const Type& each) { return each.holds(payload); });
  return type == types->all.end() ? nullptr : &*type;
}

std::optional<std::string> EncodePlain(const Value& payload) {
  const Type* type = TypeOf(payload);
  if (!type) return std::nullopt;
  return WritePair({type->name, type->write(payload)});
}

std::optional<Value> DecodePlain(std::string_view bytes) {
  const std::optional<Pair> pair = ReadPair(bytes);
  if (!pair) return std::nullopt;
  const auto type = std::ranges::find(types->all, pair->front(), &Type::name);
  if (type == types->all.end()) return std::nullopt;
  return type->read(pair->back());
}

}  // namespace

void Payloads::Add(Type type) {
  // A name stays unique, so registering it again replaces the earlier type, built-in ones
  // included.
  std::erase_if(types->all, [&](const Type& known) { return known.name == type.name; });
  types->all.push_back(std::move(type));
}

std::optional<std::string> Payloads::Encode(const Value& payload) {
  const auto* ready = payload.As<ReadyPacket>();
  if (!ready) return EncodePlain(payload);
  const auto userData = EncodePlain(ready->userData), message = EncodePlain(ready->message);
  // One member of an unregistered type fails the whole packet.
  if (!userData || !message) return std::nullopt;
  return WritePair({kReadyPacket, WritePair({*userData, *message})});
}

std::optional<Value> Payloads::Decode(std::string_view bytes) {
  const std::optional<Pair> pair = ReadPair(bytes);
  // Input that is not a valid pair also goes this way, and DecodePlain gives nothing for it.
  if (!pair || pair->front() != kReadyPacket) return DecodePlain(bytes);
  const std::optional<Pair> members = ReadPair(pair->back());
  if (!members) return std::nullopt;
  const auto userData = DecodePlain(members->front()), message = DecodePlain(members->back());
  if (!userData || !message) return std::nullopt;
  return Value(ReadyPacket{*userData, *message});
}

std::string Payloads::TypeNameOf(const Value& payload) {
  if (payload.As<ReadyPacket>()) return std::string(kReadyPacket);
  const Type* type = TypeOf(payload);
  return type ? type->name : "unregistered";
}

}  // namespace Tarnwick::MultiPlayer
