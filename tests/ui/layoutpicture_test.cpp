// The background picture of the four windows that show one, read from the files a broken or
// hostile layout may name: a picture is shown as it is or left out, and none hangs the window.
#include "ui/LayoutPicture.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QTest>
#include <QtEndian>
#include <atomic>
#include <chrono>
#include <memory>
#include <thread>

#include "tests/ui/ui_test_support.h"
#include "ui/BookUnit.h"
#include "ui/EvalEditor.h"
#include "ui/SearchEd.h"
#include "ui/main.h"
#include "ui/windows.h"

using namespace morvanth;

enum class TPictureFile { Bytes, Link, Missing, Folder, Pipe, Oversized };
Q_DECLARE_METATYPE(TPictureFile)

namespace {

const char* const PictureName = "graf/case.bmp";
const QByteArray PictureLine = " BACKGROUND_IMAGE <graf/case.bmp>\r\n";

QByteArray ShippedPicture() {
  QFile file(MORVANTH_SOURCE_DIR "/data/graf/marble3.bmp");
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The shipped picture's header claiming `width` x `height` pixels, with no pixels after it.
QByteArray ClaimedSize(int width, int height) {
  QByteArray header = ShippedPicture().left(54);
  qToLittleEndian<qint32>(width, header.data() + 18);
  qToLittleEndian<qint32>(height, header.data() + 22);
  return header;
}

bool WriteFile(const QString& name, const QByteArray& content) {
  QFile file(name);
  return file.open(QIODevice::WriteOnly) && file.write(content) == content.size();
}

// Puts `kind` of file, with `content` where it has one, where the picture setting points.
bool MakePicture(TPictureFile kind, const QByteArray& content) {
  switch (kind) {
    case TPictureFile::Bytes: return WriteFile(PictureName, content);
    case TPictureFile::Link: return WriteFile("graf/linked.bmp", content) && symlink("linked.bmp", PictureName) == 0;
    case TPictureFile::Missing: return true;
    case TPictureFile::Folder: return QDir().mkdir(PictureName);
    case TPictureFile::Pipe: return mkfifo(PictureName, 0600) == 0;
    case TPictureFile::Oversized:
      return WriteFile(PictureName, content) && QFile::resize(PictureName, MaxLayoutPictureBytes + 1);
  }
  return false;
}

// Watches the picture while the window reads it: once the window has waited on a named pipe for a
// few seconds, opens the pipe for writing and closes it again, so that the blocked read ends with
// nothing and the test fails instead of hanging.
class TPipeWatch {
 public:
  explicit TPipeWatch(bool pipe) {
    if (pipe) watcher = std::thread([this] { Watch(); });
  }
  ~TPipeWatch() { Stop(); }
  // Whether the window had to be released from the pipe.
  bool Stop() {
    done = true;
    if (watcher.joinable()) watcher.join();
    return released;
  }

 private:
  void Watch() {
    using namespace std::chrono_literals;
    const auto start = std::chrono::steady_clock::now();
    while (!done) {
      std::this_thread::sleep_for(50ms);
      if (std::chrono::steady_clock::now() - start < 3s) continue;
      // Opening a pipe for writing without waiting succeeds only while some reader has it open.
      const int fd = open(PictureName, O_WRONLY | O_NONBLOCK | O_CLOEXEC);
      if (fd < 0) continue;
      released = true;
      close(fd);
    }
  }

  std::atomic<bool> done = false;
  std::atomic<bool> released = false;
  std::thread watcher;
};

QList<QLabel*> BackgroundImages() {
  return {Form1->Image1, BookEditor->Image1, SearchEditor->Image1, EvalForm->Image1};
}

}  // namespace

class LayoutPictureTest : public QObject {
  Q_OBJECT

  std::unique_ptr<TWorkingFolder> folder;

  static void PictureTable() {
    QTest::addColumn<TPictureFile>("kind");
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<bool>("shown");
    const QByteArray bmp = ShippedPicture();
    QTest::newRow("good BMP") << TPictureFile::Bytes << bmp << true;
    QTest::newRow("link to a BMP") << TPictureFile::Link << bmp << true;
    QTest::newRow("missing") << TPictureFile::Missing << QByteArray() << false;
    QTest::newRow("folder") << TPictureFile::Folder << QByteArray() << false;
    QTest::newRow("named pipe") << TPictureFile::Pipe << QByteArray() << false;
    QTest::newRow("zero bytes") << TPictureFile::Bytes << QByteArray() << false;
    QTest::newRow("BMP cut in half") << TPictureFile::Bytes << bmp.left(bmp.size() / 2) << false;
    QTest::newRow("BMP cut after its header") << TPictureFile::Bytes << bmp.left(60) << false;
    QTest::newRow("header of 100000 x 100000") << TPictureFile::Bytes << ClaimedSize(100000, 100000) << false;
    QTest::newRow("header of 4000 x 4000") << TPictureFile::Bytes << ClaimedSize(4000, 4000) << false;
    QTest::newRow("not a picture") << TPictureFile::Bytes << QByteArray("BM, said the cow\n") << false;
    QTest::newRow("good BMP past the size limit") << TPictureFile::Oversized << bmp << false;
  }

 private slots:
  void init() { folder = std::make_unique<TWorkingFolder>(); }
  void cleanup() {
    if (Form1) DestroyWindows();
    folder.reset();
  }

  // At start every window shows the picture, or none when it cannot be read.
  void startShowsThePictureOrNone_data() { PictureTable(); }
  void startShowsThePictureOrNone() {
    QFETCH(TPictureFile, kind);
    QFETCH(QByteArray, content);
    QFETCH(bool, shown);
    QVERIFY(MakePicture(kind, content));
    QVERIFY(WriteFile("morvanth.ini", PictureLine));
    TPipeWatch watch(kind == TPictureFile::Pipe);
    CreateWindows();
    QVERIFY2(!watch.Stop(), "the window waited on a named pipe");
    const QImage expected = QImage::fromData(content);
    for (QLabel* image : BackgroundImages()) {
      if (shown) {
        QCOMPARE(image->pixmap().toImage(), expected);
      } else {
        QVERIFY2(image->pixmap().isNull(), qPrintable(image->window()->objectName()));
      }
    }
  }

  // A layout whose picture cannot be read leaves the pictures shown before, as a missing one does.
  void layoutChangeShowsThePictureOrKeepsTheOld_data() { PictureTable(); }
  void layoutChangeShowsThePictureOrKeepsTheOld() {
    QFETCH(TPictureFile, kind);
    QFETCH(QByteArray, content);
    QFETCH(bool, shown);
    QVERIFY(WriteFile("morvanth.ini", " BACKGROUND_IMAGE <graf/marble3.bmp>\r\n"));
    CreateWindows();
    const QImage before = Form1->Image1->pixmap().toImage();
    QCOMPARE(before, QImage::fromData(ShippedPicture()));
    QVERIFY(MakePicture(kind, content));
    QVERIFY(WriteFile("graf/wood.txt", PictureLine));
    TPipeWatch watch(kind == TPictureFile::Pipe);
    Form1->Item("Wood1")->trigger();
    QVERIFY2(!watch.Stop(), "the window waited on a named pipe");
    const QImage expected = shown ? QImage::fromData(content) : before;
    for (QLabel* image : BackgroundImages()) QCOMPARE(image->pixmap().toImage(), expected);
  }
};

QTEST_MAIN(LayoutPictureTest)
#include "layoutpicture_test.moc"
