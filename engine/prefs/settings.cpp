// Settings files read with toml++: the shipped file names every setting and its type, the
// user's file may override values. Both parsed files stay alive so every value keeps its origin.
#include "engine/prefs/settings.hpp"

#include <fstream>
#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <toml++/toml.h>

#include "engine/core/log.hpp"

namespace orca {
namespace {

namespace fs = std::filesystem;

// Points into one of the two parsed tables in Impl and owns nothing, so those tables must outlive
// it.
struct Leaf {
  const toml::node* node = nullptr;
};

const char* typeName(toml::node_type t) {
  switch (t) {
    case toml::node_type::string: return "a string";
    case toml::node_type::integer: return "an integer";
    case toml::node_type::floating_point: return "a number";
    case toml::node_type::boolean: return "true or false";
    case toml::node_type::array: return "a list";
    case toml::node_type::table: return "a table";
    default: return "a date or time";
  }
}

// Cuts spaces, tabs and the '\r' that getline leaves on CRLF lines; a blank text gives "".
std::string trim(std::string_view s) {
  size_t b = s.find_first_not_of(" \t\r"), e = s.find_last_not_of(" \t\r");
  return b == std::string_view::npos ? "" : std::string(s.substr(b, e - b + 1));
}

// The dotted key written at `line` (from 1) of a TOML text, as far as a text that does not
// parse lets us tell: the last [table] header before it and the name left of '='.
std::string keyAtLine(std::string_view text, int line) {
  std::istringstream in{std::string(text)};
  std::string l, table;
  for (int n = 1; std::getline(in, l); ++n) {
    std::string t = trim(l);
    bool header = t.size() > 1 && t[0] == '[' && t[1] != '[';
    // For "[web]" the bracket is found at 4, so 3 characters from index 1 give "web". With the
    // closing bracket missing, the rest of the line is taken.
    if (header) table = trim(t.substr(1, t.find(']') == std::string::npos ? std::string::npos : t.find(']') - 1));
    if (n < line) continue;
    if (header) return table;
    size_t eq = t.find('=');
    if (eq == std::string::npos || t[0] == '#') return {};
    std::string key = trim(t.substr(0, eq));
    return table.empty() ? key : table + "." + key;
  }
  return {};
}

SettingsError errorAt(const toml::node& n, std::string key, std::string message) {
  auto& src = n.source();
  return {src.path ? *src.path : "", static_cast<int>(src.begin.line), static_cast<int>(src.begin.column),
          std::move(key), std::move(message)};
}

// Turns nested tables into dotted keys: `store_page` inside `[web]` becomes "web.store_page".
// Lists stay whole as one leaf, and an empty table adds no key. The leaves point into `t`, which
// must not be changed or destroyed while they are used.
void flatten(const toml::table& t, const std::string& prefix, std::map<std::string, Leaf, std::less<>>& out) {
  for (auto&& [k, v] : t) {
    std::string key = prefix.empty() ? std::string(k.str()) : prefix + "." + std::string(k.str());
    if (auto* sub = v.as_table()) flatten(*sub, key, out);
    else out[key] = Leaf{&v};
  }
}

// Compares the last part of the key only, so "password" and "smtp.password" match but
// "smtp.password_file" does not.
bool isPasswordKey(std::string_view key) {
  size_t dot = key.rfind('.');
  return key.substr(dot == std::string_view::npos ? 0 : dot + 1) == "password";
}

constexpr const char* kNoPasswords =
    "a password is never read from a settings file; put it in the environment variable ORCA_SMTP_PASSWORD or "
    "in the private file that smtp.password_file names";

std::optional<std::string> readText(const fs::path& file, std::string& error) {
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    error = "cannot be read";
    return {};
  }
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

}  // namespace

std::string SettingsError::text() const {
  std::string out = file;
  if (line > 0) out += ":" + std::to_string(line) + ":" + std::to_string(column);
  out += ": ";
  if (!key.empty()) out += "setting '" + key + "': ";
  return out + message;
}

// Everything one load produces. It sits behind a pointer, so moving a Settings does not move the
// tables and the node pointers in `leaves` stay valid.
struct Settings::Impl {
  toml::table shipped, user;
  std::map<std::string, Leaf, std::less<>> leaves;
  std::vector<SettingsError> errors;
  std::optional<Secret> password;
  // Keys already logged by `find`; mutable because the typed reads are const.
  mutable std::set<std::string, std::less<>> reported;

