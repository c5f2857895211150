/*
 * Runs qndv compose as a child process and checks what it produces: job files against golden
 * copies, error codes and exit statuses, the output file's mode, output to standard output,
 * cancellation by signal and a full disk. Every run gets its own TMPDIR, so the fixture can look
 * there for temporaries. After each failure it checks that no output file, no KWT temporary and no
 * job.pjl-prefixed file beside the output remain. Inputs come from the test data folder or are
 * written into the fixture's folder by each test.
 */
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <thread>

#include "TestSupport.h"

namespace qndv::test {
namespace {

// Names are appended directly to this path, so it ends in '/'.
const std::string kData = std::string(QNDV_TEST_DATA) + "/cli/";

// qndv compose run with a temporary folder of its own, in which nothing may be left.
class ComposeCommandTest : public ::testing::Test {
 protected:
  // Prepends the program and the subcommand to args and runs them with TMPDIR set to the fixture's
  // own folder; whileRunning is given the child's pid while it runs.
  ProcessResult Compose(std::vector<std::string> args,
                        const std::function<void(int)>& whileRunning = {}) {
    args.insert(args.begin(), {QndvPath(), "compose"});
    return RunProgram(args, {"TMPDIR=" + tmp.Path()}, whileRunning);
  }
  // The three kinds of trace a run could leave: the output itself, a temporary starting with KWT
  // in TMPDIR, and any file beside the output whose name starts with job.pjl.
  void ExpectNothingLeft() {
    EXPECT_FALSE(FileExists(out));
    EXPECT_TRUE(FilesStartingWith(tmp.Path(), "KWT").empty());
    EXPECT_TRUE(FilesStartingWith(dir.Path(), "job.pjl").empty());
  }

