/*
 * Tests CPrintData taking a name and format from a path, and copying files from remote or
 * removable storage into a temporary copy owned by the job list. It also tests mapping file-system
 * types to drive kinds, reversing a job while keeping converted page runs in order, the list
 * operations of CPrintJob, and deleting its send file.
 */
#include <gtest/gtest.h>

#include "TestSupport.h"
#include "core/config/ExtensionFile.h"
#include "core/config/ResourceIds.h"
#include "core/config/ResourceStrings.h"
#include "core/joblist/CPrintJob.h"
#include "platform/DriveKind.h"

namespace qndv::test {
namespace {

// "plt" is listed under two formats, and "TIFF" is given in upper case, to exercise first-match
// and case-blind lookup.
const ExtensionTable kFormats({{"HPGL2", {"plt", "hpg"}},
                               {"TIFF6", {"tif", "TIFF"}},
                               {"Second", {"plt"}}});

// Installs a drive-kind probe for one scope and puts back nullptr on exit, so later tests use the
// real probe.
class ProbeScope {
 public:
  explicit ProbeScope(platform::DriveKindProbe probe) {
    platform::SetDriveKindProbeForTesting(probe);
  }
  ~ProbeScope() { platform::SetDriveKindProbeForTesting(nullptr); }
};

// Page 0 makes a plain entry, and pages from 1 up make pages of a converted document.
std::unique_ptr<CPrintData> Entry(const std::string& name, int page) {
  auto d = std::make_unique<CPrintData>();
  d->SetFile(name, name);
  d->SetPageNumber(page);
  return d;
}

std::vector<std::string> Names(const CPrintJob& job) {
  std::vector<std::string> names;
  for (int i = 0; i < job.GetCount(); ++i) names.push_back(job.GetAt(i)->GetFileName());
  return names;
}

TEST(CPrintDataTest, TakesNameAndFormatFromThePath) {
  TempDir dir;
  FakeUserInterface ui;
  struct Case {
    const char* name;
    std::string format;
  };
  // "scan.tiff" matches the "TIFF" extension case-blind. Unknown or missing extensions get the
  // resource string for an unknown format.
  const Case cases[] = {{"plan.plt", "HPGL2"},
                        {"PLAN.PLT", "HPGL2"},  // first format wins, case-blind
                        {"scan.tiff", "TIFF6"},
                        {"notes.txt", Resources().Get(res::kUnknownFormat)},
                        {"noextension", Resources().Get(res::kUnknownFormat)}};
  for (const Case& c : cases) {
    WriteFile(dir / c.name, "x");
    CPrintData d;
    ASSERT_TRUE(d.SetSourceFile(dir / c.name, kFormats, ui));
    EXPECT_EQ(d.GetFileName(), c.name);
    EXPECT_EQ(d.GetFormatName(), c.format);
    EXPECT_EQ(d.GetSendPath(), dir / c.name);
    EXPECT_FALSE(d.IsTempCopy());
  }
  // What cannot be listed says why, with the program's message.
  CPrintData missing;
  EXPECT_FALSE(missing.SetSourceFile(dir / "absent.plt", kFormats, ui));
  CPrintData folder;
  // A missing file and a folder each fail with their own message id, in call order.
  EXPECT_FALSE(folder.SetSourceFile(dir.Path(), kFormats, ui));
  EXPECT_EQ(ui.Ids(), (std::vector<int>{res::kFileNotReadable, res::kIsAFolder}));
}

TEST(CPrintDataTest, FilesOnOtherStorageAreCopiedFirst) {
  TempDir dir;
  FakeUserInterface ui;
  WriteFile(dir / "plan.plt", "drawing");
  std::string copy;
  for (platform::DriveKind kind : {platform::DriveKind::Remote, platform::DriveKind::Removable,
                                   platform::DriveKind::CdRom, platform::DriveKind::Unknown}) {
    // The probe lambda captures nothing, so it reads the current kind through this static.
    static platform::DriveKind g_kind;
    g_kind = kind;
    ProbeScope probe([](const std::string&) { return g_kind; });
    {
      CPrintJob job;
      auto d = std::make_unique<CPrintData>();
      // For remote, removable, CD and unknown drives, the file is copied to a temporary path
      // containing /QNV and sent from there. The displayed name stays the original one.
      ASSERT_TRUE(d->SetSourceFile(dir / "plan.plt", kFormats, ui));
      EXPECT_TRUE(d->IsTempCopy());
      copy = d->GetSendPath();
      EXPECT_NE(copy.find("/QNV"), std::string::npos);
      EXPECT_EQ(ReadFile(copy), "drawing");
      EXPECT_EQ(d->GetFileName(), "plan.plt");
      job.Add(std::move(d));
      {
        CPrintJob sendList(job);  // a copy shares the local copy...
      }
      EXPECT_TRUE(FileExists(copy));  // ...and does not take it away
      // Only removing the entry from the list that owns it deletes the copy.
      job.RemoveAndDelete(0);
      EXPECT_FALSE(FileExists(copy));
    }
  }
  // A RAM drive is read in place, with no copy.
  ProbeScope fixed([](const std::string&) { return platform::DriveKind::Ram; });
  CPrintData d;
  ASSERT_TRUE(d.SetSourceFile(dir / "plan.plt", kFormats, ui));
  EXPECT_FALSE(d.IsTempCopy());
}

TEST(DriveKindTest, FileSystemTypes) {
  using platform::DriveKind;
  EXPECT_EQ(platform::DriveKindOfFileSystem(0x6969), DriveKind::Remote);      // NFS
  EXPECT_EQ(platform::DriveKindOfFileSystem(0xFF534D42), DriveKind::Remote);  // CIFS
  EXPECT_EQ(platform::DriveKindOfFileSystem(0x65735546), DriveKind::Remote);  // FUSE
  EXPECT_EQ(platform::DriveKindOfFileSystem(0x9660), DriveKind::CdRom);
  EXPECT_EQ(platform::DriveKindOfFileSystem(0x01021994), DriveKind::Ram);  // tmpfs
  EXPECT_EQ(platform::DriveKindOfFileSystem(0xEF53), DriveKind::Fixed);    // ext4
  TempDir dir;
  // An existing folder gets a known kind, and a missing path falls back to Unknown.
  EXPECT_NE(platform::GetDriveKind(dir.Path()), DriveKind::Unknown);
  EXPECT_EQ(platform::GetDriveKind(dir / "absent"), DriveKind::Unknown);
}

TEST(CPrintJobTest, ReverseDocumentOrderKeepsConvertedRunsAscending) {
  struct Case {
    std::vector<std::pair<std::string, int>> in;
    std::vector<std::string> out;
  };
  // A converted run is pages 1, 2, 3 and so on, and a page 1 starts a new run (P then Q). Runs and
  // plain entries swap places as blocks, each run staying ascending. A single run, a single entry
  // and an empty list come out unchanged.
  const Case cases[] = {
      {{{"A", 0}, {"P1", 1}, {"P2", 2}, {"P3", 3}, {"B", 0}}, {"B", "P1", "P2", "P3", "A"}},
      {{{"A", 0}, {"P1", 1}, {"P2", 2}, {"B", 0}}, {"B", "P1", "P2", "A"}},
      {{{"P1", 1}, {"P2", 2}, {"Q1", 1}, {"Q2", 2}, {"Q3", 3}}, {"Q1", "Q2", "Q3", "P1", "P2"}},
      {{{"P1", 1}, {"P2", 2}, {"P3", 3}}, {"P1", "P2", "P3"}},  // one converted document
      {{{"A", 0}}, {"A"}},
      {{}, {}},
  };
  for (const Case& c : cases) {
    CPrintJob job;
    for (const auto& [name, page] : c.in) job.Add(Entry(name, page));
    job.ReverseDocumentOrder();
    EXPECT_EQ(Names(job), c.out);
  }
}

TEST(CPrintJobTest, ListOperations) {
  CPrintJob job;
  // Add returns the new entry's index. InsertAt accepts an index up to the count, so 5 in a list
  // of 2 fails, while 2 after the removal appends.
  EXPECT_EQ(job.Add(Entry("a", 0)), 0);
  EXPECT_EQ(job.Add(Entry("c", 0)), 1);
  EXPECT_TRUE(job.InsertAt(1, Entry("b", 0)));
  EXPECT_FALSE(job.InsertAt(5, Entry("x", 0)));
  EXPECT_EQ(Names(job), (std::vector<std::string>{"a", "b", "c"}));
  std::unique_ptr<CPrintData> moved = job.RemoveAt(0);
  ASSERT_TRUE(moved);
  EXPECT_TRUE(job.InsertAt(2, std::move(moved)));
  EXPECT_EQ(Names(job), (std::vector<std::string>{"b", "c", "a"}));
  job.GetAt(0)->SetCopies(4);
  EXPECT_EQ(job.FirstEntryCopies(), 4);
  // Past the end, GetAt gives nullptr. FirstEntryCopies gives 0 for an empty list.
  EXPECT_EQ(job.GetAt(3), nullptr);
  job.RemoveAll();
  EXPECT_EQ(job.GetCount(), 0);
  EXPECT_EQ(job.FirstEntryCopies(), 0);
}

TEST(CPrintJobTest, SendFileIsDeletedWhenReplacedAndWithTheJob) {
  TempDir dir;
  WriteFile(dir / "one", "1");
  WriteFile(dir / "two", "2");
  {
    CPrintJob job;
    // Setting a new send file deletes the previous one from disk.
    job.SetSendFile(dir / "one");
    job.SetSendFile(dir / "two");
    EXPECT_FALSE(FileExists(dir / "one"));
    EXPECT_TRUE(FileExists(dir / "two"));
    // A copied job starts with no send file, so only the original deletes "two" when it is
    // destroyed.
    CPrintJob copy(job);
    EXPECT_EQ(copy.GetSendFile(), "");
  }
  EXPECT_FALSE(FileExists(dir / "two"));
}

}  // namespace
}  // namespace qndv::test
