// The common library's message boxes: plain, confirmation ("确认") and error ("错误"),
// answering the Windows button identifiers (IDYES 6, IDNO 7, IDCANCEL 2, ...).
#pragma once

#include <cstdint>
#include <string>

#include "Dialogs.h"

// The application's modal message box with these Windows flags; the button pressed.
int32_t ShowMessageBox(const std::string& Text, const std::string& Caption, int32_t Flags);
// Yes/No (or Yes/No/Cancel) question; DefaultButton 2, 3 or 4 makes that button the
// default, any other value the first.
int32_t ShowConfirm(const std::string& Text, bool AllowCancel = false, int32_t DefaultButton = 1);
// Error box with one OK button.
void ShowError(const std::string& Text);
