// The main window at its base size and zoomed: the component places, the scaled layout, the
// fit to a large window and the zoom kept by the settings file.
#include "ui/Zoom.h"

#include <QAbstractSpinBox>
#include <QAction>
#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QProxyStyle>
#include <QScrollBar>
#include <QStyle>
#include <QStyleFactory>
#include <QStyleOptionComboBox>
#include <QStyleOptionSpinBox>
#include <QTemporaryFile>
#include <QTest>
#include <memory>

#include "position/position.h"
#include "settings/settings_file.h"
#include "settings/window_prefs.h"
#include "tests/ui/ui_test_support.h"
#include "ui/EvalEditor.h"
#include "ui/PromUnit.h"
#include "ui/SearchEd.h"
#include "ui/main.h"
#include "ui/windows.h"

using namespace morvanth;

namespace {

// The component table of the window at 100 %: places in the client area.
struct TComponentPlace {
  const char* Name;
  QRect Place;
};
const TComponentPlace ComponentPlaces[] = {
    {"ToolBar1", {0, 0, 591, 29}},          {"BoardGrid", {24, 48, 353, 353}},      {"Bevel1", {392, 48, 177, 97}},
    {"WhiteClockBevel", {400, 80, 73, 57}}, {"BlackClockBevel", {488, 80, 74, 57}}, {"GameMemo", {392, 160, 177, 241}},
    {"AnMemo", {24, 424, 353, 105}},        {"InfoMemo", {392, 424, 177, 65}},
};
// The components that stand side by side; none may overlap another.
const char* const Blocks[] = {"ToolBar1", "BoardGrid", "Bevel1", "GameMemo", "AnMemo", "InfoMemo"};
// The names and clocks: their top at 100 % and type size in pixels.
struct TLabelPlace {
  const char* Name;
  int Top;
  int Pixels;
};
const TLabelPlace LabelPlaces[] = {{"WPName", 56, 13}, {"BPName", 56, 13},     {"WTime", 88, 16},
                                   {"BTime", 88, 16},  {"WMoveTime", 112, 16}, {"BmoveTime", 112, 16}};

// Sizes the style decides: at 200 % each is twice the underlying style's.
const QStyle::PixelMetric DoubledMetrics[] = {
    QStyle::PM_IndicatorWidth,           QStyle::PM_IndicatorHeight, QStyle::PM_ExclusiveIndicatorWidth,
    QStyle::PM_ExclusiveIndicatorHeight, QStyle::PM_ScrollBarExtent, QStyle::PM_ScrollBarSliderMin,
};
// At 100 % these and the ones left alone equal the underlying style's.
const QStyle::PixelMetric BaseMetrics[] = {
    QStyle::PM_IndicatorWidth,          QStyle::PM_ExclusiveIndicatorHeight,
    QStyle::PM_ScrollBarExtent,         QStyle::PM_LayoutLeftMargin,
    QStyle::PM_LayoutHorizontalSpacing, QStyle::PM_SmallIconSize,
    QStyle::PM_DefaultFrameWidth,       QStyle::PM_ButtonMargin,
    QStyle::PM_ToolBarIconSize,
};

// The arrow buttons of a spin box and a combo box, and the fields beside them.
struct TArrowPart {
  QStyle::ComplexControl Control;
  QStyle::SubControl Arrow;
  QStyle::SubControl Field;
};
const TArrowPart ArrowParts[] = {
    {QStyle::CC_SpinBox, QStyle::SC_SpinBoxUp, QStyle::SC_SpinBoxEditField},
    {QStyle::CC_SpinBox, QStyle::SC_SpinBoxDown, QStyle::SC_SpinBoxEditField},
    {QStyle::CC_ComboBox, QStyle::SC_ComboBoxArrow, QStyle::SC_ComboBoxEditField},
};

QStyleOptionSpinBox SpinBoxOption(const QRect& rect) {
  QStyleOptionSpinBox option;
  option.rect = rect;
  option.frame = true;
  option.buttonSymbols = QAbstractSpinBox::UpDownArrows;
  option.subControls = QStyle::SC_All;
  return option;
}
QStyleOptionComboBox ComboBoxOption(const QRect& rect) {
  QStyleOptionComboBox option;
  option.rect = rect;
  option.subControls = QStyle::SC_All;
  return option;
}
// The part's place in a control of `rect`, as `style` gives it.
QRect PartRect(const QStyle& style, QStyle::ComplexControl control, QStyle::SubControl part, const QRect& rect) {
  const QStyleOptionSpinBox spinBox = SpinBoxOption(rect);
  const QStyleOptionComboBox comboBox = ComboBoxOption(rect);
  const QStyleOptionComplex* option =
      control == QStyle::CC_SpinBox ? static_cast<const QStyleOptionComplex*>(&spinBox) : &comboBox;
  return style.subControlRect(control, option, part);
}

QWidget* Component(const char* name) { return Form1->centralWidget()->findChild<QWidget*>(name); }
QRect Times(const QRect& rect, int factor) {
  return QRect(rect.x() * factor, rect.y() * factor, rect.width() * factor, rect.height() * factor);
}

}  // namespace

