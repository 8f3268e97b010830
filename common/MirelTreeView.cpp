// The tree view's commands and the process-wide node clipboard behind them.
#include "MirelTreeView.h"

#include <QCoreApplication>
#include <QKeyEvent>

#include "Application.h"
#include "MirelMsgBox.h"
#include "SysUtils.h"
#include "UnitInit.h"

namespace {

// Node values sit in column 0 under these roles; one that was never set reads back as 0 or a null
// pointer.
constexpr int kImageIndexRole = Qt::UserRole + 1;
constexpr int kSelectedIndexRole = Qt::UserRole + 2;
constexpr int kDataRole = Qt::UserRole + 3;

// Created by the first TVClipboard call and shared by the trees of the process.
TTVClipboard* gClipboard = nullptr;

// The control class each clipboard format accepts.
const QMetaObject* const kFormatClass[] = {&QTreeWidget::staticMetaObject};

bool ValidFormat(TTVClipboardFormat Format) { return Format == TTVClipboardFormat::tcfTreeNodes; }

// Suspends a tree's repaints for a scope.
class TUpdateBracket {
 public:
  // The previous state is remembered, so a bracket inside another, or on a tree already suspended,
  // does not turn repaints on too early.
  explicit TUpdateBracket(QTreeWidget* View) : FView(View), FWas(View->updatesEnabled()) {
    FView->setUpdatesEnabled(false);
  }
  ~TUpdateBracket() { FView->setUpdatesEnabled(FWas); }
  TUpdateBracket(const TUpdateBracket&) = delete;
  TUpdateBracket& operator=(const TUpdateBracket&) = delete;

 private:
  QTreeWidget* FView;
  bool FWas;
};

// Source with its descendants into Dest: Dest takes Source's values, then a new last
// child per child of Source, depth first and in order.
void CopyNode(const QTreeWidgetItem* Source, QTreeWidgetItem* Dest) {
  // Dest must lie outside Source, or the copy would keep meeting its own new children. Copy and
  // paste meet this by going through the clipboard's separate tree.
  AssignNode(Dest, Source);
  for (int i = 0; i < Source->childCount(); ++i) CopyNode(Source->child(i), new QTreeWidgetItem(Dest));
}

void FiniTreeView() {
  delete gClipboard;
  // A later TVClipboard call would then build a new clipboard rather than use the freed one.
  gClipboard = nullptr;
}

}  // namespace

MIREL_UNIT(100, nullptr, FiniTreeView);

// ---------------------------------------------------------------------------------------
// Node values

int NodeImageIndex(const QTreeWidgetItem* Node) { return Node->data(0, kImageIndexRole).toInt(); }
void SetNodeImageIndex(QTreeWidgetItem* Node, int Index) { Node->setData(0, kImageIndexRole, Index); }
int NodeSelectedIndex(const QTreeWidgetItem* Node) { return Node->data(0, kSelectedIndexRole).toInt(); }
void SetNodeSelectedIndex(QTreeWidgetItem* Node, int Index) { Node->setData(0, kSelectedIndexRole, Index); }
void* NodeData(const QTreeWidgetItem* Node) {
  // The pointer is kept as an integer inside the item's data, so deleting a node does not free
  // what it points to.
  return reinterpret_cast<void*>(Node->data(0, kDataRole).value<quintptr>());
}
void SetNodeData(QTreeWidgetItem* Node, void* Data) {
  Node->setData(0, kDataRole, QVariant::fromValue(reinterpret_cast<quintptr>(Data)));
}

void AssignNode(QTreeWidgetItem* Dest, const QTreeWidgetItem* Source) {
  Dest->setText(0, Source->text(0));
  // Just the pointer is copied: the original and its copies refer to the same object.
  SetNodeData(Dest, NodeData(Source));
  SetNodeImageIndex(Dest, NodeImageIndex(Source));
  SetNodeSelectedIndex(Dest, NodeSelectedIndex(Source));
}

QTreeWidgetItem* SelectedNode(const QTreeWidget* View) {
  const auto items = View->selectedItems();
  return items.isEmpty() ? nullptr : items.first();
}

void SelectNode(QTreeWidget* View, QTreeWidgetItem* Node) {
  if (Node) {
    View->setCurrentItem(Node);
  } else {
    // Clearing the selection alone would leave the current item in place, so both are reset.
    View->clearSelection();
    View->setCurrentItem(nullptr);
  }
}

// ---------------------------------------------------------------------------------------
// Clipboard

TTVClipboard* TVClipboard() {
  if (!gClipboard) gClipboard = new TTVClipboard;
  return gClipboard;
}

