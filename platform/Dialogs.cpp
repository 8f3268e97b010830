/*
 * Turns Windows-style message box flags into buttons, an icon and a default, and sends each box to
 * the presenter in force. ApplicationMessageBox looks the presenter up on every call, so an
 * installed one takes effect at once. The Qt and scripted presenters share
 * MessageBoxDefaultButton, which keeps their idea of the default the same. The presenter pointer
 * is process-wide and unguarded by any lock.
 */
#include "Dialogs.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>

namespace {

class TQtMessageBoxPresenter : public TMessageBoxPresenter {
 public:
  int32_t MessageBox(const std::string& Text, const std::string& Caption, int32_t Flags) override {
    QMessageBox box(QApplication::activeWindow());
    box.setText(QString::fromStdString(Text));
    box.setWindowTitle(QString::fromStdString(Caption));
    // The icon sits in bits 4 to 7 and is compared as a whole value, since 0x30 is an icon of its
    // own and not 0x10 and 0x20 together.
    switch (Flags & 0xF0) {
      case MB_ICONHAND:
        box.setIcon(QMessageBox::Critical);
        break;
      case MB_ICONQUESTION:
        box.setIcon(QMessageBox::Question);
        break;
      case MB_ICONEXCLAMATION:
        box.setIcon(QMessageBox::Warning);
        break;
      case MB_ICONASTERISK:
        box.setIcon(QMessageBox::Information);
        break;
      default:
        break;
    }
    const std::vector<int32_t> ids = MessageBoxButtons(Flags);
    const int32_t def = MessageBoxDefaultButton(Flags);
    // Pairs each button with its identifier so that the click can be mapped back; the box owns the
    // buttons, so the pointers hold only while it exists.
    std::vector<std::pair<QAbstractButton*, int32_t>> buttons;
    for (int32_t id : ids) {
      QMessageBox::StandardButton sb = QMessageBox::Ok;
      switch (id) {
        case IDOK:
          sb = QMessageBox::Ok;
          break;
        case IDCANCEL:
          sb = QMessageBox::Cancel;
          break;
        case IDABORT:
          sb = QMessageBox::Abort;
          break;
        case IDRETRY:
          sb = QMessageBox::Retry;
          break;
        case IDIGNORE:
          sb = QMessageBox::Ignore;
          break;
        case IDYES:
          sb = QMessageBox::Yes;
          break;
        case IDNO:
          sb = QMessageBox::No;
          break;
      }
      QPushButton* b = box.addButton(sb);
      buttons.emplace_back(b, id);
      if (id == def) box.setDefaultButton(b);
    }
    box.exec();
    QAbstractButton* clicked = box.clickedButton();
    for (auto& [b, id] : buttons)
      if (b == clicked) return id;
    // Closed without a button: Cancel where there is one, otherwise the only button.
    for (int32_t id : ids)
      if (id == IDCANCEL) return IDCANCEL;
    // A Yes/No box closed without a choice returns IDCANCEL, though it shows no such button, so
    // callers must expect that value.
    return ids.size() == 1 ? ids.front() : IDCANCEL;
  }
};

TQtMessageBoxPresenter gQtPresenter;
// Null means the Qt presenter is in force.
TMessageBoxPresenter* gPresenter = nullptr;

}  // namespace

TMessageBoxPresenter::~TMessageBoxPresenter() = default;

std::vector<int32_t> MessageBoxButtons(int32_t Flags) {
  switch (Flags & 0x0F) {
    case MB_OKCANCEL:
      return {IDOK, IDCANCEL};
    case MB_ABORTRETRYIGNORE:
      return {IDABORT, IDRETRY, IDIGNORE};
    case MB_YESNOCANCEL:
      return {IDYES, IDNO, IDCANCEL};
    case MB_YESNO:
      return {IDYES, IDNO};
    case MB_RETRYCANCEL:
      return {IDRETRY, IDCANCEL};
    // Any other value in the low 4 bits, MB_OK included, gives a lone OK button.
    default:
      return {IDOK};
  }
}

int32_t MessageBoxDefaultButton(int32_t Flags) {
  const std::vector<int32_t> ids = MessageBoxButtons(Flags);
  // Bits 8 to 11 hold a zero-based position: MB_DEFBUTTON2 (0x100) gives 1, which is IDNO for
  // MB_YESNO, while MB_DEFBUTTON3 gives 2, past its two buttons, and falls back to IDYES.
  const size_t n = size_t((Flags & 0xF00) >> 8);
  return n < ids.size() ? ids[n] : ids.front();
}

TMessageBoxPresenter& MessageBoxPresenter() { return gPresenter ? *gPresenter : gQtPresenter; }

// The result can be passed straight back in to undo the change, null included.
TMessageBoxPresenter* SetMessageBoxPresenter(TMessageBoxPresenter* Presenter) {
  TMessageBoxPresenter* old = gPresenter;
  gPresenter = Presenter;
  return old;
}

int32_t ApplicationMessageBox(const std::string& Text, const std::string& Caption, int32_t Flags) {
  return MessageBoxPresenter().MessageBox(Text, Caption, Flags);
}

TScriptedMessageBoxes::TScriptedMessageBoxes() : FPrevious(SetMessageBoxPresenter(this)) {}

// Puts back whatever was in force at construction, so nested instances must be destroyed in
// reverse order.
TScriptedMessageBoxes::~TScriptedMessageBoxes() { SetMessageBoxPresenter(FPrevious); }

int32_t TScriptedMessageBoxes::MessageBox(const std::string& Text, const std::string& Caption,
                                          int32_t Flags) {
  // Recorded before an answer is chosen, so boxes that fall back to the default are listed as
  // well.
  FShown.push_back({Text, Caption, Flags});
  if (FAnswers.empty()) return MessageBoxDefaultButton(Flags);
  // The answer is returned as queued, without checking that Flags offers that button.
  int32_t a = FAnswers.front();
  FAnswers.pop_front();
  return a;
}
