// Tree view commands and the process-wide node clipboard, compared as text dumps.
#include <gtest/gtest.h>

#include <QLabel>
#include <QTest>
#include <string>
#include <vector>

#include "Dialogs.h"
#include "MirelTreeView.h"
#include "SysUtils.h"

namespace {

constexpr TTVClipboardFormat kNodes = TTVClipboardFormat::tcfTreeNodes;
int gData[8];  // data pointers hung on nodes: their identity is what must survive

// Adds a node: text, image index (selected index = image index + 10), data gData[d].
QTreeWidgetItem* Add(QTreeWidget& View, QTreeWidgetItem* Parent, const char* Text, int Image, int d = 0) {
  auto* n = Parent ? new QTreeWidgetItem(Parent) : new QTreeWidgetItem(&View);
  n->setText(0, QString::fromUtf8(Text));
  SetNodeImageIndex(n, Image);
  SetNodeSelectedIndex(n, Image + 10);
  SetNodeData(n, &gData[d]);
  return n;
}

void DumpNode(const QTreeWidgetItem* n, int Depth, std::string& Out) {
  Out += std::string(2 * Depth, ' ') + n->text(0).toStdString() + " " + std::to_string(NodeImageIndex(n)) +
         "/" + std::to_string(NodeSelectedIndex(n)) + " d" +
         std::to_string(static_cast<int*>(NodeData(n)) - gData) + (n->isSelected() ? " *" : "") + "\n";
  for (int i = 0; i < n->childCount(); ++i) DumpNode(n->child(i), Depth + 1, Out);
}

// One line per node: indentation, text, image/selected index, data slot, "*" if selected
// (when Marks).
std::string Dump(const QTreeWidget& View, bool Marks = true) {
  std::string s;
  for (int i = 0; i < View.topLevelItemCount(); ++i) DumpNode(View.topLevelItem(i), 0, s);
  if (!Marks)
    for (size_t p; (p = s.find(" *")) != std::string::npos;) s.erase(p, 2);
  return s;
}

QTreeWidgetItem* Find(QTreeWidget& View, const char* Text) {
  auto found = View.findItems(QString::fromUtf8(Text), Qt::MatchExactly | Qt::MatchRecursive);
  return found.isEmpty() ? nullptr : found.first();
}

// Project (budget image 5) > Unit (item image 2) > {Work 7, Sub 2 > Leaf 4}, Budget 5.
class TreeViewTest : public ::testing::Test {
 protected:
  void SetUp() override {
    for (TMirelTreeView* v : {&A, &B}) {
      v->ImgBudget = 5;
      v->ImgItem = 2;
      v->ImgSubItem = 3;
      v->AfterCopy = [this](QObject*) { Events.push_back("AfterCopy"); };
      v->AfterCut = [this](QObject*) { Events.push_back("AfterCut"); };
      v->AfterPaste = [this](QObject*) { Events.push_back("AfterPaste"); };
      v->AfterDelete = [this](QObject*) { Events.push_back("AfterDelete"); };
    }
    auto* project = Add(A, nullptr, "Project", 5, 1);
    auto* unit = Add(A, project, "Unit", 2, 2);
    Add(A, unit, "Work", 7, 3);
    auto* sub = Add(A, unit, "Sub", 2, 4);
    Add(A, sub, "Leaf", 4, 5);
    Add(A, project, "Budget", 5, 6);
  }
  void Select(TMirelTreeView& v, const char* Text) { SelectNode(&v, Find(v, Text)); }

  TMirelTreeView A, B;
  std::vector<std::string> Events;
  TScriptedMessageBoxes Boxes;
};

const char* const kTreeA =
    "Project 5/15 d1\n"
    "  Unit 2/12 d2\n"
    "    Work 7/17 d3\n"
    "    Sub 2/12 d4\n"
    "      Leaf 4/14 d5\n"
    "  Budget 5/15 d6\n";

}  // namespace