TTVClipboard::~TTVClipboard() {
  // At process exit the application may be gone before the library's finalisation runs;
  // a widget cannot be destroyed then, so the hidden tree is left to the exit.
  if (!QCoreApplication::instance()) (void)FTreeView.release();
}

bool TTVClipboard::CanAccept(const QWidget* View, TTVClipboardFormat Format) const {
  if (!ValidFormat(Format)) return false;
  // The format is checked first because it indexes kFormatClass. A null View passes; CopyNodes and
  // PasteNodes deal with it themselves.
  return !View || View->metaObject()->inherits(kFormatClass[int(Format)]);
}

void TTVClipboard::Clear(TTVClipboardFormat Format) {
  MIREL_ASSERT(ValidFormat(Format));
  // The tree object stays, so after a Clear GetData can answer an empty tree as well as nullptr,
  // and callers test for both.
  if (FTreeView) FTreeView->clear();
}

QTreeWidget* TTVClipboard::GetData(TTVClipboardFormat Format) {
  MIREL_ASSERT(ValidFormat(Format));
  // The clipboard keeps ownership of the tree.
  return FTreeView.get();
}

void TTVClipboard::Copy(QWidget* View, TTVClipboardFormat Format) {
  MIREL_ASSERT(ValidFormat(Format));
  // CanAccept has checked the class, which is what makes the static_cast valid.
  if (CanAccept(View, Format)) CopyNodes(static_cast<QTreeWidget*>(View));
}

QTreeWidgetItem* TTVClipboard::Paste(QWidget* View, TTVClipboardFormat Format) {
  MIREL_ASSERT(ValidFormat(Format));
  if (!CanAccept(View, Format)) return nullptr;
  return PasteNodes(static_cast<QTreeWidget*>(View));
}

void TTVClipboard::CopyNodes(QTreeWidget* View) {
  // The old content goes first, so a null View leaves an existing but empty clipboard.
  Clear(TTVClipboardFormat::tcfTreeNodes);
  if (!FTreeView) {
    // Never shown: it only holds the copied nodes.
    FTreeView = std::make_unique<QTreeWidget>();
    FTreeView->setObjectName(QStringLiteral("TVClipboardTree"));
    FTreeView->setVisible(false);
  }
  if (!View) return;
  QTreeWidgetItem* selected = SelectedNode(View);
  // A non-null View needs a selected node; Cut makes sure of that before it calls Copy.
  MIREL_ASSERT(selected != nullptr);
  TUpdateBracket update(FTreeView.get());
  auto* top = new QTreeWidgetItem(FTreeView.get());
  CopyNode(selected, top);
}

QTreeWidgetItem* TTVClipboard::PasteNodes(QTreeWidget* View) {
  if (!View || !FTreeView || FTreeView->topLevelItemCount() == 0) return nullptr;
  // An empty tree has nothing to select, so the clipboard's nodes become its top-level nodes.
  // Otherwise the copy becomes the last child of the selected node.
  if (View->topLevelItemCount() == 0) {
    for (int i = 0; i < FTreeView->topLevelItemCount(); ++i)
      CopyNode(FTreeView->topLevelItem(i), new QTreeWidgetItem(View));
    return View->topLevelItem(0);
  }
  QTreeWidgetItem* selected = SelectedNode(View);
  if (!selected) return nullptr;
  auto* node = new QTreeWidgetItem(selected);
  CopyNode(FTreeView->topLevelItem(0), node);
  return node;
}

// ---------------------------------------------------------------------------------------
// Tree view

TMirelTreeView::TMirelTreeView(QWidget* Parent) : QTreeWidget(Parent) {
  setHeaderHidden(true);
  setColumnCount(1);
  // Matches SelectedNode, which looks at the first selected item alone.
  setSelectionMode(QAbstractItemView::SingleSelection);
}

bool TMirelTreeView::Vetoed(const TEditEvent& Before) {
  bool handled = false;
  // A handler cancels the command by setting handled; with no handler the command goes ahead.
  if (Before) Before(this, handled);
  return handled;
}

void TMirelTreeView::Copy() {
  if (Vetoed(BeforeCopy)) return;
  TVClipboard()->Copy(this, TTVClipboardFormat::tcfTreeNodes);
  if (AfterCopy) AfterCopy(this);
}

