/*
 * Tests the commands that open a printer's web pages: the home page and its two sibling pages,
 * stamp registration, and the plain URL opener. The fixture writes an extension file into a
 * temporary program folder named by QNDV_HOME. It also installs a URL opener that records each URL
 * and returns openerStarts_. Run starts a FakePrinter, passes its port through QNDV_FTP_PORT, runs
 * one command with a FakeUserInterface and gathers an Outcome. Expected URLs come from resource
 * templates filled with the printer address by Url.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../transport/StatusDialogue.h"
#include "FakePrinter.h"
#include "TestSupport.h"
#include "core/config/NameLists.h"
#include "core/config/ResourceIds.h"
#include "core/config/ResourceStrings.h"
#include "core/transport/PrinterWebPages.h"
#include "platform/UrlOpener.h"

namespace qndv::test {
namespace {

using Reply = FakePrinter::Reply;

// What one page command did.
struct Outcome {
  bool opened = false;            // what the command returned
  std::vector<int> messages;      // ids shown, in order
  std::vector<std::string> urls;  // handed to the opener
  PrinterInfo info;
  int connections = 0;
};

// A program folder of its own, whose extension file sets the generation threshold to 2,
// and an opener that records instead of starting a browser.
class PrinterWebPagesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The threshold of 2 decides whether an older model with software version 2.x is Firth2nd;
    // FWInstMODE=0 leaves firmware install mode off.
    WriteFile(home_ / "QNDVExtensionFile.ini", "[Version]\n2nd=2\n[FWInst]\nFWInstMODE=0\n");
    // The opener captures this, so it records into urls_ for as long as the fixture lives.
    platform::SetUrlOpenerForTesting([this](const std::string& url) {
      urls_.push_back(url);
      return openerStarts_;
    });
  }
  // Clears the recording opener so it no longer refers to this fixture once the fixture is
  // destroyed.
  void TearDown() override { platform::SetUrlOpenerForTesting({}); }

  // Runs `command` against a printer on `address` that follows `script`.
  template <typename Command>
  Outcome Run(const std::vector<Reply>& script, Command command,
              const std::string& address = "127.0.0.1") {
    FakePrinter printer(script, address);
    // The command reads its port from this variable for the length of this call.
    ScopedEnv port("QNDV_FTP_PORT", std::to_string(printer.Port()));
    FakeUserInterface ui;
    // Cleared so each Outcome holds only the URLs of its own command.
    urls_.clear();
    Outcome outcome;
    outcome.opened = command(outcome.info, ui);
    outcome.messages = ui.Ids();
    outcome.urls = urls_;
    // Every printer that was asked has answered or hung up by now, so it has accepted.
    outcome.connections = printer.Accepted();
    return outcome;
  }

  Outcome HomePage(WebPage page, const std::string& statusLines,
                   const std::string& field = "127.0.0.1") {
    return Run(Dialogue(FakePrinter::Text(StatusReply(statusLines))),
               [&](PrinterInfo& info, UserInterface& ui) {
                 return OpenPrinterHomePage(page, field, info, ui);
               });
  }

  Outcome StampPage(const std::string& statusLines, const std::string& host = "127.0.0.1") {
    return Run(Dialogue(FakePrinter::Text(StatusReply(statusLines))),
               [&](PrinterInfo& info, UserInterface& ui) {
                 return OpenStampRegistrationPage(host, info, ui);
               });
  }

  bool openerStarts_ = true;

 private:
  TempDir home_;
  // Declared after home_, so the folder exists before its path is put into the environment.
  ScopedEnv homeEnv_{"QNDV_HOME", home_.Path()};
  std::vector<std::string> urls_;
};

std::string Url(int templateId, const std::string& address = "127.0.0.1") {
  // Fills a URL template with the address as its only insert.
  return Resources().Format(templateId, {address});
}

TEST_F(PrinterWebPagesTest, TheModelChoosesTheTemplateOfEachPage) {
  struct Case {
    const char* status;
    const char* code;
    int home, second, third;
  };
  // Three template families hold the home, second and third pages. The older models, Damson and
  // Cedar use 112, 114 and 113. Birch and Alder use 650, 652 and 651. Others uses 561, 563 and
  // 562.
  const Case cases[] = {
      {"Model : FenmarkR2\r\n", "Gorse", 112, 114, 113},
      // Against the extension file's threshold of 2.
      {"Model : FenmarkR4\r\nS/W Version    : 2.0.1\r\n", "Firth2nd", 112, 114, 113},
      {"Model : FenmarkR610\r\n", "Elder", 112, 114, 113},
      {"Model : FenmarkR150\r\n", "Damson", 112, 114, 113},
      {"Model : FenmarkR410\r\n", "Cedar", 112, 114, 113},
      {"Model : FenmarkR630\r\n", "Birch", 650, 652, 651},
      {"Model : FenmarkR220\r\n", "Alder", 650, 652, 651},
      {"Model : FenmarkR4\r\nS/W Version    : 1.9.9\r\n", "Others", 561, 563, 562},
  };
  for (const Case& c : cases) {
    for (auto [page, id] : {std::pair{WebPage::Home, c.home}, std::pair{WebPage::Second, c.second},
                            std::pair{WebPage::Third, c.third}}) {
      SCOPED_TRACE(std::string(c.code) + " page " + std::to_string(static_cast<int>(page)));
      Outcome o = HomePage(page, c.status);
      EXPECT_TRUE(o.opened);
      EXPECT_EQ(o.urls, std::vector<std::string>{Url(id)});
      EXPECT_TRUE(o.messages.empty());
      EXPECT_EQ(o.info.modelCode, c.code);
    }
  }
}

TEST_F(PrinterWebPagesTest, TheNumericAddressGoesIntoThePage) {
  // IPv6 between brackets, as a URL needs it; a private-print entry names the same printer.
  struct Case {
    std::string field;
    const char* address;
    const char* inserted;
  };
  // The private-print marker and a trailing " *" are both stripped, leaving the bare address that
  // the printer listens on.
  const Case cases[] = {
      {"::1", "::1", "[::1]"},
      {"127.0.0.1" + PrivatePrintMarker(), "127.0.0.1", "127.0.0.1"},
      {"127.0.0.1 *", "127.0.0.1", "127.0.0.1"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.field);
    Outcome o = Run(
        Dialogue(FakePrinter::Text(StatusReply("Model : FenmarkR630\r\n"))),
        [&](PrinterInfo& info, UserInterface& ui) {
          return OpenPrinterHomePage(WebPage::Home, c.field, info, ui);
        },
        c.address);
    EXPECT_TRUE(o.opened);
    EXPECT_EQ(o.urls, std::vector<std::string>{Url(res::kHomePageUrlBirchAlder, c.inserted)});
  }
  EXPECT_EQ(Url(res::kHomePageUrlBirchAlder, "[::1]").rfind("http://[::1]/", 0), 0u);
}

TEST_F(PrinterWebPagesTest, NoPageWithoutAnAnsweringSupportedPrinter) {
  struct Case {
    const char* what;
    std::string field;
    std::vector<Reply> script;
    int message;
    int connections;
  };
  // An empty field is refused without a connection. Hazel answers but gets kModelRefused. A
  // hang-up and a non-family reply both count as not answering.
  const Case cases[] = {
      {"empty field", "", {}, res::kNoPrinterForWebPage, 0},
      {"Hazel", "127.0.0.1", Dialogue(FakePrinter::Text(StatusReply("Model : FenmarkK50\r\n"))),
       res::kModelRefused, 1},
      {"hangs up", "127.0.0.1", {FakePrinter::Close()}, res::kWebPagePrinterNotAnswering, 1},
      {"no printer of the family", "127.0.0.1",
       Dialogue(FakePrinter::Text("500 'SS': command not understood.\r\n")),
       res::kWebPagePrinterNotAnswering, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Outcome o = Run(c.script, [&](PrinterInfo& info, UserInterface& ui) {
      return OpenPrinterHomePage(WebPage::Second, c.field, info, ui);
    });
    EXPECT_FALSE(o.opened);
    EXPECT_TRUE(o.urls.empty());
    EXPECT_EQ(o.messages, std::vector<int>{c.message});
    EXPECT_EQ(o.connections, c.connections);
  }
}

// The window stays alive while a silent printer is asked, and its Cancel ends the
// question without a message: the user knows why no page opened.
TEST_F(PrinterWebPagesTest, CancelWhileThePrinterIsSilentEndsQuietly) {
  FakePrinter printer({FakePrinter::Silence()});
  ScopedEnv port("QNDV_FTP_PORT", std::to_string(printer.Port()));
  FakeUserInterface ui;
  // The fake UI cancels at its third poll. Polls of at least 3 show that the query kept polling
  // while the printer stayed silent.
  ui.cancelAtPoll = 3;
  PrinterInfo info;
  EXPECT_FALSE(OpenPrinterHomePage(WebPage::Home, "127.0.0.1", info, ui));
  EXPECT_TRUE(ui.Ids().empty());
  EXPECT_GE(ui.polls, 3);
}

TEST_F(PrinterWebPagesTest, StampRegistrationOpensOnlyForModelsThatHaveIt) {
  struct Case {
    const char* status;
    int page;  // 0: nothing opens
    std::vector<int> messages;
  };
  // Birch and Cedar open template 655, and Damson opens 654. Birch without the stamp option gets
  // kNoStampOption instead of a page.
  const Case cases[] = {
      {"Model : FenmarkR630\r\nOption : PS/PDF STAMP\r\n", 655, {}},
      {"Model : FenmarkR420\r\nOption : STAMP\r\n", 655, {}},
      {"Model : FenmarkR150\r\nOption : STAMP\r\n", 654, {}},
      // The button does nothing for any other model, even with the stamp option.
      {"Model : FenmarkR220\r\nOption : STAMP\r\n", 0, {}},
      {"Model : FenmarkR610\r\nOption : STAMP\r\n", 0, {}},
      {"Model : FenmarkK50\r\nOption : STAMP\r\n", 0, {}},
      {"Model : FenmarkR630\r\nOption : PS/PDF\r\n", 0, {res::kNoStampOption}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.status);
    Outcome o = StampPage(c.status);
    EXPECT_EQ(o.opened, c.page != 0);
    EXPECT_EQ(o.urls, c.page ? std::vector<std::string>{Url(c.page)} : std::vector<std::string>{});
    EXPECT_EQ(o.messages, c.messages);
  }
}

TEST_F(PrinterWebPagesTest, StampRegistrationNeedsAnAnsweringPrinter) {
  struct Case {
    const char* what;
    std::string host;
    std::vector<Reply> script;
    int message;
    int connections;
  };
  // " *" is stripped from the host as for the home page, so the hang-up case still connects once.
  const Case cases[] = {
      {"empty host", "", {}, res::kNoPrinterForStampRegistration, 0},
      {"hangs up",
       "127.0.0.1 *",
       {FakePrinter::Close()},
       res::kStampRegistrationPrinterNotAnswering,
       1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Outcome o = Run(c.script, [&](PrinterInfo& info, UserInterface& ui) {
      return OpenStampRegistrationPage(c.host, info, ui);
    });
    EXPECT_FALSE(o.opened);
    EXPECT_TRUE(o.urls.empty());
    EXPECT_EQ(o.messages, std::vector<int>{c.message});
    EXPECT_EQ(o.connections, c.connections);
  }
}

TEST_F(PrinterWebPagesTest, AnOpenerThatCannotStartIsReported) {
  // The recording opener now reports failure. Both the direct call and the stamp command must show
  // kWebPageNotOpened with the URL as its insert.
  openerStarts_ = false;
  FakeUserInterface ui;
  EXPECT_FALSE(OpenWebPage("http://[::1]/", ui));
  ASSERT_EQ(ui.shown.size(), 1u);
  EXPECT_EQ(ui.shown[0].id, res::kWebPageNotOpened);
  EXPECT_EQ(ui.shown[0].inserts, std::vector<std::string>{"http://[::1]/"});

  Outcome o = StampPage("Model : FenmarkR150\r\nOption : STAMP\r\n");
  EXPECT_FALSE(o.opened);
  EXPECT_EQ(o.messages, std::vector<int>{res::kWebPageNotOpened});
}

}  // namespace
}  // namespace qndv::test
