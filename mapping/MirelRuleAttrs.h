// Attribute access shared by the rules' XML form: texts go through the attribute's text
// accessors, which escape on writing and unescape on reading; reading a missing
// attribute gives the empty text and adds the attribute, empty, to the element.
#pragma once

#include <string>

#include "MirelXMLIntf.h"

inline Ref<IXMLNodeAttribute> RuleAttr(IXMLNode* Node, const char* Name) {
  return Node->GetAttributes()->GetNamedItem(Name);
}
inline void SetRuleAttr(IXMLNode* Node, const char* Name, const std::string& Value) {
  RuleAttr(Node, Name)->SetText(Value);
}
inline std::string GetRuleAttr(IXMLNode* Node, const char* Name) { return RuleAttr(Node, Name)->GetText(); }
