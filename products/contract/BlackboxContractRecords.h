#pragma once

#include "core/base/Types.h"

#include <QHash>
#include <QString>
#include <array>
#include <bitset>
#include <initializer_list>
#include <optional>
#include <vector>

class ProductDb;

// The starting positions a product module can calculate from: one flag per
// position number 0..35. A new module allows only 21 (free input); modules
// switch on the positions their product computes (the term-life family bases
// reset to {22}).
class BlackboxUitgangsPositieT
{
public:
    static constexpr int kAantal = 36;

    BlackboxUitgangsPositieT() { fPosities.set(21); }
    static BlackboxUitgangsPositieT alleen(std::initializer_list<int> aPosities);

    bool mogelijk(int aPositie) const;
    // A position outside 0..35 is ignored.
    void zet(int aPositie, bool aMogelijk = true);
    void wis() { fPosities.reset(); }
    std::bitset<kAantal> posities() const { return fPosities; }

    // The position each flag of the stored flag list stands for, in the
    // list's order (-1: a flag without a position), for exchange formats
    // that keep that list: 0-9, 11, 12, 10, 13, 14, -, 23, five -, 21, 24, 25.
    static const std::array<int, 25> &vlagPosities();

private:
    std::bitset<kAantal> fPosities;
};

// How a risk cover is entered and how it runs.
class BlackBoxRisicoDekkingT
{
public:
    BlackBoxRisicoDekkingT() = default;
    BlackBoxRisicoDekkingT(bool aBedrag, bool aBedragDaaltNaar, bool aPercentage, int aDekkingInvoerType,
                           int aDekkingType, int aVolgorde, QString aNaam, QString anHDNCode = QString())
        : bedrag(aBedrag), bedragdaaltnaar(aBedragDaaltNaar), percentage(aPercentage),
          dekkinginvoertype(aDekkingInvoerType), dekkingtype(aDekkingType), volgorde(aVolgorde),
          naam(std::move(aNaam)), hdnCode(std::move(anHDNCode))
    {
    }

    // Which amounts the cover asks for.
    bool bedrag = false;
    bool bedragdaaltnaar = false;
    bool percentage = false;
    int dekkinginvoertype = 0;
    // 0 level, 1 linear, 2 annuity-shaped, 3 share of the policy value,
    // 4 premium restitution, 5 policy split, 6 none or 110 % of the value;
    // the layer only stores it.
    int dekkingtype = 0;
    int volgorde = 0;
    QString naam;
    // The HDN cover code; may be empty.
    QString hdnCode;
};

// One year (or the end of the term) of a product module's results.
class BlackBoxJaarResultaatT
{
public:
    int Jaar = 0;
    double EindkapitaalPremievrij = 0;
    double KapitaalGemiddeld = 0; // at the historical fund return
    double KapitaalGemiddeld2 = 0;
    double KapitaalStandaard = 0; // at 4 % gross
    double KapitaalStandaard2 = 0;
    double KapitaalKeuze = 0;
    double KapitaalPessimistisch = 0;
    double Premie = 0;
    double ExtraPremie = 0;
    double DepotOnttrekking = 0;
    double DepotRente = 0;
    double DepotWaarde = 0;
    double RestantDepot = 0;
    double RenteInJaar = 0;
    double SomBetaaldePremies = 0;
    double PremievrijBijOverlijden = 0;
    double PremievrijBijLeven = 0;
    double AfkoopWaarde = 0;
    double PolisWaarde = 0;
    double BasisBedrag = 0;
    double ExtraBedrag1 = 0;
    double ExtraBedrag2 = 0;
    double NettoRendPercCum = 0;
    // yyyymmdd
    int DatumBerekeningAfkoop = 0;
    int DatumBerekeningPremievrij = 0;
    double CumRisicoPremieGemiddeld = 0;
    double CumRisicoPremieStandaard = 0;
    double CumRisicoPremieKeuze = 0;
    double CumRisicoPremiePessimistisch = 0;
    double CumOverigeKostenGemiddeld = 0;
    double CumOverigeKostenStandaard = 0;
    double CumOverigeKostenKeuze = 0;
    double CumOverigeKostenPessimistisch = 0;
    // Values a module delivers under its insurer's own keys.
    QHash<QString, double> specifiek;
};

// One year of an investment account.
class BlackBoxJaarResultaatBeleggingT
{
public:
    int Jaar = 0;
    double Waarde = 0;
};

