// Message boxes with the Windows flags and button identifiers. Every box of the system
// goes through one process-wide presenter: the default one shows a modal Qt message box;
// tests (and the host when it runs unattended) install one that answers from a script.
#pragma once

#include <cstdint>
#include <deque>
#include <string>
#include <vector>

#include "PlatformExport.h"

// Buttons (low 4 bits of the flags).
constexpr int32_t MB_OK = 0x00;
constexpr int32_t MB_OKCANCEL = 0x01;
constexpr int32_t MB_ABORTRETRYIGNORE = 0x02;
constexpr int32_t MB_YESNOCANCEL = 0x03;
constexpr int32_t MB_YESNO = 0x04;
constexpr int32_t MB_RETRYCANCEL = 0x05;
// Icons.
constexpr int32_t MB_ICONHAND = 0x10;
constexpr int32_t MB_ICONERROR = MB_ICONHAND;
constexpr int32_t MB_ICONSTOP = MB_ICONHAND;
constexpr int32_t MB_ICONQUESTION = 0x20;
constexpr int32_t MB_ICONEXCLAMATION = 0x30;
constexpr int32_t MB_ICONWARNING = MB_ICONEXCLAMATION;
constexpr int32_t MB_ICONASTERISK = 0x40;
constexpr int32_t MB_ICONINFORMATION = MB_ICONASTERISK;
// Default button.
constexpr int32_t MB_DEFBUTTON1 = 0x000;
constexpr int32_t MB_DEFBUTTON2 = 0x100;
constexpr int32_t MB_DEFBUTTON3 = 0x200;
constexpr int32_t MB_DEFBUTTON4 = 0x300;

// Identifiers of the button pressed.
constexpr int32_t IDOK = 1;
constexpr int32_t IDCANCEL = 2;
constexpr int32_t IDABORT = 3;
constexpr int32_t IDRETRY = 4;
constexpr int32_t IDIGNORE = 5;
constexpr int32_t IDYES = 6;
constexpr int32_t IDNO = 7;

// The buttons that the flags ask for, in the order shown (identifiers).
MIREL_EXPORT std::vector<int32_t> MessageBoxButtons(int32_t Flags);
// The identifier of the default button: the first unless MB_DEFBUTTONn names another
// that exists.
MIREL_EXPORT int32_t MessageBoxDefaultButton(int32_t Flags);

// Shows one message box and returns the identifier of the button pressed.
class MIREL_EXPORT TMessageBoxPresenter {
 public:
  virtual ~TMessageBoxPresenter();
  virtual int32_t MessageBox(const std::string& Text, const std::string& Caption, int32_t Flags) = 0;
};

// The presenter in force (never null: the Qt presenter when none is installed).
MIREL_EXPORT TMessageBoxPresenter& MessageBoxPresenter();
// Installs a presenter (not owned; nullptr restores the Qt one); returns the previous one
// (nullptr when the Qt one was in force).
MIREL_EXPORT TMessageBoxPresenter* SetMessageBoxPresenter(TMessageBoxPresenter* Presenter);

// The application's modal message box: MessageBoxPresenter().MessageBox(...).
MIREL_EXPORT int32_t ApplicationMessageBox(const std::string& Text, const std::string& Caption,
                                           int32_t Flags);

// A presenter that records every box and answers from a script: the next queued answer,
// or the box's default button when the script is used up. Installs itself for its
// lifetime and restores the previous presenter afterwards.
class MIREL_EXPORT TScriptedMessageBoxes : public TMessageBoxPresenter {
 public:
  struct TShownBox {
    std::string Text;
    std::string Caption;
    int32_t Flags;
  };
  TScriptedMessageBoxes();
  ~TScriptedMessageBoxes() override;
  TScriptedMessageBoxes(const TScriptedMessageBoxes&) = delete;
  TScriptedMessageBoxes& operator=(const TScriptedMessageBoxes&) = delete;

  void Answer(int32_t ButtonID) { FAnswers.push_back(ButtonID); }
  const std::vector<TShownBox>& Shown() const { return FShown; }
  void ClearShown() { FShown.clear(); }
  int32_t MessageBox(const std::string& Text, const std::string& Caption, int32_t Flags) override;

 private:
  std::deque<int32_t> FAnswers;
  std::vector<TShownBox> FShown;
  TMessageBoxPresenter* FPrevious;
};
