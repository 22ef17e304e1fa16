/*
 * Builds a fixed-size, application-modal dialog whose buttons record the outcome and hide the
 * window instead of destroying it, so the result can be read afterwards and the dialog shown
 * again.
 */
#include "ui/names.h"

namespace morvanth {

TNameDialog* NameDialog = nullptr;

TNameDialog::TNameDialog() {
  setObjectName("NameDialog");
  setWindowTitle("NameDialog");
  setWindowModality(Qt::ApplicationModal);
  setFixedSize(266, 159);
  Edit1 = new QLineEdit("Edit1", this);
  Edit1->setObjectName("Edit1");
  Edit1->setGeometry(40, 32, 177, 21);
  OKButt = new QPushButton("OK", this);
  OKButt->setObjectName("OKButt");
  OKButt->setGeometry(40, 80, 75, 25);
  OKButt->setDefault(true);
  CancelButt = new QPushButton("Cancel", this);
  CancelButt->setObjectName("CancelButt");
  CancelButt->setGeometry(144, 80, 75, 25);
  connect(OKButt, &QPushButton::clicked, this, &TNameDialog::OKButtClick);
  connect(CancelButt, &QPushButton::clicked, this, &TNameDialog::CancelButtClick);
}

void TNameDialog::OKButtClick() {
  EnteredName = Edit1->text();
  Confirmed = true;
  hide();
}

// EnteredName keeps its earlier value here, so it is meaningful only together with Confirmed.
void TNameDialog::CancelButtClick() {
  Confirmed = false;
  hide();
}

}  // namespace morvanth
