// The evaluation editor, shown from the main window's "Eval Editor" item.
#include "ui/EvalEditor.h"

#include <QAction>
#include <QFile>
#include <QFocusEvent>
#include <QTest>
#include <memory>

#include "eval/eval.h"
#include "eval/weights.h"
#include "game/messages.h"
#include "tests/ui/ui_test_support.h"
#include "ui/DebugWindow.h"
#include "ui/main.h"
#include "ui/windows.h"

using namespace morvanth;

// Tests the link between the editor's controls and the evaluation parameters in both directions:
// showing the form loads the parameters, and changing a control writes them at once. The
// parameters are global, in Eval or beside it as AGGRESSION, so cleanup restores them.
class EvalEditorTest : public QObject {
  Q_OBJECT

  std::unique_ptr<TWorkingFolder> folder;

  // Starts the program with a settings file of these lines.
  void StartWith(const QByteArray& settings) {
    // init has already created windows for this test; they must go before others start in a new
    // folder.
    cleanup();
    folder = std::make_unique<TWorkingFolder>();
    QFile file("morvanth.ini");
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(settings);
    file.close();
    // Comes after the file is written, since the settings are read as the program starts.
    CreateWindows();
  }
  // Replaces the edit's text as the user would type it.
  static void Type(TSpinEdit* edit, const QString& text) {
    // Works key by key, and each key is a change of its own: typing "100" passes through 1 and 10.
    QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(edit, Qt::Key_Backspace);
    QTest::keyClicks(edit, text);
  }
  // Sent straight to the edit, so the result does not depend on which window really has the focus.
  static void LeaveFocus(QWidget* edit) {
    QFocusEvent leave(QEvent::FocusOut, Qt::TabFocusReason);
    QApplication::sendEvent(edit, &leave);
  }

 private slots:
  void init() {
    folder = std::make_unique<TWorkingFolder>();
    CreateWindows();
    Form1->Item("EvalEditor1")->trigger();
  }
  void cleanup() {
    // StartWith calls this as well; if it then fails to open its file, the test ends with no
    // windows and cleanup runs a second time.
    if (Form1) DestroyWindows();
    folder.reset();
    Language = 0;
    RestorePersonalityDefaults();
  }

  void showingLoadsTheCurrentValues() {
    QVERIFY(EvalForm->isVisible());
    // Each bar has an edit beside it with the same number, and both must follow the parameter.
    QCOMPARE(EvalForm->TrackBar("ProgAttBar")->value(), 200);
    QCOMPARE(EvalForm->ValueEdit("OppoMobEdit")->text(), QString("150"));
    QCOMPARE(EvalForm->TrackBar("QueenAttBar")->value(), 5);
    QCOMPARE(EvalForm->ValueEdit("Qatt")->text(), QString("5"));
    QCOMPARE(EvalForm->SpinEdit("QueenValEdit")->text(), QString("925"));
    QVERIFY(EvalForm->CheckBox("CombinationCheckBox")->isChecked());
    QVERIFY(!EvalForm->CheckBox("OutpostCheckBox")->isChecked());
  }

  void programAttackBarSetsAggressionForTheNextReport() {
    EvalForm->TrackBar("ProgAttBar")->setValue(150);
    QCOMPARE(EvalForm->ValueEdit("ProgAttEdit")->text(), QString("150"));
    QCOMPARE(AGGRESSION, 150);
    // The report is made after the change, so its 150% shows that the evaluation used the new
    // value.
    Form1->Item("EvalButt")->trigger();
    const QString report = DebugForm->GeneralMemo->toPlainText();
    QVERIFY2(report.contains(QRegularExpression(" White attackers: .* \\* 150% = ")), qPrintable(report));
  }

