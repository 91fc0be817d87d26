/*
 * Checks a folder cache of rendered sound clips: a clip is rendered once, saved, and read back by
 * a later cache opened with the same build text, and it is rendered again when the saved copy
 * cannot be used. Building several caches on one folder stands for successive starts of the
 * program. The sound bank's own Render is the yardstick, and the rendered and loaded counters tell
 * which way a clip came, since the samples alone cannot.
 */
#include <gtest/gtest.h>

#include <grp.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/SoundCache.h"
#include "support/TestSoundBank.h"

using namespace platform;
namespace fs = std::filesystem;

namespace {

class SoundCacheTest : public ::testing::Test {
 protected:
  // The folder is named after the process and the test, so parallel runs do not meet. It is
  // removed but not created, which leaves making it to the cache.
  void SetUp() override {
    dir_ = fs::temp_directory_path() / ("tindlers-sounds-" + std::to_string(::getpid()) + "-" +
                                        ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir_);
  }
  void TearDown() override {
    std::error_code ec;
    // One test takes away the right to write, without which the folder's files could not be
    // deleted. The error code keeps a folder that was never made from throwing.
    fs::permissions(dir_, fs::perms::owner_all, ec);
    fs::remove_all(dir_, ec);
  }
  std::string Folder() const { return dir_.string(); }
  fs::path dir_;
};

}  // namespace

TEST_F(SoundCacheTest, AClipIsRenderedOnceAndReadBackTheSameOnTheNextStart) {
  const auto& bank = testsupport::TestSoundBank();
  SoundCache first(Folder(), "build-1");
  auto rendered = first.Get(bank, "Hum");
  EXPECT_EQ(rendered, bank.Render("Hum"));
  EXPECT_EQ(first.rendered(), 1);
  EXPECT_TRUE(fs::exists(first.PathOf("Hum")));
  // The player's alone, as the save is.
  EXPECT_EQ(fs::status(first.PathOf("Hum")).permissions() & fs::perms::all,
            fs::perms::owner_read | fs::perms::owner_write);

  SoundCache next(Folder(), "build-1");
  EXPECT_EQ(next.Get(bank, "Hum"), rendered);
  EXPECT_EQ(next.loaded(), 1);
  EXPECT_EQ(next.rendered(), 0);
  // A name the bank does not know gives an empty clip, not a failure.
  EXPECT_TRUE(next.Get(bank, "Nope").empty());
}

TEST_F(SoundCacheTest, AnotherBuildOrADamagedFileIsRenderedAfresh) {
  const auto& bank = testsupport::TestSoundBank();
  SoundCache(Folder(), "build-1").Get(bank, "Beep");

  SoundCache newer(Folder(), "build-2");  // a new build may synthesise differently
  EXPECT_EQ(newer.Get(bank, "Beep"), bank.Render("Beep"));
  EXPECT_EQ(newer.rendered(), 1);
  EXPECT_EQ(SoundCache(Folder(), "build-2").Get(bank, "Beep"), bank.Render("Beep"));

  // Cut short, one sample flipped, or longer than it says: never played, rendered again.
  const std::string path = newer.PathOf("Beep");
  const auto size = fs::file_size(path);
  // Each case starts from a whole file, so the kinds of damage do not build on one another. The
  // render count shows that the damaged file was refused, and the size shows that it was
  // overwritten.
  auto damage = [&](auto how) {
    SoundCache(Folder(), "build-2").Get(bank, "Beep");  // a good file first
    how();
    SoundCache cache(Folder(), "build-2");
    EXPECT_EQ(cache.Get(bank, "Beep"), bank.Render("Beep"));
    EXPECT_EQ(cache.rendered(), 1);
    EXPECT_EQ(fs::file_size(path), size);  // and replaced by a whole one
  };
  damage([&] { fs::resize_file(path, size - 7); });
  damage([&] {
    std::fstream f(path, std::ios::in | std::ios::out | std::ios::binary);
    // The length stays right in this case, so only a check of the contents can notice the change.
    f.seekp(static_cast<std::streamoff>(size / 2));
    f.put('\x5a');
  });
  damage([&] { std::ofstream(path, std::ios::app | std::ios::binary) << "extra"; });
}