void TMirelTreeView::Cut() {
  if (Vetoed(BeforeCut)) return;
  QTreeWidgetItem* selected = SelectedNode(this);
  // A top-level node is not cut, in line with Delete, which refuses it with a message.
  if (!selected || !selected->parent()) return;
  // The copy has to come before the deletion, since it reads the selected node and its
  // descendants.
  TVClipboard()->Copy(this, TTVClipboardFormat::tcfTreeNodes);
  delete selected;
  if (AfterCut) AfterCut(this);
}

void TMirelTreeView::Paste() {
  if (Vetoed(BeforePaste)) return;
  QTreeWidget* data = TVClipboard()->GetData(TTVClipboardFormat::tcfTreeNodes);
  if (!data || data->topLevelItemCount() == 0) return;
  {
    // The scope ends before AfterPaste, so that handler runs with the repaint state restored.
    TUpdateBracket update(this);
    // An empty tree needs no selection, because PasteNodes then adds top-level nodes.
    if (topLevelItemCount() > 0) {
      QTreeWidgetItem* selected = SelectedNode(this);
      if (!selected) return;
      // A paste onto a budget node goes beside it, under its parent.
      if (NodeImageIndex(selected) == ImgBudget) SelectNode(this, selected->parent());
    }
    if (QTreeWidgetItem* node = TVClipboard()->Paste(this, TTVClipboardFormat::tcfTreeNodes)) {
      // The pasted node's images follow its new level: at the top it becomes ImgItem, and an
      // ImgItem placed under a parent becomes ImgSubItem. Other images, and those of its
      // descendants, stay as copied.
      if (!node->parent()) {
        SetNodeImageIndex(node, ImgItem);
        SetNodeSelectedIndex(node, ImgItem);
      } else if (NodeImageIndex(node) == ImgItem) {
        SetNodeImageIndex(node, ImgSubItem);
        SetNodeSelectedIndex(node, ImgSubItem);
      }
      SelectNode(this, node);
    }
  }
  if (AfterPaste) AfterPaste(this);
}

void TMirelTreeView::Delete() {
  if (Vetoed(BeforeDelete)) return;
  QTreeWidgetItem* selected = SelectedNode(this);
  if (!selected) return;
  if (selected->parent()) {
    // AfterDelete fires just for a confirmed deletion; any answer but Yes leaves the tree as it
    // was.
    if (ShowConfirm("\r您确信要删除这个节点吗？\r", false, 1) == IDYES) {
      delete selected;
      if (AfterDelete) AfterDelete(this);
    }
  } else {
    ShowError("\r项目结点不允许被删除");
  }
}

intptr_t TMirelTreeView::Perform(uint32_t Msg, uintptr_t WParam, intptr_t LParam) {
  // Result starts at 0, and the four edit commands leave it so.
  TMessage m{Msg, WParam, LParam, 0};
  switch (Msg) {
    case WM_CUT:
      Cut();
      break;
    case WM_COPY:
      Copy();
      break;
    case WM_PASTE:
      Paste();
      break;
    case WM_CLEAR:
      Delete();
      break;
    // Answered with 0 here, without being offered to OnQueryEditMessage.
    case EM_SETSEL:
      break;
    default:
      if (Msg >= WM_QUERYEDIT_FIRST && Msg <= WM_QUERYEDIT_LAST && OnQueryEditMessage)
        OnQueryEditMessage(this, m);
      break;
  }
  return m.Result;
}

namespace {

// The edit message a standard key sends, 0 for other keys.
uint32_t EditMessageOf(QKeyEvent* E) {
  if (E->matches(QKeySequence::Cut)) return WM_CUT;
  if (E->matches(QKeySequence::Copy)) return WM_COPY;
  if (E->matches(QKeySequence::Paste)) return WM_PASTE;
  if (E->matches(QKeySequence::Delete)) return WM_CLEAR;
  // 0 can stand for "not an edit key" because the four messages are nonzero.
  return 0;
}

}  // namespace

bool TMirelTreeView::event(QEvent* E) {
  // The tree takes its edit keys before any window shortcut does.
  if (E->type() == QEvent::ShortcutOverride && EditMessageOf(static_cast<QKeyEvent*>(E))) {
    // Accepting the override makes Qt deliver the key as an ordinary key press, which then reaches
    // keyPressEvent.
    E->accept();
    return true;
  }
  return QTreeWidget::event(E);
}

void TMirelTreeView::keyPressEvent(QKeyEvent* E) {
  if (const uint32_t msg = EditMessageOf(E)) {
    // Accepted before the command runs, so the key does not travel on to the parent widget.
    E->accept();
    Application::CallGuarded([&] { Perform(msg); });
    return;
  }
  // Other keys, such as the arrows, keep the tree's standard behaviour.
  QTreeWidget::keyPressEvent(E);
}
