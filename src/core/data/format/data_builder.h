#pragma once

#include <string>
#include <string_view>
#include <type_traits>

#include "core/data/format/format_error.h"
#include "core/data/records.h"

// The serializer of the level database: each of its five record types to and from one protocol-buffers
// message, without a header or an outer length. A whole database is one Data::Root message.
class DataBuilder {
 public:
  // Whether integers that are 0 are written. A reader cannot tell the difference.
  enum class Zeros { Omit, Write };

  // The key under which a type is known, or -1: a type derived from a record is not that record.
  template <class T>
  static constexpr int GetKeyImpl() {
    if (std::is_same_v<T, Data::CardData>) return 0;
    if (std::is_same_v<T, Data::GameData>) return 1;
    if (std::is_same_v<T, Data::Level>) return 2;
    if (std::is_same_v<T, Data::Pack>) return 3;
    if (std::is_same_v<T, Data::Root>) return 4;
    return -1;
  }

  template <class Record>
  static std::string Serialize(const Record& record, Zeros zeros = Zeros::Omit) {
    static_assert(GetKeyImpl<Record>() >= 0, "not a record of the level database");
    return Write(record, zeros);
  }

  // Reads a message over `record`: the fields that it holds replace the record's, and arrays grow. Throws
  // Data::FormatError when the bytes are not a valid message.
  template <class Record>
  static Record Deserialize(std::string_view bytes, Record record = {}) {
    static_assert(GetKeyImpl<Record>() >= 0, "not a record of the level database");
    Read(bytes, record);
    return record;
  }

 private:
  template <class Record>
  static std::string Write(const Record& record, Zeros zeros);
  template <class Record>
  static void Read(std::string_view bytes, Record& record);
};
