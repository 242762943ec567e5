#pragma once

class BlackboxRegistryT;

// The BLG modules: the savings insurance and the bank-savings account.
void registreerBLGFamilie(BlackboxRegistryT &aRegistry);
