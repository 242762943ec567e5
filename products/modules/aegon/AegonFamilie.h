#pragma once

class BlackboxRegistryT;

// The Aegon modules: the bank-savings accounts "AEGBS" and "AEGBSX2" and the
// ten products that compute through the Aegon library.
void registreerAegonFamilie(BlackboxRegistryT &aRegistry);