class ZoomTest : public QObject {
  Q_OBJECT

  std::unique_ptr<TWindowsInFolder> windows;

  void ComponentsAt(int factor) {
    for (const TComponentPlace& entry : ComponentPlaces) {
      QWidget* widget = Component(entry.Name);
      QVERIFY2(widget, entry.Name);
      QCOMPARE(widget->geometry(), Times(entry.Place, factor));
    }
    for (const TLabelPlace& entry : LabelPlaces) {
      auto* label = Form1->findChild<QLabel*>(entry.Name);
      QCOMPARE(label->y(), entry.Top * factor);
      QCOMPARE(label->font().pixelSize(), entry.Pixels * factor);
    }
    const TBoardLook& look = Form1->BoardGrid->Look();
    QCOMPARE(look.SquareSize, 40 * factor);
    QCOMPARE(look.LineWidth, factor);
    QCOMPARE(QApplication::font().pixelSize(), 11 * factor);
    QCOMPARE(Form1->ToolBar1->iconSize(), QSize(20, 20) * factor);
  }

 private slots:
  void init() { windows = std::make_unique<TWindowsInFolder>(); }
  void cleanup() { windows.reset(); }

  void baseSizeIsTheComponentTable() {
    QCOMPARE(Form1->size(), QSize(591, 593));
    ComponentsAt(1);
    QVERIFY(Form1->Item("Zoom100")->isChecked());
  }

  void twoHundredPercentDoublesEverythingWithoutOverlap() {
    Form1->Item("Zoom200")->trigger();
    QCOMPARE(Form1->size(), QSize(1182, 1186));
    ComponentsAt(2);
    for (const char* a : Blocks) {
      for (const char* b : Blocks) {
        if (a != b) QVERIFY2(!Component(a)->geometry().intersects(Component(b)->geometry()), a);
      }
    }
    // The names and clocks stay inside their frames, and every clock in its own column.
    for (const TLabelPlace& entry : LabelPlaces) {
      auto* label = Form1->findChild<QLabel*>(entry.Name);
      QVERIFY2(Form1->Bevel1->geometry().contains(label->geometry()), entry.Name);
    }
    QCOMPARE(SearchEditor->size(), QSize(188, 311) * 2);
    // The auxiliary windows' captions grow with their type and still show whole.
    for (QWidget* window : {static_cast<QWidget*>(EvalForm), static_cast<QWidget*>(SearchEditor)}) {
      for (QLabel* label : window->findChildren<QLabel*>()) {
        if (label->text().isEmpty() || label->wordWrap()) continue;
        QVERIFY2(label->font().pixelSize() >= 22 || label->font().pointSizeF() >= 16, qPrintable(label->text()));
        QVERIFY2(label->width() >= label->sizeHint().width(), qPrintable(label->text()));
      }
    }
    QCOMPARE(PromForm->size(), QSize(153, 76) * 2);
    // Back to 100 %: the base places exactly.
    Form1->Item("Zoom100")->trigger();
    QCOMPARE(Form1->size(), QSize(591, 593));
    ComponentsAt(1);
    QCOMPARE(SearchEditor->size(), QSize(188, 311));
  }

