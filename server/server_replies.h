#pragma once
// What the event page answers: each request kind's reply tables, in the envelope the client
// reads ({"TableName": ..., "Items": [record texts]}), tables joined by ";".

#include <string>
#include <vector>

#include "engine/json/json_record.h"
#include "server/server_store.h"

namespace slamvik::server {

// One posted request of the event page, its fields as sent.
struct EventRequest {
  int userId = 0;
  int eventId = -1;
  std::string data = "-1";
  std::string data2;
};

// One table as the client reads it. A ";" would cut the reply apart where the client splits
// it, so it travels as \u003b inside the JSON strings, where it reads back unchanged.
std::string ReplyTable(const std::string& name, const std::vector<engine::JsonValue>& records);

// The reply to a request; empty for kinds that answer with no table (and unknown ones).
// `serverTime` is the server's current time as the "ServerTime" table carries it.
std::string AnswerEvent(ServerStore& store, const EventRequest& request, const std::string& serverTime);

}  // namespace slamvik::server
