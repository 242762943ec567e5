#pragma once

#include "core/base/Exceptions.h"

#include <QString>
#include <functional>
#include <optional>
#include <vector>

// A tiered figure: n + 1 values w0..wn and n ascending upper limits
// g0..g(n-1), written as "w0;g0;w1;...;wn". Tiers are numbered from 0.
class TSteps
{
public:
    TSteps() = default;
    // Nothing when the text is not a valid tier list (an unreadable number,
    // an empty part, or values and limits that do not alternate ending in a
    // value).
    static std::optional<TSteps> uitTekst(const QString &aTekst);
    // Decimal comma, as the user's settings file stores it.
    QString getTekst() const;

    int getAantalSchalen() const { return static_cast<int>(fWaarden.size()); }
    bool heeftGrens() const { return !fGrenzen.empty(); }

    // Reads outside the list answer 0; writes beyond it extend the list.
    double GetValue(int anIndex) const;
    double GetLimit(int anIndex) const;
    void SetValue(int anIndex, double aWaarde);
    void SetLimit(int anIndex, double aGrens);

    // The value of the tier that holds x: w0 when x is not above g0, else the
    // value after the last limit that x exceeds.
    double GetStepValue(double x) const;
    // The tiered sum: w0 × min(x, g0) + Σ wi × max(min(x, gi) − g(i−1), 0)
    // + wn × max(x − g(n−1), 0).
    double GetTotal(double x) const;
    double ZoekWaarde(double x) const { return GetStepValue(x); }
    double BerekenStaffel(double x) const { return GetTotal(x); }

    bool operator==(const TSteps &) const = default;

private:
    std::vector<double> fWaarden;
    std::vector<double> fGrenzen;
};

// "HypInstellingen.ini is niet compleet": a required figure is missing or a
// tier list has no limit.
class EHypInstellingenNietCompleet : public ETarvoError
{
public:
    EHypInstellingenNietCompleet();
};

// The mortgage cost settings: section "HypInstellingen" of the installation's
// "HypInstellingen.ini" (the built-in file when the ini folder has none),
// overridden by the user's "HypInstellingenX.ini". Percentages are fractions,
// amounts euros. The NHG fee, VAT and transfer tax always come from the
// product database (values 196, 393 and 369) whenever the settings load.
class HypInstellingenT
{
public:
    static constexpr int kWaardeBorgtochtprovisieNHG = 196;
    // The NHG fee of 2026 as a fraction of the loan (0.40 %, the figure of
    // the shipped product database), for a product database without value
    // 196. Source: Rijksoverheid, NHG-grens 2026 (8 October 2025).
    static constexpr double kBorgtochtprovisieNHG2026 = 0.004;
    // The general VAT rate of 2026 (Wet op de omzetbelasting 1968, art. 9:
    // 21 %), the default of numbered value 393.
    static constexpr double kBTW2026 = 0.21;
    static constexpr int kWaardeBTW = 393;
    static constexpr int kWaardeOverdrachtsbelasting = 369;

    // The numbered values of the product database: (id, default) → value.
    // Installed once at start-up; until then every value is its default.
    using ProductWaardeLookup = std::function<double(int anId, double aDefault)>;
    static void setProductWaardeLookup(ProductWaardeLookup aLookup);

    // Loads at once; raises EHypInstellingenNietCompleet. An empty folder
    // means: the built-in installation file, and no user file.
    HypInstellingenT(const QString &anInstallatieMap, const QString &aGebruikersMap);

    // The single instance, loaded on first use from the environment's ini
    // folder and the user's configuration folder (or the folders set below).
    static HypInstellingenT &getInstance();
    // Sets the folders and drops the instance; the next getInstance loads.
    static void setMappen(const QString &anInstallatieMap, const QString &aGebruikersMap);
    static void vergeet();

    // Loads every figure again from the files and the product database.
    void laad();
    // Writes every figure to "HypInstellingenX.ini" (decimal comma); raises
    // ETarvoError when the file cannot be written.
    void bewaarGebruikersInstellingen() const;
    // Removes the section "HypInstellingen" from "HypInstellingenX.ini"
    // (other sections stay) and loads again.
    void herstelStandaard();

    double getBTW() const { return BTW; }
    // The registry fee of a mortgage deed for a mortgage amount.
    double getNotariskostenHypotheekKadastraalRecht(double aHypotheekbedrag) const;

    QString getGebruikersBestand() const;

    double Afsluitprovisie = -1;
    double BorgtochtprovisieNHG = kBorgtochtprovisieNHG2026;
    double BTW = kBTW2026;
    double Overdrachtsbelasting = 0.06;
    double executiewaardePercentage = 0.9;
    double InflatieCorrectie = 0.03;
    double WOZPercentage = 1.0;
    TSteps Courtage;
    TSteps Taxatiekosten;
    double TaxatiekostenMin = -1;
    int GebruikPercentage = 1;
    int GebruikVastBedrag = 0;
    double TaxatieVastBedrag = 0;
    double NotariskostenInschrijvingRegister = -1;
    TSteps NotariskostenHypotheekKadastraalRecht;
    double NotariskostenTransportKadastraalRecht = -1;
    double NotariskostenTransportKadastraalRechtGedeeldPerceel = -1;
    double NotariskostenKadastraleKosten = -1;
    double LijfRekenRente = 0.01;

private:
    void zetStandaard();
    void laadVelden();

    QString fInstallatieMap;
    QString fGebruikersMap;
};
