// Faults of the file system around the program's own files: an unwritable working folder, a full
// disk, files that vanish or shrink between runs, a file replaced by a folder, a huge file. Each
// save reports the failure and leaves the old file as it was; each read goes on with what it got.
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstring>
#include <functional>

#include "book/book.h"
#include "book/record_file.h"
#include "eval/eval.h"
#include "game/pgn_reader.h"
#include "platform/replace_file.h"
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
// writes (a full disk for its writes); it is killed when it takes longer than `seconds`.
std::string InChild(const std::function<std::string()>& body, bool unprivileged, rlim_t fileSizeLimit,
                    unsigned seconds = 60) {
  int pipeEnds[2];
  if (pipe(pipeEnds) != 0) return "no pipe";
  const pid_t pid = fork();
  if (pid == 0) {
    close(pipeEnds[0]);
    alarm(seconds);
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
  // Saves every file in a child process; each save must report a failure with the system's
  // reason.
  void ExpectEverySaveFails(bool unprivileged, rlim_t fileSizeLimit, int reason) {
    for (const TSavedFile& f : SavedFiles) {
      const std::string error = InChild(f.Save, unprivileged, fileSizeLimit);
      EXPECT_NE(error.find(std::strerror(reason)), std::string::npos) << f.Name << ": " << error;
    }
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
  ExpectEverySaveFails(true, RLIM_INFINITY, EACCES);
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
    ExpectEverySaveFails(false, RLIM_INFINITY, ENOSPC);
  } else {
    // Without a mount every file the saving process writes is limited to 100 bytes.
    WriteOldFiles();
    ExpectEverySaveFails(false, 100, EFBIG);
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

TEST_F(FileFaultTest, HugeFilesAreReadWholeOrRefusedAndNeverSavedShorter) {
  // A settings file of one endless line: refused whole, nothing applied.
  {
    std::ofstream out(Work / SettingsFileName, std::ios::binary);
    out << "Q_VALUE 901 ";
    out << std::string(MaxSettingsFileBytes, 'x');
  }
  const int32_t queenValue = Eval->Q_VALUE;
  EXPECT_NE(ReadSettingsFile(SettingsFileName), "");
  EXPECT_EQ(Eval->Q_VALUE, queenValue);
  // Books and comments beyond the editor's limits: every record read, every record saved.
  std::vector<char> bookBytes, commentBytes;
  for (size_t i = 0; i < MaxBookEntries + 50000; ++i)
    AppendRecord(bookBytes, MakeBookRecord("k" + std::to_string(i), "e2e4", 10, 0));
  for (size_t i = 0; i < MaxComments + 10; ++i)
    AppendRecord(commentBytes, MakeCommentRecord("k" + std::to_string(i), "c"));
  ASSERT_EQ(WriteFileAtomically(DefaultMainBookName, bookBytes), "");
  ASSERT_EQ(WriteFileAtomically(DefaultCommentsName, commentBytes), "");
  ASSERT_EQ(Book->LoadBook(MainBook), "");
  EXPECT_EQ(Book->Entries(MainBook).size(), MaxBookEntries + 50000);
  ASSERT_EQ(Book->LoadComments(), "");
  EXPECT_EQ(Book->Comments().size(), MaxComments + 10);
  fs::remove(Work / DefaultMainBookName);
  fs::remove(Work / DefaultCommentsName);
  ASSERT_EQ(Book->SaveBook(MainBook), "");
  ASSERT_EQ(Book->SaveComments(), "");
  EXPECT_EQ(Read(DefaultMainBookName), std::string(bookBytes.begin(), bookBytes.end()));
  EXPECT_EQ(Read(DefaultCommentsName), std::string(commentBytes.begin(), commentBytes.end()));
  // A file too large to be read is refused, and then not saved over.
  fs::resize_file(Work / DefaultMainBookName, MaxRecordFileBytes + sizeof(TBookRecord));
  fs::resize_file(Work / DefaultCommentsName, MaxRecordFileBytes + sizeof(TCommentRecord));
  EXPECT_NE(Book->LoadBook(MainBook), "");
  EXPECT_NE(Book->LoadComments(), "");
  EXPECT_NE(Book->SaveBook(MainBook), "");
  EXPECT_NE(Book->SaveComments(), "");
  EXPECT_EQ(fs::file_size(Work / DefaultMainBookName), MaxRecordFileBytes + sizeof(TBookRecord));
  EXPECT_EQ(fs::file_size(Work / DefaultCommentsName), MaxRecordFileBytes + sizeof(TCommentRecord));
  // The random table: a long one is used, not rewritten.
  InitRandomTable(RandomTableFile);
  const int32_t first = RandomTable[0][0];
  fs::resize_file(Work / RandomTableFile, 1 << 20);
  InitRandomTable(RandomTableFile);
  EXPECT_EQ(RandomTable[0][0], first);
  EXPECT_EQ(fs::file_size(Work / RandomTableFile), 1u << 20) << "a long table is used, not rewritten";
}

// A named pipe in place of a file the program reads at start would block its open() until some
// program writes into it. Each is refused at once (the child is killed after five seconds).
TEST_F(FileFaultTest, NamedPipesAreRefusedWithoutWaiting) {
  struct TRead {
    const char* Name;
    std::string (*Read)();
  };
  const TRead reads[] = {
      {SettingsFileName, [] { return ReadSettingsFile(SettingsFileName); }},
      {DefaultMainBookName, [] { return Book->LoadBook(MainBook); }},
      {DefaultCommentsName, [] { return Book->LoadComments(); }},
      {"game.pgn",
       [] {
         std::vector<TPgnGame> games;
         return ReadPgnFile("game.pgn", games);
       }},
      {RandomTableFile,
       [] {
         InitRandomTable(RandomTableFile);
         return std::string(IsUsableRandomTable(RandomTable) ? "a new table" : "");
       }},
  };
  for (const TRead& r : reads) {
    ASSERT_EQ(mkfifo((Work / r.Name).c_str(), 0600), 0) << r.Name;
    const std::string result = InChild(r.Read, false, RLIM_INFINITY, 5);
    EXPECT_NE(result, "") << r.Name;
    EXPECT_EQ(result.find("child failed"), std::string::npos) << r.Name << ": " << result;
    EXPECT_TRUE(fs::is_fifo(Work / r.Name)) << r.Name << " stays as it was";
  }
}

TEST_F(FileFaultTest, SavesNeverWriteThroughALink) {
  std::ofstream(Work / "victim", std::ios::binary) << OldContent;
  auto saveRandomTable = [] {
    InitRandomTable(RandomTableFile);
    return std::string();
  };
  // A link where the old temporary name was: the save succeeds beside it and the link's target
  // stays.
  for (const TSavedFile& f : SavedFiles) {
    fs::create_symlink(Work / "victim", Work / (std::string(f.Name) + ".tmp"));
    EXPECT_EQ(f.Save(), "") << f.Name;
    EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(Work / f.Name))) << f.Name;
  }
  EXPECT_EQ(Read("victim"), OldContent);
  // The saved name itself a link: refused, the link and its target stay.
  for (const TSavedFile& f : SavedFiles) {
    fs::remove(Work / f.Name);
    fs::create_symlink(Work / "victim", Work / f.Name);
    EXPECT_EQ(f.Save(), std::string("cannot replace ") + f.Name + ": it is a symbolic link") << f.Name;
    EXPECT_TRUE(fs::is_symlink(Work / f.Name)) << f.Name;
  }
  EXPECT_EQ(Read("victim"), OldContent);
  // A rand.dat linked to a file that is no table: a new table, the target never written.
  fs::create_symlink(Work / "victim", Work / RandomTableFile);
  saveRandomTable();
  EXPECT_TRUE(IsUsableRandomTable(RandomTable));
  EXPECT_EQ(Read("victim"), OldContent);
  EXPECT_EQ(fs::file_size(Work / RandomTableFile), static_cast<uintmax_t>(RandomTableBytes));
}

TEST_F(FileFaultTest, TwoProgramsSavingOneFileAtOnceLeaveOneWholeFile) {
  const std::string contents[] = {std::string(300000, 'a'), std::string(200000, 'b')};
  pid_t children[2];
  for (int i = 0; i < 2; ++i) {
    children[i] = fork();
    if (children[i] == 0) {
      for (int n = 0; n < 30; ++n)
        if (!ReplaceFile("game.pgn", contents[i]).empty()) _exit(1);
      _exit(0);
    }
  }
  for (pid_t child : children) {
    int status = 0;
    waitpid(child, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  }
  const std::string saved = Read("game.pgn");
  EXPECT_TRUE(saved == contents[0] || saved == contents[1]) << saved.size() << " bytes";
  for (const fs::directory_entry& e : fs::directory_iterator(Work))
    EXPECT_TRUE(e.path().filename() == "game.pgn" || e.is_directory()) << e.path() << " left behind";
}

// A table with a zero or a repeated entry gives different positions the same key. It is set
// aside and a new one made.
TEST_F(FileFaultTest, AnUnusableRandomTableIsRenewedAndKeptBeside) {
  struct TBadTable {
    const char* What;
    void (*Spoil)(std::string& bytes);
  };
  const TBadTable tables[] = {
      {"all zero", [](std::string& bytes) { bytes.assign(RandomTableBytes, '\0'); }},
      {"one zero entry", [](std::string& bytes) { bytes.replace(400, 4, 4, '\0'); }},
      {"a repeated entry", [](std::string& bytes) { bytes.replace(4 * 700, 4, bytes.substr(4 * 12, 4)); }},
  };
  for (const TBadTable& t : tables) {
    fs::remove(Work / RandomTableFile);
    InitRandomTable(RandomTableFile);
    std::string bytes = Read(RandomTableFile);
    t.Spoil(bytes);
    std::ofstream(Work / RandomTableFile, std::ios::binary) << bytes;
    InitRandomTable(RandomTableFile);
    EXPECT_TRUE(IsUsableRandomTable(RandomTable)) << t.What;
    EXPECT_EQ(Read(std::string(RandomTableFile) + UnusableTableSuffix), bytes) << t.What;
    EXPECT_NE(Read(RandomTableFile), bytes) << t.What;
    EXPECT_EQ(fs::file_size(Work / RandomTableFile), static_cast<uintmax_t>(RandomTableBytes)) << t.What;
  }
}

}  // namespace
}  // namespace morvanth