  TempDir dir;
  TempDir tmp;
  // The output lies in dir, the folder that ExpectNothingLeft searches for job.pjl leftovers.
  std::string out = dir / "job.pjl";
};

TEST_F(ComposeCommandTest, TicketsComposeTheirGoldenJobFiles) {
  // Each name is both a ticket in the data folder and a golden job file under golden/.
  for (const char* name : {"older", "birch-secure", "settings-only", "pdf-pages"}) {
    SCOPED_TRACE(name);
    ProcessResult r = Compose({"--ticket", kData + name + ".ini", "-o", out});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.err, "");
    std::string golden = kData + "golden/" + name + ".pjl";
    // With QNDV_UPDATE_GOLDEN set, the golden file is rewritten from the fresh output before the
    // comparison, so the comparison then always passes.
    if (::getenv("QNDV_UPDATE_GOLDEN")) WriteFile(golden, ReadFile(out));
    EXPECT_EQ(ReadFile(out), ReadFile(golden));
    // The temporary is checked after each success as well, and the output is then removed so that
    // the next ticket starts without one.
    EXPECT_TRUE(FilesStartingWith(tmp.Path(), "KWT").empty());
    ::unlink(out.c_str());
  }
}

TEST_F(ComposeCommandTest, OptionsComposeLikeATicket) {
  // The same kind of job built from options: -s a settings file, -u the owner, --model, --collate
  // and -n copies, then two payload files.
  ProcessResult r =
      Compose({"-o", out, "-s", kData + "../jobcompose/full.prn", "-u", "Drafting", "--model",
               "Elder", "--collate", "-n", "3", kData + "plan.plt", kData + "part.mgl"});
  ASSERT_EQ(r.status, 0) << r.err;
  std::string job = ReadFile(out);
  // The three lines must follow one another in this order, so the owner, collation and copies
  // options become consecutive DEFAULT lines.
  EXPECT_NE(job.find("@PJL DEFAULT OWNER = \"Drafting\"\n@PJL DEFAULT COLLATIONENABLE = FORWARD\n"
                     "@PJL DEFAULT COPIES = 3\n"),
            std::string::npos);
  EXPECT_NE(job.find("@PJL DEFAULT PEN1JOINTSTYLE = MITER\n"), std::string::npos);
  EXPECT_NE(job.find("@PJL SET MGLUNIT = 0.025\n"), std::string::npos);
  struct stat st {};
  ::stat(out.c_str(), &st);
  // The finished output must be readable and writable by its owner only.
  EXPECT_EQ(st.st_mode & 0777, 0600u);
}

TEST_F(ComposeCommandTest, FailuresPrintTheirMessagesAndLeaveNothing) {
  // Each file written here sets up one failure; the cases table below pairs a command line with
  // its exit status and the start of its message.
  WriteFile(dir / "bad-settings.ini", "[Job]\nSettings=NoSuchPreset\n");
  WriteFile(dir / "bad-copies.ini", "[Job]\nModel=Birch\n[Entry1]\nPath=x.plt\nCopies=two\n");
  WriteFile(dir / "missing-file.ini", "[Job]\n[Entry1]\nPath=absent.plt\n");
  // A Format value with an escape sequence after it must be refused with [251], the code an
  // unknown format also gets.
  WriteFile(dir / "injected.ini",
            "[Job]\nOwner=ok\n[Entry1]\nPath=" + kData + "plan.plt\nFormat=HPGL2\x1b%-12345X\n");
  // A settings file without a version entry is refused with [480], the same code as a preset name
  // that does not exist.
  WriteFile(dir / "no-version.prn", "[MediaSource]\nMediaSource=AUTO\n");
  // The ticket names a settings file that holds only a version entry, so reading its settings
  // fails with [1006].
  WriteFile(dir / "block-fails.ini",
            "[Job]\nSettings=" + (dir / "broken.prn") + "\n[Entry1]\nPath=" + kData + "plan.plt\n");
  WriteFile(dir / "broken.prn", "[QNDV]\nRAVOV Version=1.0.0\n");
  const std::string plan = kData + "plan.plt";
  // Entries must be numbered without gaps: Entry3 after Entry1 makes the ticket unusable, and the
  // message names the missing Entry2.
  WriteFile(dir / "gap.ini", "[Entry1]\nPath=" + plan + "\n[Entry3]\nPath=" + plan + "\n");
  // no-path has an entry without Path, format names an unknown format, and folder gives a folder
  // as the payload.
  WriteFile(dir / "no-path.ini", "[Entry1]\nPath=" + plan + "\n[Entry2]\nCopies=2\n");
  WriteFile(dir / "format.ini", "[Entry1]\nPath=" + plan + "\nFormat=HPGL3\n");
  WriteFile(dir / "folder.ini", "[Entry1]\nPath=" + dir.Path() + "\n");
  // A payload that is also the output path; the run must refuse it with [1012].
  const std::string same = dir / "same.plt";
  WriteFile(same, "IN;");
  struct Case {
    std::vector<std::string> args;
    int status;
    std::string err;  // what stderr starts with
  };
  // Status 1 marks a failure while composing, status 2 wrong usage, and every status-2 row expects
  // [905].
  const Case cases[] = {
      {{"--ticket", dir / "bad-settings.ini", "-o", out}, 1, "[480] "},
      {{"--ticket", dir / "bad-copies.ini", "-o", out}, 1, "[902] "},
      {{"--ticket", dir / "missing-file.ini", "-o", out}, 1, "[1002] " + dir / "absent.plt"},
      {{"--ticket", dir / "injected.ini", "-o", out}, 1, "[251] plan.plt: "},
      {{"--ticket", dir / "gap.ini", "-o", out},
       1,
       "[902] The job ticket " + dir / "gap.ini cannot "
                                       "be used: [Entry2] is missing"},
      {{"--ticket", dir / "no-path.ini", "-o", out}, 1, "[902] "},
      {{"--ticket", dir / "format.ini", "-o", out}, 1, "[251] plan.plt: "},
      {{"--ticket", dir / "folder.ini", "-o", out}, 1, "[1003] " + dir.Path() + " is a folder"},
      {{"--ticket", dir.Path(), "-o", out}, 1, "[1003] " + dir.Path() + " is a folder"},
      {{"-o", out, dir.Path()}, 1, "[1003] " + dir.Path() + " is a folder"},
      {{"-o", dir.Path(), plan}, 1, "[1003] " + dir.Path() + " is a folder"},
      {{"-o", out, "-s", dir.Path(), plan}, 1, "[1003] " + dir.Path() + " is a folder"},
      {{"-o", same, same}, 1, "[1012] " + same},
      {{"-o", out}, 2, "[905] give FILE"},
      {{"-o", out, "--settings-only", plan}, 2, "[905] --settings-only"},
      {{"--ticket", dir / "block-fails.ini", "-o", out}, 1, "[1006] "},
      {{"--ticket", dir / "absent.ini", "-o", out}, 1, "[902] "},
      {{"-o", out, "-s", dir / "no-version.prn", kData + "plan.plt"}, 1, "[480] "},
      {{"-o", dir / "no/such/folder/job.pjl", kData + "plan.plt"}, 1, "[903] "},
      {{"--ticket", dir / "older.ini"}, 2, "[905] -o OUT is needed"},
      {{"-o", out, "--bogus"}, 2, "[905] unknown option --bogus"},
      {{"-o", out, "-n", "0", "a.plt"}, 2, "[905] "},
  };
  for (const Case& c : cases) {
    // The last argument labels each case in a failure message.
    SCOPED_TRACE(c.args.back());
    ProcessResult r = Compose(c.args);
    EXPECT_EQ(r.status, c.status);
    // Only a prefix as long as c.err is compared, so a row can pin just the code, as "[902] "
    // does, while other rows add the names they expect.
    EXPECT_EQ(r.err.substr(0, c.err.size()), c.err) << r.err;
    // Every row here fails, so this check shows that each failure removed whatever it had begun to
    // write.
    ExpectNothingLeft();
  }
  EXPECT_EQ(ReadFile(same), "IN;");  // a payload is never overwritten by its own job
}

// A disk too small for the job: the composition says so, naming the file it was writing
// and the system's reason, and leaves nothing behind. The small disk is a 1 MB tmpfs mounted in a
// namespace of the test's own (skipped where the system does not allow that).
TEST_F(ComposeCommandTest, ADiskTooSmallForTheJobIsReportedAndLeavesNothing) {
  // The mount point lies inside dir, and the payload in tmp is 4 << 20 bytes, 4 MB, four times the
  // size of the disk.
  const std::string disk = dir / "disk";
  const std::string big = tmp / "big.plt";
  WriteFile(big, std::string(4 << 20, 'x'));
  ::mkdir(disk.c_str(), 0700);
  // The script mounts the tmpfs on its first argument and exits 77 when it may not, then runs
  // compose with both TMPDIR and the output on that disk, lists what is left there and exits with
  // compose's status.
  const std::string script =
      "mount -t tmpfs -o size=1m none \"$1\" || exit 77; shift; "
      "TMPDIR=\"$1\" \"$2\" compose -o \"$1/job.pjl\" -s \"$3\" -u Drafting \"$4\"; "
      "status=$?; ls -A \"$1\"; exit $status";
  // unshare -r maps the user to root and -m gives a private mount namespace, so the mount needs no
  // privileges; after the script come $0 ("sh"), the disk twice, the program, the settings file
  // and the payload.
  ProcessResult r = RunProgram({"/usr/bin/unshare", "-rm", "/bin/sh", "-c", script, "sh", disk, disk,
                                QndvPath(), kData + "../jobcompose/full.prn", big});
  // 77 is the script's own refusal, 127 the usual status for a command that could not be run, and
  // a message naming unshare a namespace the system denies.
  if (r.status == 77 || r.status == 127 || r.err.find("unshare") != std::string::npos) {
    GTEST_SKIP() << "no private mount here (" << r.status << "): " << r.err;
  }
  EXPECT_EQ(r.status, 1) << r.err;
  // [521] together with the KWT path shows the write failed on the temporary on the small disk,
  // not on the output.
  EXPECT_NE(r.err.find("[521] "), std::string::npos) << r.err;
  EXPECT_NE(r.err.find(disk + "/KWT"), std::string::npos) << r.err;  // the file being written
  EXPECT_NE(r.err.find("No space left on device"), std::string::npos) << r.err;
  // Standard output carries only the script's ls -A, so an empty one means the disk holds neither
  // a temporary nor the output.
  EXPECT_EQ(r.out, "");  // nothing left on the small disk
}

// Removes the MediaType line from a full settings file and expects a message naming the file, the
// key and its section, followed by [516].
TEST_F(ComposeCommandTest, SettingsFileMissingAKeyNamesIt) {
  std::string prn = ReadFile(kData + "../jobcompose/full.prn");
  size_t at = prn.find("\nMediaType=");
  ASSERT_NE(at, std::string::npos);
  // at points at the newline before the line, and erasing from at + 1 up to and including the next
  // newline removes the line and its end; with at = 10 and that newline at 30, erase(11, 20)
  // removes characters 11 to 30.
  prn.erase(at + 1, prn.find('\n', at + 1) - at);
  WriteFile(dir / "lacking.prn", prn);
  ProcessResult r = Compose({"-o", out, "-s", dir / "lacking.prn", kData + "plan.plt"});
  EXPECT_EQ(r.status, 1);
  // rfind(x, 0) == 0 is a starts-with test: it tries only position 0.
  EXPECT_EQ(r.err.rfind("[1006] The printer settings file " + dir / "lacking.prn" +
                            " lacks the key MediaType in section [MediaType].\n[516] ",
                        0),
            0u)
      << r.err;
  ExpectNothingLeft();
}

TEST_F(ComposeCommandTest, MissingSettingsFolderIsNamed) {
  // A program folder with everything but PrinterSetting/.
  TempDir home;
  // The program folder gets copies of four files from the build's program folder but no
  // PrinterSetting/, and QNDV_HOME points compose at it.
  for (const char* name :
       {"machine.reg", "Res.ini", "QNDVUserConfig.ini", "QNDVExtensionFile.ini"}) {
    WriteFile(home / name, ReadFile(std::string(QNDV_PROGRAM_DIR) + "/" + name));
  }
  ProcessResult r =
      RunProgram({QndvPath(), "compose", "-o", out, "-s", "Standard", kData + "plan.plt"},
                 {"TMPDIR=" + tmp.Path(), "QNDV_HOME=" + home.Path()});
  // The preset named Standard is looked for in PrinterSetting/, so its absence fails with [1007]
  // naming that folder.
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.err.rfind("[1007] The printer settings folder " + home / "PrinterSetting", 0), 0u)
      << r.err;
  ExpectNothingLeft();
}

