// Qt's own dialogs speak the window's language: Polish texts while the Polish captions show.
#include <QAction>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QPushButton>
#include <QTest>
#include <QToolButton>
#include <memory>

#include "tests/ui/ui_test_support.h"
#include "ui/main.h"
#include "ui/windows.h"

using namespace morvanth;

namespace {
// The tool tips and texts of a dialog's buttons.
QStringList ButtonTexts(const QWidget* dialog) {
  QStringList texts;
  // An icon-only tool button carries its caption in the tool tip alone, so both strings are taken;
  // empty ones stay in the list and contains() passes over them.
  for (const QAbstractButton* button : dialog->findChildren<QAbstractButton*>())
    texts << button->toolTip() << button->text();
  return texts;
}
}  // namespace

class QtDialogsTest : public QObject {
  Q_OBJECT

  std::unique_ptr<TWindowsInFolder> windows;

 private slots:
  void init() { windows = std::make_unique<TWindowsInFolder>(); }
  void cleanup() { windows.reset(); }

  void fileDialogFollowsTheLanguage() {
    Form1->Item("Polish1")->trigger();
    {
      // The dialog is made after the switch to Polish, and the block destroys it before the switch
      // to English, so each language is tested on a dialog built under it.
      QFileDialog dialog(Form1);
      // A native dialog belongs to the platform and has no Qt buttons for ButtonTexts to find.
      dialog.setOption(QFileDialog::DontUseNativeDialog);
      const QStringList texts = ButtonTexts(&dialog);
      QVERIFY2(texts.contains("Powrót"), qPrintable(texts.join(" | ")));
      QVERIFY(!texts.contains("Back"));
    }
    Form1->Item("English1")->trigger();
    QFileDialog dialog(Form1);
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    QVERIFY(ButtonTexts(&dialog).contains("Back"));
  }

  void messageBoxButtonsFollowTheLanguage() {
    Form1->Item("Polish1")->trigger();
    QDialogButtonBox polish(QDialogButtonBox::Cancel);
    // Removing '&' drops the shortcut marker, so "&Anuluj" and "Anuluj" both pass.
    QCOMPARE(polish.button(QDialogButtonBox::Cancel)->text().remove('&'), QString("Anuluj"));
    Form1->Item("English1")->trigger();
    QDialogButtonBox english(QDialogButtonBox::Cancel);
    QCOMPARE(english.button(QDialogButtonBox::Cancel)->text().remove('&'), QString("Cancel"));
  }
};

QTEST_MAIN(QtDialogsTest)
#include "qtdialogs_test.moc"
