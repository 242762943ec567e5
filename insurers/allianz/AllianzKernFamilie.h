#pragma once

class BlackboxRegistryT;

// The Allianz products of the calculation engine: the savings insurance
// "AZDSP" and the bank-savings account "AZPHBS" on the universal calculation
// service, and term life "ALIRNL" through Allianz's wrapper program.
void registreerAllianzKernFamilie(BlackboxRegistryT &aRegistry);
