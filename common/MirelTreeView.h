// A tree view with cut, copy, paste and delete of whole subtrees through a process-wide
// node clipboard. The edit commands arrive as the standard edit messages (Perform) or
// the standard shortcuts; each can be vetoed by a Before event and is followed by an
// After event. Pasted nodes are re-marked by three image indexes.
#pragma once

#include <QTreeWidget>
#include <cstdint>
#include <functional>
#include <memory>

// Messages that the tree view answers through Perform.
constexpr uint32_t WM_CUT = 0x300;
constexpr uint32_t WM_COPY = 0x301;
constexpr uint32_t WM_PASTE = 0x302;
constexpr uint32_t WM_CLEAR = 0x303;
constexpr uint32_t WM_QUERYEDIT_FIRST = 0x84C;  // four query messages, 0x84C to 0x84F,
constexpr uint32_t WM_QUERYEDIT_LAST = 0x84F;   // answered by OnQueryEditMessage
constexpr uint32_t EM_SETSEL = 0xB1;            // the edit control's select-range message

// A window message: number, two parameters and the reply.
struct TMessage {
  uint32_t Msg = 0;
  uintptr_t WParam = 0;
  intptr_t LParam = 0;
  intptr_t Result = 0;
};

using TNotifyEvent = std::function<void(QObject* Sender)>;
// Setting Handled (False on entry) cancels the command.
using TEditEvent = std::function<void(QObject* Sender, bool& Handled)>;
// The handler may set Msg.Result, which becomes the reply.
using TQueryEditMessageEvent = std::function<void(QObject* Sender, TMessage& Msg)>;

// Per-node values of the class library's tree nodes, kept on the item: the image index
// and selected-image index (0 until set) and an untyped data pointer (not owned).
int NodeImageIndex(const QTreeWidgetItem* Node);
void SetNodeImageIndex(QTreeWidgetItem* Node, int Index);
int NodeSelectedIndex(const QTreeWidgetItem* Node);
void SetNodeSelectedIndex(QTreeWidgetItem* Node, int Index);
void* NodeData(const QTreeWidgetItem* Node);
void SetNodeData(QTreeWidgetItem* Node, void* Data);
// Takes over text, data pointer and both image indexes of Source (the pointer itself,
// not what it points to).
void AssignNode(QTreeWidgetItem* Dest, const QTreeWidgetItem* Source);
// The tree's selected node, nullptr when none.
QTreeWidgetItem* SelectedNode(const QTreeWidget* View);
// Selects Node (nullptr selects nothing).
void SelectNode(QTreeWidget* View, QTreeWidgetItem* Node);

class TMirelTreeView : public QTreeWidget {
  Q_OBJECT

 public:
  explicit TMirelTreeView(QWidget* Parent = nullptr);

  // Copies the selected subtree to the clipboard and deletes it; top-level nodes and an
  // empty selection are left alone.
  void Cut();
  // Copies the selected subtree to the clipboard. Nothing selected: the clipboard is
  // emptied and EAssertionFailed raised.
  void Copy();
  // Inserts the clipboard's subtree under the selected node (beside it for a budget
  // node), or fills an empty tree with it.
  void Paste();
  // Deletes the selected node after confirmation; a top-level node is refused with an
  // error box.
  void Delete();

  // The message entry: the edit messages run the commands, the query messages go to
  // OnQueryEditMessage, EM_SETSEL is swallowed. Returns the reply (0 unless a query
  // handler sets one). Exceptions of the commands and handlers reach the caller.
  intptr_t Perform(uint32_t Msg, uintptr_t WParam = 0, intptr_t LParam = 0);

  TNotifyEvent AfterCopy, AfterCut, AfterDelete, AfterPaste;
  TEditEvent BeforeCopy, BeforeCut, BeforeDelete, BeforePaste;
  int ImgBudget = 0;   // a selected node with this index takes a paste at its parent
  int ImgItem = 0;     // index of a node pasted at the top level
  int ImgSubItem = 0;  // index of an item node pasted below the top level
  TQueryEditMessageEvent OnQueryEditMessage;

 protected:
  // The standard cut, copy, paste and delete keys send the edit messages; an error is
  // shown in an error box, never passed into the event loop.
  bool event(QEvent* E) override;
  void keyPressEvent(QKeyEvent* E) override;

 private:
  bool Vetoed(const TEditEvent& Before);
};

enum class TTVClipboardFormat { tcfTreeNodes };

// The process-wide node clipboard: one copied subtree in a hidden tree view.
class TTVClipboard {
 public:
  TTVClipboard() = default;
  ~TTVClipboard();
  TTVClipboard(const TTVClipboard&) = delete;
  TTVClipboard& operator=(const TTVClipboard&) = delete;

  // True when View is nullptr or a control of the format's class (a tree widget).
  bool CanAccept(const QWidget* View, TTVClipboardFormat Format) const;
  // Removes every node of the hidden tree.
  void Clear(TTVClipboardFormat Format);
  // The hidden tree, nullptr before the first copy.
  QTreeWidget* GetData(TTVClipboardFormat Format);
  // Copies View's selected subtree when the format accepts View.
  void Copy(QWidget* View, TTVClipboardFormat Format);
  // Inserts the clipboard's subtree into View; the inserted node, or nullptr.
  QTreeWidgetItem* Paste(QWidget* View, TTVClipboardFormat Format);

  // Empties the clipboard (creating the hidden tree on first use) and, when View is not
  // nullptr, copies its selected node with the whole subtree as the one top-level node.
  void CopyNodes(QTreeWidget* View);
  // An empty View takes a copy of every clipboard node (its first node is returned);
  // otherwise the copy becomes the selected node's last child. nullptr when nothing
  // was inserted.
  QTreeWidgetItem* PasteNodes(QTreeWidget* View);

 private:
  std::unique_ptr<QTreeWidget> FTreeView;
};

// The clipboard shared by every tree view of the process, created on first use and
// freed with its hidden tree when the library unloads.
TTVClipboard* TVClipboard();
