/*
 * Drives confirm, error and plain message boxes through a TScriptedMessageBoxes object, which
 * supplies the answers queued with Answer and records each box shown. The tests read those records
 * back through Shown in call order.
 */
#include <gtest/gtest.h>

#include "MirelMsgBox.h"

namespace {

TEST(MirelMsgBox, ConfirmFlagsAndAnswers) {
  struct TCase {
    bool AllowCancel;
    int32_t Default;
    // Default 2 adds 256, 3 adds 512 and 4 adds 768; 0 and 5 add nothing. Value 4 points past the
    // three buttons, so the answer falls back to IDYES.
    int32_t Flags;
    int32_t DefaultId;
  } cases[] = {
      {false, 1, 36, IDYES},      {true, 3, 35 + 512, IDCANCEL}, {false, 2, 36 + 256, IDNO},
      {true, 4, 35 + 768, IDYES}, {false, 0, 36, IDYES},         {true, 5, 35, IDYES},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Flags);
    TScriptedMessageBoxes boxes;
    EXPECT_EQ(ShowConfirm("删除节点？", c.AllowCancel, c.Default), c.DefaultId);  // unscripted: default
    boxes.Answer(IDNO);
    EXPECT_EQ(ShowConfirm("删除节点？", c.AllowCancel, c.Default), IDNO);
    ASSERT_EQ(boxes.Shown().size(), 2u);
    EXPECT_EQ(boxes.Shown()[0].Caption, "确认");
    EXPECT_EQ(boxes.Shown()[0].Text, "删除节点？");
    EXPECT_EQ(boxes.Shown()[0].Flags, c.Flags);
  }
}

TEST(MirelMsgBox, ErrorAndPlainBoxes) {
  TScriptedMessageBoxes boxes;
  ShowError("不能删除");
  boxes.Answer(IDCANCEL);
  EXPECT_EQ(ShowMessageBox("text", "caption", MB_OKCANCEL), IDCANCEL);
  ASSERT_EQ(boxes.Shown().size(), 2u);
  EXPECT_EQ(boxes.Shown()[0].Caption, "错误");
  EXPECT_EQ(boxes.Shown()[0].Flags, 16);
  EXPECT_EQ(MessageBoxButtons(boxes.Shown()[0].Flags), std::vector<int32_t>{IDOK});
  EXPECT_EQ(boxes.Shown()[1].Caption, "caption");
}

}  // namespace