TEST_F(TreeViewTest, CutInOneTreeAndPasteIntoAnEmptyOne) {
  Select(A, "Unit");
  A.Cut();
  EXPECT_EQ("Project 5/15 d1\n  Budget 5/15 d6\n", Dump(A, false));
  B.Paste();
  // The empty tree takes the subtree as its only top-level node, marked as an item.
  EXPECT_EQ(
      "Unit 2/2 d2 *\n"
      "  Work 7/17 d3\n"
      "  Sub 2/12 d4\n"
      "    Leaf 4/14 d5\n",
      Dump(B));
  // A second paste from the same cut: under the selected node, re-marked as a sub-item.
  B.Paste();
  EXPECT_EQ(
      "Unit 2/2 d2\n"
      "  Work 7/17 d3\n"
      "  Sub 2/12 d4\n"
      "    Leaf 4/14 d5\n"
      "  Unit 3/3 d2 *\n"
      "    Work 7/17 d3\n"
      "    Sub 2/12 d4\n"
      "      Leaf 4/14 d5\n",
      Dump(B));
  EXPECT_EQ((std::vector<std::string>{"AfterCut", "AfterPaste", "AfterPaste"}), Events);
}

TEST_F(TreeViewTest, PasteUnderSelectedNodeAndBesideBudgetNode) {
  Select(A, "Work");
  A.Copy();
  Select(A, "Sub");
  A.Paste();  // last child of Sub; image 7 is no item image, so it stays
  Select(A, "Budget");
  A.Paste();  // a budget node passes the paste to its parent
  EXPECT_EQ(
      "Project 5/15 d1\n"
      "  Unit 2/12 d2\n"
      "    Work 7/17 d3\n"
      "    Sub 2/12 d4\n"
      "      Leaf 4/14 d5\n"
      "      Work 7/17 d3\n"
      "  Budget 5/15 d6\n"
      "  Work 7/17 d3 *\n",
      Dump(A));
}

TEST_F(TreeViewTest, PasteWithTopLevelBudgetNodeSelectedInsertsNothing) {
  Select(A, "Leaf");
  A.Copy();
  Select(A, "Project");
  A.Paste();
  EXPECT_EQ(kTreeA, Dump(A));  // nothing inserted, nothing selected any more
  EXPECT_EQ((std::vector<std::string>{"AfterCopy", "AfterPaste"}), Events);
}

TEST_F(TreeViewTest, EqualImageIndexesKeepPastedIndexesBelowTheTop) {
  for (TMirelTreeView* v : {&A, &B}) v->ImgBudget = v->ImgItem = v->ImgSubItem = 0;
  auto* top = Add(B, nullptr, "Top", 0);
  Add(B, top, "Zero", 0);
  SelectNode(&B, Find(B, "Zero"));
  B.Copy();
  B.Paste();  // image 0 is also the budget image: the paste goes to the parent
  EXPECT_EQ("Top 0/10 d0\n  Zero 0/10 d0\n  Zero 0/0 d0 *\n", Dump(B));  // image kept
  SelectNode(&B, top);
  B.Paste();  // a top-level "budget" node: nothing is inserted
  EXPECT_EQ("Top 0/10 d0\n  Zero 0/10 d0\n  Zero 0/0 d0\n", Dump(B));
  Select(A, "Leaf");
  A.Copy();
  TMirelTreeView empty;
  empty.Paste();  // into an empty tree: takes ImgItem like any other
  EXPECT_EQ("Leaf 0/0 d5 *\n", Dump(empty));
}

TEST_F(TreeViewTest, NothingToPaste) {
  TVClipboard()->Clear(kNodes);
  Select(A, "Unit");
  A.Paste();  // empty clipboard
  Select(A, "Leaf");
  A.Copy();
  SelectNode(&A, nullptr);
  A.Paste();  // a non-empty tree with nothing selected
  EXPECT_EQ(kTreeA, Dump(A));
  EXPECT_EQ((std::vector<std::string>{"AfterCopy"}), Events);
}

TEST_F(TreeViewTest, CutLeavesTopLevelNodesAndEmptySelectionsAlone) {
  bool before = false;
  A.BeforeCut = [&](QObject*, bool&) { before = true; };
  Select(A, "Project");
  A.Cut();
  EXPECT_TRUE(before);
  SelectNode(&A, nullptr);
  A.Cut();
  EXPECT_EQ(kTreeA, Dump(A));
  EXPECT_TRUE(Events.empty());
}

