/*
 * Turns a JSON text into notification days, each holding its times with their titles and messages.
 * Load passes the file's text to Parse, which reads the days through ReadDay, and that reads each
 * time through ReadTime. Damage stays at the smallest level: a bad time is left out of its day, a
 * bad day out of the catalogue, and an unreadable file or root gives an empty catalogue.
 */
#include "core/notification_data.h"

#include <optional>

#include "core/asset_file.h"
#include "platform/log.h"

namespace game {
namespace {

constexpr std::string_view kWhat = "notification catalogue";

// By the number's own kind: a comparison of an unsigned one past 2^63 against an int would
// read it as negative and let 18446744073709551615 pass as -1.
bool IsInt32(const nlohmann::json& value) {
  if (value.is_number_unsigned()) return value.get<std::uint64_t>() <= static_cast<std::uint64_t>(INT32_MAX);
  // Floats stop here, so 5.0 is refused although its value is whole.
  if (!value.is_number_integer()) return false;
  const auto n = value.get<std::int64_t>();
  return n >= INT32_MIN && n <= INT32_MAX;
}

// A list of texts, or nothing when the entry is not an array of strings.
std::optional<std::vector<std::string>> ReadTexts(const nlohmann::json& time, const char* key) {
  const auto it = time.find(key);
  if (it == time.end() || !it->is_array()) return std::nullopt;
  std::vector<std::string> texts;
  for (const auto& text : *it) {
    // One wrong element refuses the whole list; leaving it out alone would shift the positions of
    // the texts after it.
    if (!text.is_string()) return std::nullopt;
    texts.push_back(text.get<std::string>());
  }
  return texts;
}

std::optional<NotificationTime> ReadTime(const nlohmann::json& entry, std::size_t day, std::size_t index) {
  const auto push = entry.is_object() ? entry.find("timePush") : entry.end();
  auto titles = entry.is_object() ? ReadTexts(entry, "list_Title") : std::nullopt;
  auto messages = entry.is_object() ? ReadTexts(entry, "list_StrInfor") : std::nullopt;
  // The order matters: push is dereferenced only once the entry is known to be an object that has
  // the key.
  if (!entry.is_object() || push == entry.end() || !IsInt32(*push) || !titles || !messages) {
    platform::Log().warn("{}: day {} time {} needs an integer timePush and text lists list_Title and list_StrInfor; "
                         "skipped",
                         kWhat, day, index);
    return std::nullopt;
  }
  if (messages->empty() || titles->empty()) {
    platform::Log().warn("{}: day {} time {} has no message or no title; skipped", kWhat, day, index);
    return std::nullopt;
  }
  // With 5 messages and 3 titles the first 3 messages stay. Surplus titles are kept, so list_Title
  // may be the longer list but never the shorter.
  if (titles->size() < messages->size()) {
    platform::Log().warn("{}: day {} time {} has {} messages but {} titles; the extra messages are dropped", kWhat,
                         day, index, messages->size(), titles->size());
    messages->resize(titles->size());
  }
  NotificationTime time;
  time.timePush = push->get<std::int32_t>();
  time.list_Title = std::move(*titles);
  time.list_StrInfor = std::move(*messages);
  return time;
}

std::optional<NotificationDay> ReadDay(const nlohmann::json& entry, std::size_t day) {
  const auto id = entry.is_object() ? entry.find("id") : entry.end();
  const auto times = entry.is_object() ? entry.find("list_Times") : entry.end();
  if (!entry.is_object() || id == entry.end() || !IsInt32(*id) || times == entry.end() || !times->is_array()) {
    platform::Log().warn("{}: day {} needs an integer id and a list_Times list; skipped", kWhat, day);
    return std::nullopt;
  }
  NotificationDay read;
  read.id = id->get<std::int32_t>();
  for (std::size_t i = 0; i < times->size(); ++i) {
    // The index counts skipped entries too, so a warning gives the position in the source list,
    // from 0. A day whose times all fail is still returned, with an empty list_Times.
    if (auto time = ReadTime((*times)[i], day, i)) read.list_Times.push_back(std::move(*time));
  }
  return read;
}

}  // namespace

NotificationData NotificationData::Load(const std::filesystem::path& file) {
  const auto text = ReadAssetText(file, kWhat);
  return text ? Parse(*text, file.string()) : NotificationData{};
}

NotificationData NotificationData::Parse(std::string_view text, std::string_view source) {
  NotificationData asset;
  const auto root = ParseJsonText(text, source, kWhat);
  if (!root) return asset;
  // The end iterator only stands in for a root that is not an object; the next test rejects that
  // case before using it.
  const auto days = root->is_object() ? root->find("list_NotificationDays") : root->end();
  if (!root->is_object() || days == root->end() || !days->is_array()) {
    platform::Log().error("{} damaged: {} has no list_NotificationDays list; no notifications planned", kWhat,
                          source);
    return asset;
  }
  for (std::size_t i = 0; i < days->size(); ++i) {
    if (auto day = ReadDay((*days)[i], i)) asset.list_NotificationDays.push_back(std::move(*day));
  }
  return asset;
}

NotificationData NotificationData::Load() { return Load(AssetPath("data/notifications.json")); }

}  // namespace game
