#pragma once

#include <string>
#include <vector>

namespace qndv {

class CPrintJob;
class ExtensionTable;
class UserInterface;

// How files come into the job list, whichever front end adds them (file dialog, folder,
// drag and drop, command line).

/// The copies a new entry starts with: the common copies count when collate is on (1 when
/// `commonCopiesText` is not a count the copies editors take), else 1.
int DefaultCopies(bool collate, const std::string& commonCopiesText);

/// The files of `folder` and of all its subfolders, depth first: the entries of each
/// folder in name order (compared without regard to ASCII case, so the order is the same
/// on every file system), a subfolder entered where it is met, "." and ".." skipped.
/// A symbolic link to a folder is not followed (a link to a parent would never end); a
/// link to a file is a file. Only regular files are listed; a folder that cannot be read
/// adds nothing.
std::vector<std::string> ListFolderFiles(const std::string& folder);

/// Makes an entry of each path (its name, and its format from the extension table) with
/// `copies`. A file that cannot be listed is shown through `ui` and skipped. Entries are
/// inserted one by one at `insertAt`, so they stand in the reverse of the given order (the
/// file dialog inserts at the end the list had when it closed); -1 appends them in order.
/// Returns how many were added. The formats come from the extension table of the program
/// folder, or from `formats`.
int AddFilesToJob(CPrintJob& job, const std::vector<std::string>& paths, int insertAt, int copies,
                  UserInterface& ui);
int AddFilesToJob(CPrintJob& job, const std::vector<std::string>& paths, int insertAt, int copies,
                  const ExtensionTable& formats, UserInterface& ui);

}  // namespace qndv
