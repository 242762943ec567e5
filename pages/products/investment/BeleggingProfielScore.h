#pragma once

// The answers of an investor-profile questionnaire as a policy or account
// keeps them, and the profile they score.
//
// The answers text holds, for every answered question, its key, "=", the
// number of the chosen answer (1 = the first) and "#", one after the other:
// "K1=2#K2=1#". The score of a questionnaire combines the points of the
// chosen answers by the definition's method and names the first profile
// whose range holds it.

#include <QString>

class BeleggingsProfielDataT;

// The chosen answer of a question in an answers text: 0 when the key is not
// there or nothing follows it, -1 when what follows is no number.
int GekozenAntwoordUitTekst(const QString &aAntwoorden, const QString &aVraagGUID);

// Sets the chosen answer of every question of the definition from the text.
void LeesGekozenAntwoorden(BeleggingsProfielDataT &aDefinitie, const QString &aAntwoorden);

// The answers text of the definition's questions: every question in order,
// also those without an answer (number 0).
QString AntwoordenTekst(const BeleggingsProfielDataT &aDefinitie);

// The profile the answers score: its name (empty when none) and number (the
// profile scale, 0 when none).
struct BeleggingProfielUitslagT
{
    QString naam;
    int nummer = 0;
};
BeleggingProfielUitslagT BepaalBeleggingProfiel(const BeleggingsProfielDataT &aDefinitie,
                                               const QString &aProfielCode);
