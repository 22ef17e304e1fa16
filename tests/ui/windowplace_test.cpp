// Where the auxiliary windows open: by the main window and inside its screen; the promotion
// chooser beside the promoting square.
#include <QAction>
#include <QScreen>
#include <QTest>
#include <memory>

#include "tests/ui/ui_test_support.h"
#include "ui/BookUnit.h"
#include "ui/DebugWindow.h"
#include "ui/DumpUnit.h"
#include "ui/EvalEditor.h"
#include "ui/GameFiles.h"
#include "ui/PromUnit.h"
#include "ui/SearchEd.h"
#include "ui/main.h"
#include "ui/names.h"
#include "ui/windows.h"

using namespace morvanth;

class WindowPlaceTest : public QObject {
  Q_OBJECT

  std::unique_ptr<TWindowsInFolder> windows;

  static QRect Screen() { return Form1->screen()->availableGeometry(); }
  static QList<QWidget*> AuxiliaryWindows() {
    return {BookEditor, NameDialog, EvalForm, DebugForm, SearchEditor, DumpForm};
  }

 private slots:
  void init() {
    windows = std::make_unique<TWindowsInFolder>();
    QVERIFY(QTest::qWaitForWindowExposed(Form1));
  }
  void cleanup() { windows.reset(); }

  void auxiliaryWindowsOpenByTheMainWindowOnItsScreen() {
    for (QWidget* window : AuxiliaryWindows()) {
      window->show();
      const QRect placed = window->frameGeometry();
      // As much of it on screen as can be (a window larger than the screen starts at its corner).
      QCOMPARE(placed.intersected(Screen()).size(), placed.size().boundedTo(Screen().size()));
      // Over the main window or touching it from the side.
      QVERIFY2(placed.intersects(Form1->frameGeometry().adjusted(-2, 0, 2, 0)), qPrintable(window->objectName()));
      window->hide();
    }
  }

  void aWindowLeftOffScreenComesBackInside() {
    SearchEditor->show();
    SearchEditor->hide();
    SearchEditor->move(Screen().right() + 500, Screen().bottom() + 500);
    SearchEditor->show();
    QVERIFY(Screen().contains(SearchEditor->frameGeometry()));
  }

  void promotionChooserOpensBesideThePromotingSquare() {
    QVERIFY(Form1->GameFiles->SetPositionText("8/P3k3/8/8/8/8/8/4K3 w - - 0 1"));
    Form1->Item("Deactivate1")->trigger();
    QRect chooser;
    AnswerNextModal([&chooser](QWidget* window) {
      chooser = window->frameGeometry();
      PromForm->RButt->click();
    });
    DragOnBoard("a7", "a8");
    const QRect square = Form1->BoardGrid->SquareRect("a8");
    const QRect onScreen(Form1->BoardGrid->mapToGlobal(square.topLeft()), square.size());
    QCOMPARE(chooser.top(), onScreen.top());
    QCOMPARE(chooser.left(), onScreen.right() + 2);
    QVERIFY(Screen().contains(chooser));
  }
};

QTEST_MAIN(WindowPlaceTest)
#include "windowplace_test.moc"
