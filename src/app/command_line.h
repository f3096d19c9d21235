// The program's command line, the same on every desktop.
#pragma once

#include <string>

enum class Command {
  Play,  // start the game
  Quit,  // ask a running game to close
  Exit,  // end at once with exitCode (help, version, or a wrong command line)
};

struct CommandLine {
  Command command = Command::Play;
  int exitCode = 0;
  std::string out, err;  // what to print on standard output and error
};

// The exit code of a wrong command line.
constexpr int kUsageExitCode = 2;

// Reads the options. --help and --version give their text in out and ask to
// exit with 0; an unknown option or any argument gives one line saying what
// is wrong and the usage in err, and asks to exit with kUsageExitCode.
CommandLine ReadCommandLine(int argc, char** argv);
