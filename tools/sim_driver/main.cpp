// dunkadoo-sim: runs the game on the simulated desktop from a script, one
// command a line, and prints what the script asks for. The same script gives
// the same output, byte for byte.
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "app/game_main.h"
#include "field_names.h"
#include "platform/messages.h"
#include "platform/sim/sim.h"
#include "platform/window.h"

namespace {

// The state the commands share. The config and cwd are filled in by the commands before 'start',
// which hands the config to sim::Reset; after that the flags decide which commands are allowed and
// whether the game still runs.
struct Driver {
  sim::Config config;
  std::string cwd;
  // Set by 'workarea', so that a later 'screen' does not overwrite the area the script chose.
  bool workAreaGiven = false;
  bool started = false;
  // Stays set once the game has exited. Pass then does nothing, but the script goes on and can
  // still print the state.
  bool ended = false;
  int lineNumber = 0;
  // Only folders made by FreshFolder are listed, so a folder the script named with 'home' or 'cwd'
  // is never deleted.
  std::vector<std::filesystem::path> madeFolders;
  std::filesystem::path launchFolder;  // where relative output paths point
};

Driver driver;

// Ends the run with code 2. Standard output is flushed first, so that what the script printed
// comes before the message when both go to one place. The temporary folders are removed here
// because std::exit does not return to the clean-up at the end of main.
[[noreturn]] void Fail(const std::string& what) {
  std::fflush(stdout);
  std::fprintf(stderr, "line %d: %s\n", driver.lineNumber, what.c_str());
  for (const auto& folder : driver.madeFolders) {
    std::error_code error;
    std::filesystem::remove_all(folder, error);
  }
  std::exit(2);
}

long long Number(const std::vector<std::string>& words, std::size_t index) {
  if (index >= words.size()) Fail("missing number after '" + words[0] + "'");
  const std::string& word = words[index];
  char* end = nullptr;
  // Base 0 lets a script write hexadecimal, so "0x10" is 16; a leading zero means octal, so "010"
  // is 8. The word must be used up to its end, which refuses "12px".
  long long value = std::strtoll(word.c_str(), &end, 0);
  if (word.empty() || *end != '\0') Fail("bad number '" + word + "'");
  return value;
}

// The button named at words[index], left when the word is left out.
bool LeftButton(const std::vector<std::string>& words, std::size_t index) {
  if (index >= words.size() || words[index] == "left") return true;
  if (words[index] != "right") Fail("'" + words[0] + "' takes left or right");
  return false;
}

// The count includes the command word: 'screen' with its two arguments passes 3.
void ExpectWords(const std::vector<std::string>& words, std::size_t count) {
  if (words.size() != count) Fail("'" + words[0] + "' takes " + std::to_string(count - 1) + " argument(s)");
}

void NeedStarted(const std::string& command) {
  if (!driver.started) Fail("'" + command + "' before 'start'");
}

// For settings that are read once, in Start; a change after that would not take effect.
void NeedNotStarted(const std::string& command) {
  if (driver.started) Fail("'" + command + "' after 'start'");
}

std::string FreshFolder() {
  std::string pattern = (std::filesystem::temp_directory_path() / "dunkadoo-sim-XXXXXX").string();
  // mkdtemp writes the real name over the six X's in place, so pattern holds the folder's path
  // afterwards.
  if (mkdtemp(pattern.data()) == nullptr) Fail("cannot make a temporary folder");
  driver.madeFolders.emplace_back(pattern);
  return pattern;
}

void Ended(int code) {
  driver.ended = true;
  std::printf("exited %d\n", code);
}

// One turn of the game's main loop. After the loop has reported its end it is not entered again,
// so 'run' and 'pass' are harmless in a script that goes on after the exit.
void Pass() {
  if (driver.ended) return;
  int code = 0;
  if (!RunMainLoopPass(&code)) Ended(code);
}

// Main-loop passes until the clock has moved on by ms.
void RunFor(std::uint32_t ms) {
  // May wrap past the top of 32 bits, which the loop's test allows for.
  std::uint32_t target = sim::Now() + ms;
  std::uint32_t lastTick = sim::Now();
  int stuck = 0;
  // The signed difference stays right across the wrap: from 4294967286, a run of 15 ms has its
  // target at 5, and the difference is still 15, where a plain comparison would stop at once. This
  // holds for spans below 2147483648 ms.
  while (!driver.ended && std::int32_t(target - sim::Now()) > 0) {
    Pass();
    if (sim::Now() == lastTick) {
      // Passes that leave the clock alone are allowed, but a million in a row would mean a script
      // that hangs, so it fails instead.
      if (++stuck > 1000000) Fail("the game runs but its clock does not move");
    } else {
      stuck = 0;
      lastTick = sim::Now();
    }
  }
}

// Fills in what the script left out, then resets the simulated desktop before the game starts on
// it. The order matters: the folder is entered and the config handed over before StartGame runs.
// If StartGame reports an end, started is still set, so the script can look at the result.
void Start() {
  if (driver.config.home.empty()) driver.config.home = FreshFolder();
  if (driver.cwd.empty()) driver.cwd = FreshFolder();
  if (chdir(driver.cwd.c_str()) != 0) Fail("cannot enter folder " + driver.cwd);
  sim::Reset(driver.config);
  driver.started = true;
  int code = 0;
  if (!StartGame(&code)) Ended(code);
}

void PrintWindow(const std::string& which) {
  plat::Window* window = sim::WindowByTitle(which == "ball" ? "Dunkadoo" : "Dunkadoo Net");
  if (!window) {
    std::printf("%s none\n", which.c_str());
    return;
  }
  // The rectangle holds edges, the output a size: edges 100, 50, 180, 130 print as "100 50 80 80".
  plat::Rect r = plat::PopupRect(window);
  std::printf("%s %d %d %d %d %s\n", which.c_str(), r.left, r.top, r.right - r.left, r.bottom - r.top,
              plat::IsPopupShown(window) ? "shown" : "hidden");
}

std::string Quoted(const std::string& text) { return "\"" + text + "\""; }

void Command(const std::string& line) {
  // Only the words lose what follows a '#'; rest is cut from the whole line, so 'type' and 'echo'
  // keep it.
  std::string text = line.substr(0, line.find('#'));
  std::istringstream stream(text);
  std::vector<std::string> words;
  for (std::string word; stream >> word;) words.push_back(word);
  if (words.empty()) return;
  const std::string& command = words[0];
  // The rest of the line after the command word, for type and echo.
  std::string rest;
  std::size_t at = line.find(command);
  // Skips exactly one character after the command word, so further spaces belong to the text:
  // "echo" followed by two spaces and "a" prints one space and "a".
  if (at != std::string::npos && at + command.size() < line.size()) rest = line.substr(at + command.size() + 1);

  if (command == "screen") {
    NeedNotStarted(command), ExpectWords(words, 3);
    driver.config.screenWidth = int(Number(words, 1));
    driver.config.screenHeight = int(Number(words, 2));
    if (!driver.workAreaGiven) {  // a task bar 30 pixels high along the bottom
      driver.config.workRight = driver.config.screenWidth;
      driver.config.workBottom = driver.config.screenHeight - 30;
    }
  } else if (command == "workarea") {
    NeedNotStarted(command), ExpectWords(words, 3);
    driver.config.workRight = int(Number(words, 1));
    driver.config.workBottom = int(Number(words, 2));
    driver.workAreaGiven = true;
  } else if (command == "tick") {
    NeedNotStarted(command), ExpectWords(words, 2);
    driver.config.startTick = std::uint32_t(Number(words, 1));
  } else if (command == "seed") {
    NeedNotStarted(command), ExpectWords(words, 2);
    driver.config.seed = std::uint32_t(Number(words, 1));
  } else if (command == "scale") {
    ExpectWords(words, 2);
    long long scale = Number(words, 1);
    if (scale < 1 || scale > 3) Fail("'scale' takes 1, 2 or 3");
    // Before start the screen's density; after it a change of density.
    if (driver.started)
      sim::ChangeScale(int(scale));
    else
      driver.config.scale = int(scale);
  } else if (command == "home" || command == "cwd") {
    NeedNotStarted(command), ExpectWords(words, 2);
    std::error_code error;
    // Made absolute now, because Start changes the current folder and a relative path would then
    // point elsewhere.
    std::filesystem::path folder = std::filesystem::absolute(words[1], error);
    if (error) Fail("bad folder '" + words[1] + "'");
    (command == "home" ? driver.config.home : driver.cwd) = folder.string();
  } else if (command == "start") {
    NeedNotStarted(command), ExpectWords(words, 1);
    Start();
  } else if (command == "run") {
    NeedStarted(command), ExpectWords(words, 2);
    long long ms = Number(words, 1);
    if (ms < 0) Fail("negative time");
    RunFor(std::uint32_t(ms));
  } else if (command == "pass") {
    NeedStarted(command), ExpectWords(words, 2);
    // Counts passes, not time; zero or a negative count does nothing.
    for (long long i = Number(words, 1); i > 0; --i) Pass();
  } else if (command == "move") {
    NeedStarted(command), ExpectWords(words, 3);
    sim::MovePointer(int(Number(words, 1)), int(Number(words, 2)));
  } else if (command == "down" || command == "up") {
    NeedStarted(command);
    if (words.size() > 2) Fail("'" + command + "' takes left or right");
    sim::PressButton(LeftButton(words, 1), command == "down");
  } else if (command == "click") {
    // The move, press and release a script would write as three lines.
    NeedStarted(command);
    if (words.size() < 3 || words.size() > 4) Fail("'click' takes X Y and left or right");
    // Read before the pointer moves, so a wrong button word stops the script with nothing done.
    const bool left = LeftButton(words, 3);
    sim::MovePointer(int(Number(words, 1)), int(Number(words, 2)));
    sim::PressButton(left, true);
    sim::PressButton(left, false);
  } else if (command == "glide") {
    NeedStarted(command), ExpectWords(words, 4);
    int x0 = 0, y0 = 0;
    plat::GetPointerPos(&x0, &y0);
    int x1 = int(Number(words, 1)), y1 = int(Number(words, 2));
    long long ms = Number(words, 3);
    if (ms < 0) Fail("negative time");
    // One step for each full 15 ms, and at least one. 100 ms makes 6 steps, so 90 ms of running;
    // anything below 15 ms still makes one step.
    long long steps = ms / 15 > 0 ? ms / 15 : 1;
    for (long long i = 1; i <= steps; ++i) {
      // Worked out from the starting point each time, so rounding does not add up: from 100 to 200
      // in 6 steps the first x is 116 and the last exactly 200. The long long i keeps the product
      // from overflowing an int.
      sim::MovePointer(int(x0 + (x1 - x0) * i / steps), int(y0 + (y1 - y0) * i / steps));
      RunFor(15);
    }
  } else if (command == "hold") {
    NeedStarted(command), ExpectWords(words, 2);
    if (words[1] == "shift")
      sim::SetModifiers(plat::kShiftKey);
    else if (words[1] == "ctrl")
      sim::SetModifiers(plat::kControlKey);
    else if (words[1] == "none")
      sim::SetModifiers(0);
    else
      Fail("'hold' takes shift, ctrl or none");
  } else if (command == "key") {
    NeedStarted(command), ExpectWords(words, 2);
    sim::PressKey(int(Number(words, 1)));
  } else if (command == "type") {
    NeedStarted(command);
    // Byte by byte, and unsigned, so characters above 127 do not turn negative.
    for (unsigned char c : rest) sim::TypeChar(c);
  } else if (command == "char") {
    NeedStarted(command), ExpectWords(words, 2);
    long long code = Number(words, 1);
    if (code < 0 || code > 255) Fail("character code out of range");
    sim::TypeChar(static_cast<unsigned char>(code));
  } else if (command == "close") {
    NeedStarted(command), ExpectWords(words, 1);
    sim::RequestClose();
  } else if (command == "foreign") {
    NeedStarted(command), ExpectWords(words, 6);
    sim::AddForeignWindow(int(Number(words, 1)), int(Number(words, 2)), int(Number(words, 3)), int(Number(words, 4)),
                          std::uint32_t(Number(words, 5)));
  } else if (command == "print") {
    // Needs no 'start': the fields are globals, so their initial values can be printed too.
    for (std::size_t i = 1; i < words.size(); ++i) {
      FieldRef field;
      if (!FindField(words[i], &field)) Fail("unknown field '" + words[i] + "'");
      std::printf("%s = %s\n", words[i].c_str(), FormatField(field).c_str());
    }
  } else if (command == "window") {
    NeedStarted(command), ExpectWords(words, 2);
    if (words[1] != "ball" && words[1] != "net") Fail("'window' takes ball or net");
    PrintWindow(words[1]);
  } else if (command == "pixel") {
    NeedStarted(command), ExpectWords(words, 3);
    int x = int(Number(words, 1)), y = int(Number(words, 2));
    plat::Pixel p = sim::ScreenPixel(x, y);
    std::printf("pixel %d %d = %u %u %u\n", x, y, (p >> 16) & 255, (p >> 8) & 255, p & 255);
  } else if (command == "screenshot") {
    NeedStarted(command), ExpectWords(words, 2);
    // After Start the current folder is the game's, so a relative path is joined to the folder the
    // driver was launched from. An absolute path replaces it.
    std::filesystem::path path = driver.launchFolder / words[1];
    if (!sim::WritePng(sim::Composite(), path.string())) Fail("cannot write " + words[1]);
  } else if (command == "sounds") {
    for (const auto& sound : sim::TakeSounds()) std::printf("%u %s\n", sound.tick, sound.name.c_str());
  } else if (command == "links") {
    for (const auto& link : sim::TakeLinks()) std::printf("%s\n", link.c_str());
  } else if (command == "clipboard") {
    std::printf("%s\n", Quoted(sim::ClipboardText()).c_str());
  } else if (command == "cursor") {
    std::printf("%s\n", sim::CursorName().c_str());
  } else if (command == "focus") {
    std::printf("%s\n", sim::FocusName().c_str());
  } else if (command == "echo") {
    std::printf("%s\n", rest.c_str());
  } else {
    Fail("unknown command '" + command + "'");
  }
}

}  // namespace

