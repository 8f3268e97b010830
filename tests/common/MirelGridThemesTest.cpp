// The grid-theme singleton: one instance while it lives, a fresh one after it is freed.
#include <gtest/gtest.h>

#include <vector>

#include "MirelGridThemes.h"

namespace {

// Records, in order, which owned resource went away.
struct Tracked : QObject {
  Tracked(std::vector<std::string>& Log, std::string Name) : FLog(Log), FName(std::move(Name)) {}
  ~Tracked() override { FLog.push_back(FName); }
  std::vector<std::string>& FLog;
  std::string FName;
};

}  // namespace

TEST(MirelGridThemes, OneInstanceUntilFreedThenAFreshOne) {
  EXPECT_EQ(nullptr, TMirelGridThemeServices::Instance());  // nothing creates it at load
  TMirelGridThemeServices* a = TMirelGridThemeServices::Create();
  a->Name = "Office";
  a->Value = 7;
  TMirelGridThemeServices* b = TMirelGridThemeServices::Create();
  EXPECT_EQ(a, b);
  EXPECT_EQ("Office", b->Name);  // a second creation leaves the fields alone
  EXPECT_EQ(7u, b->Value);
  EXPECT_EQ(a, TMirelGridThemeServices::Instance());

  std::vector<std::string> log;
  a->FirstObject = std::make_unique<Tracked>(log, "first");
  a->SecondObject = std::make_unique<Tracked>(log, "second");
  a->GdiObject = std::make_unique<QPixmap>(4, 4);
  TMirelGridThemeServices::Free(a);
  EXPECT_EQ((std::vector<std::string>{"first", "second"}), log);
  EXPECT_EQ(nullptr, TMirelGridThemeServices::Instance());

  TMirelGridThemeServices* c = TMirelGridThemeServices::Create();
  EXPECT_EQ("", c->Name);
  EXPECT_EQ(0u, c->Value);
  EXPECT_FALSE(c->FirstObject || c->SecondObject || c->GdiObject);
  TMirelGridThemeServices::Free(c);  // no drawing resource: nothing to release
  EXPECT_EQ(nullptr, TMirelGridThemeServices::Instance());
}

// A remaining instance is left for the unload to free (checked by the leak sanitizer).
TEST(MirelGridThemes, RemainingInstanceIsFreedAtUnload) {
  TMirelGridThemeServices::Create()->FirstObject = std::make_unique<QObject>();
  EXPECT_NE(nullptr, TMirelGridThemeServices::Instance());
}
