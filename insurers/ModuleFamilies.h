#pragma once

class BlackboxRegistryT;

// Registers every product family of the program. The program's start-up
// installs this as the controller's family registration before the
// controller is built (installeerFamilieRegistratie).
void registreerAlleFamilies(BlackboxRegistryT &aRegistry);
