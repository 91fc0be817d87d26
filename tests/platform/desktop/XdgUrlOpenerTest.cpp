#include "platform/desktop/XdgUrlOpener.h"

#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

#include <gtest/gtest.h>

#include "support/RunCommand.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

TEST(UrlOpener, XdgOpenGetsTheLinkAsItsOneArgumentWithoutAShell) {
  char tmpl[] = "/tmp/tindlers-open-XXXXXX";
  ASSERT_NE(::mkdtemp(tmpl), nullptr);
  const fs::path dir = tmpl;
  const fs::path fake = dir / "fake-open";
  const fs::path args = dir / "args";
  std::ofstream(fake) << "#!/bin/sh\nfor a in \"$@\"; do printf '[%s]\\n' \"$a\"; done > '" << args.string() << "'\n";
  fs::permissions(fake, fs::perms::owner_all);
  {
    XdgUrlOpener opener(fake.string());
    // Characters a shell would act on reach the program untouched.
    ASSERT_TRUE(opener.Open("https://tindlers.example/?a=1&b=$(touch${IFS}x)|;"));
    // The shell creates the file before it writes to it: wait for the whole line.
    auto written = [&] {
      const std::string text = fs::exists(args) ? testsupport::ReadFile(args) : std::string();
      return !text.empty() && text.back() == '\n';
    };
    for (int i = 0; i < 200 && !written(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  EXPECT_EQ(testsupport::ReadFile(args), "[https://tindlers.example/?a=1&b=$(touch${IFS}x)|;]\n");
  EXPECT_FALSE(fs::exists(fs::current_path() / "x"));
  fs::remove_all(dir);
}

}  // namespace
}  // namespace platform
