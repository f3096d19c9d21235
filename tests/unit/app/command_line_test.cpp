/*
 * Checks what a command line turns into: the command, the exit code and the texts in out and err.
 * The tests give only the arguments after the program name; a helper builds argc and argv from
 * them, and the returned fields are compared.
 */
#include "app/command_line.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/web_site.h"

namespace {

// The name goes in before any pointer is taken, because inserting moves the strings argv points
// into. The closing null is not counted in argc, as for main.
CommandLine Read(std::vector<std::string> args) {
  args.insert(args.begin(), "dunkadoo");
  std::vector<char*> argv;
  for (std::string& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  return ReadCommandLine(int(args.size()), argv.data());
}

// Text without a newline comes back whole, since find then gives npos.
std::string FirstLine(const std::string& text) { return text.substr(0, text.find('\n')); }

TEST(CommandLine, PlayOrQuit) {
  // An unfinished "--qu" still means quit, and a lone "--" leaves nothing to refuse.
  const struct {
    std::vector<std::string> args;
    Command command;
  } cases[] = {{{}, Command::Play}, {{"--quit"}, Command::Quit}, {{"--qu"}, Command::Quit}, {{"--"}, Command::Play}};
  for (const auto& c : cases) {
    CommandLine o = Read(c.args);
    EXPECT_EQ(o.command, c.command) << testing::PrintToString(c.args);
    EXPECT_EQ(o.out + o.err, "") << testing::PrintToString(c.args);
  }
}

TEST(CommandLine, HelpAndVersionPrintAndExitZero) {
  CommandLine help = Read({"--help"});
  EXPECT_EQ(help.command, Command::Exit);
  EXPECT_EQ(help.exitCode, 0);
  EXPECT_EQ(FirstLine(help.out), "Usage: dunkadoo [--quit | --help | --version]");
  EXPECT_NE(help.out.find("--quit"), std::string::npos);
  EXPECT_EQ(help.err, "");

  CommandLine version = Read({"--version"});
  EXPECT_EQ(version.command, Command::Exit);
  EXPECT_EQ(version.exitCode, 0);
  EXPECT_EQ(version.out, std::string("dunkadoo 3.07\n") + WebSiteAddress + "\n");
  EXPECT_EQ(version.err, "");

  // The first of them answers; the game does not start.
  EXPECT_EQ(Read({"--quit", "--version"}).command, Command::Exit);
}

// One bad argument refuses the line even after a valid --quit. "-qx" is reported by its first
// letter only, "--help=me" whole; after "--", even "--help" is a plain argument.
TEST(CommandLine, WrongCommandLinesAreRefusedWithTheUsage) {
  const struct {
    std::vector<std::string> args;
    const char* message;
  } cases[] = {
      {{"--bogus"}, "dunkadoo: unknown option '--bogus'"},
      {{"-x"}, "dunkadoo: unknown option '-x'"},
      {{"-qx"}, "dunkadoo: unknown option '-q'"},
      {{"--help=me"}, "dunkadoo: unknown option '--help=me'"},
      {{"--quit", "--bogus"}, "dunkadoo: unknown option '--bogus'"},
      {{"game.sim"}, "dunkadoo: unexpected argument 'game.sim'"},
      {{"--quit", "now"}, "dunkadoo: unexpected argument 'now'"},
      {{"--", "--help"}, "dunkadoo: unexpected argument '--help'"},
      {{"-"}, "dunkadoo: unexpected argument '-'"},
  };
  for (const auto& c : cases) {
    CommandLine o = Read(c.args);
    EXPECT_EQ(o.command, Command::Exit) << c.message;
    EXPECT_EQ(o.exitCode, kUsageExitCode) << c.message;
    EXPECT_EQ(o.out, "") << c.message;
    EXPECT_EQ(FirstLine(o.err), c.message);
    // The leading newline makes the usage start its own line below the message.
    EXPECT_NE(o.err.find("\nUsage: dunkadoo"), std::string::npos) << c.message;
  }
}

}  // namespace
