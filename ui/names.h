#pragma once

#include <QLineEdit>
#include <QPushButton>
#include <QWidget>

namespace morvanth {

// The player-name dialog: OK takes the edit box's text, Cancel or the window's close button
// leaves Confirmed false.
class TNameDialog : public QWidget {
  Q_OBJECT

 public:
  TNameDialog();

  QLineEdit* Edit1;
  QPushButton* OKButt;
  QPushButton* CancelButt;
  bool Confirmed = false;
  QString EnteredName;

  void OKButtClick();
  void CancelButtClick();
};

extern TNameDialog* NameDialog;

}  // namespace morvanth
