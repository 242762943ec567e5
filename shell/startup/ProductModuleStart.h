#pragma once

#include <QString>

// The product layer's part of the start, kept in a file of its own: the
// product layer's headers cannot be mixed with those of the persistence layer.

// Puts the product database in place in the data folder (built from the
// shipped text on a fresh installation) and starts the background build of
// the product-module controller; returns at once.
void StartProductModuleBuild(const QString &aDataFolder);
// Waits for a build still running.
void WaitForProductModuleBuild();
