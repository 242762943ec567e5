#pragma once

// A key of the Word 6 text converter, left behind by an update of the office
// suite, stops documents from being generated. The browse window removes it
// silently when it is created. This installation has no text converter of
// its own: only the two keys (the plain one and its 32-bit mirror) under the
// system configuration root are looked for and cleared.

#include "core/platform/Registry.h"

#include <QStringList>

// The two key paths, plain first.
const QStringList &WordConverterKeys();

// True when either key exists; false also when the root cannot be read.
bool WordConverterKeyExists(RegistryRootT aRoot = SystemRegistryRoot());

// Deletes each of the two keys that exists; every failure (no right to
// write the root, for instance) is ignored.
void RemoveWordConverterKey(RegistryRootT aRoot = SystemRegistryRoot());
