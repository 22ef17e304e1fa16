// The main window at its base size and zoomed: the component places, the scaled layout, the
// style's sizes and arrow glyphs, the fit to a large window and the zoom kept by the settings file.
#include "ui/Zoom.h"

#include <QAbstractSpinBox>
#include <QAction>
#include <QApplication>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QPlainTextEdit>
#include <QProxyStyle>
#include <QScrollBar>
#include <QStyle>
#include <QStyleFactory>
#include <QStyleOptionComboBox>
#include <QStyleOptionHeader>
#include <QStyleOptionSlider>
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
    QStyle::PM_MenuScrollerHeight,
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

// The arrow glyphs the style draws by themselves.
struct TArrowGlyph {
  const char* Name;
  QStyle::PrimitiveElement Element;
};
const TArrowGlyph ArrowGlyphs[] = {
    {"submenu arrow", QStyle::PE_IndicatorArrowRight},
    {"menu scroller arrow", QStyle::PE_IndicatorArrowDown},
    {"tree branch", QStyle::PE_IndicatorBranch},
    {"sort indicator", QStyle::PE_IndicatorHeaderArrow},
};

// The bounding box of the dark pixels in `area` of `image`: an arrow glyph on a light ground.
QRect DarkBox(const QImage& image, const QRect& area) {
  QRect box;
  for (int y = area.top(); y <= area.bottom(); ++y) {
    for (int x = area.left(); x <= area.right(); ++x) {
      if (qGray(image.pixel(x, y)) < 128) box |= QRect(x, y, 1, 1);
    }
  }
  return box;
}
// The glyph's size as `style` draws it in a square larger than it at any zoom.
QSize GlyphSize(const QStyle& style, QStyle::PrimitiveElement element) {
  QImage image(48, 48, QImage::Format_ARGB32);
  image.fill(Qt::white);
  // A header's option serves every one of them: the arrows need no more than any option holds.
  QStyleOptionHeader option;
  option.rect = image.rect();
  option.state = QStyle::State_Enabled | QStyle::State_Children;
  option.sortIndicator = QStyleOptionHeader::SortDown;
  option.palette = QApplication::palette();
  QPainter painter(&image);
  style.drawPrimitive(element, &option, &painter);
  painter.end();
  return DarkBox(image, image.rect()).size();
}
// The glyph on the button at the bottom of a vertical scroll bar, as the window shows it.
QSize ScrollArrowSize(QScrollBar* bar) {
  const QImage image = bar->grab().toImage();
  const QRect button(0, image.height() - image.width(), image.width(), image.width());
  return DarkBox(image, button).size();
}
// A vertical scroll bar of `extent` whose slider is at its least length.
QStyleOptionSlider ScrollBarOption(int extent) {
  QStyleOptionSlider option;
  option.rect = QRect(0, 0, extent, 400);
  option.orientation = Qt::Vertical;
  option.state = QStyle::State_Enabled;
  option.maximum = 100000;
  option.pageStep = 1;
  option.subControls = QStyle::SC_All;
  return option;
}
// A glyph drawn at twice the size: its dark core grows a little more than its antialiased edge.
bool Doubled(const QSize& zoomed, const QSize& base) {
  const auto grown = [](int zoomedLength, int baseLength) {
    return zoomedLength >= 2 * baseLength && zoomedLength <= 3 * baseLength;
  };
  return grown(zoomed.width(), base.width()) && grown(zoomed.height(), base.height());
}
QByteArray SizesText(const char* name, const QSize& base, const QSize& zoomed) {
  return QString("%1: %2x%3 at 100 %, %4x%5 at 200 %")
      .arg(name)
      .arg(base.width())
      .arg(base.height())
      .arg(zoomed.width())
      .arg(zoomed.height())
      .toUtf8();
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

  void arrowGlyphsFollowTheZoom() {
    const QStyle* style = QApplication::style();
    const std::unique_ptr<QStyle> underlying(
        QStyleFactory::create(qobject_cast<const QProxyStyle*>(style)->baseStyle()->name()));
    QList<QSize> base;
    for (const TArrowGlyph& glyph : ArrowGlyphs) {
      base << GlyphSize(*style, glyph.Element);
      QCOMPARE(base.last(), GlyphSize(*underlying, glyph.Element));
      QVERIFY2(base.last().width() >= 3, glyph.Name);
    }
    // The game record's bar, once the pane has laid it out from its event loop.
    QScrollBar* record = Form1->GameMemo->verticalScrollBar();
    const auto laidOut = [&] { return record->width() == style->pixelMetric(QStyle::PM_ScrollBarExtent); };
    QTRY_VERIFY(laidOut());
    const QSize recordBase = ScrollArrowSize(record);
    QVERIFY(recordBase.width() >= 3);
    Form1->Item("Zoom200")->trigger();
    QTRY_VERIFY(laidOut());
    const QSize recordZoomed = ScrollArrowSize(record);
    QVERIFY2(Doubled(recordZoomed, recordBase), SizesText("record scroll bar", recordBase, recordZoomed).constData());
    for (int i = 0; i < base.size(); ++i) {
      const QSize zoomed = GlyphSize(*style, ArrowGlyphs[i].Element);
      QVERIFY2(Doubled(zoomed, base[i]), SizesText(ArrowGlyphs[i].Name, base[i], zoomed).constData());
    }
    // Back at 100 % the glyphs are the underlying style's again.
    Form1->Item("Zoom100")->trigger();
    for (int i = 0; i < base.size(); ++i) QCOMPARE(GlyphSize(*style, ArrowGlyphs[i].Element), base[i]);
    QTRY_VERIFY(laidOut());
    QCOMPARE(ScrollArrowSize(record), recordBase);
  }

  void scrollBarPartsTakeTheZoomOnce() {
    const QStyle* style = QApplication::style();
    const std::unique_ptr<QStyle> underlying(
        QStyleFactory::create(qobject_cast<const QProxyStyle*>(style)->baseStyle()->name()));
    const int extent = underlying->pixelMetric(QStyle::PM_ScrollBarExtent);
    const int sliderMin = underlying->pixelMetric(QStyle::PM_ScrollBarSliderMin);
    // At 175 % the zoomed sizes are half pixels: the buttons and the slider round as the bar's
    // width does, and at 200 % they are twice the underlying style's, not four times.
    for (const char* zoom : {"Zoom175", "Zoom200"}) {
      Form1->Item(zoom)->trigger();
      const int zoomedExtent = style->pixelMetric(QStyle::PM_ScrollBarExtent);
      const QStyleOptionSlider option = ScrollBarOption(zoomedExtent);
      const auto part = [&](QStyle::SubControl control) {
        return style->subControlRect(QStyle::CC_ScrollBar, &option, control);
      };
      QCOMPARE(part(QStyle::SC_ScrollBarSubLine).height(), zoomedExtent);
      QCOMPARE(part(QStyle::SC_ScrollBarAddLine).height(), zoomedExtent);
      QCOMPARE(part(QStyle::SC_ScrollBarSlider).height(), style->pixelMetric(QStyle::PM_ScrollBarSliderMin));
      QCOMPARE(part(QStyle::SC_ScrollBarAddLine).bottom(), option.rect.bottom());
    }
    QCOMPARE(style->pixelMetric(QStyle::PM_ScrollBarExtent), 2 * extent);
    QCOMPARE(style->pixelMetric(QStyle::PM_ScrollBarSliderMin), 2 * sliderMin);
    Form1->Item("Zoom100")->trigger();
    const QStyleOptionSlider option = ScrollBarOption(extent);
    for (QStyle::SubControl control :
         {QStyle::SC_ScrollBarSubLine, QStyle::SC_ScrollBarAddLine, QStyle::SC_ScrollBarSlider})
      QCOMPARE(style->subControlRect(QStyle::CC_ScrollBar, &option, control),
               underlying->subControlRect(QStyle::CC_ScrollBar, &option, control));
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
