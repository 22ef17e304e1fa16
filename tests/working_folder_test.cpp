// The working-folder rule: a program with ../share/morvanth beside it is installed and works in
// the user's data folder, filled from the installed data without replacing the user's files and
// without writing into the installed tree; any other program stays in its current folder.
#include "platform/working_folder.h"

#include <fstream>
#include <map>
#include <sstream>

#include "test_support.h"

namespace morvanth {
namespace {

namespace fs = std::filesystem;

void WriteFile(const fs::path& file, const std::string& text) {
  fs::create_directories(file.parent_path());
  // The temporary stream is closed at the end of the statement, so the text is on disk when the
  // function returns. Binary mode keeps the bytes as given, for the exact comparisons in Tree.
  std::ofstream(file, std::ios::binary) << text;
}

std::string ReadFile(const fs::path& file) {
  // A file that cannot be opened gives an empty string, the same as an empty file.
  std::ifstream in(file, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// Every file under `folder` with its content, by relative name.
std::map<std::string, std::string> Tree(const fs::path& folder) {
  std::map<std::string, std::string> files;
  // The iterator would throw on a missing folder; an empty map lets a test compare it like any
  // other tree. Folders themselves are not listed, so an empty one makes no difference.
  if (!fs::exists(folder)) return files;
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) {
    if (entry.is_regular_file()) files[entry.path().lexically_relative(folder).string()] = ReadFile(entry.path());
  }
  return files;
}

// A scratch root with an installed tree (usr/bin/morvanth, usr/share/morvanth/...) and a user
// data home; the current folder is put back after each test.
class WorkingFolderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    startFolder_ = fs::current_path();
    WriteFile(program_, "program");
    WriteFile(installed_ / "morvanth.ini", "LANGUAGE=1\n");
    WriteFile(installed_ / "rand.dat", std::string(6144, '\x5a'));
    WriteFile(installed_ / "books" / "MainBook.qvb", "installed book");
    WriteFile(installed_ / "style" / "smart.ini", "STYLE=1\n");
    // Taken last, after all installed files are written, because TearDown compares the tree with
    // it after every test.
    installedBefore_ = Tree(installed_);
  }
  void TearDown() override {
    // The current folder has to leave the scratch root before root_ is destroyed and its folder
    // with it.
    fs::current_path(startFolder_);
    EXPECT_EQ(Tree(installed_), installedBefore_) << "the installed tree changed";
  }

