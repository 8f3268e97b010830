/*
 * Builds, edits, copies and releases the tree of XML nodes. Node methods reach attributes and
 * children through AttrTable and ChildList, which pick either the node's own member or the object
 * handed out to callers, so both routes see the same data. Text is stored as raw XML text and
 * converted when it is read or set. Clones and loads place names and texts in a shared store, and
 * UseStore must run before a node views a new one. Released children pass through ReleaseNodes,
 * which keeps one queue per thread.
 */
#include "MirelXMLDocNode.h"

#include <algorithm>
#include <typeinfo>

#include "MirelXMLDocParser.h"
#include "MirelXMLDocWriter.h"
#include "MirelXMLUtils.h"
#include "Streams.h"

namespace {

// Releasing a subtree would recurse once per level; a document nested a few hundred
// thousand levels deep would overflow the stack. Lists that go while another list is
// being released hand their nodes to the outermost release's queue instead, which works
// them off in a loop. The thread-local is a plain pointer to that queue (no destructor,
// so nothing is registered for thread exit and a library holding it can be unloaded).
thread_local std::vector<IXMLNode*>* gPendingReleases = nullptr;

// Takes over one reference per entry. With a list [a, b] where a alone holds c, releasing a
// appends c, so the queue runs a, b, c.
void ReleaseNodes(std::vector<IXMLNode*>&& Nodes, bool Backward) {
  if (Nodes.empty()) return;
  if (Backward) std::reverse(Nodes.begin(), Nodes.end());
  if (gPendingReleases) {
    gPendingReleases->insert(gPendingReleases->end(), Nodes.begin(), Nodes.end());
    return;
  }
  std::vector<IXMLNode*> pending = std::move(Nodes);
  gPendingReleases = &pending;
  // Index and size are read afresh each round, because a release may append to pending and move
  // its storage.
  for (size_t i = 0; i < pending.size(); ++i)
    if (IXMLNode* n = pending[i]) n->Release();
  // pending ends with this call; a pointer left behind would send the next release into a dead
  // vector.
  gPendingReleases = nullptr;
}

// The children of Owner lose their parent link to it (those whose parent is another
// node, having entered another list later, keep theirs).
void UnparentAll(const TXMLList<IXMLNode>& List, IXMLNode* Owner) {
  if (!Owner) return;
  for (int32_t i = 0; i < List.GetCount(); ++i) {
    IXMLNode* n = List.At(i);
    if (n && TXMLNode::ParentOf(n) == Owner) n->SetParentNode(nullptr);
  }
}

// IXMLNodeList.Clear over the children of Owner: the last index goes first.
void ClearChildren(TXMLList<IXMLNode>& List, IXMLNode* Owner) {
  UnparentAll(List, Owner);
  ReleaseNodes(List.DetachAll(), true);
}

const char* DefaultNodeName(uint8_t Kind) {
  switch (Kind) {
    case ntText:
      return "#text";
    case ntCData:
      return "#cdata-section";
    case ntComment:
      return "#comment";
    default:
      return nullptr;
  }
}

// The sibling Delta places from Self in List (a TXMLList or an IXMLNodeList).
template <class L>
Ref<IXMLNode> SiblingIn(L& List, IXMLNode* Self, int32_t Delta) {
  // Only the sign of Delta counts. In a list of three, index 2 has no next (2 < 2 fails) and index
  // 0 no previous; both give nullptr.
  int32_t i = List.IndexOf(Self);
  if (Delta > 0) return i < List.GetCount() - 1 ? List.GetItem(i + 1) : nullptr;
  return i > 0 ? List.GetItem(i - 1) : nullptr;
}

}  // namespace

namespace {
// In front of every node: the store it lies in, nullptr for a node on the heap.
struct alignas(16) TNodeHeader {
  TXMLStore* Store;
};
}  // namespace

// The caller gets the address behind the header; operator delete steps back by one header to find
// it again.
void* TXMLNode::operator new(size_t Size) {
  auto* h = static_cast<TNodeHeader*>(::operator new(sizeof(TNodeHeader) + Size));
  h->Store = nullptr;
  return h + 1;
}

