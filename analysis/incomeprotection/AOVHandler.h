#pragma once

// The contract of an insurer's housing income-protection product
// ("woonlastenverzekering", "Hypotheek-AOV", "Woon-AOV"): one handler per
// product prices its covers, checks its acceptance limits and gives the
// monthly benefit the calculation run asks for. A handler is a plain
// calculation object: the caller (a product page or the set-up of a run,
// AOVKoopsomControllerT) creates it, fills the input fields, sets the birth
// dates and asks BerekenKoopsom for a single premium (PremieTermijn 0) or
// BerekenPremie for a periodic one. The benefit operations read the inputs
// and change nothing; they may be asked any number of times.
//
// A handler never raises for bad input: a premium operation answers an
// error text, empty when the input is accepted; the amounts are then to be
// ignored. Insured amounts are held per year; single premiums are whole
// euros (halves to even), periodic premiums keep their decimals.

#include "calculation/scenario/WoonAOVUitkeringCalculationObject.h"

#include "core/base/Types.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <optional>

class AOVHandlerT : public AOVUitkeringHandlerT
{
public:
    ~AOVHandlerT() override;
    AOVHandlerT(const AOVHandlerT &) = delete;
    AOVHandlerT &operator=(const AOVHandlerT &) = delete;

    // ---- The insurer's offer; set by each handler's constructor, read by
    // the choice lists of the pages. Sets hold bit n for value n.
    QStringList Beroepen;                         // occupations; empty: none asked
    std::optional<QStringList> EigenRisicoDuren;  // waiting periods in months, as text
    std::uint8_t PremieTermijnOpties = 0;         // payment terms (TermijnEnumerationT)
    std::uint16_t DekkingOpties = 0;              // cover forms (AOVVormEnumerationT); empty hides the choice
    std::uint32_t ContractduurOpties = 0;         // bit n: a contract of n + 1 years
    std::optional<QStringList> EindLeeftijden;    // end ages, as text
    int MinLooptijd = 0;
    int MaxLooptijd = 0;                          // term in years
    int MinLeeftijd = 0;
    int MaxLeeftijd = 0;                          // age at taking out
    double MinVerzekerdBedrag = 0.0;
    double MaxVerzekerdBedrag = 0.0;              // insured amount per month

    // ---- Input, set by the caller (the field of AOVDataT in brackets).
    QString BeroepUitInkomen;            // occupation of the first income item
    QString Beroep;                      // occupation the calculation uses
    bool ExtraKorting = false;           // (ExtraProvisie)
    bool PeriodiekeBetaling = false;
    std::uint8_t GekozenExtras = 0;      // 1 motorcycling, 2 suitable work, 4 machine wood working
    std::uint8_t Dekking = 0;            // cover form
    std::uint8_t Variatie = 0;           // 0 "Vanaf 55%", 1 "Vanaf 80%"
    int Looptijd = 0;                    // term; the end age for some products
    bool VerlengdeUitkering = false;     // disability benefit for the whole term
    bool Uitkering24Maanden = false;     // disability benefit for 24 months
    std::uint8_t UitkeringsduurNB = 0;   // survivors' benefit duration
    bool ExtraPassendeArbeid = false;
    std::uint8_t UitkeringType = 0;      // 0 full from 35 %, 1 pro rata
    std::uint8_t KeuringType = 0;
    TDateTime Geboortedatum = 0.0;       // the insured (the partner when only the partner is)
    TDateTime GeboortedatumPartner = 0.0; // the second person; 0: none
    bool Roker = false;
    std::uint8_t Geslacht = 0;           // 0 man
    std::uint8_t GeslachtPartner = 0;
    std::uint8_t PremieTermijn = 0;      // 0 "Eenmalig": a single premium
    int EigenRisicoDuur = 0;             // waiting period in months
    double VerzekerdBedragAO = 0.0;      // per year: VerzekerdBedrag x 12
    std::uint8_t ContractduurIndex = 0;  // disability cover: years - 1
    int UitkeringsduurAO = 0;            // months
    int UitkeringsduurWW = 0;            // months (BestaandUitkeringduurWWClient)
    double AfsluitProvisie = 0.0;
    double DoorlopendeProvisie = 0.0;    // percentages from the commission code
    TDateTime Ingangsdatum = 0.0;        // start of the insurance
    bool VolledigeUitkering = false;
    bool AOdekking15_35 = false;
    std::uint8_t Claimbeoordeling = 0;
    std::uint8_t Uitkeringshoogte = 0;
    std::uint8_t Korting = 0;
    std::uint8_t PartnerKorting = 0;
    std::uint8_t KortingPremieNB = 0;
    double VerzekerdBedragWW = 0.0;      // per year
    double VerzekerdKapitaalDerde = 0.0; // capital of the third cover (VerzekerdKapitaalEA)
    std::uint8_t ContractduurIndexWW = 0;
    std::uint8_t ContractduurIndexDerde = 0;
    int CombinatieKoopsomDuur = 0;       // months for the Cardif products, else years
    bool CombinatieBetaling = false;
    TDateTime StartdatumPremiePeriode = 0.0;
    int PartnerLooptijd = 0;
    bool UitkeringNaContracteinde = false; // the benefit may outlast the contract
    std::uint8_t Verzekerden = 0;        // 0 client, 1 partner, 2 both
    std::uint8_t VerdeelSleutel = 0;     // 0 all to the first, 1 70/30, 2 50/50
    std::uint8_t Beroepsklasse = 0;