TEST_F(SoundCacheTest, WithoutAUsableFolderEveryClipIsStillRendered) {
  const auto& bank = testsupport::TestSoundBank();
  SoundCache nowhere("", "build-1");
  EXPECT_EQ(nowhere.Get(bank, "Beep"), bank.Render("Beep"));
  EXPECT_FALSE(nowhere.Save("Beep", 1, {1, 2, 3}));

  // A folder its user may read but not write. Root writes anywhere, so there the folder is
  // tried by an ordinary user (nobody), in a child process of this test.
  fs::create_directories(dir_);
  fs::permissions(dir_, fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read | fs::perms::group_exec |
                            fs::perms::others_read | fs::perms::others_exec);
  // Reports by number because it may run in a forked child, whose failed expectations would never
  // reach the parent; an exit status does. 0 is success, and the messages at the end explain the
  // others.
  auto readOnlyFolder = [&]() -> int {
    if (::access(dir_.c_str(), W_OK) == 0) return 4;
    SoundCache readOnly(Folder(), "build-1");
    if (readOnly.Get(bank, "Beep") != bank.Render("Beep")) return 1;
    return fs::exists(readOnly.PathOf("Beep")) ? 2 : 0;
  };
  int result = 0;
  if (::geteuid() != 0) {
    result = readOnlyFolder();
  } else {
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    // The child leaves through _exit, so it neither returns into the test runner nor deletes the
    // folder its parent still uses.
    if (child == 0) {
      constexpr uid_t kNobody = 65534;
      // Groups go first: once the user is no longer root, the process may not change them. Setting
      // the real, effective and saved identifiers together leaves no way back to root.
      if (::setgroups(0, nullptr) != 0 || ::setresgid(kNobody, kNobody, kNobody) != 0 ||
          ::setresuid(kNobody, kNobody, kNobody) != 0)
        ::_exit(3);
      ::_exit(readOnlyFolder());
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status)) << "the ordinary user's run ended with signal " << WTERMSIG(status);
    // The exit status means something only after a normal exit, which the ASSERT above has
    // established.
    result = WEXITSTATUS(status);
  }
  EXPECT_EQ(result, 0) << (result == 1   ? "the clip differs from a fresh rendering"
                           : result == 2 ? "the clip was saved into a folder that cannot be written"
                           : result == 3 ? "cannot play as an ordinary user"
                                         : "the folder could be written after all");
}

TEST_F(SoundCacheTest, FoldersAndNamesStayWhereTheyBelong) {
  const char* old = std::getenv("XDG_CACHE_HOME");
  // Copied because setenv may overwrite or free the text getenv returned; afterwards the old
  // pointer only tells whether the variable was set.
  std::string saved = old ? old : "";
  setenv("XDG_CACHE_HOME", "/somewhere/cache", 1);
  EXPECT_EQ(SoundCache::UserCacheFolder("game"), "/somewhere/cache/game");
  setenv("XDG_CACHE_HOME", "relative/cache", 1);  // not absolute: ignored
  EXPECT_EQ(SoundCache::UserCacheFolder("game"), std::string(std::getenv("HOME")) + "/.cache/game");
  if (old)
    setenv("XDG_CACHE_HOME", saved.c_str(), 1);
  else
    unsetenv("XDG_CACHE_HOME");

  SoundCache cache("/c", "b");
  EXPECT_EQ(cache.PathOf("BoxShow"), "/c/BoxShow.pcm");
  for (const char* name : {"../up", "a/b", "", ".hidden"}) {
    std::string path = cache.PathOf(name);
    // Whatever the name holds, the file must lie directly in the cache folder: a slash may not
    // open a subfolder or climb out of it.
    EXPECT_EQ(fs::path(path).parent_path(), "/c") << name;
    EXPECT_EQ(path.find(".."), std::string::npos) << name;
  }
  EXPECT_FALSE(SoundCache::ProgramBuild().empty());
}