TEST_F(ComposeCommandTest, JobGoesToStandardOutputOrTheSettingsJobAlone) {
  // The same job written to a file and, with -o -, to standard output must match except for its
  // job names.
  ProcessResult toFile = Compose({"-o", out, "-u", "Drafting", kData + "plan.plt"});
  ASSERT_EQ(toFile.status, 0) << toFile.err;
  ProcessResult toStdout = Compose({"-o", "-", "-u", "Drafting", kData + "plan.plt"});
  ASSERT_EQ(toStdout.status, 0) << toStdout.err;
  // The job identifier differs from run to run; everything else is the same.
  auto withoutIds = [](std::string job) {
    for (const char* key : {"@PJL JOB NAME = \"", "@PJL EOJ NAME = \""}) {
      size_t at = job.find(key);
      if (at != std::string::npos) job.erase(at, job.find('\n', at) - at);
    }
    return job;
  };
  EXPECT_EQ(withoutIds(toStdout.out), withoutIds(ReadFile(out)));
  EXPECT_TRUE(FilesStartingWith(tmp.Path(), "KWT").empty());

  // --settings-only with no payload files writes a job of settings alone to standard output; with
  // a payload it is refused with [905], as the failure cases show.
  ProcessResult settings = Compose(
      {"-o", "-", "--settings-only", "-u", "Admin", "-s", kData + "../jobcompose/full.prn"});
  ASSERT_EQ(settings.status, 0) << settings.err;
  EXPECT_NE(settings.out.find("@PJL INQUIRE LPARM : HPGL IPARM : PRINT CURRENT\n"),
            std::string::npos);
}

