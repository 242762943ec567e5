#pragma once

// The rules of the cover-per-insured page (UV.2), apart from its widgets:
// the ten rows, which of them the insurer accepts, the amounts still to be
// insured, the prefill from the dossier, the checks on going forward and
// the writing of the rows into the policy.

#include "core/base/Types.h"

#include <QString>

#include <array>
#include <optional>

class AnalyseAlgemeenDataT;
class UitvaartVerzekeringDataT;

inline constexpr int kUitvaartDekkingRijen = 10;

// One row; a birth date of 0 is an empty date, an answer or sex of 0 an
// empty choice (answers 1 Ja, 2 Nee; sex 1 Man, 2 Vrouw).
struct UitvaartDekkingRijT
{
    QString achternaam;
    QString voorletters;
    TDateTime geboorte = 0;
    int geslacht = 0;
    std::array<int, 3> antwoord{};
    bool acceptatie = false;
    std::optional<double> gewenst;
    std::optional<double> geregeld;
    std::optional<double> teDoen;

    // What the rules enable.
    bool persoonAan = true;
    bool antwoordenAan = false;
    bool bedragenAan = false;

    bool persoonCompleet() const;
    double teDoenWaarde() const { return teDoen.value_or(0); }
};

// The limits of an insurer code.
struct UitvaartDekkingGrenzenT
{
    int maxLeeftijd;
    double minimum;
    double maximum;
};
UitvaartDekkingGrenzenT UitvaartDekkingGrenzen(const QString &aCode);
// 1 for OGUV, 2 for KBUV, else 10.
int UitvaartDekkingRijLimiet(const QString &aCode);
// The three question texts of an insurer code (C empty for Dela).
std::array<QString, 3> UitvaartGezondheidsVragen(const QString &aCode);

struct UitvaartDekkingStandT
{
    std::array<UitvaartDekkingRijT, kUitvaartDekkingRijen> rijen;
    QString code;
    bool vrijeAcceptatie = false;
    bool vraagC = true;
    TDateTime ingang = 0;
    int gefocust = -1;
    int compleet = 0;
    bool calculatorAan = false;

    // Code, free acceptance (insurer 3, 4, 5), question C and start date
    // of the policy.
    void bind(const UitvaartVerzekeringDataT &aPolis);
    // The age at the start date in whole years.
    int leeftijd(const UitvaartDekkingRijT &aRij) const;
};

// The change rules, after every change. An enabled answer left empty stays
// empty and keeps the row from being accepted (unless acceptance is free):
// nobody's health is taken as "Nee" without the question being answered.
void PasDekkingRegelsToe(UitvaartDekkingStandT &aStand);

// Row 0 the client, then partner and children by insurer code.
void VulDekkingVoor(UitvaartDekkingStandT &aStand, const AnalyseAlgemeenDataT &aAlgemeen);
// The stored records over the rows, up to the row limit; nothing without
// records.
void LaadDekking(UitvaartDekkingStandT &aStand, const UitvaartVerzekeringDataT &aPolis);
// The stored records that storing would delete beyond the rows written.
int DekkingTeVerwijderen(const UitvaartDekkingStandT &aStand, const UitvaartVerzekeringDataT &aPolis);
// The question asked before such records are deleted.
QString DekkingVerwijderVraag(int aLimiet);
// The rows with a surname into the records, in row order; records after
// the last one written are deleted.
void BewaarDekking(const UitvaartDekkingStandT &aStand, UitvaartVerzekeringDataT &aPolis);

// The calculator's amount: every accepted row with an empty or 0 desired
// amount and the focused row when accepted; then the rules.
void VulCalculatorBedrag(UitvaartDekkingStandT &aStand, double aBedrag);

// Surname capitalised, initials rewritten and cut to 12 characters.
QString UitvaartAchternaam(const QString &aTekst);
QString UitvaartVoorletters(const QString &aTekst);

// The first failing check of going forward: its message, the row and the
// control the focus goes to. No message with a row means a silent refusal.
struct UitvaartDekkingFoutT
{
    enum class VeldT { Achternaam, Geboorte, AntwoordA, Gewenst, Geen };
    QString tekst;
    int rij = 0;
    VeldT veld = VeldT::Geen;
};
std::optional<UitvaartDekkingFoutT> ValideerDekking(const UitvaartDekkingStandT &aStand);

inline const QString kKlaverbladHerinnering =
    QStringLiteral("Vergeet niet per verzekerde de gezondheidsverklaring in het aanvraagformulier in te vullen!");

// The address behind an Onderlinge link ("offerte", "flyer", "brochure",
// "productkaart"), from the configuration file shipped with the program;
// empty when missing or not a web address.
QString UitvaartOnderlingeAdres(const QString &aSleutel);