int main(int argc, char** argv) {
  if (argc > 2) {
    std::fprintf(stderr, "usage: dunkadoo-sim [SCRIPT]\n");
    return 2;
  }
  std::error_code error;
  // Taken before the first command runs, since Start leaves this folder.
  driver.launchFolder = std::filesystem::current_path(error);
  std::ifstream file;
  if (argc == 2) {
    file.open(argv[1]);
    if (!file) {
      std::fprintf(stderr, "dunkadoo-sim: cannot read %s\n", argv[1]);
      return 2;
    }
  }
  std::istream& input = argc == 2 ? static_cast<std::istream&>(file) : std::cin;
  for (std::string line; std::getline(input, line);) {
    // Counts blank and comment lines too, so the number in a message matches the script.
    ++driver.lineNumber;
    Command(line);
    // A misspelt name is silent or an arrow on a real desktop: stop here.
    for (const std::string& name : sim::TakeUnknownNames()) Fail("the game asked for the unknown " + name);
    // Lets a program reading through a pipe see the answer to each line before it sends the next.
    std::fflush(stdout);
  }
  for (const auto& folder : driver.madeFolders) {
    std::error_code error;
    std::filesystem::remove_all(folder, error);
  }
  // The script ran to its end; the game's own exit code is only printed, by Ended, and does not
  // change this result.
  return 0;
}
