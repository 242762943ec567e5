#pragma once

class BlackboxRegistryT;

// The general insurer's modules: the free-input modules ("VILV", "VILU",
// "VIBL", "VIBLU", "VILR", "VIRV", "VIAV", "VISV"), the general term life
// "ARIS", mixed insurance "AMENG", annuity insurance "ALIJF" and savings
// insurance "ASP", and the bank-savings members of the base itself
// (the free-input account "VIBS" and the goal saving "ALGDSP"; the BLG and
// Florius accounts are rows of their own families).
void registreerGeneriekeFamilie(BlackboxRegistryT &aRegistry);