void* TXMLNode::operator new(size_t Size, TXMLStore& Store) {
  auto* h = static_cast<TNodeHeader*>(Store.Allocate(sizeof(TNodeHeader) + Size, alignof(TNodeHeader)));
  h->Store = &Store;
  // One reference per node, given back in operator delete, lets the store outlive the build that
  // made it.
  Store.AddRef();
  return h + 1;
}

void TXMLNode::operator delete(void* P) {
  if (!P) return;
  TNodeHeader* h = static_cast<TNodeHeader*>(P) - 1;
  // Read before poisoning, which covers the header too.
  if (TXMLStore* store = h->Store) {
    // The bytes stay with the store; a use after this is reported under AddressSanitizer.
    store->Poison(h, sizeof(TNodeHeader) + sizeof(TXMLNode));
    // May free the chunk that holds h, so it comes last.
    store->Release();
  } else {
    ::operator delete(h);
  }
}

// The language calls this form only when a constructor throws after new (Store); it undoes the
// same steps.
void TXMLNode::operator delete(void* P, TXMLStore&) { operator delete(P); }

TXMLNode::TXMLNode(IXMLNode* ParentNode, uint8_t NodeType, uint16_t Options)
    : FParentNode(ParentNode), FOptions(Options), FNodeType(NodeType) {}

TXMLNode::~TXMLNode() {
  FParentNode = nullptr;
  // A list object may be held by callers and outlive the node, so it is told to forget its owner
  // before the node's reference goes.
  if (FChildObject) {
    FChildObject->OwnerGone();
    std::exchange(FChildObject, nullptr)->Release();
  } else {
    UnparentAll(FChildren, this);
    ReleaseNodes(FChildren.DetachAll(), false);
  }
  if (FAttributeObject) std::exchange(FAttributeObject, nullptr)->Release();
}

TXMLNode* TXMLNode::Cast(IXMLNode* Node) {
  if (!Node) return nullptr;
  // Every node of the model is a TXMLNode: the type check is cheaper than dynamic_cast.
  if (typeid(*Node) == typeid(TXMLNode)) return static_cast<TXMLNode*>(Node);
  // Reached by classes derived from TXMLNode and by other IXMLNode implementations; the latter
  // give nullptr.
  return dynamic_cast<TXMLNode*>(Node);
}

IXMLNode* TXMLNode::ParentOf(IXMLNode* Node) {
  TXMLNode* n = Cast(Node);
  return n ? n->FParentNode : nullptr;
}

// Once GetAttributes has run, FAttributes stays empty, so code that touched it directly would miss
// the attributes.
TXMLAttrTable& TXMLNode::AttrTable() { return FAttributeObject ? FAttributeObject->Table() : FAttributes; }

const TXMLAttrTable& TXMLNode::Attributes() const { return const_cast<TXMLNode*>(this)->AttrTable(); }

TXMLList<IXMLNode>& TXMLNode::ChildList() { return FChildObject ? FChildObject->FList : FChildren; }

const TXMLList<IXMLNode>& TXMLNode::Children() const { return const_cast<TXMLNode*>(this)->ChildList(); }

Ref<IXMLNodeAttributes> TXMLNode::GetAttributes() {
  if (!FAttributeObject) {
    FAttributeObject = new TXMLNodeAttributes(FOptions);
    FAttributeObject->AddRef();
    FAttributeObject->Table().Swap(FAttributes);
  }
  return Ref<IXMLNodeAttributes>(FAttributeObject);
}

Ref<IXMLNodeList> TXMLNode::GetChildNodes() {
  if (!FChildObject) {
    FChildObject = new TXMLNodeList(this);
    FChildObject->AddRef();
    FChildObject->FList.Swap(FChildren);
  }
  return Ref<IXMLNodeList>(FChildObject);
}

// Child must not be null. A list it was in before still holds it; only the parent link moves to
// this node.
void TXMLNode::AppendChild(IXMLNode* Child) {
  ChildList().Add(Child);
  Child->SetParentNode(this);
}

