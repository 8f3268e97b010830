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
// being released hand their nodes to this queue instead, and the outermost release
// works it off in a loop.
// After the thread's queue is gone (nodes held by static objects are released at exit,
// after thread-local objects), releases simply recurse.
thread_local bool gReleaseQueueGone = false;
struct TReleaseQueue {
  std::vector<IXMLNode*> Pending;
  bool Draining = false;
  ~TReleaseQueue() { gReleaseQueueGone = true; }
};
thread_local TReleaseQueue gReleaseQueue;

void ReleaseNodes(std::vector<IXMLNode*>&& Nodes, bool Backward) {
  if (gReleaseQueueGone) {
    if (Backward) std::reverse(Nodes.begin(), Nodes.end());
    for (IXMLNode* n : Nodes)
      if (n) n->Release();
    return;
  }
  auto& q = gReleaseQueue;
  if (Backward)
    q.Pending.insert(q.Pending.end(), Nodes.rbegin(), Nodes.rend());
  else
    q.Pending.insert(q.Pending.end(), Nodes.begin(), Nodes.end());
  if (q.Draining) return;
  q.Draining = true;
  for (size_t i = 0; i < q.Pending.size(); ++i)
    if (IXMLNode* n = q.Pending[i]) n->Release();
  q.Pending.clear();
  q.Draining = false;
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

}  // namespace

TXMLNode::TXMLNode(IXMLNode* ParentNode, uint8_t NodeType, uint16_t Options)
    : FParentNode(ParentNode), FNodeType(NodeType), FOptions(Options) {
  FAttributes = new TXMLNodeAttributes(Options);
  FChildNodes = new TXMLNodeList(this);
}

TXMLNode::~TXMLNode() {
  FParentNode = nullptr;
  FChildNodes->OwnerGone();
  FChildNodes.reset();
  FAttributes.reset();
}

TXMLNode* TXMLNode::Cast(IXMLNode* Node) {
  if (!Node) return nullptr;
  // Every node of the model is a TXMLNode: the type check is cheaper than dynamic_cast.
  if (typeid(*Node) == typeid(TXMLNode)) return static_cast<TXMLNode*>(Node);
  return dynamic_cast<TXMLNode*>(Node);
}

IXMLNode* TXMLNode::ParentOf(IXMLNode* Node) {
  TXMLNode* n = Cast(Node);
  return n ? n->FParentNode : nullptr;
}

Ref<IXMLNode> TXMLNode::AddChild(const std::string& Name) {
  Ref<IXMLNode> child(new TXMLNode(this, ntElement, FOptions));
  child->SetNodeName(Name);
  FChildNodes->Add(child.get());
  return child;
}

Ref<IXMLNode> TXMLNode::CloneNode(bool Deep) {
  Ref<IXMLNode> c(new TXMLNode(nullptr, FNodeType, FOptions));
  c->SetNodeName(FNodeName);
  c->SetRawText(FText);
  c->GetAttributes()->SetXML(FAttributes->GetXML());
  if (!Deep) return c;
  // Depth first with an explicit stack, so deep trees need no recursion.
  std::vector<std::pair<Ref<IXMLNode>, Ref<IXMLNode>>> work;  // source, its copy
  work.emplace_back(Ref<IXMLNode>(this), c);
  while (!work.empty()) {
    auto [src, dst] = std::move(work.back());
    work.pop_back();
    Ref<IXMLNodeList> kids = src->GetChildNodes();
    int32_t n = kids->GetCount();
    size_t mark = work.size();
    for (int32_t i = 0; i < n; ++i) {
      Ref<IXMLNode> child = kids->GetItem(i);
      Ref<IXMLNode> copy = child->CloneNode(false);
      dst->GetChildNodes()->Add(copy.get());
      work.emplace_back(child, copy);
    }
    std::reverse(work.begin() + std::ptrdiff_t(mark), work.end());  // first child first
  }
  return c;
}

bool TXMLNode::HasAttribute(const std::string& Name) { return FAttributes->IndexOf(Name) != -1; }

Ref<IXMLNode> TXMLNode::NextSibling() {
  if (!FParentNode) return nullptr;
  Ref<IXMLNodeList> l = FParentNode->GetChildNodes();
  int32_t i = l->IndexOf(this);
  if (i < l->GetCount() - 1) return l->GetItem(i + 1);
  return nullptr;
}

