// A fresh simulated desktop whose data folder is an empty temporary folder,
// with the ball window made so that file messages can be seen.
#pragma once

#include <gtest/gtest.h>
#include <sys/resource.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "fixtures/records.h"
#include "fixtures/temp_home.h"
#include "platform/sim/sim.h"
#include "platform/window.h"
#include "state/high_scores.h"
#include "state/players.h"
#include "state/session.h"
#include "state/settings.h"
#include "state/windows.h"

class StorageTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetAllRecords();
    UseHome(Folder().string());
  }

  void TearDown() override {
    UnblockWrites();
    sim::Reset(sim::Config{});  // frees the windows
    Windows = WindowsRecord{};
  }

  // A new desktop with the given data folder and a shown 300 x 100 ball window.
  void UseHome(const std::string& home) {
    sim::Config config;
    config.home = home;
    sim::Reset(config);
    Windows.ball = plat::CreatePopup("Dunkadoo", 0, 0, 300, 100, true);
    plat::ShowPopup(Windows.ball, true);
  }

  std::string PathOf(const char* name) const { return (Folder() / name).string(); }

  std::string ReadBytes(const char* name) const {
    std::ifstream in(PathOf(name), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }

  void WriteBytes(const char* name, const std::string& bytes) const {
    std::ofstream out(PathOf(name), std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), std::streamsize(bytes.size()));
  }

  bool Exists(const char* name) const { return std::filesystem::exists(Folder() / name); }

  // No temporary file of a save is left in the folder.
  bool NoTemporaryFiles() const {
    for (const auto& entry : std::filesystem::directory_iterator(Folder())) {
      if (entry.path().filename().string().find(".tmp") != std::string::npos) return false;
    }
    return true;
  }

  // Makes every file write fail, even for a privileged user: the largest
  // file this process may write is 0 bytes, and the signal that would
  // announce it is ignored. Undone at the end of the test.
  void BlockWrites() {
    if (blocked_) return;
    getrlimit(RLIMIT_FSIZE, &savedLimit_);
    savedSignal_ = std::signal(SIGXFSZ, SIG_IGN);
    rlimit none = savedLimit_;
    none.rlim_cur = 0;
    setrlimit(RLIMIT_FSIZE, &none);
    blocked_ = true;
  }

  void UnblockWrites() {
    if (!blocked_) return;
    setrlimit(RLIMIT_FSIZE, &savedLimit_);
    std::signal(SIGXFSZ, savedSignal_);
    blocked_ = false;
  }

  // Whether "Could not open File" has been drawn: black text from (5, 10).
  bool ErrorMessageShown() const {
    plat::Dc* dc = plat::GetWindowDc(Windows.ball);
    bool found = false;
    for (int y = 10; y < 30 && !found; ++y) {
      for (int x = 5; x < 150 && !found; ++x) {
        plat::Pixel p = plat::GetPixel(dc, x, y);
        found = plat::IsOpaque(p) && plat::RgbOf(p) == 0;
      }
    }
    plat::ReleaseWindowDc(Windows.ball, dc);
    return found;
  }

  const std::filesystem::path& Folder() const { return home_.path(); }

  TempHome home_;
  bool blocked_ = false;
  rlimit savedLimit_{};
  void (*savedSignal_)(int) = SIG_DFL;
};