Ref<IXMLNode> TXMLNode::AddChild(const std::string& Name) {
  Ref<IXMLNode> child(new TXMLNode(this, ntElement, FOptions));
  child->SetNodeName(Name);
  AppendChild(child.get());
  return child;
}

void TXMLNode::UseStore(TXMLBuildContext& Context) {
  if (FStore == Context.Store) return;
  // Owned copies are made while the old store is still referenced; assigning FStore may drop its
  // last reference.
  FNodeName.Own();
  FText.Own();
  FStore = Context.Store;
}

// The copy has no parent and no children. The result carries one reference, which the caller must
// take over with Attach.
TXMLNode* TXMLNode::CopyOf(TXMLBuildContext& Context) const {
  Ref<TXMLNode> c(new (*Context.Store) TXMLNode(nullptr, FNodeType, FOptions));
  c->UseStore(Context);
  c->FNodeName.SetView(Context.Intern(FNodeName.View())->View());
  c->FText.SetView(Context.Copy(FText.View()));
  // Attributes travel as text: names are trimmed and a stored double quote ends a value.
  std::string xml;
  xml.reserve(Attributes().XMLSize());
  Attributes().AppendXML(xml);
  c->FAttributes.Read(xml, Context);
  return c.Detach();
}

Ref<IXMLNode> TXMLNode::CloneNode(bool Deep) {
  // The context ends with this call, but the copied nodes hold references to its store.
  TXMLBuildContext context(1024);
  Ref<IXMLNode> c = Ref<IXMLNode>::Attach(CopyOf(context));
  if (!Deep) return c;
  // Depth first with an explicit stack, so deep trees need no recursion.
  std::vector<std::pair<Ref<IXMLNode>, Ref<IXMLNode>>> work;  // source, its copy
  work.emplace_back(Ref<IXMLNode>(this), c);
  while (!work.empty()) {
    Ref<IXMLNode> src = std::move(work.back().first), dst = std::move(work.back().second);
    work.pop_back();
    size_t mark = work.size();
    auto copyChild = [&](IXMLNode* child) {
      TXMLNode* t = Cast(child);
      // A node of another implementation clones itself shallowly, because its children are queued
      // below like the others.
      Ref<IXMLNode> copy = t ? Ref<IXMLNode>::Attach(t->CopyOf(context)) : child->CloneNode(false);
      if (TXMLNode* d = Cast(dst.get()))
        d->AppendChild(copy.get());
      else
        dst->GetChildNodes()->Add(copy.get());
      work.emplace_back(Ref<IXMLNode>(child), std::move(copy));
    };
    if (TXMLNode* s = Cast(src.get())) {
      const TXMLList<IXMLNode>& kids = s->Children();
      for (int32_t i = 0; i < kids.GetCount(); ++i) copyChild(kids.At(i));
    } else {
      Ref<IXMLNodeList> kids = src->GetChildNodes();
      int32_t n = kids->GetCount();
      for (int32_t i = 0; i < n; ++i) copyChild(kids->GetItem(i).get());
    }
    // Children a, b are pushed as a, b and turned to b, a, so a is popped next. Sibling order in
    // the copy was already fixed by appending.
    std::reverse(work.begin() + std::ptrdiff_t(mark), work.end());  // first child first
  }
  return c;
}

bool TXMLNode::HasAttribute(const std::string& Name) { return AttrTable().IndexOf(Name) != -1; }

Ref<IXMLNode> TXMLNode::NextSibling() {
  if (!FParentNode) return nullptr;
  if (TXMLNode* p = Cast(FParentNode)) return SiblingIn(p->ChildList(), this, 1);
  Ref<IXMLNodeList> l = FParentNode->GetChildNodes();
  return SiblingIn(*l, this, 1);
}

Ref<IXMLNode> TXMLNode::PreviousSibling() {
  if (!FParentNode) return nullptr;
  if (TXMLNode* p = Cast(FParentNode)) return SiblingIn(p->ChildList(), this, -1);
  Ref<IXMLNodeList> l = FParentNode->GetChildNodes();
  return SiblingIn(*l, this, -1);
}