TEST_F(ComposeCommandTest, CtrlCCancelsTheComposition) {
  // SIGTERM and SIGHUP stop it as Ctrl-C does; the status tells which signal it was.
  for (int signal : {SIGINT, SIGTERM, SIGHUP}) {
    // Each signal gets its own pipe, recreated after removing the one from the previous round.
    SCOPED_TRACE(signal);
    // A pipe as the payload: the test decides when its data comes. Holding it open for
    // reading and writing keeps every open of it from waiting.
    std::string fifo = dir / "slow.plt";
    ::unlink(fifo.c_str());
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    int fd = ::open(fifo.c_str(), O_RDWR);
    ASSERT_GE(fd, 0);
    // 8192 bytes fit in a pipe's buffer, so this write returns at once although no one is reading
    // yet.
    std::string piece(8192, 'x');
    ASSERT_EQ(::write(fd, piece.data(), piece.size()), 8192);
    ProcessResult r = Compose({"-o", out, kData + "plan.plt", fifo}, [&](int pid) {
      // Once qndv has taken the first piece it is copying the payload: the signal then.
      int pending = 1;
      for (int i = 0; i < 1000 && pending > 0; ++i) {
        ::ioctl(fd, FIONREAD, &pending);
        if (pending > 0) std::this_thread::sleep_for(std::chrono::milliseconds(10));
      }
      ::kill(pid, signal);
      // The next piece arrives after the signal: qndv stops before copying another.
      ASSERT_EQ(::write(fd, piece.data(), piece.size()), 8192);
    });
    ::close(fd);
    // Each signal must come back as 128 plus its number, for example 130 for SIGINT (2), with
    // [904] on stderr.
    EXPECT_EQ(r.status, 128 + signal) << r.err;
    EXPECT_NE(r.err.find("[904] "), std::string::npos);
    // A cancelled run must still remove the output and the temporary.
    ExpectNothingLeft();
  }
}

TEST_F(ComposeCommandTest, HelpExplainsBothForms) {
  // --help writes to standard output with status 0, and its text must cover both the ticket form
  // and the option form.
  ProcessResult r = Compose({"--help"});
  EXPECT_EQ(r.status, 0);
  EXPECT_NE(r.out.find("--ticket JOB.ini"), std::string::npos);
  EXPECT_NE(r.out.find("[Entry1]"), std::string::npos);
  EXPECT_NE(r.out.find("--model CODE"), std::string::npos);
}

}  // namespace
}  // namespace qndv::test
