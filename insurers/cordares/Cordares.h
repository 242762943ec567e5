#pragma once

#include "products/contract/VerzekeringBlackbox.h"

#include <vector>

// One insured life of the Cordares projection.
struct TPersoon
{
    // Whole years at the start date, counted from the first day of the birth
    // month.
    int leeftijd = 0;
    bool man = true;
    bool roker = false;
    // The waiver loading of the occupation class; 0 without the waiver.
    float beroepsFactor = 0;
};

// One month of the projection.
struct TMaandRegel
{
    float jaarFractie = 0;
    float leeftijd1 = 0;
    float leeftijd2 = 0;
    float premieFractie = 0;
    double sterfte1 = 0;
    double sterfte2 = 0;
    double eersteSterfte = 0;
    double overleving = 0;
    double annuiteitFactor = 0;
    double uitkering = 0;
    float vrijstellingFractie1 = 0;
    float vrijstellingFractie2 = 0;
    double aoKans1 = 0;
    double aoKans2 = 0;
    double vrijstellingsKosten = 0;
};

// The base of the Cordares modules: class-level values, premium terms month,
// quarter, half-year and year, smoker and non-smoker, no premium deposit,
// starting positions 7 and 21, the covers "Gelijkblijvend", "Lineair
// dalend" and "Annuitair dalend" (exact names); one insured amount for both
// lives. The premium is a month-by-month present-value projection in the
// program's own code.
class CordaresBBT : public VerzekeringBlackboxT
{
public:
    using VerzekeringBlackboxT::VerzekeringBlackboxT;

    static VerzekeringModuleInfoT klasseInfo();
    VerzekeringModuleInfoT moduleInfo() const override { return klasseInfo(); }

    void Create() override;
    void InitUitgangsPositie() override;
    std::unique_ptr<BlackBoxRisicoDekkingT> GetRisicoDekking(const QString &aNaam) const override;
    bool VerzekerdeBedragenGelijk(const QString &aNaam) const override;
    bool BedragenGelijkHouden(const QString &aNaam) const override;

    // The premium per term from the inputs: the client (always) and the
    // partner (when insured) as lives, the annuity rate of the client's cover
    // ("Annuitair dalend": invoerClientPercentage / 100, "Lineair dalend": 0,
    // else level), 3 % interest and the client's amount. A failed projection
    // sets the failure text; a net premium asked (invoerPremieSoort 1) does
    // not exist: no message. Both give aOk false and 0.
    double berekenCordaresPremie(bool &aOk);

    // The premium per term of the projection, or -1 when it fails (among
    // others a premium income of 0 or less, as for a term code without
    // payments and no waiver). aAnnuiteit below 0 is a level cover; 0 a
    // linear decrease.
    static double berekenJaarPremie(const std::vector<TPersoon> &aPersonen, int aMaanden, double aAnnuiteit,
                                    double aRente, int aTermijn, double anBedrag);
    // The projection's months, as berekenJaarPremie fills them (empty when a
    // look-up fails).
    static std::vector<TMaandRegel> maandRegels(const std::vector<TPersoon> &aPersonen, int aMaanden,
                                                double aAnnuiteit, int aTermijn, double anBedrag);

    // The monthly death probability; -1 outside ages 16..119.
    static double sterfteKans(int aLeeftijd, bool aMan, bool aRoker);
    // The disability rate; -1 outside ages 30..75.
    static double arbeidsongeschiktheidsKans(int aLeeftijd);
    // The premium-paying months: a decreasing cover stops a third of the
    // term in years (rounded with 0.48) before its end, at most five years;
    // a level cover pays over the whole term.
    static float premieBetaalMaanden(bool aDalend, int aMaanden);
    // The part of the yearly premium due in month i for term code t over N
    // premium months: min(c, N - i) * w / 12 in the paying months (every c
    // months: 1, 3, 6, 12 for t = 1, 3, 4, 5; other codes never), w = 0.78
    // in the first ten years, 1 after.
    static float premieFractie(int i, int t, float N);
    // The waiver loading of an occupation class: 2 -> 0.65, 3 -> 0.8, 4 -> 1,
    // 5 -> 1.25, 6 -> 1.5, others 0.
    static float beroepsFactor(const QString &aKlasse);

    static QString mislukTekst() { return QStringLiteral("Berekening van Cordares HRP is niet succesvol."); }
    static constexpr double kKostenPerMaand = 5;
    static constexpr double kRente = 0.03;
};

// The Cordares Hypotheek Risico Plan ("CHRP"): the age checks, then the
// projection premium. Occupation classes 2 to 6.
class CordaresHRPBBT final : public CordaresBBT
{
public:
    using CordaresBBT::CordaresBBT;

    static VerzekeringModuleInfoT klasseInfo();
    VerzekeringModuleInfoT moduleInfo() const override { return klasseInfo(); }

    void Create() override;
    int berekenPremie() override;
};