// The typed reads convert the stored text as it stands; GetText alone decodes it first.
bool TXMLNode::GetAsBoolean() { return XMLStrToBool(FText.Str()); }
long double TXMLNode::GetAsFloat() { return XMLStrToFloat(FText.Str()); }
int32_t TXMLNode::GetAsInteger() { return XMLStrToInt(FText.Str()); }
std::string TXMLNode::GetText() { return XMLDecode(FText.Str(), (FOptions & xoDecodeLineBreaks) != 0); }
bool TXMLNode::GetAsBinary(TXMLByteArray& Value) { return Base64StrToVar(FText.Str(), Value); }
bool TXMLNode::HasChildNodes() { return ChildList().GetCount() != 0; }

int32_t TXMLNode::GetLevel() {
  int32_t count = 0;
  IXMLNode* p = FParentNode;
  while (p) {
    ++count;
    TXMLNode* t = Cast(p);
    p = t ? t->FParentNode : p->GetParentNode().get();
  }
  return count;
}

// Gives this node's own markup only: no children and no end tag. Stored text goes out without
// encoding.
std::string TXMLNode::GetXML() {
  std::string_view text = FText.View();
  switch (FNodeType) {
    case ntText:
      return std::string(text);
    case ntCData:
      return "<![CDATA[" + std::string(text) + "]]>";
    case ntComment:
      return "<!--" + std::string(text) + "-->";
    default: {
      const TXMLAttrTable& attrs = AttrTable();
      std::string r = "<";
      r += FNodeName.View();
      if (attrs.Count() != 0) {
        r += ' ';
        attrs.AppendXML(r);
      }
      r += '>';
      return r;
    }
  }
}

void TXMLNode::SetAsBoolean(bool Value) { FText.Assign(BoolToXMLStr(Value)); }
void TXMLNode::SetAsFloat(long double Value) { FText.Assign(FloatToXMLStr(Value)); }
void TXMLNode::SetAsInteger(int32_t Value) { FText.Assign(IntToXMLStr(Value)); }
void TXMLNode::SetText(const std::string& Value) {
  FText.Assign(XMLEncode(Value, (FOptions & xoEncodeLineBreaks) != 0));
}
void TXMLNode::SetAsBinary(const TXMLByteArray& Value) { FText.Assign(VarToBase64Str(Value)); }

void TXMLNode::SetNodeType(uint8_t Value) {
  if (Value == FNodeType) return;
  FNodeType = Value;
  // The names are literals, so a view is enough. Turning a node into an element leaves its name
  // alone.
  if (const char* name = DefaultNodeName(Value)) FNodeName.SetView(name);
}

void TXMLNode::SetXML(const std::string& Value) {
  TXMLBuildContext context(Value.size());
  ReadStartTag(Value, context);
}

// Positions are 1-based. For ab c="1" p is 1, b is 3 and q is 8, so the name is the first two
// bytes and the attribute text the last five. Brackets and one closing slash are optional.
void TXMLNode::ReadStartTag(std::string_view Tag, TXMLBuildContext& Context) {
  // Blank means the byte 32 only here: tabs and line breaks are ordinary bytes.
  std::string_view s = Tag;
  auto at = [s](int32_t i) -> char { return i >= 1 && i <= int32_t(s.size()) ? s[size_t(i - 1)] : '\0'; };
  int32_t p = 1;
  int32_t q = int32_t(s.size());
  p = SkipChar(s, ' ', p, false);
  if (at(p) == '<') ++p;
  q = SkipChar(s, ' ', q, true);
  if (at(q) == '>') --q;
  if (at(q) == '/') --q;
  p = SkipChar(s, ' ', p, false);
  q = SkipChar(s, ' ', q, true);
  int32_t b = FindChar(s, ' ', p, false);
  // Emptied first, so that UseStore does not copy a name about to be replaced.
  FNodeName.SetView({});
  UseStore(Context);
  if (p < b && b < q) {
    FNodeName.SetView(Context.Intern(s.substr(size_t(p - 1), size_t(b - p)))->View());
    AttrTable().Read(s.substr(size_t(b), size_t(q - b)), Context);
  } else {
    if (q >= p) FNodeName.SetView(Context.Intern(s.substr(size_t(p - 1), size_t(q - p + 1)))->View());
    AttrTable().Clear();
  }
}

