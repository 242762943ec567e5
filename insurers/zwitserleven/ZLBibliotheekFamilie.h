#pragma once

class BlackboxRegistryT;

// Zwitserleven's products on its calculation library "zleven.dll" (the term
// life and the two savings plans) and its bank-savings account.
void registreerZwitserlevenBibliotheekFamilie(BlackboxRegistryT &aRegistry);