TEST_F(TreeViewTest, CopyWithNothingSelectedEmptiesClipboardAndFails) {
  Select(A, "Leaf");
  A.Copy();
  SelectNode(&A, nullptr);
  try {
    A.Copy();
    ADD_FAILURE() << "no assertion";
  } catch (const EAssertionFailed& e) {
    EXPECT_NE(std::string::npos, e.Message().find("Assertion failure"));
    EXPECT_NE(std::string::npos, e.Message().find("MirelTreeView"));
  }
  ASSERT_NE(nullptr, TVClipboard()->GetData(kNodes));
  EXPECT_EQ(0, TVClipboard()->GetData(kNodes)->topLevelItemCount());
}

// A veto in a Before event leaves tree and clipboard alone and fires no After event.
TEST_F(TreeViewTest, VetoInAnyBeforeEvent) {
  Select(A, "Leaf");
  A.Copy();
  Events.clear();
  auto veto = [](QObject* Sender, bool& Handled) {
    EXPECT_FALSE(Handled);
    EXPECT_NE(nullptr, qobject_cast<TMirelTreeView*>(Sender));
    Handled = true;
  };
  A.BeforeCopy = A.BeforeCut = A.BeforePaste = A.BeforeDelete = veto;
  Select(A, "Unit");
  for (uint32_t msg : {WM_CUT, WM_COPY, WM_PASTE, WM_CLEAR}) EXPECT_EQ(0, A.Perform(msg));
  EXPECT_EQ(
      "Project 5/15 d1\n  Unit 2/12 d2 *\n    Work 7/17 d3\n    Sub 2/12 d4\n      Leaf 4/14 d5\n  Budget "
      "5/15 d6\n",
      Dump(A));
  EXPECT_EQ("Leaf 4/14 d5\n", Dump(*TVClipboard()->GetData(kNodes)));
  EXPECT_TRUE(Events.empty());
  EXPECT_TRUE(Boxes.Shown().empty());
}

TEST_F(TreeViewTest, DeleteAsksAndRefusesTopLevelNodes) {
  Select(A, "Sub");
  Boxes.Answer(IDNO);
  A.Delete();
  EXPECT_EQ(kTreeA, Dump(A, false));
  ASSERT_EQ(1u, Boxes.Shown().size());
  EXPECT_EQ("\r您确信要删除这个节点吗？\r", Boxes.Shown()[0].Text);
  EXPECT_EQ("确认", Boxes.Shown()[0].Caption);
  EXPECT_EQ(MB_YESNO | MB_ICONQUESTION, Boxes.Shown()[0].Flags);  // Yes the default

  Boxes.Answer(IDYES);
  A.Delete();
  EXPECT_EQ(nullptr, Find(A, "Sub"));
  EXPECT_EQ(nullptr, Find(A, "Leaf"));
  EXPECT_EQ((std::vector<std::string>{"AfterDelete"}), Events);

  Boxes.ClearShown();
  Select(A, "Project");
  A.Delete();
  ASSERT_EQ(1u, Boxes.Shown().size());
  EXPECT_EQ("\r项目结点不允许被删除", Boxes.Shown()[0].Text);
  EXPECT_EQ("错误", Boxes.Shown()[0].Caption);
  EXPECT_EQ(MB_OK | MB_ICONERROR, Boxes.Shown()[0].Flags);
  EXPECT_NE(nullptr, Find(A, "Project"));
  EXPECT_EQ(1u, Events.size());
}

