#pragma once

class BlackboxRegistryT;

// The Delta Lloyd modules: the bank-savings account "DLZP", and term life
// "DLORVWS" and the mortgage savings insurance "DLHSV" on the universal
// calculation service.
void registreerDeltaLloydFamilie(BlackboxRegistryT &aRegistry);