  void fail(SettingsError e) {
    log("settings: " + e.text());
    errors.push_back(std::move(e));
  }
  bool parse(std::string_view text, std::string_view name, toml::table& into);
  void readShipped();
  void mergeUser();
  void readPassword(const fs::path& userDir);
  const toml::node* find(std::string_view key, toml::node_type want) const;
};

// On a syntax error `into` keeps its former content, and the failure is recorded with the key
// guessed from the raw text, as there is no parsed tree to ask.
bool Settings::Impl::parse(std::string_view text, std::string_view name, toml::table& into) {
  try {
    into = toml::parse(text, name);
    return true;
  } catch (const toml::parse_error& e) {
    int line = static_cast<int>(e.source().begin.line);
    fail({std::string(name), line, static_cast<int>(e.source().begin.column), keyAtLine(text, line),
          std::string(e.description())});
    return false;
  }
}

// Password keys are reported and dropped from `leaves`, so no typed read can return such a value.
void Settings::Impl::readShipped() {
  flatten(shipped, "", leaves);
  for (auto it = leaves.begin(); it != leaves.end();) {
    if (!isPasswordKey(it->first)) {
      ++it;
      continue;
    }
    // The error copies the key, so it has to be built before the entry is erased.
    fail(errorAt(*it->second.node, it->first, kNoPasswords));
    it = leaves.erase(it);
  }
}

// Judges each user value on its own: a bad one is reported and the shipped value stays, while the
// rest still apply. Needs `leaves` already filled by `readShipped`.
void Settings::Impl::mergeUser() {
  std::map<std::string, Leaf, std::less<>> over;
  flatten(user, "", over);
  for (auto& [key, leaf] : over) {
    const toml::node& n = *leaf.node;
    auto base = leaves.find(key);
    if (isPasswordKey(key)) {
      fail(errorAt(n, key, kNoPasswords));
    } else if (base == leaves.end()) {
      // Tells a table name from an unknown key. For a user line `web = 1`, the first key not below
      // "web." is "web.store_page" if that was shipped, and its prefix shows that "web" is a
      // table.
      auto below = leaves.lower_bound(key + ".");
      bool isTable = below != leaves.end() && below->first.starts_with(key + ".");
      fail(errorAt(n, key, isTable ? "is a table of settings, not a value" : "no such setting"));
    } else if (toml::node_type want = base->second.node->type();
               n.type() != want && !(want == toml::node_type::floating_point && n.is_integer())) {
      // An integer over a shipped float does not get here: `2` may replace `1.5`, and `getFloat`
      // converts it. A float over a shipped integer is refused.
      fail(errorAt(n, key, std::string("wrong type: ") + typeName(n.type()) + " where " + typeName(want) +
                               " is expected"));
    } else {
      // Only the pointer changes, so `origin` and later errors name the user's file and line.
      base->second.node = &n;
    }
  }
}

// Picks the password file, then lets `readSecret` try the environment before it. With `userDir`
// "/cfg", a setting of "pw" means "/cfg/pw", an absolute path is used as it is, and an empty or
// non-string setting means the default file in "/cfg".
void Settings::Impl::readPassword(const fs::path& userDir) {
  const toml::node* setting = nullptr;
  if (auto it = leaves.find(kSmtpPasswordFileKey); it != leaves.end()) setting = it->second.node;
  std::string named = setting ? setting->value_or(std::string()) : std::string();
  fs::path file = named.empty() ? (userDir.empty() ? fs::path() : userDir / kDefaultSmtpPasswordFile)
                                : (fs::path(named).is_absolute() || userDir.empty() ? fs::path(named) : userDir / named);
  // The default file is only looked at when it is there to be seen.
  std::error_code ec;
  if (named.empty() && !file.empty() && !fs::exists(file, ec)) file.clear();
  std::string error;
  password = readSecret(kSmtpPasswordEnv, file, error);
  // `readSecret` is silent about a missing file, but one named in the settings is expected to
  // exist. If the environment gave the password, the file is not missed.
  if (!password && error.empty() && !named.empty()) error = "the secret file " + file.string() + " does not exist";
  if (!error.empty()) fail({file.string(), 0, 0, kSmtpPasswordFileKey, error});
}

// Shared by the typed reads: returns a node only if its type suits `want`, so callers can use the
// `as_` result without a null check.
const toml::node* Settings::Impl::find(std::string_view key, toml::node_type want) const {
  auto it = leaves.find(key);
  const toml::node* n = it == leaves.end() ? nullptr : it->second.node;
  bool fits = n && (n->type() == want || (want == toml::node_type::floating_point && n->is_integer()));
  if (fits) return n;
  // `insert` reports true only for a new key, so a read repeated every frame logs once, even if it
  // later asks for another type.
  if (reported.insert(std::string(key)).second) {
    if (!n) log("settings: no setting '" + std::string(key) + "'");
    else log("settings: " + errorAt(*n, std::string(key), std::string("is ") + typeName(n->type()) + ", not " +
                                                              typeName(want)).text());
  }
  return nullptr;
}

Settings::Settings() : impl_(std::make_unique<Impl>()) {}
Settings::~Settings() = default;
Settings::Settings(Settings&&) noexcept = default;
Settings& Settings::operator=(Settings&&) noexcept = default;

// Created empty on the first call, so reads made before `load` give their defaults.
Settings& Settings::global() {
  static Settings s;
  return s;
}

bool Settings::load(const fs::path& shipped, const fs::path& user) {
  // Drops the errors of an earlier load, which `loadText` would otherwise carry over.
  impl_ = std::make_unique<Impl>();
  std::string error;
  auto shippedText = readText(shipped, error);
  if (!shippedText) {
    impl_->fail({shipped.string(), 0, 0, "", error});
    return false;
  }
  std::error_code ec;
  std::optional<std::string> userText;
  // An existing user file that cannot be read is reported, and loading goes on with the shipped
  // values alone.
  if (fs::exists(user, ec) && !(userText = readText(user, error))) impl_->fail({user.string(), 0, 0, "", error});
  bool ok = impl_->errors.empty();
  // `loadText` stands first so that it runs even when `ok` is false. `ok` is needed because
  // `loadText` answers only for the problems it adds itself.
  return loadText(*shippedText, shipped.string(), userText.value_or(""), user.string()) && ok;
}

bool Settings::loadText(std::string_view shipped, std::string_view shippedName, std::string_view user,
                        std::string_view userName) {
  // Keeps errors `load` has just recorded while all else starts afresh. Direct calls in a row
  // therefore add up their errors.
  auto earlier = std::move(impl_->errors);
  impl_ = std::make_unique<Impl>();
  impl_->errors = std::move(earlier);
  size_t before = impl_->errors.size();
  // Without the shipped file there are no known keys to check against, so the user file and the
  // password are skipped and every read gives its default.
  if (!impl_->parse(shipped, shippedName, impl_->shipped)) return false;
  impl_->readShipped();
  if (!user.empty() && impl_->parse(user, userName, impl_->user)) impl_->mergeUser();
  // Comes after the merge because the user file may set the password file. The default `userName`
  // has no parent folder, so no default password file is looked for then.
  impl_->readPassword(fs::path(userName).parent_path());
  return impl_->errors.size() == before;
}

// The reference points into Impl, so the next `load` or `loadText` leaves it dangling.
const std::vector<SettingsError>& Settings::errors() const { return impl_->errors; }

bool Settings::has(std::string_view key) const { return impl_->leaves.count(key) > 0; }

std::string Settings::getString(std::string_view key, std::string_view def) const {
  auto* n = impl_->find(key, toml::node_type::string);
  return n ? n->as_string()->get() : std::string(def);
}

int64_t Settings::getInt(std::string_view key, int64_t def) const {
  auto* n = impl_->find(key, toml::node_type::integer);
  return n ? n->as_integer()->get() : def;
}

double Settings::getFloat(std::string_view key, double def) const {
  auto* n = impl_->find(key, toml::node_type::floating_point);
  if (!n) return def;
  // `find` lets integers through for a float read, so both node types must be handled here.
  return n->is_integer() ? static_cast<double>(n->as_integer()->get()) : n->as_floating_point()->get();
}

bool Settings::getBool(std::string_view key, bool def) const {
  auto* n = impl_->find(key, toml::node_type::boolean);
  return n ? n->as_boolean()->get() : def;
}

// Gives the user's file for an overridden key and the shipped file otherwise, such as
// "settings.toml:3".
std::string Settings::origin(std::string_view key) const {
  auto it = impl_->leaves.find(key);
  if (it == impl_->leaves.end()) return {};
  auto& src = it->second.node->source();
  return (src.path ? *src.path : "") + ":" + std::to_string(src.begin.line);
}

// The pointer is into Impl; do not keep it across another load.
const Secret* Settings::smtpPassword() const { return impl_->password ? &*impl_->password : nullptr; }

}  // namespace orca
