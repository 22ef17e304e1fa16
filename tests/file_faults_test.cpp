// Faults of the file system around the program's own files: an unwritable working folder, a full
// disk, files that vanish or shrink between runs, a file replaced by a folder, a huge file. Each
// save reports the failure and leaves the old file as it was; each read goes on with what it got.
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <functional>

#include "book/book.h"
#include "eval/eval.h"
#include "position/hashkeys.h"
#include "position/movetext.h"
#include "settings/settings_file.h"
#include "settings_support.h"

namespace morvanth {
namespace {

namespace fs = std::filesystem;

// A file the program saves, and how it saves it.
struct TSavedFile {
  const char* Name;
  std::string (*Save)();
};
const TSavedFile SavedFiles[] = {
    {SettingsFileName, [] { return WriteSettingsFile(SettingsFileName); }},
    {DefaultMainBookName, [] { return Book->SaveBook(MainBook); }},
    {DefaultCommentsName, [] { return Book->SaveComments(); }},
};

constexpr const char* OldContent = "old content that must survive";

// Runs `body` in a child process and returns what it returned, or why the child died. The child
// may drop root's rights (so that folder permissions apply) and limit the size of the files it
// writes (a full disk for its writes).
std::string InChild(const std::function<std::string()>& body, bool unprivileged, rlim_t fileSizeLimit) {
  int pipeEnds[2];
  if (pipe(pipeEnds) != 0) return "no pipe";
  const pid_t pid = fork();
  if (pid == 0) {
    close(pipeEnds[0]);
    if (unprivileged && geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0)) _exit(3);
    if (fileSizeLimit != RLIM_INFINITY) {
      std::signal(SIGXFSZ, SIG_IGN);  // a write beyond the limit then fails with EFBIG
      const rlimit limit{fileSizeLimit, fileSizeLimit};
      if (setrlimit(RLIMIT_FSIZE, &limit) != 0) _exit(4);
    }
    const std::string result = body();
    if (write(pipeEnds[1], result.data(), result.size()) != static_cast<ssize_t>(result.size())) _exit(5);
    _exit(0);
  }
  close(pipeEnds[1]);
  std::string result;
  char buffer[256];
  for (ssize_t n; (n = read(pipeEnds[0], buffer, sizeof buffer)) > 0;) result.append(buffer, n);
  close(pipeEnds[0]);
  int status = 0;
  waitpid(pid, &status, 0);
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return "child failed, status " + std::to_string(status);
  return result;
}

class FileFaultTest : public SettingsTest {
 protected:
  void SetUp() override {
    SettingsTest::SetUp();
    Work = dir.Path();
    fs::create_directories(Work / "books");
    // Something to save in each file.
    SetStartPosition();
    for (const char* move : {"e2e4", "d2d4", "c2c4", "g1f3", "b2b3", "f2f4", "g2g3", "b1c3", "e2e3", "d2d3"})
      ASSERT_EQ(Book->AddMove(MainBook, PositionToText(), move), "");
    ASSERT_EQ(Book->SetComment(PositionToText(), std::string(200, 'c')), "");
    ASSERT_EQ(Book->SetComment("another position", std::string(200, 'd')), "");
  }
  std::string Read(const std::string& name) const {
    std::ifstream in(Work / name, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }
  void WriteOldFiles() {
    fs::create_directories(Work / "books");
    for (const TSavedFile& f : SavedFiles) std::ofstream(Work / f.Name, std::ios::binary) << OldContent;
  }
  // Every saved file still holds its old content, and no temporary file is left beside it.
  void ExpectOldFilesKept() {
    for (const TSavedFile& f : SavedFiles) {
      EXPECT_EQ(Read(f.Name), OldContent) << f.Name;
      EXPECT_FALSE(fs::exists(Work / (std::string(f.Name) + ".tmp"))) << f.Name;
    }
  }
  // Saves every file in a child process; each save must report a failure.
  void ExpectEverySaveFails(bool unprivileged, rlim_t fileSizeLimit) {
    for (const TSavedFile& f : SavedFiles) EXPECT_NE(InChild(f.Save, unprivileged, fileSizeLimit), "") << f.Name;
  }
  void SetWritable(bool writable) {
    constexpr fs::perms write = fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write;
    for (const fs::path& folder : {Work, Work / "books"})
      fs::permissions(folder, write, writable ? fs::perm_options::add : fs::perm_options::remove);
  }

  fs::path Work;  // the working folder
};

TEST_F(FileFaultTest, AnUnwritableWorkingFolderFailsEverySaveAndKeepsTheOldFiles) {
  WriteOldFiles();
  SetWritable(false);
  ExpectEverySaveFails(true, RLIM_INFINITY);
  // A missing rand.dat that cannot be written: the new table is used all the same.
  EXPECT_EQ(InChild(
                [] {
                  InitRandomTable(RandomTableFile);
                  return std::string(RandomTable[0][0] != 0 && !fs::exists(RandomTableFile) ? "used" : "not used");
                },
                true, RLIM_INFINITY),
            "used");
  SetWritable(true);
  ExpectOldFilesKept();
}

// A 64 KiB tmpfs when this process may mount one.
class TSmallDisk {
 public:
  explicit TSmallDisk(const fs::path& where) : Path(where) {
    fs::create_directories(Path);
    Mounted = geteuid() == 0 && mount("tmpfs", Path.c_str(), "tmpfs", 0, "size=64k") == 0;
  }
  ~TSmallDisk() {
    if (!Mounted) return;
    fs::current_path(Path.parent_path());
    umount2(Path.c_str(), MNT_DETACH);
  }
  // Writes a filler file until the disk has no room left.
  void Fill() const {
    std::ofstream filler(Path / "filler", std::ios::binary);
    const std::string block(512, 'f');
    while (filler.write(block.data(), block.size()) && filler.flush()) {
    }
  }
  fs::path Path;
  bool Mounted = false;
};

TEST_F(FileFaultTest, AFullDiskFailsEverySaveAndKeepsTheOldFiles) {
  TSmallDisk disk(Work / "disk");
  if (disk.Mounted) {
    // The working folder on the small disk: the old files written, then the disk filled.
    Work = disk.Path;
    fs::current_path(Work);
    WriteOldFiles();
    disk.Fill();
    ExpectEverySaveFails(false, RLIM_INFINITY);
  } else {
    // Without a mount every file the saving process writes is limited to 100 bytes.
    WriteOldFiles();
    ExpectEverySaveFails(false, 100);
  }
  ExpectOldFilesKept();
}

TEST_F(FileFaultTest, AFileReplacedByAFolderIsReportedOnReadAndSaveAndTheFolderStays) {
  for (const TSavedFile& f : SavedFiles) {
    fs::create_directories(Work / f.Name / "inside");
    EXPECT_NE(f.Save(), "") << f.Name;
    EXPECT_TRUE(fs::is_directory(Work / f.Name / "inside")) << f.Name;
    EXPECT_FALSE(fs::exists(Work / (std::string(f.Name) + ".tmp"))) << f.Name;
  }
  const int32_t queenValue = Eval->Q_VALUE;
  EXPECT_NE(ReadSettingsFile(SettingsFileName), "");
  EXPECT_EQ(Eval->Q_VALUE, queenValue);
  EXPECT_NE(Book->LoadBook(MainBook), "");
  EXPECT_EQ(Book->Count(MainBook), 0);
  EXPECT_NE(Book->LoadComments(), "");
  EXPECT_TRUE(Book->Comments().empty());
  // rand.dat as a folder: a new table, used without a file.
  fs::create_directories(Work / RandomTableFile);
  RandomTable[0][0] = 0;
  InitRandomTable(RandomTableFile);
  EXPECT_NE(RandomTable[0][0], 0);
  EXPECT_TRUE(fs::is_directory(Work / RandomTableFile));
}

TEST_F(FileFaultTest, FilesThatShrinkOrVanishBetweenRunsReadAsWhatIsLeft) {
  ASSERT_EQ(Book->SaveBook(MainBook), "");
  ASSERT_EQ(Book->SaveComments(), "");
  InitRandomTable(RandomTableFile);
  ASSERT_EQ(fs::file_size(Work / RandomTableFile), static_cast<uintmax_t>(RandomTableBytes));
  // Cut inside the fourth book record, the second comment and the table.
  fs::resize_file(Work / DefaultMainBookName, 3 * sizeof(TBookRecord) + 50);
  fs::resize_file(Work / DefaultCommentsName, sizeof(TCommentRecord) + 10);
  fs::resize_file(Work / RandomTableFile, 100);
  EXPECT_EQ(Book->LoadBook(MainBook), "");
  EXPECT_EQ(Book->Entries(MainBook).size(), 3u);
  EXPECT_EQ(Book->LoadComments(), "");
  EXPECT_EQ(Book->Comments().size(), 1u);
  InitRandomTable(RandomTableFile);
  EXPECT_EQ(fs::file_size(Work / RandomTableFile), static_cast<uintmax_t>(RandomTableBytes)) << "renewed";
  // Gone altogether: empty books and comments without an error; the settings stay as they were.
  fs::remove(Work / DefaultMainBookName);
  fs::remove(Work / DefaultCommentsName);
  EXPECT_EQ(Book->LoadBook(MainBook), "");
  EXPECT_EQ(Book->Count(MainBook), 0);
  EXPECT_EQ(Book->LoadComments(), "");
  EXPECT_TRUE(Book->Comments().empty());
  const int32_t queenValue = Eval->Q_VALUE;
  EXPECT_NE(ReadSettingsFile(SettingsFileName), "");
  EXPECT_EQ(Eval->Q_VALUE, queenValue);
}

TEST_F(FileFaultTest, HugeFilesAreReadOnlyAsFarAsTheProgramUsesThem) {
  // A settings file of one endless line: refused whole, nothing applied.
  {
    std::ofstream out(Work / SettingsFileName, std::ios::binary);
    out << "Q_VALUE 901 ";
    out << std::string(MaxSettingsFileBytes, 'x');
  }
  const int32_t queenValue = Eval->Q_VALUE;
  EXPECT_NE(ReadSettingsFile(SettingsFileName), "");
  EXPECT_EQ(Eval->Q_VALUE, queenValue);
  // Books, comments and the random table: their first records only.
  const TSavedFile* const records[] = {&SavedFiles[1], &SavedFiles[2]};
  for (const TSavedFile* f : records) ASSERT_EQ(f->Save(), "") << f->Name;
  fs::resize_file(Work / DefaultMainBookName, (MaxBookEntries + 10) * sizeof(TBookRecord));
  fs::resize_file(Work / DefaultCommentsName, (MaxComments + 10) * sizeof(TCommentRecord));
  EXPECT_EQ(Book->LoadBook(MainBook), "");
  EXPECT_EQ(Book->Entries(MainBook).size(), MaxBookEntries);
  EXPECT_EQ(Book->LoadComments(), "");
  EXPECT_EQ(Book->Comments().size(), MaxComments);
  InitRandomTable(RandomTableFile);
  const int32_t first = RandomTable[0][0];
  fs::resize_file(Work / RandomTableFile, 1 << 20);
  InitRandomTable(RandomTableFile);
  EXPECT_EQ(RandomTable[0][0], first);
  EXPECT_EQ(fs::file_size(Work / RandomTableFile), 1u << 20) << "a long table is used, not rewritten";
}

}  // namespace
}  // namespace morvanth
