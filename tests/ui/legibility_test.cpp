// What the user reads: every caption fits its control in both languages, the names and clocks
// stay inside their bevels whatever font the system substitutes, and the font colours of every
// shipped layout stand out from its picture.
#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <algorithm>
#include <cmath>
#include <memory>

#include "game/gameflow.h"
#include "settings/display.h"
#include "tests/ui/ui_test_support.h"
#include "ui/BookUnit.h"
#include "ui/DebugWindow.h"
#include "ui/DumpUnit.h"
#include "ui/EvalEditor.h"
#include "ui/PromUnit.h"
#include "ui/SearchEd.h"
#include "ui/look.h"
#include "ui/main.h"
#include "ui/names.h"
#include "ui/windows.h"

using namespace morvanth;

namespace {

// The contrast ratio of the Web Content Accessibility Guidelines: (lighter + 0.05) / (darker +
// 0.05) of the relative luminances; 4.5 is their minimum for normal text.
constexpr double MinimumContrast = 4.5;

double LinearChannel(double value) {
  double c = value / 255.0;
  return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

double Luminance(double red, double green, double blue) {
  return 0.2126 * LinearChannel(red) + 0.7152 * LinearChannel(green) + 0.0722 * LinearChannel(blue);
}

double Contrast(double a, double b) { return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05); }

// The relative luminance of the average colour of a part of a picture.
double AverageLuminance(const QImage& picture, const QRect& part) {
  double sum[3] = {0, 0, 0};
  const QRect inside = part & picture.rect();
  for (int y = inside.top(); y <= inside.bottom(); ++y) {
    for (int x = inside.left(); x <= inside.right(); ++x) {
      const QColor pixel = picture.pixelColor(x, y);
      sum[0] += pixel.red();
      sum[1] += pixel.green();
      sum[2] += pixel.blue();
    }
  }
  const double count = std::max<qsizetype>(1, qsizetype(inside.width()) * inside.height());
  return Luminance(sum[0] / count, sum[1] / count, sum[2] / count);
}

double ColourLuminance(int32_t windowsColour) {
  const QColor colour = FromWindowsColour(windowsColour);
  return Luminance(colour.red(), colour.green(), colour.blue());
}

// The line of text a label or check box shows: as wide as its text, as high as a line of its
// font, centred in the control's height as both draw it; empty for other widgets.
QRect TextArea(const QWidget* widget) {
  QString text;
  if (const auto* label = qobject_cast<const QLabel*>(widget)) text = label->text();
  if (const auto* box = qobject_cast<const QCheckBox*>(widget)) text = box->text();
  if (text.isEmpty()) return {};
  if (const auto* label = qobject_cast<const QLabel*>(widget); label && label->wordWrap()) return label->geometry();
  const int lineHeight = widget->fontMetrics().height();
  return QRect(widget->x(), widget->y() + (widget->height() - lineHeight) / 2, widget->sizeHint().width(), lineHeight);
}

// Controls that take input: no caption may run into them.
bool IsInputControl(const QWidget* widget) {
  return qobject_cast<const QAbstractButton*>(widget) || qobject_cast<const QAbstractSpinBox*>(widget) ||
         qobject_cast<const QLineEdit*>(widget) || qobject_cast<const QAbstractScrollArea*>(widget) ||
         qobject_cast<const QAbstractSlider*>(widget);
}

// A caption that does not fit its control, as a fault text; empty when it fits.
QString SizeFault(const QWidget* widget) {
  const QString name = widget->window()->objectName() + "." + widget->objectName();
  if (const auto* label = qobject_cast<const QLabel*>(widget); label && !label->text().isEmpty()) {
    if (label->wordWrap()) {
      return label->heightForWidth(label->width()) > label->height() ? name + ": wrapped text too high" : "";
    }
    const QSize needed = label->sizeHint();
    if (needed.width() <= label->width() && needed.height() <= label->height()) return "";
    return QString("%1: \"%2\" needs %3x%4, has %5x%6")
        .arg(name, label->text())
        .arg(needed.width())
        .arg(needed.height())
        .arg(label->width())
        .arg(label->height());
  }
  if (const auto* box = qobject_cast<const QCheckBox*>(widget); box && box->sizeHint().width() > box->width()) {
    return QString("%1: \"%2\" needs %3, has %4").arg(name, box->text()).arg(box->sizeHint().width()).arg(box->width());
  }
  if (const auto* button = qobject_cast<const QPushButton*>(widget); button && !button->text().isEmpty()) {
    // The style's padding may shrink to a border and a pixel of air; the text itself must fit.
    const int needed = button->fontMetrics().horizontalAdvance(button->text()) + 4;
    if (needed > button->width()) {
      return QString("%1: \"%2\" needs %3, has %4").arg(name, button->text()).arg(needed).arg(button->width());
    }
  }
  return "";
}

// Every shown caption of the window checked for its size, for running into a neighbouring
// control or caption, and for leaving the window.
QStringList CaptionFaults(QWidget* window) {
  QStringList faults;
  for (QWidget* widget : window->findChildren<QWidget*>()) {
    if (!widget->isVisibleTo(window)) continue;
    if (QString fault = SizeFault(widget); !fault.isEmpty()) faults << fault;
    const QRect area = TextArea(widget);
    if (area.isEmpty()) continue;
    const QString name = window->objectName() + "." + widget->objectName();
    if (widget->parentWidget() == window && area.right() >= window->width()) faults << name + " leaves the window";
    for (QObject* object : widget->parentWidget()->children()) {
      auto* neighbour = qobject_cast<QWidget*>(object);
      if (!neighbour || neighbour == widget || !neighbour->isVisibleTo(window)) continue;
      const QRect neighbourArea = IsInputControl(neighbour) ? neighbour->geometry() : TextArea(neighbour);
      if (area.intersects(neighbourArea)) faults << name + " runs into " + neighbour->objectName();
    }
  }
  return faults;
}

QList<QWidget*> AllWindows() {
  return {Form1, BookEditor, SearchEditor, EvalForm, NameDialog, PromForm, DebugForm, DumpForm};
}

// The clock labels and the bevel each must stay inside.
QList<std::pair<QLabel*, QFrame*>> ClockLabels() {
  return {{Form1->WPName, Form1->WhiteClockBevel},    {Form1->BPName, Form1->BlackClockBevel},
          {Form1->WTime, Form1->WhiteClockBevel},     {Form1->BTime, Form1->BlackClockBevel},
          {Form1->WMoveTime, Form1->WhiteClockBevel}, {Form1->BmoveTime, Form1->BlackClockBevel}};
}

}  // namespace