void TXMLNode::SetReadText(std::string_view Text, TXMLBuildContext& Context) {
  FText.SetView({});
  UseStore(Context);
  FText.SetView(Context.Copy(Text));
}

// Name is kept as a view and must outlive the node, as a literal does. Set after UseStore has run,
// it is not copied.
void TXMLNode::SetReadLeaf(std::string_view Name, std::string_view Text, TXMLBuildContext& Context) {
  SetReadText(Text, Context);
  FNodeName.SetView(Name);
}

void TXMLNode::LoadFromStream(TStream* Stream) {
  MIREL_ASSERT(Stream != nullptr);
  ClearChildren(ChildList(), this);
  AttrTable().Clear();
  std::string text = Stream->ReadRest();
  ParseXMLIntoNode(text, this, FOptions);
}

void TXMLNode::SaveToStream(TStream* Stream) { TXMLBuilder::NodeToStream(this, Stream); }

// A list made by GetChildNodes reaches this after OwnerGone, so its parent links are already
// cleared.
TXMLNodeList::~TXMLNodeList() {
  FOwnerNode = nullptr;
  ReleaseNodes(FList.DetachAll(), false);
}

void TXMLNodeList::OwnerGone() {
  UnparentAll(FList, FOwnerNode);
  FOwnerNode = nullptr;
}

// A node may be listed twice: after one of two entries goes, IndexOf still finds it and the parent
// stays.
void TXMLNodeList::Unparent(IXMLNode* Node) {
  if (FOwnerNode && TXMLNode::ParentOf(Node) == FOwnerNode && FList.IndexOf(Node) == -1)
    Node->SetParentNode(nullptr);
}

int32_t TXMLNodeList::Add(IXMLNode* Node) {
  if (!Node) return -1;
  int32_t i = FList.Add(Node);
  Node->SetParentNode(FOwnerNode);
  return i;
}

void TXMLNodeList::Insert(int32_t Index, IXMLNode* Node) {
  if (!Node) return;
  FList.Insert(Index, Node);
  Node->SetParentNode(FOwnerNode);
}

// The first match wins. Model nodes are compared through NameView, which saves a string copy per
// node.
int32_t TXMLNodeList::IndexOfName(const std::string& Name) {
  for (int32_t i = 0; i < FList.GetCount(); ++i) {
    IXMLNode* n = FList.At(i);
    TXMLNode* t = TXMLNode::Cast(n);
    if (t ? XMLSameText(Name, t->NameView()) : XMLSameText(Name, n->GetNodeName())) return i;
  }
  return -1;
}

Ref<IXMLNode> TXMLNodeList::FindNode(const std::string& Name) {
  int32_t i = IndexOfName(Name);
  if (i == -1) return nullptr;
  return FList.GetItem(i);
}

int32_t TXMLNodeList::RemoveByName(const std::string& Name) {
  int32_t i = IndexOfName(Name);
  if (i != -1) Delete(i);
  return i;
}

int32_t TXMLNodeList::Remove(IXMLNode* Node) {
  int32_t i = FList.IndexOf(Node);
  if (i != -1) Delete(i);
  return i;
}

// An index out of range is ignored. The entry must leave FList before Unparent runs, since
// Unparent looks for remaining entries.
void TXMLNodeList::Delete(int32_t Index) {
  if (Index < 0 || Index >= FList.GetCount()) return;
  Ref<IXMLNode> node(FList.At(Index));  // kept alive until its parent link is settled
  FList.Delete(Index);
  Unparent(node.get());
}

void TXMLNodeList::Clear() { ClearChildren(FList, FOwnerNode); }
