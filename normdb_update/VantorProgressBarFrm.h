// The progress window shown while a command runs: a fixed text and a bar that cycles
// through ten steps on a timer (it shows no real progress). TVantorProgressBar shows it
// and disables the application's other windows meanwhile; Hide undoes both.
#pragma once

#include <QPointer>
#include <QWidget>
#include <string>

class QFrame;
class QLabel;
class QProgressBar;
class QTimer;

class TVantorProgressBarForm : public QWidget {
 public:
  explicit TVantorProgressBarForm(QWidget* Owner = nullptr);
  ~TVantorProgressBarForm() override;

  // Lays the window out and shows it modelessly: inside Parent filling it without a
  // border, or centred on the screen as a transient child of the active (else the modal)
  // window, raised and activated. An empty Caption keeps "进度条".
  void ShowProgress(QWidget* Parent, const std::string& Caption, int Interval);
  // Bar position := maximum x Fraction, truncated.
  void SetProgress(double Fraction);

  QProgressBar* pbProcess;
  QTimer* Timer1;
  QFrame* Panel1;
  QFrame* Panel2;
  QLabel* Label1;
  QLabel* Label2;
  QFrame* Panel3;
  int FStep = 0;

 protected:
  void showEvent(QShowEvent* Event) override;
  void resizeEvent(QResizeEvent* Event) override;
  // The window asks for no close button, yet some window managers give it one: it only
  // goes when its command ends (TVantorProgressBar::Hide).
  void closeEvent(QCloseEvent* Event) override;

 private:
  void FormShow();
  void Timer1Timer();
  void LayoutPanels();
  bool FMargins = true;
};

class TVantorProgressBar {
 public:
  TVantorProgressBar() = default;
  ~TVantorProgressBar();  // frees a window still shown (callers Hide first)
  TVantorProgressBar(const TVantorProgressBar&) = delete;
  TVantorProgressBar& operator=(const TVantorProgressBar&) = delete;

  // Disables the application's windows, creates the window when there is none, and
  // shows it with these settings (a second Show reuses the window).
  void Show(QWidget* Parent, const std::string& Caption, int Interval);
  // Re-enables the application's windows and frees the window.
  void Hide();
  TVantorProgressBarForm* Form() const { return FForm.data(); }

 private:
  // Guarded: a window shown inside a parent goes when the parent goes.
  QPointer<TVantorProgressBarForm> FForm;
};
