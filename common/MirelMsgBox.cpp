/*
 * Turns a few choices into Windows message box flags and sends each box through ShowMessageBox to
 * the application's dialog.
 */
#include "MirelMsgBox.h"

int32_t ShowMessageBox(const std::string& Text, const std::string& Caption, int32_t Flags) {
  return ApplicationMessageBox(Text, Caption, Flags);
}

int32_t ShowConfirm(const std::string& Text, bool AllowCancel, int32_t DefaultButton) {
  // Buttons, icon and default button occupy separate bits, so they combine with OR.
  int32_t flags = (AllowCancel ? MB_YESNOCANCEL : MB_YESNO) | MB_ICONQUESTION;
  switch (DefaultButton) {
    case 2:
      flags |= MB_DEFBUTTON2;
      break;
    case 3:
      flags |= MB_DEFBUTTON3;
      break;
    case 4:
      flags |= MB_DEFBUTTON4;
      break;
    default:
      break;
  }
  return ShowMessageBox(Text, "确认", flags);
}

void ShowError(const std::string& Text) { ShowMessageBox(Text, "错误", MB_ICONERROR | MB_OK); }
