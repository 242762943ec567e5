#pragma once

class BlackboxRegistryT;

// The Aegon modules: the bank-savings accounts "AEGBS" and "AEGBSX2", the
// ten products that compute through the Aegon library and the products that
// compute through the universal calculation service. The savings mortgage
// policy "AEGSPR" and "AEGVBWHYP" exist on both roads; a code yields one
// class, and for these two it is the library module (it also gives the year
// results and fund returns, which the service's answer does not carry).
// The annuities "AEGGI" and "AEGGK" compute through the service as well.
void registreerAegonFamilie(BlackboxRegistryT &aRegistry);
