#include "VantorProgressBarFrm.h"

#include <QApplication>
#include <QCloseEvent>
#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QProgressBar>
#include <QScreen>
#include <QStyleOptionProgressBar>
#include <QTimer>
#include <QWindow>

#include "Application.h"

namespace {
// The window a progress window of its own belongs to: the active window, else the modal
// one (the tool's main window runs modally), else any shown window of the application.
QWidget* OwnerWindow(const QWidget* Self) {
  if (QWidget* w = QApplication::activeWindow(); w && w != Self) return w;
  if (QWidget* w = QApplication::activeModalWidget(); w && w != Self) return w;
  for (QWidget* w : QApplication::topLevelWidgets()) {
    const Qt::WindowType type = w->windowType();
    if (w != Self && w->isVisible() && (type == Qt::Window || type == Qt::Dialog)) return w;
  }
  return nullptr;
}

// The bar repaints on every timer tick, showing one of a few positions again and again.
// Each position is drawn by the style once into a pixmap, and a tick only copies that
// pixmap: no style drawing (gradients, paths, cache keys) and so no heap work per tick.
// A change of size, style, palette or state draws them anew.
class TCachedProgressBar : public QProgressBar {
 public:
  explicit TCachedProgressBar(QWidget* Parent) : QProgressBar(Parent) {
    setAttribute(Qt::WA_OpaquePaintEvent);
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    const qreal ratio = devicePixelRatioF();
    if (FSize != size() || FRatio != ratio) {
      Forget();
      FSize = size();
      FRatio = ratio;
    }
    QPixmap* shown = nullptr;
    for (TPosition& p : FPositions)
      if (!p.Pixmap.isNull() && p.Value == value()) shown = &p.Pixmap;
    if (!shown) {
      TPosition& p = FPositions[FNext];
      FNext = (FNext + 1) % kPositions;
      p.Value = value();
      p.Pixmap = QPixmap(size() * ratio);
      p.Pixmap.setDevicePixelRatio(ratio);
      // Over the panel's own solid colour, so the bar covers its place and a tick paints
      // nothing beneath it.
      const QWidget* under = parentWidget();
      p.Pixmap.fill(under ? under->palette().color(under->backgroundRole()) : Qt::transparent);
      QPainter painter(&p.Pixmap);
      QStyleOptionProgressBar option;
      initStyleOption(&option);
      style()->drawControl(QStyle::CE_ProgressBar, &option, &painter, this);
      shown = &p.Pixmap;
    }
    QPainter painter(this);
    painter.drawPixmap(0, 0, *shown);
  }
  void changeEvent(QEvent* Event) override {
    switch (Event->type()) {
      case QEvent::StyleChange:
      case QEvent::PaletteChange:
      case QEvent::FontChange:
      case QEvent::EnabledChange:
      case QEvent::ActivationChange:
        Forget();
        break;
      default:
        break;
    }
    QProgressBar::changeEvent(Event);
  }

 private:
  static constexpr int kPositions = 12;  // the ten steps and room to spare
  struct TPosition {
    int Value = 0;
    QPixmap Pixmap;
  };
  void Forget() {
    for (TPosition& p : FPositions) p.Pixmap = QPixmap();
    FNext = 0;
  }
  TPosition FPositions[kPositions];
  int FNext = 0;
  QSize FSize;
  qreal FRatio = 0;
};

QFrame* NewPanel(QWidget* Parent, const char* Name, QPalette::ColorGroup Group, QPalette::ColorRole Role) {
  auto* p = new QFrame(Parent);
  p->setObjectName(Name);
  p->setAutoFillBackground(true);
  QPalette pal = p->palette();
  pal.setColor(QPalette::Window, QApplication::palette().color(Group, Role));
  p->setPalette(pal);
  return p;
}
}  // namespace

