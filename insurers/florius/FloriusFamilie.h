#pragma once

class BlackboxRegistryT;

// The Florius modules: the term-life members, the savings insurance and the
// bank-savings account.
void registreerFloriusFamilie(BlackboxRegistryT &aRegistry);