  // The order of these members matters: they are initialised from top to bottom, and the paths
  // below are built from root_, user_ in turn from dataHome_.
  TempDir root_;
  const fs::path program_ = root_.Path() / "usr" / "bin" / "morvanth-cli";
  const fs::path installed_ = root_.Path() / "usr" / "share" / "morvanth";
  const fs::path dataHome_ = root_.Path() / "data-home";
  const fs::path user_ = dataHome_ / "morvanth";
  fs::path startFolder_;
  std::map<std::string, std::string> installedBefore_;
};

TEST_F(WorkingFolderTest, ProgramWithoutInstalledDataStaysInItsCurrentFolder) {
  const fs::path buildTree = root_.Path() / "build" / "ui" / "morvanth";
  WriteFile(buildTree, "program");
  fs::current_path(root_.Path());
  // A relative or unknown program file says nothing about where the program lies.
  for (const fs::path& program : {buildTree, fs::path("usr/bin/morvanth-cli"), fs::path()}) {
    // The build tree has no share/morvanth beside it. The relative path would lead to the
    // installed tree from the current folder, yet it must not count, and neither must the empty
    // one. In all three cases the data home is not even created.
    const TWorkingFolder result = EnterWorkingFolder(program, dataHome_.c_str(), "/nonexistent");
    EXPECT_EQ(result.Folder, root_.Path()) << program;
    EXPECT_EQ(result.Problem, "") << program;
    EXPECT_EQ(fs::current_path(), root_.Path()) << program;
  }
  EXPECT_FALSE(fs::exists(dataHome_));
}

TEST_F(WorkingFolderTest, FirstStartFillsTheUserFolderAndWorksThere) {
  // The data is found from the program's place: usr/bin/morvanth-cli leads to usr/share/morvanth.
  EXPECT_EQ(InstalledDataFolder(program_), installed_);
  const TWorkingFolder result = EnterWorkingFolder(program_, dataHome_.c_str(), "/nonexistent");
  EXPECT_EQ(result.Problem, "");
  EXPECT_EQ(result.Folder, user_);
  EXPECT_EQ(fs::current_path(), user_);
  EXPECT_EQ(Tree(user_), installedBefore_);
}

TEST_F(WorkingFolderTest, TheUserFilesAreKeptAndOnlyMissingOnesAreAdded) {
  WriteFile(user_ / "morvanth.ini", "LANGUAGE=0\nmine\n");
  WriteFile(user_ / "books" / "MainBook.qvb", "my own book");
  WriteFile(user_ / "books" / "Extra.qvb", "another book of mine");
  // A file of the user's named like a copy in progress (or left by an older version that died in
  // the middle of one) is the user's too, and so is a link of that name: neither is written.
  WriteFile(user_ / "rand.dat.part", "cut sho");
  WriteFile(root_.Path() / "elsewhere.txt", "not to be touched");
  fs::create_symlink(root_.Path() / "elsewhere.txt", user_ / "books" / "MainBook.qvb.part");
  std::map<std::string, std::string> expected = installedBefore_;
  expected["morvanth.ini"] = "LANGUAGE=0\nmine\n";
  expected["books/MainBook.qvb"] = "my own book";
  expected["books/Extra.qvb"] = "another book of mine";
  expected["rand.dat.part"] = "cut sho";
  expected["books/MainBook.qvb.part"] = "not to be touched";

  for (int start = 1; start <= 2; ++start) {
    const TWorkingFolder result = EnterWorkingFolder(program_, dataHome_.c_str(), "/nonexistent");
    EXPECT_EQ(result.Problem, "") << "start " << start;
    EXPECT_EQ(Tree(user_), expected) << "start " << start;
  }
  EXPECT_EQ(ReadFile(root_.Path() / "elsewhere.txt"), "not to be touched");
}

TEST_F(WorkingFolderTest, ReadOnlyInstalledFilesGiveWritableCopies) {
  // A plain copy can take over the read-only mode of its source, and the program could then not
  // save its settings; the owner's write bit is therefore checked on the copy.
  fs::permissions(installed_ / "morvanth.ini", fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
  EXPECT_EQ(FillUserFolder(installed_, user_), "");
  EXPECT_NE(fs::status(user_ / "morvanth.ini").permissions() & fs::perms::owner_write, fs::perms::none);
}

TEST_F(WorkingFolderTest, AUserFolderThatCannotBeUsedIsReportedAndNothingIsWritten) {
  WriteFile(root_.Path() / "a-file", "not a folder");
  // "morvanth" is added to each data home. The first case thus gives the installed folder itself,
  // the second usr/share/morvanth/books/morvanth, and the third a folder below a regular file.
  const struct {
    fs::path DataHome;
    const char* Why;
  } cases[] = {
      {root_.Path() / "usr" / "share", "the user folder would be the installed tree"},
      {installed_ / "books", "the user folder would lie inside the installed tree"},
      {root_.Path() / "a-file", "the user folder cannot be created"},
  };
  for (const auto& c : cases) {
    // Set again for each case, so that the last check compares with a known folder even if an
    // earlier case had changed it.
    fs::current_path(root_.Path());
    const TWorkingFolder result = EnterWorkingFolder(program_, c.DataHome.c_str(), "/nonexistent");
    // A refusal shows in three ways: an empty Folder, a text in Problem and an unchanged current
    // folder. TearDown adds that the installed tree is untouched.
    EXPECT_EQ(result.Folder, fs::path()) << c.Why;
    EXPECT_NE(result.Problem, "") << c.Why;
    EXPECT_EQ(fs::current_path(), root_.Path()) << c.Why;
  }
}

TEST(UserDataFolderTest, FollowsTheXdgRule) {
  // An absolute data home wins; an unset, empty or relative one falls back to .local/share under
  // the home folder. With no home either, the result is an empty path.
  const struct {
    const char* DataHome;
    const char* Home;
    fs::path Expected;
  } cases[] = {
      {"/data", "/home/ola", "/data/morvanth"},
      {"", "/home/ola", "/home/ola/.local/share/morvanth"},
      {"relative/data", "/home/ola", "/home/ola/.local/share/morvanth"},
      {nullptr, "/home/ola", "/home/ola/.local/share/morvanth"},
      {nullptr, "", ""},
      {nullptr, nullptr, ""},
  };
  for (const auto& c : cases) {
    // Null pointers are replaced in the message, since a null char pointer must not be written to
    // a stream.
    EXPECT_EQ(UserDataFolder(c.DataHome, c.Home), c.Expected)
        << (c.DataHome ? c.DataHome : "(unset)") << " " << (c.Home ? c.Home : "(unset)");
  }
}

}  // namespace
}  // namespace morvanth
