#include "core/config/CRegistry.h"

#include <sys/stat.h>

#include <cstring>

#include "core/config/ProgramFolder.h"
#include "core/config/RegFile.h"
#include "platform/AtomicFile.h"
#include "platform/ConfigFolder.h"
#include "platform/ExclusiveLock.h"

namespace qndv {

namespace {

// The registry files hold the stored private print record: the user's alone.
constexpr unsigned kRegistryFileMode = 0600;
constexpr unsigned kConfigFolderMode = 0700;

const char* RootName(RegistryRoot root) {
  switch (root) {
    case RegistryRoot::CurrentUser:
      return "HKEY_CURRENT_USER";
    case RegistryRoot::LocalMachine:
      return "HKEY_LOCAL_MACHINE";
    case RegistryRoot::Users:
      return "HKEY_USERS";
    case RegistryRoot::CurrentConfig:
      return "HKEY_CURRENT_CONFIG";
  }
  return nullptr;
}

// "*" names the key's default value, which the file writes as @.
std::string ValueName(const std::string& name) { return name == "*" ? std::string() : name; }

std::string FullPath(RegistryRoot root, const std::string& subkey) {
  std::string sub = reg::NormalizeKeyPath(subkey);
  return sub.empty() ? std::string(RootName(root)) : std::string(RootName(root)) + "\\" + sub;
}

std::string FolderOf(const std::string& path) { return path.substr(0, path.rfind('/') + 1); }

// The root's file as it is now; an empty document when there is none or it cannot be read.
reg::Document Load(RegistryRoot root) {
  std::string text;
  if (!platform::ReadSmallFile(CRegistry::FilePath(root), text)) return {};
  return reg::Document::Parse(text);
}

// Reads the root's file, lets `change` alter it and writes it back atomically, under a lock
// on its folder so that two programs writing at once both keep their change. `change`
// returns false to leave the file alone and fail.
template <typename Change>
bool Update(RegistryRoot root, Change change) {
  if (!RootName(root)) return false;
  const std::string path = CRegistry::FilePath(root);
  const std::string folder = FolderOf(path);
  // The installation's folder is there already; the user's configuration folder may not be.
  if (root != RegistryRoot::LocalMachine &&
      !platform::CreateFolderPath(folder, kConfigFolderMode)) {
    return false;
  }
  platform::ExclusiveLock lock(folder);
  std::string text;
  if (!platform::ReadSmallFile(path, text)) {
    struct stat st {};
    if (::stat(path.c_str(), &st) == 0) return false;  // there, but unreadable: keep it
    text.clear();
  }
  reg::Document doc = reg::Document::Parse(text);
  if (!change(doc)) return false;
  return platform::ReplaceFileContents(path, doc.Format(), kRegistryFileMode);
}

}  // namespace

CRegistry::~CRegistry() = default;

std::string CRegistry::FilePath(RegistryRoot root) {
  switch (root) {
    case RegistryRoot::LocalMachine:
      return GetProgramFolder() + "machine.reg";
    case RegistryRoot::CurrentUser:
      return GetUserConfigFolder() + "user.reg";
    case RegistryRoot::Users:
      return GetUserConfigFolder() + "users.reg";
    case RegistryRoot::CurrentConfig:
      return GetUserConfigFolder() + "current-config.reg";
  }
  return {};
}

bool CRegistry::SetString(RegistryRoot root, const std::string& subkey, const std::string& name,
                          const std::string& value) {
  reg::Value v;
  v.name = ValueName(name);
  // Stored without a terminating NUL; a text ends at its first one.
  v.text = value.substr(0, std::strlen(value.c_str()));
  return Update(root, [&](reg::Document& doc) {
    doc.AddKey(FullPath(root, subkey)).Set(std::move(v));
    return true;
  });
}

std::string CRegistry::GetString(RegistryRoot root, const std::string& subkey,
                                 const std::string& name) {
  if (!RootName(root)) return {};
  reg::Document doc = Load(root);
  const reg::Key* key = doc.FindKey(FullPath(root, subkey));
  const reg::Value* v = key ? key->Find(ValueName(name)) : nullptr;
  if (!v || v->type != reg::Value::Type::String) return {};
  return v->text.substr(0, std::strlen(v->text.c_str()));
}

bool CRegistry::SetBinary(RegistryRoot root, const std::string& subkey, const std::string& name,
                          const std::vector<std::uint8_t>& bytes) {
  reg::Value v;
  v.name = ValueName(name);
  v.type = reg::Value::Type::Binary;
  v.bytes = bytes;
  return Update(root, [&](reg::Document& doc) {
    doc.AddKey(FullPath(root, subkey)).Set(std::move(v));
    return true;
  });
}

std::optional<std::vector<std::uint8_t>> CRegistry::GetBinary(RegistryRoot root,
                                                              const std::string& subkey,
                                                              const std::string& name) {
  if (!RootName(root)) return std::nullopt;
  reg::Document doc = Load(root);
  const reg::Key* key = doc.FindKey(FullPath(root, subkey));
  const reg::Value* v = key ? key->Find(ValueName(name)) : nullptr;
  if (!v || v->type != reg::Value::Type::Binary) return std::nullopt;
  return v->bytes;
}

bool CRegistry::DeleteValue(RegistryRoot root, const std::string& subkey, const std::string& name) {
  return Update(root, [&](reg::Document& doc) {
    reg::Key* key = doc.FindKey(FullPath(root, subkey));
    return key && key->Remove(ValueName(name));
  });
}

bool CRegistry::KeyExists(RegistryRoot root, const std::string& subkey) {
  if (!RootName(root)) return false;
  if (reg::NormalizeKeyPath(subkey).empty()) return true;  // a root always opens
  return Load(root).HasKeyOrSubkey(FullPath(root, subkey));
}

bool CRegistry::CreateKey(RegistryRoot root, const std::string& subkey) {
  if (!RootName(root)) return false;
  if (KeyExists(root, subkey)) return true;
  return Update(root, [&](reg::Document& doc) {
    doc.AddKey(FullPath(root, subkey));
    return true;
  });
}

}  // namespace qndv
