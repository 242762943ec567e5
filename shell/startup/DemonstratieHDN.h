#pragma once

// The office's HDN folder at start-up: an office that names no HDN folder of
// its own (the demonstration office of a fresh installation) gets the
// demonstration installation in the user's data folder, made or completed
// here, so its messages are validated and placed on this machine. An office
// with a folder of its own is left as it is. The folder that holds the in
// folder ("HDNIndirMap") points at the installation too when the office
// names none.

#include <QString>

// Returns the office's HDN folder after the check (empty without an office).
QString ZorgVoorDemonstratieHDN();