    // ---- Output and state of handlers that know more.
    QString ProvisieTekst;
    bool EngineGeladen = false;

    virtual void SetGeboortedatum(TDateTime aGeboortedatum);
    virtual void SetGeboortedatumPartner(TDateTime aGeboortedatum);

    // The display name of the handler's product value ("??" for a value the
    // product enumeration lacks).
    virtual QString GetProductNaam() const;
    // A number of years as a position in a list; 0 unless a handler maps it.
    virtual int GetKeuzePositie(int aJaren) const;
    // The position of the occupation in the insurer's list, -1 when the
    // list lacks it.
    virtual int GetBeroepIndex(const QString &aBeroep) const;

    // The single premiums of the disability, unemployment and third cover.
    virtual void BerekenKoopsom(double &aKoopsomAO, double &aKoopsomWW, double &aKoopsomDerde,
                                QString &aFout) = 0;
    // Single and periodic premiums at once. Handlers with an outside engine
    // answer both from one call; the others give their single premium and
    // then their periodic premium (the first error text wins).
    virtual void BerekenKoopsomEnPremie(double &aKoopsomAO, double &aKoopsomWW,
                                        double &aKoopsomDerde, double &aPremieAO,
                                        double &aPremieWW, double &aPremieDerde, QString &aFout);
    // The premiums per payment term; the base answers three zeros and leaves
    // the text as it was.
    virtual void BerekenPremie(double &aPremieAO, double &aPremieWW, double &aPremieDerde,
                               QString &aFout);
    virtual void BerekenPremieAanvullend(double &aPremieAO, double &aPremieWW,
                                         double &aPremieDerde, QString &aFout);

    // The monthly disability benefit for a person (0 client, 1 partner) on a
    // date, for a benefit that started on anUitkeringStart: the yearly
    // insured amount / 12 for an insured person, from the start for
    // UitkeringsduurAO months, not past the contract (unless
    // UitkeringNaContracteinde) and not from the person's state-pension
    // (AOW) date on. The degree is not used here.
    double GetUitkeringAO(int aPersoon, double anAOPercentage, TDateTime aDatum,
                          TDateTime anUitkeringStart) const override;
    // The same for unemployment, with the unemployment amount, duration and
    // contract.
    double GetUitkeringWW(int aPersoon, double anAOPercentage, TDateTime aDatum,
                          TDateTime anUitkeringStart) const override;
    // The capital of the third cover, paid to the person who is not the
    // insured one (either person when both are insured); not divided.
    virtual double GetUitkeringDerdeDekking(int aPersoon, double anAOPercentage, TDateTime aDatum,
                                            TDateTime anUitkeringStart) const;

    // The disability contract in months for 5 to 30 years; 0 otherwise.
    int ContractduurInMaanden() const;

    int getProduct() const { return fProduct; }
    // The age of the insured person in whole years on the day of the
    // calculation (the program's clock).
    int leeftijdOpRekendatum() const;

protected:
    // aProduct: the handler's value of AOVProductEnumerationT. Payment terms
    // offered: single and monthly.
    explicit AOVHandlerT(int aProduct);

    // The yearly insured amount for a person by the policy's insured
    // (Verzekerden): the amount for the insured, 0 for the other, the amount
    // for either when both are insured.
    double bedragVoor(int aPersoon, double aJaarbedrag) const;
    // The state-pension date of the person asked: the partner's own when
    // both are insured, else the insured person's.
    TDateTime aowDatumVan(int aPersoon) const;
    // The birth date of the person asked by that rule.
    TDateTime geboortedatumVan(int aPersoon) const;

private:
    // The base benefit rule shared by the three covers.
    double uitkering(double aBedrag, int aUitkeringsduur, int aContractduurIndex, int aPersoon,
                     TDateTime aDatum, TDateTime anUitkeringStart) const;

    int fProduct;
};

// The acceptance texts that several handlers share; amounts are written as
// "€ " and whole euros.
namespace AOVMelding {

// "Hypotheek-AOV: "
QString voorvoegsel();
QString minimaalBedrag(double aMinimum);
QString maximaalBedrag(double aMaximum);
QString afrondenPer25();
QString minimaleLeeftijd(int aLeeftijd);
QString maximaleLeeftijd(int aLeeftijd);
// The age limit of the client at a contract of so many years.
QString maximaleLeeftijdBijLooptijd(int aJaren, int aLeeftijd);
// A product with a monthly premium only, asked for a single premium (no
// acceptance message, so without the prefix).
QString alleenMaandpremie();

} // namespace AOVMelding
