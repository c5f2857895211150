/*
 * Gathers files for a job list and turns paths into job entries with a starting copies count.
 * ListFolderFiles drives ListInto, which walks folders depth first in a stable name order and
 * shares one visited set across the whole walk. That set means a folder reached by two routes is
 * read only once. The one-argument-shorter AddFilesToJob loads the extension table once per call
 * and hands the same table to every entry.
 */
#include "core/joblist/JobListFiles.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <memory>
#include <set>
#include <utility>

#include "core/config/ExtensionFile.h"
#include "core/joblist/CPrintJob.h"
#include "core/joblist/CopiesRules.h"

namespace qndv {

namespace {

// Only ASCII A to Z is lowered; every other byte, UTF-8 bytes included, compares as it is.
char FoldCase(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

// Case-blind on ASCII letters only, whatever the locale; names equal that way keep a
// byte order, so the order never depends on how the file system lists them.
bool NameBefore(const std::string& a, const std::string& b) {
  auto less = [](char x, char y) {
    return static_cast<unsigned char>(FoldCase(x)) < static_cast<unsigned char>(FoldCase(y));
  };
  if (std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), less)) return true;
  if (std::lexicographical_compare(b.begin(), b.end(), a.begin(), a.end(), less)) return false;
  // Names equal after folding fall back to plain byte order, so "README" sorts before "Readme"
  // because uppercase bytes are smaller.
  return a < b;
}

struct DirCloser {
  void operator()(DIR* dir) const { ::closedir(dir); }
};

using FolderId = std::pair<dev_t, ino_t>;

void ListInto(const std::string& folder, std::set<FolderId>& visited,
              std::vector<std::string>& files) {
  // O_DIRECTORY makes open fail on anything but a folder, and the descriptor lets fstat identify
  // the folder by device and inode before it is read.
  int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  struct stat st {};
  // A folder reached twice (a bind mount of a parent) is listed once.
  if (::fstat(fd, &st) != 0 || !visited.insert({st.st_dev, st.st_ino}).second) {
    ::close(fd);
    return;
  }
  // Once fdopendir succeeds the DIR owns fd and closedir closes it; only the failure path closes
  // fd by hand.
  std::unique_ptr<DIR, DirCloser> dir(::fdopendir(fd));
  if (!dir) {
    ::close(fd);
    return;
  }
  std::vector<std::string> names;
  while (const dirent* e = ::readdir(dir.get())) {
    std::string name = e->d_name;
    if (name != "." && name != "..") names.push_back(std::move(name));
  }
  // The names are sorted before any recursion, so each subfolder is entered at its place in name
  // order.
  std::sort(names.begin(), names.end(), NameBefore);
  const std::string prefix = folder.empty() || folder.back() == '/' ? folder : folder + "/";
  for (const std::string& name : names) {
    struct stat entry {};
    // AT_SYMLINK_NOFOLLOW reports a link as a link, so a link to a folder is never entered; the
    // second fstatat follows the link only to decide whether its target is a regular file.
    if (::fstatat(::dirfd(dir.get()), name.c_str(), &entry, AT_SYMLINK_NOFOLLOW) != 0) continue;
    if (S_ISDIR(entry.st_mode)) {
      ListInto(prefix + name, visited, files);
    } else if (S_ISREG(entry.st_mode) ||
               (S_ISLNK(entry.st_mode) &&
                ::fstatat(::dirfd(dir.get()), name.c_str(), &entry, 0) == 0 &&
                S_ISREG(entry.st_mode))) {
      files.push_back(prefix + name);
    }
  }
}

}  // namespace

int DefaultCopies(bool collate, const std::string& commonCopiesText) {
  // Without collate every new entry starts at 1; with collate, a common text that CopiesOf refuses
  // also gives 1.
  return collate ? CopiesOf(commonCopiesText).value_or(1) : 1;
}

std::vector<std::string> ListFolderFiles(const std::string& folder) {
  std::vector<std::string> files;
  std::set<FolderId> visited;
  ListInto(folder, visited, files);
  return files;
}

int AddFilesToJob(CPrintJob& job, const std::vector<std::string>& paths, int insertAt, int copies,
                  UserInterface& ui) {
  return AddFilesToJob(job, paths, insertAt, copies, ExtensionTable::Load(ExtensionFilePath()), ui);
}

int AddFilesToJob(CPrintJob& job, const std::vector<std::string>& paths, int insertAt, int copies,
                  const ExtensionTable& formats, UserInterface& ui) {
  int added = 0;
  for (const std::string& path : paths) {
    auto entry = std::make_unique<CPrintData>();
    // The entry is built before it joins the job, so a path that SetSourceFile rejects leaves the
    // job untouched and is not counted.
    if (!entry->SetSourceFile(path, formats, ui)) continue;
    entry->SetCopies(copies);
    // Any index outside 0..count, -1 included, appends. Inserting each entry at the same index
    // puts later paths before earlier ones.
    if (insertAt < 0 || insertAt > job.GetCount()) {
      job.Add(std::move(entry));
    } else {
      job.InsertAt(insertAt, std::move(entry));
    }
    ++added;
  }
  return added;
}

}  // namespace qndv