TVantorProgressBarForm::TVantorProgressBarForm(QWidget* Owner)
    : QWidget(Owner,
              Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowMinMaxButtonsHint) {
  setObjectName("TVantorProgressBarForm");
  setAttribute(Qt::WA_DeleteOnClose, false);
  Application::KeepEnabled(this);
  setWindowTitle(QString::fromUtf8("进度条"));
  QFont f("Tahoma");
  f.setPixelSize(11);
  setFont(f);
  resize(624, 75);

  // Panel colours: the inactive caption's gradient and text colours of the original.
  Panel1 = NewPanel(this, "Panel1", QPalette::Inactive, QPalette::Highlight);
  Panel2 = NewPanel(this, "Panel2", QPalette::Inactive, QPalette::Window);
  Panel3 = NewPanel(this, "Panel3", QPalette::Inactive, QPalette::Highlight);
  Label1 = new QLabel(QString::fromUtf8("正在执行操作,请稍候"), Panel2);
  Label1->setObjectName("Label1");
  Label1->move(16, 6);
  Label2 = new QLabel("...", Panel2);
  Label2->setObjectName("Label2");
  Label2->move(134, 6);
  pbProcess = new TCachedProgressBar(Panel3);
  pbProcess->setObjectName("pbProcess");
  pbProcess->setRange(0, 100);
  pbProcess->setValue(0);
  pbProcess->setTextVisible(false);
  Timer1 = new QTimer(this);
  Timer1->setObjectName("Timer1");
  Timer1->setInterval(50);
  connect(Timer1, &QTimer::timeout, this, [this] { Application::CallGuarded([this] { Timer1Timer(); }); });
  LayoutPanels();
}

TVantorProgressBarForm::~TVantorProgressBarForm() = default;

void TVantorProgressBarForm::LayoutPanels() {
  const int w = width(), h = height();
  Panel1->setGeometry(0, 0, w, 17);
  Panel3->setGeometry(0, h - 29, w, 29);
  Panel2->setGeometry(0, 17, w, std::max(0, h - 17 - 29));
  const int m = FMargins ? 8 : 0;
  // Aligned to the bottom of Panel3 with its margins; its height is the panel's less them.
  pbProcess->setGeometry(m, m, std::max(0, w - 2 * m), std::max(0, 29 - 2 * m));
}

void TVantorProgressBarForm::resizeEvent(QResizeEvent* Event) {
  QWidget::resizeEvent(Event);
  LayoutPanels();
}

void TVantorProgressBarForm::closeEvent(QCloseEvent* Event) { Event->ignore(); }

void TVantorProgressBarForm::ShowProgress(QWidget* Parent, const std::string& Caption, int Interval) {
  Timer1->setInterval(Interval);
  if (!Caption.empty()) setWindowTitle(QString::fromStdString(Caption));
  if (Parent) {
    setParent(Parent, Qt::Widget);
    setGeometry(Parent->rect());
    FMargins = false;
    LayoutPanels();
  } else {
    // A window of its own is a transient child of the window it belongs to, so a window
    // manager keeps it above that window (which it disables) and the modal main window
    // does not block it.
    if (QWidget* owner = OwnerWindow(this)) {
      winId();
      owner->winId();
      if (QWindow* own = windowHandle()) own->setTransientParent(owner->windowHandle());
    }
    QScreen* screen = QGuiApplication::primaryScreen();
    if (screen) {
      QRect r = screen->availableGeometry();
      move(r.center() - QPoint(width() / 2, height() / 2));
    }
  }
  show();
  // The offscreen platform has no stacking order (and says so at every raise).
  if (QGuiApplication::platformName() != QLatin1String("offscreen")) raise();
  activateWindow();
}

void TVantorProgressBarForm::SetProgress(double Fraction) {
  pbProcess->setValue(int(pbProcess->maximum() * Fraction));
}

void TVantorProgressBarForm::showEvent(QShowEvent* Event) {
  QWidget::showEvent(Event);
  FormShow();
}

void TVantorProgressBarForm::FormShow() { Timer1->start(); }

void TVantorProgressBarForm::Timer1Timer() {
  FStep = FStep == 9 ? 0 : FStep + 1;
  SetProgress(FStep / 10.0);
}

void TVantorProgressBar::Show(QWidget* Parent, const std::string& Caption, int Interval) {
  // The window that will hold the progress window stays enabled with it.
  Application::DisableWindows(Parent ? Parent->window() : nullptr);
  if (!FForm) FForm = new TVantorProgressBarForm();
  FForm->ShowProgress(Parent, Caption, Interval);
}

void TVantorProgressBar::Hide() {
  Application::EnableWindows();
  delete FForm.data();
  FForm = nullptr;
}

TVantorProgressBar::~TVantorProgressBar() { delete FForm.data(); }
