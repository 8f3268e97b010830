// The grid-theme singleton and its release at unload.
#include "MirelGridThemes.h"

#include "UnitInit.h"

namespace {

TMirelGridThemeServices* gInstance = nullptr;

void InitGridThemes() { gInstance = nullptr; }

void FiniGridThemes() {
  TMirelGridThemeServices::Free(gInstance);
  gInstance = nullptr;
}

}  // namespace

TMirelGridThemeServices* TMirelGridThemeServices::Create() {
  // The pointer is tested first, so repeated calls share one object until it is freed.
  if (!gInstance) gInstance = new TMirelGridThemeServices;
  return gInstance;
}

TMirelGridThemeServices* TMirelGridThemeServices::Instance() { return gInstance; }

TMirelGridThemeServices::~TMirelGridThemeServices() {
  // Explicit resets fix the order: left to member destruction, SecondObject would go before
  // FirstObject.
  GdiObject.reset();
  FirstObject.reset();
  SecondObject.reset();
  // Without this, Instance and Create would hand out a dangling pointer.
  if (gInstance == this) gInstance = nullptr;
}

MIREL_UNIT(100, InitGridThemes, FiniGridThemes);