Ref<IXMLNode> TXMLNode::PreviousSibling() {
  if (!FParentNode) return nullptr;
  Ref<IXMLNodeList> l = FParentNode->GetChildNodes();
  int32_t i = l->IndexOf(this);
  if (i <= 0) return nullptr;
  return l->GetItem(i - 1);
}

bool TXMLNode::GetAsBoolean() { return XMLStrToBool(FText); }
long double TXMLNode::GetAsFloat() { return XMLStrToFloat(FText); }
int32_t TXMLNode::GetAsInteger() { return XMLStrToInt(FText); }
std::string TXMLNode::GetText() { return XMLDecode(FText, (FOptions & xoDecodeLineBreaks) != 0); }
bool TXMLNode::GetAsBinary(TXMLByteArray& Value) { return Base64StrToVar(FText, Value); }
Ref<IXMLNodeList> TXMLNode::GetChildNodes() { return Ref<IXMLNodeList>(FChildNodes.get()); }
bool TXMLNode::HasChildNodes() { return FChildNodes->GetCount() != 0; }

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

std::string TXMLNode::GetXML() {
  switch (FNodeType) {
    case ntText:
      return FText;
    case ntCData:
      return "<![CDATA[" + FText + "]]>";
    case ntComment:
      return "<!--" + FText + "-->";
    default:
      if (FAttributes->GetCount() != 0) return "<" + FNodeName + " " + FAttributes->GetXML() + ">";
      return "<" + FNodeName + ">";
  }
}

void TXMLNode::SetAsBoolean(bool Value) { FText = BoolToXMLStr(Value); }
void TXMLNode::SetAsFloat(long double Value) { FText = FloatToXMLStr(Value); }
void TXMLNode::SetAsInteger(int32_t Value) { FText = IntToXMLStr(Value); }
void TXMLNode::SetText(const std::string& Value) {
  FText = XMLEncode(Value, (FOptions & xoEncodeLineBreaks) != 0);
}
void TXMLNode::SetAsBinary(const TXMLByteArray& Value) { FText = VarToBase64Str(Value); }

void TXMLNode::SetNodeType(uint8_t Value) {
  if (Value == FNodeType) return;
  FNodeType = Value;
  if (const char* name = DefaultNodeName(Value)) FNodeName = name;
}

void TXMLNode::SetXML(const std::string& Value) {
  const std::string& s = Value;
  auto at = [&s](int32_t i) -> char { return i >= 1 && i <= int32_t(s.size()) ? s[size_t(i - 1)] : '\0'; };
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
  if (p < b && b < q) {
    FNodeName = s.substr(size_t(p - 1), size_t(b - p));
    FAttributes->SetXML(s.substr(size_t(b), size_t(q - b)));
  } else {
    FNodeName = q < p ? std::string() : s.substr(size_t(p - 1), size_t(q - p + 1));
    FAttributes->Clear();
  }
}

void TXMLNode::LoadFromStream(TStream* Stream) {
  MIREL_ASSERT(Stream != nullptr);
  FChildNodes->Clear();
  FAttributes->Clear();
  std::string text = Stream->ReadRest();
  ParseXMLIntoNode(text, this, FOptions);
}

void TXMLNode::SaveToStream(TStream* Stream) { TXMLBuilder::NodeToStream(this, Stream); }

TXMLNodeList::~TXMLNodeList() {
  FOwnerNode = nullptr;
  ReleaseNodes(FList.DetachAll(), false);
}

void TXMLNodeList::OwnerGone() {
  for (int32_t i = 0; i < FList.GetCount(); ++i) {
    IXMLNode* n = FList.At(i);
    if (n && TXMLNode::ParentOf(n) == FOwnerNode) n->SetParentNode(nullptr);
  }
  FOwnerNode = nullptr;
}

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

int32_t TXMLNodeList::IndexOfName(const std::string& Name) {
  for (int32_t i = 0; i < FList.GetCount(); ++i)
    if (XMLSameText(Name, FList.At(i)->GetNodeName())) return i;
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

void TXMLNodeList::Delete(int32_t Index) {
  if (Index < 0 || Index >= FList.GetCount()) return;
  Ref<IXMLNode> node(FList.At(Index));  // kept alive until its parent link is settled
  FList.Delete(Index);
  Unparent(node.get());
}

void TXMLNodeList::Clear() {
  std::vector<IXMLNode*> nodes = FList.DetachAll();
  for (IXMLNode* n : nodes)
    if (n && FOwnerNode && TXMLNode::ParentOf(n) == FOwnerNode) n->SetParentNode(nullptr);
  ReleaseNodes(std::move(nodes), true);  // last index first, as deleting one by one does
}
