/*
 * Checks where the data folder is placed and how the DataFolder class reads, caches, writes and
 * renames files in it. The tests of prepare_data_folder() change environment variables for a
 * limited scope, while the others work in a temporary folder with a log kept in memory. Sections
 * are handed out as shared pointers, so comparing two of them tells whether a section was kept or
 * read again. Failures must leave the earlier file in place and say which file is concerned.
 */
#include "platform/storage/data_folder.h"

#include <gmock/gmock.h>

#include <chrono>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "support/folder_listing.h"
#include "support/full_disk.h"
#include "support/memory_log.h"
#include "support/temporary_folder.h"

namespace platform {
namespace {

namespace fs = std::filesystem;
using runtime::IniEntry;
using runtime::IniSection;
using support::names_in;
using support::read_file;
using support::write_file;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

/// Sets or unsets an environment variable for as long as it lives.
class Variable {
 public:
  // The name is kept as a pointer, so it must outlive this object, as a string literal does. The
  // old value is copied, because setting the variable may invalidate what getenv returned.
  Variable(const char* name, const std::optional<std::string>& value) : name_(name) {
    if (const char* before = std::getenv(name)) {
      before_ = before;
    }
    set(value);
  }
  // A variable that was not set before is unset again, since before_ is then empty.
  ~Variable() { set(before_); }

 private:
  void set(const std::optional<std::string>& value) const {
    value ? ::setenv(name_, value->c_str(), 1) : ::unsetenv(name_);
  }