  void styleSizesFollowTheZoom() {
    auto* style = qobject_cast<QProxyStyle*>(QApplication::style());
    QVERIFY(style);
    const std::unique_ptr<QStyle> underlying(QStyleFactory::create(style->baseStyle()->name()));
    QVERIFY(underlying);
    for (QStyle::PixelMetric metric : BaseMetrics)
      QCOMPARE(style->pixelMetric(metric), underlying->pixelMetric(metric));
    Form1->Item("Zoom200")->trigger();
    for (QStyle::PixelMetric metric : DoubledMetrics)
      QCOMPARE(style->pixelMetric(metric), 2 * underlying->pixelMetric(metric));
    QCOMPARE(style->pixelMetric(QStyle::PM_DefaultFrameWidth), underlying->pixelMetric(QStyle::PM_DefaultFrameWidth));
    // The game list's scroll bar in the window takes the new width too.
    const int extent = underlying->pixelMetric(QStyle::PM_ScrollBarExtent);
    QCOMPARE(Form1->GameMemo->verticalScrollBar()->sizeHint().width(), 2 * extent);
    Form1->Item("Zoom100")->trigger();
    for (QStyle::PixelMetric metric : BaseMetrics)
      QCOMPARE(style->pixelMetric(metric), underlying->pixelMetric(metric));
    QCOMPARE(Form1->GameMemo->verticalScrollBar()->sizeHint().width(), extent);
  }

  void spinAndComboArrowsFollowTheZoom() {
    const QStyle* style = QApplication::style();
    auto* proxy = qobject_cast<const QProxyStyle*>(style);
    QVERIFY(proxy);
    const std::unique_ptr<QStyle> underlying(QStyleFactory::create(proxy->baseStyle()->name()));
    const QRect base(0, 0, 100, 24), doubled(0, 0, 200, 48);
    for (const TArrowPart& part : ArrowParts) {
      QCOMPARE(PartRect(*style, part.Control, part.Arrow, base), PartRect(*underlying, part.Control, part.Arrow, base));
      QCOMPARE(PartRect(*style, part.Control, part.Field, base), PartRect(*underlying, part.Control, part.Field, base));
    }
    Form1->Item("Zoom200")->trigger();
    for (const TArrowPart& part : ArrowParts) {
      const QRect arrow = PartRect(*style, part.Control, part.Arrow, doubled);
      QCOMPARE(arrow.width(), 2 * PartRect(*underlying, part.Control, part.Arrow, base).width());
      // Still at the right end, inside the frame.
      QVERIFY(arrow.right() <= doubled.right() && arrow.right() >= doubled.right() - 4);
      // The field gives up the room the wider arrow takes.
      const QRect field = PartRect(*style, part.Control, part.Field, doubled);
      QVERIFY(field.right() <= arrow.left());
      QVERIFY(field.width() < PartRect(*underlying, part.Control, part.Field, doubled).width());
    }
    // A press on the widened up button steps the value: the hit test takes the same places.
    const QStyleOptionSpinBox spinBox = SpinBoxOption(doubled);
    const QRect up = style->subControlRect(QStyle::CC_SpinBox, &spinBox, QStyle::SC_SpinBoxUp);
    const QPoint press = up.topLeft() + QPoint(1, 1);
    QCOMPARE(style->hitTestComplexControl(QStyle::CC_SpinBox, &spinBox, press), QStyle::SC_SpinBoxUp);
    QVERIFY(underlying->hitTestComplexControl(QStyle::CC_SpinBox, &spinBox, press) != QStyle::SC_SpinBoxUp);
    // A spin box asks for room for its wider buttons.
    const QSize contents(60, 30);
    QVERIFY(style->sizeFromContents(QStyle::CT_SpinBox, &spinBox, contents).width() >
            underlying->sizeFromContents(QStyle::CT_SpinBox, &spinBox, contents).width());
    Form1->Item("Zoom100")->trigger();
    QCOMPARE(style->sizeFromContents(QStyle::CT_SpinBox, &spinBox, contents),
             underlying->sizeFromContents(QStyle::CT_SpinBox, &spinBox, contents));
    for (const TArrowPart& part : ArrowParts)
      QCOMPARE(PartRect(*style, part.Control, part.Arrow, doubled),
               PartRect(*underlying, part.Control, part.Arrow, doubled));
  }

