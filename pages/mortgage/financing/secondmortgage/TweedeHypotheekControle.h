#pragma once

// Page H.5 without widgets: which fields the page opens, requires or hides
// (from the dossier, as the page shows them on entry) and its checks before
// the wizard moves forward. The checks answer their messages in order, each
// with the sheet amount the focus goes to; the page shows them.

#include <QString>

#include <vector>

class FinancieringsBladT;
class TweedeHypotheekBerekeningT;

struct TweedeHypotheekVeldStaatT
{
    bool partner = false;
    bool snsPersoneel = false;
    // The repayment fields are open only for what the process marked.
    bool inlosVerplichtingenAan = false;
    bool inlosBox1ClientAan = false;
    bool inlosBox1PartnerAan = false;
    // The NHG fee and the NHG parts (deposits, energy saving) follow NHG.
    bool nhg = false;
    // The ownership shares change: the transfer tax must be filled.
    bool overdrachtsbelastingVerplicht = false;
    // Both partners lived in an owner-occupied home: both reserves required.
    bool reservesVerplicht = false;
    // A ground lease on the present home opens its buy-out (required when it
    // was bought off until a date) and the choice to acquire ownership.
    bool erfpachtAan = false;
    bool erfpachtVerplicht = false;
    bool afkoopExPartnerAan = false;
};

TweedeHypotheekVeldStaatT BepaalVeldStaat(const TweedeHypotheekBerekeningT &aReken);

struct TweedeHypotheekMeldingT
{
    QString tekst;
    // The sheet amount (or "NHG") that gets the focus; empty: none.
    QString veld;
    // An information message does not stop the page.
    bool stopt = true;
};

// The checks in their order. The field rules and the first rules stop at
// their first failure; the SNS staff notice, the SNS income-mortgage rules
// and the required transfer tax and reserves run whatever went before.
// Without NHG an energy-saving amount is set to 0 (the field is hidden).
// The framework's own required-field check comes before these.
std::vector<TweedeHypotheekMeldingT> ControleerTweedeHypotheek(FinancieringsBladT &aBlad,
                                                                TweedeHypotheekBerekeningT &aReken,
                                                                const TweedeHypotheekVeldStaatT &aStaat);
bool ControleGeslaagd(const std::vector<TweedeHypotheekMeldingT> &aMeldingen);
