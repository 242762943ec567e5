#pragma once

class BlackboxRegistryT;

// The Aegon modules: the bank-savings accounts "AEGBS" and "AEGBSX2".
void registreerAegonFamilie(BlackboxRegistryT &aRegistry);