// One planned deposit (positive) or withdrawal (negative) of a module.
class TStortEnOnttrek
{
public:
    double Bedrag = 0;
    int Termijn = 0; // TermijnEnumerationT value
    TDateTime Begindatum = 0;
    TDateTime Einddatum = 0;
    bool GeenOnttrekking = false; // the entry is a deposit
    QString Omschrijving;
};

// The gross and net return of one return scenario.
class RendementFormatT
{
public:
    double bruto = 0;
    double netto = 0;
    void SetBrutoRendement(double aWaarde) { bruto = aWaarde; }
    void SetNettoRendement(double aWaarde) { netto = aWaarde; }
};

// One fund of a product (table Fondsen).
class BlackBoxFondsT
{
public:
    // The four return scenarios of a fund's results.
    enum ScenarioT { Historisch = 0, Standaard4 = 1, Keuze = 2, Pessimistisch = 3 };

    QString GUID;
    QString Naam;
    QString Code;
    QString hdnFondscode;
    QString BBCode;
    QString Type;
    bool IsSpaarFonds = false;
    bool ValutaRisico = false;
    bool Bestaat5jaar = false;
    bool Bestaat20jaar = false;
    int AanvangHistorie = 0;
    std::array<double, 6> vermogensverdeling{}; // asset-class shares
    std::array<bool, 6> valutaRisicos{};
    int Profiel = 0; // 0..8
    int MinVerdeling = 0;
    int MaxVerdeling = 100;
    double HistorischRendement = 0;
    double Beheervergoeding = 0;
    double BeheerKostenPerc = 0;
    double BeheerKostenPercmetNHG = 0;
    double AankoopKostenPerc = 0;
    double FondsKostenMaatschappij = 0;
    double FondsKostenBeheerder = 0;
    double FondsKostenGarantie = 0;
    // Marks some insurers' programs ask per fund.
    bool BonusRendementwaarde = false;
    bool LoyaliteitsRendement = false;
    // The share chosen by the user in percent; 0 = not chosen.
    double Deelname = 0;
    double KapitaalGemiddeld = 0;
    double KapitaalGemiddeld2 = 0;
    double KapitaalStandaard = 0;
    double KapitaalStandaard2 = 0;
    double KapitaalKeuze = 0;
    double KapitaalPessimistisch = 0;
    std::array<RendementFormatT, 4> FondsRendement{};
    // Values set from outside that replace the database's.
    std::optional<double> historischRendementOverride;
    std::optional<double> beheerskostenOverride;

    double GetHistorischRendement() const;
    // The override, else the NHG or the ordinary management costs.
    double GetBeheerskosten() const;
    // Stores the NHG flag and recomputes the return shown with the fund.
    void SetNHG(bool aNHG);
    bool nhg() const { return fNHG; }
    // Historical return less management costs.
    double getoondRendement() const { return fGetoondRendement; }

private:
    bool fNHG = false;
    double fGetoondRendement = 0;
};

// The funds of a product in the table's order. Lookups ignore letter case.
class BlackBoxFondsControllerT
{
public:
    // Reads the funds of a product code; throws ProductDbError when the
    // database cannot be read.
    void laad(ProductDb &aDb, const QString &aProductCode);
    // One fund by its database id (GUID), whatever its product; nothing
    // when there is none. Throws ProductDbError like laad.
    static std::optional<BlackBoxFondsT> leesFonds(ProductDb &aDb, const QString &aGUID);

    int Count() const { return int(fFondsen.size()); }
    BlackBoxFondsT &item(int anIndex);
    const BlackBoxFondsT &item(int anIndex) const;
    void voegToe(BlackBoxFondsT aFonds) { fFondsen.push_back(std::move(aFonds)); }
    std::vector<BlackBoxFondsT> &fondsen() { return fFondsen; }
    const std::vector<BlackBoxFondsT> &fondsen() const { return fFondsen; }

    // The number of funds with a share above 0.
    int aantalMetDeelname() const;
    BlackBoxFondsT *ZoekOpNaam(const QString &aNaam);
    BlackBoxFondsT *GetFondsByNaam(const QString &aNaam) { return ZoekOpNaam(aNaam); }
    BlackBoxFondsT *GetFondsByGUID(const QString &aGUID);
    BlackBoxFondsT *GetFondsByCode(const QString &aCode);

private:
    std::vector<BlackBoxFondsT> fFondsen;
};

