// Helpers of the XML model tests: a fixture whose live-object count must come back to
// where it started, and a one-line dump of a node tree for whole-tree comparisons.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "Interface.h"
#include "MirelXMLDocParser.h"
#include "MirelXMLDocWriter.h"
#include "MirelXMLDocument.h"
#include "MirelXMLUtils.h"

class XMLTest : public ::testing::Test {
 protected:
  void SetUp() override { FLiveAtStart = TInterfacedBase::LiveCount(); }
  void TearDown() override {
    EXPECT_EQ(TInterfacedBase::LiveCount(), FLiveAtStart) << "counted objects leaked";
  }

 private:
  long FLiveAtStart = 0;
};

// CR and LF shown as \r and \n.
inline std::string Visible(const std::string& s) {
  std::string r;
  for (char c : s) {
    if (c == '\r')
      r += "\\r";
    else if (c == '\n')
      r += "\\n";
    else
      r += c;
  }
  return r;
}

// name(attributes){stored text}[children]; leaves other than elements get a kind prefix
// ("text:", "cdata:", "comment:").
inline std::string Dump(IXMLNode* n) {
  if (!n) return "<none>";
  static const char* kinds[] = {"", "text:", "cdata:", "comment:"};
  std::string r = n->GetNodeType() < 4 ? kinds[n->GetNodeType()] : "kind?:";
  r += n->GetNodeName();
  if (n->GetAttributes()->GetCount() > 0) r += "(" + n->GetAttributes()->GetXML() + ")";
  if (!n->GetRawText().empty()) r += "{" + Visible(n->GetRawText()) + "}";
  auto kids = n->GetChildNodes();
  if (kids->GetCount() > 0) {
    r += "[";
    for (int32_t i = 0; i < kids->GetCount(); ++i) {
      if (i) r += ",";
      r += Dump(kids->GetItem(i).get());
    }
    r += "]";
  }
  return r;
}
inline std::string Dump(const Ref<IXMLNode>& n) { return Dump(n.get()); }

// The message of the EXMLException that f raises, or "<no error>".
template <class F>
std::string XMLErrorOf(F&& f) {
  try {
    f();
  } catch (const EXMLException& e) {
    return e.Message();
  }
  return "<no error>";
}