class LegibilityTest : public QObject {
  Q_OBJECT

  std::unique_ptr<TWorkingFolder> folder;

  // The labels' texts in full and inside their bevels.
  static QStringList ClockFaults() {
    QStringList faults;
    for (auto [label, bevel] : ClockLabels()) {
      if (label->width() < label->sizeHint().width()) faults << label->objectName() + " clipped: " + label->text();
      const int border = bevel->frameWidth();
      const QRect inner = bevel->geometry().adjusted(border, 0, -border, 0);
      if (label->x() < inner.left() || label->geometry().right() > inner.right())
        faults << QString("%1 at %2..%3, its bevel's inside %4..%5")
                      .arg(label->objectName())
                      .arg(label->x())
                      .arg(label->geometry().right())
                      .arg(inner.left())
                      .arg(inner.right());
    }
    return faults;
  }

 private slots:
  void init() {
    folder = std::make_unique<TWorkingFolder>();
    CreateWindows();
    QVERIFY(QTest::qWaitForWindowExposed(Form1));
  }
  void cleanup() {
    DestroyWindows();
    folder.reset();
    morvanth::Display = TDisplaySettings();
  }

  void namesAndClocksAreWholeFromTheStart() {
    QCOMPARE(Form1->WPName->text(), QString("Białe"));
    QCOMPARE(Form1->BTime->text(), QString("00:00"));
    QStringList faults = ClockFaults();
    Form1->Item("English1")->trigger();
    faults << ClockFaults();
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join("\n")));
  }

  // A system without the first choice of font gives another one, wider or narrower, and may
  // change it at any time.
  void namesAndClocksFitAnySubstituteFont_data() {
    QTest::addColumn<QString>("family");
    QTest::newRow("serif") << "DejaVu Serif";
    QTest::newRow("monospace") << "DejaVu Sans Mono";
    QTest::newRow("condensed") << "DejaVu Sans Condensed";
  }
  void namesAndClocksFitAnySubstituteFont() {
    QFETCH(QString, family);
    for (auto [label, bevel] : ClockLabels()) {
      QFont substitute = label->font();
      substitute.setFamily(family);
      label->setFont(substitute);
    }
    QFont editorFont = SearchEditor->font();
    editorFont.setFamily(family);
    SearchEditor->setFont(editorFont);
    QCOMPARE(Form1->BTime->fontInfo().family(), family);
    const QStringList faults = ClockFaults() + CaptionFaults(SearchEditor);
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join("\n")));
  }

  void everyCaptionFitsInBothLanguages_data() {
    QTest::addColumn<QString>("languageItem");
    QTest::addColumn<QString>("zoomItem");
    for (const char* zoom : {"Zoom100", "Zoom150", "Zoom200"}) {
      QTest::addRow("Polish %s", zoom) << "Polish1" << zoom;
      QTest::addRow("English %s", zoom) << "English1" << zoom;
    }
  }
  void everyCaptionFitsInBothLanguages() {
    QFETCH(QString, languageItem);
    QFETCH(QString, zoomItem);
    Form1->Item(zoomItem)->trigger();
    Form1->Item(languageItem)->trigger();
    Form1->EvalButtClick();  // the debug window fills its panes when shown
    QStringList faults;
    for (QWidget* window : AllWindows()) {
      window->show();
      faults << CaptionFaults(window);
    }
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join("\n")));
  }

  // Both font colours are used on every label: the names change between them with the clock.
  // The tool bar's dark icons keep their own background.
  void everyLayoutsFontColoursStandOutFromItsPicture() {
    const QList<QAction*> layouts = Form1->Item("Lauouts1")->menu()->actions();
    QCOMPARE(layouts.size(), 5);
    QStringList faults;
    // As shown: the bar over the picture.
    auto toolBarAsShown = [] { return Form1->centralWidget()->grab(Form1->ToolBar1->geometry()).toImage(); };
    const QPoint besideTheButtons(Form1->ToolBar1->width() - 2, Form1->ToolBar1->height() / 2);
    const QColor toolBarBackground = toolBarAsShown().pixelColor(besideTheButtons);
    for (QAction* layout : layouts) {
      layout->trigger();
      if (toolBarAsShown().pixelColor(besideTheButtons) != toolBarBackground)
        faults << layout->objectName() + ": the tool bar's icons stand on the picture";
      const QImage picture = Form1->Image1->grab().toImage();
      for (auto [label, bevel] : ClockLabels()) {
        const double behind = AverageLuminance(picture, label->geometry());
        for (int32_t colour : {morvanth::Display.DarkFontColor, morvanth::Display.LightFontColor}) {
          const double contrast = Contrast(ColourLuminance(colour), behind);
          if (contrast < MinimumContrast)
            faults << QString("%1, %2 (background luminance %3) in colour %4: contrast %5")
                          .arg(layout->objectName(), label->objectName())
                          .arg(behind, 0, 'f', 3)
                          .arg(colour)
                          .arg(contrast, 0, 'f', 2);
        }
        const QColor shown = label->palette().color(QPalette::WindowText);
        if (shown != FromWindowsColour(morvanth::Display.DarkFontColor) &&
            shown != FromWindowsColour(morvanth::Display.LightFontColor))
          faults << layout->objectName() + ": " + label->objectName() + " keeps an old colour";
      }
    }
    for (const QString& fault : faults) qWarning("%s", qPrintable(fault));
    QVERIFY(faults.isEmpty());
  }
};

QTEST_MAIN(LegibilityTest)
#include "legibility_test.moc"
