// The messages shown in large type fit the message pane in both languages and at every zoom:
// wrapped at word boundaries, the type shrunk where wrapping is not enough.
#include <QAction>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTest>
#include <memory>

#include "game/messages.h"
#include "settings/window_prefs.h"
#include "tests/ui/ui_test_support.h"
#include "ui/Zoom.h"
#include "ui/main.h"
#include "ui/windows.h"

using namespace morvanth;

namespace {
std::string TMessageTexts::*const LargeMessages[] = {
    &TMessageTexts::Repetition, &TMessageTexts::FiftyMoves, &TMessageTexts::InsufficientMaterial,
    &TMessageTexts::Checkmate,  &TMessageTexts::Stalemate,  &TMessageTexts::SavingBook,
    &TMessageTexts::BookSaved,
};
}  // namespace

class MessageFitTest : public QObject {
  Q_OBJECT

  std::unique_ptr<TWindowsInFolder> windows;

 private slots:
  void init() { windows = std::make_unique<TWindowsInFolder>(); }
  void cleanup() { windows.reset(); }

  void largeMessagesFitThePane_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("zoom");
    for (const char* language : {"Polish1", "English1"}) {
      for (const char* zoom : {"Zoom100", "Zoom150", "Zoom200"})
        QTest::newRow(QByteArray(language) + " " + zoom) << QString(language) << QString(zoom);
    }
  }
  void largeMessagesFitThePane() {
    QFETCH(QString, language);
    QFETCH(QString, zoom);
    Form1->Item(language)->trigger();
    Form1->Item(zoom)->trigger();
    QPlainTextEdit* pane = Form1->InfoMemo;
    for (auto text : LargeMessages) {
      const QString message = TForm1::PaneText(Messages.*text);
      Form1->ShowGameMessage(Messages.*text);
      QApplication::processEvents();
      QCOMPARE(pane->toPlainText(), message);
      // Nothing to scroll to, and no word broken or cut at the pane's edge.
      QTRY_VERIFY2(pane->verticalScrollBar()->maximum() == 0, qPrintable(message));
      for (const QString& word : message.split(QRegularExpression("\\s+"), Qt::SkipEmptyParts))
        QVERIFY2(QFontMetrics(pane->font()).horizontalAdvance(word) < pane->viewport()->width(), qPrintable(word));
      QVERIFY(pane->font().pointSizeF() <= 16 * ZoomFactor());
      QVERIFY(pane->font().pointSizeF() >= 8 * ZoomFactor());
    }
    // A short message keeps the full large type.
    Form1->ShowGameMessage(Messages.Checkmate);
    QCOMPARE(pane->font().pointSizeF(), 16 * ZoomFactor());
  }
};

QTEST_MAIN(MessageFitTest)
#include "messagefit_test.moc"