  void pressesFollowTheScale() {
    Form1->Item("Zoom150")->trigger();
    Form1->Item("Deactivate1")->trigger();
    const QRect e2 = Form1->BoardGrid->SquareRect("e2");
    QCOMPARE(e2.width(), 60);
    DragOnBoard("e2", "e4");
    QCOMPARE(Ply, 1);
  }

  void fitWindowFillsAMaximisedWindow() {
    Form1->Item("ZoomFit1")->trigger();
    Form1->showMaximized();
    QTRY_VERIFY(Form1->width() > 1000);
    QVERIFY(Form1->BoardGrid->width() > 353);
    // The whole window at 100 % fits, its proportions kept, and a step larger would not.
    const double factor = ZoomFactor();
    QVERIFY(591 * factor <= Form1->width() && 593 * factor <= Form1->height());
    QVERIFY(591 * (factor + 0.025) > Form1->width() || 593 * (factor + 0.025) > Form1->height());
    QCOMPARE(Form1->BoardGrid->Look().SquareSize, int(40 * factor));
    // Back to the normal size, back to the base one.
    Form1->showNormal();
    Form1->resize(591, 593);
    QCOMPARE(Form1->BoardGrid->geometry(), QRect(24, 48, 353, 353));
  }

  void zoomIsKeptBySaveCurrentAndOldFilesMeanFullSize() {
    Form1->Item("Zoom175")->trigger();
    Form1->Item("Savecurrent1")->trigger();
    QFile file(SettingsFileName);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QVERIFY(file.readAll().contains(" ZOOM 175\r\n"));
    file.close();
    DestroyWindows();
    WindowPrefs = TWindowPrefs();
    CreateWindows();
    QVERIFY(Form1->Item("Zoom175")->isChecked());
    QCOMPARE(Form1->BoardGrid->width(), 618);
    // A file without the key: the base size.
    DestroyWindows();
    QVERIFY(QFile::remove(SettingsFileName));
    WindowPrefs = TWindowPrefs();
    CreateWindows();
    QCOMPARE(Form1->size(), QSize(591, 593));
  }

  void zoomCaptionsInBothLanguages() {
    Form1->Item("English1")->trigger();
    QCOMPARE(Form1->Item("Zoom1")->text(), QString("Zoom"));
    QCOMPARE(Form1->Item("ZoomFit1")->text(), QString("Fit window"));
    Form1->Item("Polish1")->trigger();
    QCOMPARE(Form1->Item("Zoom1")->text(), QString("Powiększenie"));
    QCOMPARE(Form1->Item("ZoomFit1")->text(), QString("Dopasuj do okna"));
    // The submenu follows the standard entries of "Viev".
    const QList<QAction*> view = Form1->Item("Viev1")->menu()->actions();
    QVERIFY(view.indexOf(Form1->Item("Zoom1")) > view.indexOf(Form1->Item("Lauouts1")));
  }
};

// On a 1920 x 1080 screen, where a maximised window is larger than the base one.
int main(int argc, char* argv[]) {
  QTemporaryFile screens;
  if (!screens.open()) return 1;
  screens.write(R"({"screens": [{"name": "wide", "x": 0, "y": 0, "width": 1920, "height": 1080,
                   "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})");
  screens.close();
  qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + QFile::encodeName(screens.fileName()));
  QApplication application(argc, argv);
  ZoomTest test;
  return QTest::qExec(&test, argc, argv);
}
#include "zoom_test.moc"