  const char* name_;
  std::optional<std::string> before_;
};

// An absolute XDG_DATA_HOME is used even if its folders do not exist yet. Unset, empty and
// relative values all fall back to the usual place under HOME. The folder must be empty
// afterwards, so a check that it can be written to may leave nothing behind.
TEST(PrepareDataFolder, FollowsTheXdgRules) {
  const support::TemporaryFolder root;
  const Variable home("HOME", root.path());
  const fs::path usual = root / ".local/share/karaoke";
  const struct {
    std::optional<std::string> data_home;
    fs::path expected;
  } cases[] = {{root / "new/place", root / "new/place/karaoke"},
               {std::nullopt, usual},
               {"", usual},
               {"relative", usual}};
  for (const auto& [data_home, expected] : cases) {
    const Variable variable("XDG_DATA_HOME", data_home);
    EXPECT_EQ(*prepare_data_folder(), expected);
    EXPECT_THAT(names_in(expected), IsEmpty());
  }
}

// The three cases fail at different steps: a plain file stands where a parent folder is needed,
// the folder exists but cannot be written to, and with HOME unset there is nothing to fall back
// on.
TEST(PrepareDataFolder, SaysWhatIsWrongAndWhere) {
  const support::TemporaryFolder root;
  write_file(root / "file", "");
  fs::create_directory_symlink("/proc", root / "karaoke");  // Not even root can write there.
  const Variable home("HOME", std::nullopt);
  const struct {
    std::string data_home;
    std::string expected;
  } cases[] = {{root / "file", "create the data folder " + (root / "file/karaoke").string()},
               {root.path(), "write to the data folder " + (root / "karaoke").string()},
               {"", "HOME"}};
  for (const auto& [data_home, expected] : cases) {
    const Variable variable("XDG_DATA_HOME", data_home);
    EXPECT_THAT(prepare_data_folder().failure().message, HasSubstr(expected));
  }
}

class DataFolderTest : public testing::Test {
 protected:
  support::TemporaryFolder folder;
  support::MemoryLog log;
  // Declared last, because it is built from the folder and the log.
  DataFolder files{folder.path(), log};
};

TEST_F(DataFolderTest, AMissingFileReadsAsEmptyAndStaysMissing) {
  EXPECT_THAT(*files.read_ini("a.ini", "s"), IsEmpty());
  EXPECT_FALSE(files.exists("a.ini"));
  EXPECT_THAT(log.take(), IsEmpty());
}

// The equal pointers show that a section is served from memory while its file is unchanged, even
// after another section of the file was read. A change has to be noticed from more than size and
// time.
TEST_F(DataFolderTest, KeepsASectionUntilItsFileChanges) {
  const fs::path file = folder / "a b.ini";
  const auto read = [&] { return files.read_ini("a b.ini", "s"); };
  write_file(file, "[s]\nk=1\n[t]\nk=other");
  const auto first = read();
  EXPECT_EQ(files.read_ini("a b.ini", "t")->at("k"), "other");
  EXPECT_EQ(read(), first);

  // Replaced as by a download, with the same size and time.
  write_file(folder / "new", "[s]\nk=2\n[t]\nk=other");
  const auto time = fs::last_write_time(file);
  // With equal size and time, only the identity of the file tells the new one from the old.
  fs::last_write_time(folder / "new", time);
  fs::rename(folder / "new", file);
  EXPECT_EQ(read()->at("k"), "2");

  // Edited in place, with the same size.
  write_file(file, "[s]\nk=3\n[t]\nk=other");
  // The time is set by hand, since two quick writes might otherwise carry the same time stamp.
  fs::last_write_time(file, time + std::chrono::seconds(1));
  EXPECT_EQ(read()->at("k"), "3");

  fs::remove(file);
  EXPECT_THAT(*read(), IsEmpty());
  // A section already handed out keeps its values, whatever happens to the file later.
  EXPECT_EQ(first->at("k"), "1");
}

// None of these files exists, so empty sections are kept as well. The one that is held and read in
// each round stays the same object, while the one read once, watched through a weak pointer that
// does not keep it alive, must be gone after 50 others.
TEST_F(DataFolderTest, LetsGoOfSectionsNoLongerRead) {
  const auto in_use = files.read_ini("in use.ini", "s");
  const std::weak_ptr read_once = files.read_ini("once.ini", "s");
  for (int other = 0; other < 50; ++other) {
    files.read_ini(std::to_string(other), "s");
    ASSERT_EQ(files.read_ini("in use.ini", "s"), in_use);
  }
  EXPECT_TRUE(read_once.expired());
}

TEST_F(DataFolderTest, ReadsAHugeValueButSetsAnAbsurdFileAsideOnce) {
  // A single value of 2 MiB is still legitimate.
  const std::string lyrics(2 << 20, 'a');
  write_file(folder / "huge.ini", "[s]\nk=" + lyrics);
  EXPECT_TRUE(files.read_ini("huge.ini", "s")->at("k") == lyrics);

  write_file(folder / "bytes.ini", "[s]\nk=1\n");
  // Growing the file to 1 GiB fills it with zeros, so it is absurd by its size.
  fs::resize_file(folder / "bytes.ini", 1 << 30);
  std::string lines = "[s]\n";
  // These lines come to about 400 kB, far less than the huge value above, so here it is their
  // number that is too much.
  for (int line = 0; line < 100'000; ++line) {
    lines += "k=1\n";
  }
  write_file(folder / "lines.ini", lines);
  for (const char* name : {"bytes.ini", "lines.ini"}) {
    EXPECT_THAT(*files.read_ini(name, "s"), IsEmpty());
    // The second read gives the same empty section without a second message.
    EXPECT_THAT(*files.read_ini(name, "s"), IsEmpty());
    EXPECT_THAT(log.take(), ElementsAre(HasSubstr(name)));
    // Writing is refused too, as it would replace content that was never read in. The log is then
    // emptied for the next file.
    EXPECT_FALSE(files.write_ini(name, "s", {}));
    log.take();
  }
}

// An existing key changes its value where it stands, and new keys follow in the order given. The
// read beforehand puts the section in memory, so the later one shows that writing does not leave a
// stale copy.
TEST_F(DataFolderTest, WritesEntriesInOrderAndKeepsTheRest) {
  write_file(folder / "a.ini", "[t]\nx=1\n[s]\nkept=2\nold=3\n");
  files.read_ini("a.ini", "s");
  ASSERT_TRUE(
      files.write_ini("a.ini", "s", std::vector<IniEntry>{{"z", "4"}, {"old", "5"}, {"b", "6 7"}}));
  EXPECT_THAT(read_file(folder / "a.ini"), HasSubstr("[s]\nkept=2\nold=5\nz=4\nb=6 7\n"));
  EXPECT_EQ(files.read_ini("a.ini", "s")->at("old"), "5");
  EXPECT_EQ(*files.read_ini("a.ini", "t"), (IniSection{{"x", "1"}}));
  EXPECT_THAT(names_in(folder.path()), ElementsAre("a.ini"));
}

// The value of 1000 bytes cannot fit into the 100 that are left. The old content must survive, and
// no half-written file may remain beside it.
TEST_F(DataFolderTest, AFullDiskLeavesTheFileAsItWas) {
  write_file(folder / "a.ini", "[s]\nk=1\n");
  const std::vector<IniEntry> entries = {{"k", std::string(1000, 'x')}};
  const bool written = [&] {
    const support::FullDisk full(100);
    return files.write_ini("a.ini", "s", entries);
  }();
  EXPECT_FALSE(written);
  EXPECT_EQ(read_file(folder / "a.ini"), "[s]\nk=1\n");
  EXPECT_THAT(names_in(folder.path()), ElementsAre("a.ini"));
  EXPECT_THAT(log.take(), ElementsAre(HasSubstr("a.ini")));
}

TEST_F(DataFolderTest, RenameReplacesItsTargetOrLeavesItAlone) {
  write_file(folder / "live", "old");
  write_file(folder / "staged", "new");
  EXPECT_TRUE(files.rename("staged", "live"));
  // The staged file is gone after the first rename, so the second fails and must not touch the
  // target.
  EXPECT_FALSE(files.rename("staged", "live"));
  EXPECT_TRUE(files.exists("live"));
  EXPECT_EQ(read_file(files.path_of("live")), "new");
}

}  // namespace
}  // namespace platform
