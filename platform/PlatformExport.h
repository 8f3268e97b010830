// Visibility macros: each shared library exports only what crosses its boundary.
#pragma once

#define MIREL_EXPORT __attribute__((visibility("default")))