TEST_F(TreeViewTest, MessagesAndQueryReplies) {
  Select(A, "Work");
  EXPECT_EQ(0, A.Perform(WM_CUT));
  Select(A, "Leaf");
  EXPECT_EQ(0, A.Perform(WM_PASTE));
  Select(A, "Budget");
  EXPECT_EQ(0, A.Perform(WM_COPY));
  Boxes.Answer(IDYES);
  EXPECT_EQ(0, A.Perform(WM_CLEAR));
  EXPECT_EQ("Project 5/15 d1\n  Unit 2/12 d2\n    Sub 2/12 d4\n      Leaf 4/14 d5\n        Work 7/17 d3\n",
            Dump(A, false));
  EXPECT_EQ((std::vector<std::string>{"AfterCut", "AfterPaste", "AfterCopy", "AfterDelete"}), Events);

  for (uint32_t msg = WM_QUERYEDIT_FIRST; msg <= WM_QUERYEDIT_LAST; ++msg) EXPECT_EQ(0, A.Perform(msg, 1, 2));
  std::vector<uint32_t> seen;
  A.OnQueryEditMessage = [&](QObject*, TMessage& m) {
    seen.push_back(m.Msg);
    EXPECT_EQ(1u, m.WParam);
    EXPECT_EQ(2, m.LParam);
    m.Result = intptr_t(m.Msg) + 1;
  };
  for (uint32_t msg = WM_QUERYEDIT_FIRST; msg <= WM_QUERYEDIT_LAST; ++msg)
    EXPECT_EQ(intptr_t(msg) + 1, A.Perform(msg, 1, 2));
  EXPECT_EQ((std::vector<uint32_t>{0x84C, 0x84D, 0x84E, 0x84F}), seen);

  const std::string before = Dump(A);
  EXPECT_EQ(0, A.Perform(EM_SETSEL, 0, -1));  // swallowed
  EXPECT_EQ(0, A.Perform(0x84B));             // not one of ours
  EXPECT_EQ(before, Dump(A));
  EXPECT_EQ(4u, seen.size());
}

TEST_F(TreeViewTest, StandardShortcutsSendTheEditMessages) {
  Select(A, "Sub");
  QTest::keyClick(&A, Qt::Key_X, Qt::ControlModifier);
  EXPECT_EQ(nullptr, Find(A, "Sub"));
  Select(A, "Work");
  QTest::keyClick(&A, Qt::Key_V, Qt::ControlModifier);
  EXPECT_NE(nullptr, Find(A, "Leaf"));
  QTest::keyClick(&A, Qt::Key_C, Qt::ControlModifier);
  Boxes.Answer(IDYES);
  QTest::keyClick(&A, Qt::Key_Delete);
  EXPECT_EQ((std::vector<std::string>{"AfterCut", "AfterPaste", "AfterCopy", "AfterDelete"}), Events);
  EXPECT_EQ("Sub 3/3 d4\n  Leaf 4/14 d5\n", Dump(*TVClipboard()->GetData(kNodes)));

  // An error of a key command is shown in an error box, not thrown into the event loop.
  Boxes.ClearShown();
  SelectNode(&A, nullptr);
  QTest::keyClick(&A, Qt::Key_C, Qt::ControlModifier);
  ASSERT_EQ(1u, Boxes.Shown().size());
  EXPECT_NE(std::string::npos, Boxes.Shown()[0].Text.find("Assertion failure"));
}

TEST(TVClipboard, SingletonFormatsAndAcceptedControls) {
  TTVClipboard* c = TVClipboard();
  EXPECT_EQ(c, TVClipboard());
  QLabel label;
  QTreeWidget plain;
  EXPECT_TRUE(c->CanAccept(nullptr, kNodes));
  EXPECT_TRUE(c->CanAccept(&plain, kNodes));
  EXPECT_FALSE(c->CanAccept(&label, kNodes));
  EXPECT_EQ(nullptr, c->Paste(&label, kNodes));

  // A plain tree widget goes through the clipboard like a TMirelTreeView.
  auto* n = Add(plain, nullptr, "Plain", 1);
  Add(plain, n, "Child", 2);
  SelectNode(&plain, n);
  c->Copy(&plain, kNodes);
  QTreeWidget other;
  QTreeWidgetItem* pasted = c->Paste(&other, kNodes);
  ASSERT_NE(nullptr, pasted);
  EXPECT_EQ("Plain 1/11 d0\n  Child 2/12 d0\n", Dump(other));
  EXPECT_EQ(pasted, other.topLevelItem(0));

  c->Copy(nullptr, kNodes);  // no view: the clipboard is emptied
  EXPECT_EQ(0, c->GetData(kNodes)->topLevelItemCount());
  EXPECT_EQ(nullptr, c->PasteNodes(&other));

  const auto bad = static_cast<TTVClipboardFormat>(1);
  EXPECT_FALSE(c->CanAccept(nullptr, bad));
  EXPECT_THROW(c->Clear(bad), EAssertionFailed);
  EXPECT_THROW(c->GetData(bad), EAssertionFailed);
  EXPECT_THROW(c->Copy(&plain, bad), EAssertionFailed);
  EXPECT_THROW(c->Paste(&other, bad), EAssertionFailed);
}
