// Unit initialisation and finalisation, as a library's units had them: each unit
// registers its pair at static-initialisation time with an order (its place in the link
// order); the module that links the units runs them once it is loaded and undoes them,
// in reverse, before it is unloaded. The registry is private to each module (hidden), so
// the tool library, the engine and a test program each run only their own units.
//
// Orders in use: 100 common library, 200 engine client, 300 mapping rules, 400 tool.
#pragma once

#include <algorithm>
#include <utility>
#include <vector>

namespace unit_init {

struct __attribute__((visibility("hidden"))) TUnitEntry {
  int Order;
  void (*Init)();
  void (*Fini)();
};

struct __attribute__((visibility("hidden"))) TUnitState {
  std::vector<TUnitEntry> Entries;
  int Ran = 0;  // how many entries have been initialised
};

// A plain pointer, so no exit handler destroys the state: a library's finalisations may
// run after the process's exit handlers. The last finalisation frees it.
__attribute__((visibility("hidden"))) inline TUnitState*& StatePtr() {
  static TUnitState* s = nullptr;
  return s;
}

__attribute__((visibility("hidden"))) inline TUnitState& State() {
  TUnitState*& s = StatePtr();
  if (!s) s = new TUnitState;
  return *s;
}

}  // namespace unit_init

struct __attribute__((visibility("hidden"))) TUnitRegistrar {
  TUnitRegistrar(int Order, void (*Init)(), void (*Fini)()) {
    unit_init::State().Entries.push_back({Order, Init, Fini});
  }
};

// Runs every registered initialisation in order; a second call does nothing.
__attribute__((visibility("hidden"))) inline void RunUnitInitializations() {
  auto& s = unit_init::State();
  if (s.Ran) return;
  std::stable_sort(s.Entries.begin(), s.Entries.end(),
                   [](const auto& a, const auto& b) { return a.Order < b.Order; });
  for (auto& e : s.Entries) {
    if (e.Init) e.Init();
    ++s.Ran;
  }
}

// Runs the finalisations of what was initialised, in reverse order, and frees the
// registry; later calls do nothing.
__attribute__((visibility("hidden"))) inline void RunUnitFinalizations() {
  unit_init::TUnitState*& p = unit_init::StatePtr();
  if (!p) return;
  while (p->Ran > 0) {
    auto& e = p->Entries[--p->Ran];
    if (e.Fini) e.Fini();
  }
  delete std::exchange(p, nullptr);
}

#define MIREL_UNIT_CAT2(a, b) a##b
#define MIREL_UNIT_CAT(a, b) MIREL_UNIT_CAT2(a, b)
// MIREL_UNIT(Order, Init, Fini): registers this unit's initialisation and finalisation.
#define MIREL_UNIT(Order, Init, Fini) \
  static TUnitRegistrar MIREL_UNIT_CAT(gUnitRegistrar_, __LINE__)(Order, Init, Fini)
