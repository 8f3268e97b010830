// The process-wide holder of the grid themes' drawing resources. Creating it always yields
// the one instance; freeing that instance really releases it, so a later creation builds a
// fresh one. A remaining instance is freed when the library unloads.
#pragma once

#include <QObject>
#include <QPixmap>
#include <cstdint>
#include <memory>
#include <string>

class TMirelGridThemeServices {
 public:
  // The existing instance, or a new one with every field empty. Never nullptr.
  static TMirelGridThemeServices* Create();
  // The live instance, nullptr when there is none.
  static TMirelGridThemeServices* Instance();
  // Releases the drawing resource, then the two owned objects, and forgets the instance.
  ~TMirelGridThemeServices();
  // Frees the instance (nullptr does nothing).
  static void Free(TMirelGridThemeServices* Services) { delete Services; }

  TMirelGridThemeServices(const TMirelGridThemeServices&) = delete;
  TMirelGridThemeServices& operator=(const TMirelGridThemeServices&) = delete;

  // Owned objects of the themes; freed with the instance.
  std::unique_ptr<QObject> FirstObject;
  std::unique_ptr<QObject> SecondObject;
  uint32_t Value = 0;  // not interpreted here
  std::string Name;
  // The drawing resource (none when empty); released first on destruction.
  std::unique_ptr<QPixmap> GdiObject;

 private:
  TMirelGridThemeServices() = default;
};
