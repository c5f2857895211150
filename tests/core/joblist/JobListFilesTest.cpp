/*
 * Tests the job-list helpers that read a default copy count, walk a folder tree for files to
 * print, and add files to a CPrintJob at a given place with a copy count and a format found by
 * extension.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include "TestSupport.h"
#include "core/config/ExtensionFile.h"
#include "core/joblist/CPrintJob.h"
#include "core/joblist/JobListFiles.h"

namespace qndv::test {
namespace {

TEST(JobListFilesTest, DefaultCopiesAreTheCommonCountOnlyWhileCollating) {
  struct Case {
    bool collate;
    const char* text;
    int copies;
  };
  // The text counts only while collating, and only as plain digits from 1 to 99. Leading zeros are
  // accepted ("07" gives 7), but an empty string, a sign, a space, a letter, 0 or 100 gives 1.
  const Case cases[] = {{false, "5", 1}, {true, "5", 5},  {true, "99", 99}, {true, "0", 1},
                        {true, "", 1},   {true, "x", 1},  {true, "3x", 1},  {true, "-2", 1},
                        {true, "07", 7}, {false, "0", 1}, {true, " 4", 1},  {true, "100", 1}};
  for (const Case& c : cases) {
    EXPECT_EQ(DefaultCopies(c.collate, c.text), c.copies) << c.collate << " '" << c.text << "'";
  }
}

TEST(JobListFilesTest, FoldersAreListedDepthFirstInCaseBlindNameOrder) {
  TempDir dir;
  const std::string top = dir / "drawings";
  ASSERT_EQ(::mkdir(top.c_str(), 0700), 0);
  ASSERT_EQ(::mkdir((top + "/Beta").c_str(), 0700), 0);
  ASSERT_EQ(::mkdir((top + "/Beta/inner").c_str(), 0700), 0);
  for (const char* name : {"c.plt", "A.plt", "a.PLT", "b.tif", "Beta/z.plt", "Beta/Y.plt",
                           "Beta/inner/deep.plt", "Beta/X.plt"}) {
    WriteFile(top + "/" + name, name);
  }
  // Links: one to a file (listed), one to the parent folder and one to a folder of this tree
  // (neither followed), one that leads nowhere; a pipe is no file to print.
  ASSERT_EQ(::symlink("c.plt", (top + "/d-link.plt").c_str()), 0);
  ASSERT_EQ(::symlink("..", (top + "/Beta/up").c_str()), 0);
  ASSERT_EQ(::symlink("Beta", (top + "/e-beta").c_str()), 0);
  ASSERT_EQ(::symlink("absent.plt", (top + "/f-dangling.plt").c_str()), 0);
  ASSERT_EQ(::mkfifo((top + "/g-pipe").c_str(), 0600), 0);

  // Folders are entered where their name sorts among the files, case-blind: Beta follows b.tif,
  // and inner comes before X. Links to folders, the link to the parent, the dangling link and the
  // pipe are absent. The link to a file is listed under its own name.
  const std::vector<std::string> expected = {
      top + "/A.plt",      top + "/a.PLT",      top + "/b.tif",      top + "/Beta/inner/deep.plt",
      top + "/Beta/X.plt", top + "/Beta/Y.plt", top + "/Beta/z.plt", top + "/c.plt",
      top + "/d-link.plt"};
  EXPECT_EQ(ListFolderFiles(top), expected);
  // A trailing slash yields the same paths with no doubled slash. A missing path or a plain file
  // yields nothing.
  EXPECT_EQ(ListFolderFiles(top + "/"), expected);
  EXPECT_TRUE(ListFolderFiles(dir / "absent").empty());
  EXPECT_TRUE(ListFolderFiles(top + "/c.plt").empty());
}

TEST(JobListFilesTest, AddedFilesTakeTheCopiesAndStandReversedAtTheInsertionPlace) {
  TempDir dir;
  const ExtensionTable formats({{"HPGL2", {"plt"}}, {"TIFF6", {"tif"}}});
  for (const char* name : {"old1.plt", "old2.plt", "a.plt", "b.tif", "c.plt"}) {
    WriteFile(dir / name, name);
  }
  CPrintJob job;
  FakeUserInterface ui;
  // Index -1 appends. The return value is the number of files actually added.
  ASSERT_EQ(AddFilesToJob(job, {dir / "old1.plt", dir / "old2.plt"}, -1, 1, formats, ui), 2);
  // The file dialog's files go to the end the list had, one by one: reversed.
  EXPECT_EQ(AddFilesToJob(job, {dir / "a.plt", dir / "missing.plt", dir / "b.tif", dir / "c.plt"},
                          job.GetCount(), 4, formats, ui),
            3);
  std::vector<std::string> names;
  std::vector<int> copies;
  for (int i = 0; i < job.GetCount(); ++i) {
    names.push_back(job.GetAt(i)->GetFileName());
    copies.push_back(job.GetAt(i)->GetCopies());
  }
  EXPECT_EQ(names, (std::vector<std::string>{"old1.plt", "old2.plt", "c.plt", "b.tif", "a.plt"}));
  EXPECT_EQ(copies, (std::vector<int>{1, 1, 4, 4, 4}));
  EXPECT_EQ(job.GetAt(3)->GetFormatName(), "TIFF6");
  // The missing file was told about, and only it.
  ASSERT_EQ(ui.shown.size(), 1u);
  EXPECT_NE(ui.shown[0].text.find("missing.plt"), std::string::npos);

  // At the top, too.
  EXPECT_EQ(AddFilesToJob(job, {dir / "a.plt", dir / "b.tif"}, 0, 1, formats, ui), 2);
  EXPECT_EQ(job.GetAt(0)->GetFileName(), "b.tif");
  EXPECT_EQ(job.GetAt(1)->GetFileName(), "a.plt");
}

}  // namespace
}  // namespace qndv::test
