#pragma once

class BlackboxRegistryT;

// The Delta Lloyd modules: the bank-savings account "DLZP".
void registreerDeltaLloydFamilie(BlackboxRegistryT &aRegistry);
