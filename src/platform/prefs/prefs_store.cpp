#include "platform/prefs/prefs_store.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "platform/log.h"
#include "platform/prefs/atomic_file.h"
#include "platform/scene/runtime.h"

namespace platform {

namespace {

constexpr const char* kFileName = "prefs.json";

}  // namespace

PrefsStore::PrefsStore(const std::filesystem::path& dataDir) : file_(dataDir / kFileName) { Load(); }

void PrefsStore::MoveAside(const std::string& why) {
  std::filesystem::path bad = file_;
  bad += ".bad";
  std::error_code ec;
  std::filesystem::rename(file_, bad, ec);
  if (ec) {
    Log().warn("stored settings: {} is {}; starting from defaults (could not move it aside: {})", file_.string(), why,
               ec.message());
  } else {
    Log().warn("stored settings: {} is {}; moved aside as {}, starting from defaults", file_.string(), why,
               bad.string());
  }
  values_.clear();
}

void PrefsStore::Load() {
  std::error_code ec;
  if (!std::filesystem::exists(file_, ec)) return;
  std::ifstream in(file_, std::ios::binary);
  if (!in) {
    MoveAside("unreadable");
    return;
  }
  std::stringstream text;
  text << in.rdbuf();
  in.close();
  const nlohmann::json doc = nlohmann::json::parse(text.str(), nullptr, false);
  if (doc.is_discarded() || !doc.is_object()) {
    MoveAside("damaged");
    return;
  }
  // {"ints": {key: n}, "floats": {key: x}, "strings": {key: "text"}}
  try {
    if (auto it = doc.find("ints"); it != doc.end()) {
      for (const auto& [key, v] : it->items()) values_[key] = v.get<int>();
    }
    if (auto it = doc.find("floats"); it != doc.end()) {
      for (const auto& [key, v] : it->items()) values_[key] = v.get<float>();
    }
    if (auto it = doc.find("strings"); it != doc.end()) {
      for (const auto& [key, v] : it->items()) values_[key] = v.get<std::string>();
    }
  } catch (const nlohmann::json::exception&) {
    MoveAside("damaged");
  }
}

int PrefsStore::GetInt(const std::string& key, int fallback) const {
  auto it = values_.find(key);
  if (it == values_.end()) return fallback;
  const int* v = std::get_if<int>(&it->second);
  return v ? *v : fallback;
}

float PrefsStore::GetFloat(const std::string& key, float fallback) const {
  auto it = values_.find(key);
  if (it == values_.end()) return fallback;
  const float* v = std::get_if<float>(&it->second);
  return v ? *v : fallback;
}

std::string PrefsStore::GetString(const std::string& key, const std::string& fallback) const {
  auto it = values_.find(key);
  if (it == values_.end()) return fallback;
  const std::string* v = std::get_if<std::string>(&it->second);
  return v ? *v : fallback;
}

void PrefsStore::SetInt(const std::string& key, int value) { values_[key] = value; }
void PrefsStore::SetFloat(const std::string& key, float value) { values_[key] = value; }
void PrefsStore::SetString(const std::string& key, const std::string& value) { values_[key] = value; }

bool PrefsStore::Save() {
  nlohmann::json doc = {{"ints", nlohmann::json::object()},
                        {"floats", nlohmann::json::object()},
                        {"strings", nlohmann::json::object()}};
  for (const auto& [key, value] : values_) {
    if (const int* i = std::get_if<int>(&value)) doc["ints"][key] = *i;
    if (const float* f = std::get_if<float>(&value)) doc["floats"][key] = *f;
    if (const std::string* s = std::get_if<std::string>(&value)) doc["strings"][key] = *s;
  }
  // Bytes that are not UTF-8 (in a key or a text) are written as U+FFFD rather than failing.
  const std::string data = doc.dump(1, '\t', false, nlohmann::json::error_handler_t::replace) + "\n";

  std::string error;
  if (!WriteFileAtomically(file_, data, error)) {
    if (!saveFailureLogged_) {
      Log().warn("stored settings: cannot save {} ({}); values are kept in memory only", file_.string(), error);
      saveFailureLogged_ = true;
    }
    return false;
  }
  return true;
}

// ---------------------------------------------------------------- facade

PrefsStore* Prefs::Current() {
  if (!Runtime::HasCurrent()) return nullptr;
  return Runtime::Current().GetService<PrefsStore>();
}

namespace {
void LogNoStore() {
  static bool logged = false;
  if (!logged) Log().warn("stored settings: no store in this runtime; writes are dropped");
  logged = true;
}
}  // namespace

int Prefs::GetInt(const std::string& key, int fallback) {
  const PrefsStore* s = Current();
  return s ? s->GetInt(key, fallback) : fallback;
}
float Prefs::GetFloat(const std::string& key, float fallback) {
  const PrefsStore* s = Current();
  return s ? s->GetFloat(key, fallback) : fallback;
}
std::string Prefs::GetString(const std::string& key, const std::string& fallback) {
  const PrefsStore* s = Current();
  return s ? s->GetString(key, fallback) : fallback;
}
void Prefs::SetInt(const std::string& key, int value) {
  if (PrefsStore* s = Current()) return s->SetInt(key, value);
  LogNoStore();
}
void Prefs::SetFloat(const std::string& key, float value) {
  if (PrefsStore* s = Current()) return s->SetFloat(key, value);
  LogNoStore();
}
void Prefs::SetString(const std::string& key, const std::string& value) {
  if (PrefsStore* s = Current()) return s->SetString(key, value);
  LogNoStore();
}
bool Prefs::HasKey(const std::string& key) {
  const PrefsStore* s = Current();
  return s && s->HasKey(key);
}
void Prefs::DeleteKey(const std::string& key) {
  if (PrefsStore* s = Current()) s->DeleteKey(key);
}
bool Prefs::Save() {
  PrefsStore* s = Current();
  return s && s->Save();
}

}  // namespace platform