  void controlsWriteTheirParametersAtOnce() {
    EvalForm->TrackBar("KnightAttBar")->setValue(7);
    QCOMPARE(Eval->N_ATTACKS_K, 7);
    QCOMPARE(EvalForm->ValueEdit("Natt")->text(), QString("7"));
    EvalForm->CheckBox("ScaleMatCheckBox")->click();
    QCOMPARE(int(Eval->SCALE_MATERIAL), 1);
    Type(EvalForm->SpinEdit("RookOpenEdit"), "-33");
    QCOMPARE(Eval->R_OPEN, -33);
  }

  void emptiedFreeEditReadsZeroUntilANumberIsTyped() {
    TSpinEdit* edit = EvalForm->SpinEdit("PawnValEdit");
    Type(edit, "");
    QCOMPARE(Eval->P_VALUE_N, 0);
    // A lone minus is not a number yet and counts as 0; the 7 then completes -7.
    QTest::keyClicks(edit, "-");
    QCOMPARE(Eval->P_VALUE_N, 0);
    QTest::keyClicks(edit, "7");
    QCOMPARE(Eval->P_VALUE_N, -7);
    LeaveFocus(edit);
    // This edit has no limits, so leaving it does not change the value.
    QCOMPARE(edit->text(), QString("-7"));
  }

  void boundedEditKeepsATypedValueUntilItLosesTheFocus() {
    TSpinEdit* edit = EvalForm->SpinEdit("BishPairEdit");
    Type(edit, "100");
    // 100 is above the upper limit of 75 and still goes to the evaluation; only the loss of focus
    // cuts both text and parameter to 75.
    QCOMPARE(Eval->B_PAIR, 100);
    LeaveFocus(edit);
    QCOMPARE(edit->text(), QString("75"));
    QCOMPARE(Eval->B_PAIR, 75);
    Type(edit, "");
    QCOMPARE(Eval->B_PAIR, 0);  // the lower limit while the text is no number
    // A step down from the lower limit stays there.
    edit->stepBy(-1);
    QCOMPARE(Eval->B_PAIR, 0);
  }

  void valuesOutsideARangeComeBackLimitedWhenShown_data() {
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<int>("shown");
    // The value in the line lies outside the control's range, and the number after it is the
    // nearest limit: 5 becomes 3, 300 becomes 250 and 0 becomes 1.
    QTest::newRow("spin edit") << QByteArray(" KNIGHT_MOB_UNIT 5\r\n") << 3;
    QTest::newRow("track bar") << QByteArray(" AGGRESSION 300\r\n") << 250;
    QTest::newRow("below a range") << QByteArray(" EVAL_GRAIN 0\r\n") << 1;
  }
  void valuesOutsideARangeComeBackLimitedWhenShown() {
    QFETCH(QByteArray, line);
    QFETCH(int, shown);
    StartWith(line);
    // The parameter's name is the first word of the settings line; it has to be a known one, as
    // the result is used without a check.
    const TEvalParameter& parameter = *FindEvalParameter(line.trimmed().split(' ')[0].toStdString());
    // Until the editor is shown, the program works with the value from the file as it stands.
    QVERIFY(GetParameter(parameter, *Eval) != shown);
    Form1->Item("EvalEditor1")->trigger();
    // Showing the form does more than display the limited value: it writes it back to the
    // parameter.
    QCOMPARE(GetParameter(parameter, *Eval), shown);
  }

  void resizingKeepsThePictureBehindTheControls() {
    EvalForm->resize(900, 700);
    // The picture keeps a fixed distance to the form: 900 less 20 and 700 less 40.
    QCOMPARE(EvalForm->Image1->size(), QSize(880, 660));
  }

  void restoredEvaluationIsTheOneTheControlsWrite() {
    // Eval now points to another object, so a control that had kept the old pointer would write
    // where nobody reads.
    Form1->Item("Restoreoriginal1")->trigger();  // a new evaluation object
    Type(EvalForm->SpinEdit("QueenValEdit"), "900");
    QCOMPARE(Eval->Q_VALUE, 900);
  }
};

QTEST_MAIN(EvalEditorTest)
#include "evaleditor_test.moc"
