#pragma once

class BlackboxRegistryT;

// The Bouwfonds modules: the term life and the savings insurance.
void registreerBouwfondsFamilie(BlackboxRegistryT &aRegistry);
