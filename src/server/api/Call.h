#pragma once

#include <initializer_list>
#include <string>
#include <vector>

#include "server/Refusal.h"
#include "server/Services.h"
#include "server/player/Player.h"

namespace brisquel::server {

// The whole reply when the game reads nothing of it, and part 0 when it reads from part 1 on.
inline constexpr char kOk[] = "OK";

// The fields that follow the token, and the reply. A field that is not what the handler asks for refuses the request.
class Request {
 public:
  Request(Services& shared, std::vector<std::string> fields, int64_t moment, std::string_view address = {})
      : services(shared),
        tables(shared.tables),
        random(shared.random),
        now(moment),
        client(address),
        _fields(std::move(fields)) {}

  const std::string& Text(size_t field) const { return _fields.at(field); }
  int Int(size_t field, int min, int max) const { return static_cast<int>(ParseWholeNumber(Text(field), min, max)); }
  const std::string& OneOf(size_t field, std::initializer_list<std::string_view> choices) const;
  // The number in a code such as "D2" or "W1".
  int Numbered(size_t field, char letter, int min, int max) const;
  int Difficulty(size_t field) const { return Numbered(field, 'D', 0, kDifficulties - 1); }
  Row Json(size_t field) const { return RowFromJson(Text(field)); }
  std::string FieldsText() const { return rules::JoinFields(_fields); }

  // Each part is a text, a whole number, or rows, which are sent as JSON. Without a call the reply is kOk.
  void Reply(const auto&... parts) { _reply = rules::JoinFields({Part(parts)...}); }
  const std::string& ReplyText() const { return _reply; }

  Services& services;
  const Tables& tables;
  Random& random;
  const int64_t now;
  const std::string client;  // The address that the request came from.

 private:
  static std::string Part(std::string_view text) { return std::string(text); }
  static std::string Part(int64_t number) { return std::to_string(number); }
  static std::string Part(const Rows& rows) { return ToJson(rows); }
  static std::string Part(const std::vector<Rows>& lists) { return ToJson(lists); }

  std::vector<std::string> _fields;
  std::string _reply = kOk;
};

// A request of a signed-in player. What the handler changes in the player is stored when it returns.
struct Call : Request {
  Player& player;
};

}  // namespace brisquel::server
