#pragma once

// The rules of the funeral premium page (UV.92), apart from its widgets:
// per insured one choice of four (a monthly premium to 65 or to 85, a
// single premium or a child policy), the premiums of NorthWest's tariff,
// the totals, the checks on going forward and the storing.

#include <QString>

#include <array>
#include <optional>

class UitvaartVerzekeringDataT;

inline constexpr int kUitvaartPremieRijen = 10;

enum UitvaartOptieT : int
{
    kOptie65 = 0,
    kOptie85 = 1,
    kOptieEenmalig = 2,
    kOptieKind = 3,
};

struct UitvaartPremieRijT
{
    QString naam;
    bool gevuld = false;
    // The insured's record in the policy's list; -1 for an empty row.
    int record = -1;
    double kapitaal = 0;
    // The value shown: the capital, or for a child the highest periodic
    // cover of an earlier row.
    double waarde = 0;
    int leeftijd = 0;
    std::array<bool, 4> optie{};
    std::array<bool, 4> optieAan{true, true, true, true};
    // The to-65, to-85, single and child amounts.
    std::array<double, 4> premie{};
};

struct UitvaartPremieStandT
{
    std::array<UitvaartPremieRijT, kUitvaartPremieRijen> rijen;
    int verzekeraar = 0;
    // Item indexes of "0%".."24%" and "0%".."5%".
    int provisiePremie = 0;
    int provisieEenmalig = 0;
    int termijn = 1;
    int betalingswijze = 0;
    bool indexatie = false;

    bool boven55 = false;
    bool boven75 = false;
    double hoogsteDekking = 0;
    bool periodiek = false;
    bool eenmalig = false;
    bool kind = false;
    bool volwassene = false;
    double perMaand = 0;
    double perKwartaal = 0;
    double perJaar = 0;
    double perEenmalig = 0;
};

// The insured with an amount still to be insured, in list order, at most
// ten, each row keeping its record; the age limits lock the options.
void LaadPremie(UitvaartPremieStandT &aStand, const UitvaartVerzekeringDataT &aPolis);
// A row's option box clicked: the row becomes that one choice (when the
// box is enabled).
void KiesOptie(UitvaartPremieStandT &aStand, int aRij, int anOptie);
// The premiums and totals (NorthWest and Caelesta only).
void HerberekenPremie(UitvaartPremieStandT &aStand);
// The first showing: a row without a choice gets the single premium when
// someone is above 75, the premium to 85 when someone is above 55, else
// the premium to 65; child policies only below 18.
void ZetStandaardOpties(UitvaartPremieStandT &aStand);
// The first failing check of going forward.
std::optional<QString> ValideerPremie(const UitvaartPremieStandT &aStand);
// Into the policy, each row into its own record, with its own to-age
// choice (1 to 65, 2 to 85, 0 otherwise); the policy gets the choice of
// the first paying row.
void BewaarPremie(const UitvaartPremieStandT &aStand, UitvaartVerzekeringDataT &aPolis);

// Forgets the premiums and payment choices of the policy and its insured:
// they are one insurer's figures, and the premium pages of another insurer
// load them as their own.
void WisPremie(UitvaartVerzekeringDataT &aPolis);

// The commission items as the model keeps them ("0%".."24%").
QString UitvaartProvisieTekst(int anIndex);
int UitvaartProvisieIndex(const QString &aTekst, int aMaximum);
