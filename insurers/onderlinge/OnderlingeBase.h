#pragma once

#include "insurers/ModuleRij.h"
#include "products/contract/VerzekeringBlackbox.h"

#include <QByteArray>
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

class RekenBibliotheekT;

namespace onderlinge {
class AntwoordT;
class SessieT;
struct IngangenT;
} // namespace onderlinge

// A member of the Onderlinge 's Gravenhage family: its class-level values and
// what the base lets it choose.
struct OnderlingeRijT
{
    ModuleRijT module = {.naam = "OnderlingeBase",
                         .maatschappijNaam = "Onderlinge 's Gravenhage U.A.",
                         .maatschappijId = 121,
                         .vorm = 1};
    // The product group the library lists the products of; empty: by kind
    // ("LYFKV" annuity build-up, "BGRF" funeral, "HYP" otherwise).
    const char *productGroep = "";
    // Starting positions besides free input (21).
    std::uint64_t posities = nummers({7, 8});
    // AantalMogelijkeVerzekerden.
    int aantalVerzekerden = 2;
    // The covers offered: positions 1..5 of the family's list (Dekkingen);
    // none given: all five.
    std::uint64_t dekkingen = 0;
    // infoPartnerAlleenMogelijk: the partner may be the only insured.
    bool partnerAlleen = true;
};

// What the family reports besides the contract's outputs. Cleared with them.
struct OnderlingeUitvoerT
{
    // The premium-waiver covers of the first and second insured person.
    std::array<double, 2> premieVrijstelling{};
    std::array<TDateTime, 2> eindePremieVrijstelling{};
    // The example capitals at 6.1 % (historical profit share) and 4.0 %.
    // The second example capital: for the annuity build-up the one at 4.8 %
    // (60 % of the historical share); for a capital insurance the NHG
    // example ("BEDRAG_NHG_VOORBEELD_RENDEMENT_PROGNOSE"), whose 4.8 % one is
    // the contract's uitvoerKapitaal2.
    double voorbeeldKapitaalHistorisch = 0;
    double voorbeeldKapitaal4 = 0;
    double voorbeeldKapitaal2 = 0;
    double overlijdensUitkering = 0;
    double winstPercentage60 = 0;
    double productRendement60 = 0;
    double winstPercentageHistorisch = 0;
    double premieKinderdekking = 0;
    double voorbeeldWinstKapitaalHistorisch = 0;
    double voorbeeldWinstKapitaal60 = 0;
    double voorbeeldWinstKapitaal4 = 0;
    double winstPercentage4 = 0;
    double productRendement4 = 0;
    double percentageVoorbeeldKapitaal4 = 0;
    double percentageVoorbeeldKapitaalHistorisch = 0;
    double percentageVoorbeeldKapitaal60 = 0;
    std::array<double, 3> totaleInleg{};
    double brutoRendementHistorisch = 0;
    double brutoRendement60 = 0;
    double brutoRendement4 = 0;
    double brutoRendementGarantie = 0;
    double kostenVerzekering = 0;
    QString risicoIndicatie;
    // Commission of the adviser (TP) and of the chain: initial, recurring,
    // number of recurring payments, end date.
    double afsluitProvisieTP = 0, doorlopendeProvisieTP = 0, aantalKerenTP = 0;
    TDateTime eindeProvisieTP = 0;
    double afsluitProvisieKeten = 0, doorlopendeProvisieKeten = 0, aantalKerenKeten = 0;
    TDateTime eindeProvisieKeten = 0;
    // Cost transparency.
    double totaleKosten = 0;
    double eersteKostenAanbieder = 0, eersteKostenBemiddelaar = 0;
    double doorlopendeKostenAanbieder = 0, doorlopendeKostenBemiddelaar = 0;
    double nettoRendementZonderKosten = 0;
    double gemiddeldeKostenPercentage = 0;
    // Copied from the inputs.
    bool bedrijfsSparen = false;
    bool metDoelkapitaal = false;
    double doelkapitaalBedrag = 0;
    // A medical examination is needed (1) or not (0).
    int keuringNodig = 0;
    std::array<double, 2> premieDubo{};
    QString productOmschrijving;
    QString tariefSleutel;
    double rekenrente = 0;
    // The commission the calculation was made with, as sent to the library:
    // net pricing, the built-in commission percentage (0: none) and the
    // commission chain's code ("NKETEN": no chain).
    bool netpricing = false;
    double inbouwProvisiePercentage = 0;
    QString ketenCode = QStringLiteral("NKETEN");

    // The clause flags from the result codes.
    bool winstdelingAan = false, winstdelingUit = false;
    bool complexAan = false, complexUit = false;
    bool inbouwProvisieAan = false, inbouwProvisieUit = false;
    bool lageTermijnPremieAan = false, lageTermijnPremieUit = false;
    bool premieClausuleAan = false, premieClausuleUit = false;
    // Examination flags 1..8 (index 0..7).
    std::array<bool, 8> keuring{};
    bool dekkingWIBL = false, dekkingWIBOL = false;
};

// The commission a calculation of the family is made with, besides the
// contract's net-pricing input: a built-in commission and the commission
// chain (its code and closing-commission percentage). None by default.
struct OnderlingeProvisieT
{
    double inbouwPercentage = 0;
    QString ketenCode = QStringLiteral("NKETEN");
    double ketenPercentage = 0;
};

// The base of the products of Onderlinge 's Gravenhage U.A. (insurer 121):
// term-life covers, capital (mixed) insurances, an annuity build-up, funeral
// and target-saving insurances. It computes nothing itself: every
// calculation goes to the insurer's product-definition library "prdf_og.dll"
// (OnderlingeBibliotheek.h) in one session. The module lists the products of
// its group, picks one by a tariff key it derives from the inputs, asks for
// that product's input template, fills it and a persons record, has the
// library calculate and reads the answer. Capital insurances find the
// insured capital whose example capital meets the target in at most three
// rounds (OnderlingeKapitaal.cpp).
//
// The members differ by kind (VerzekeringsVorm) and a few values: rows of
// OnderlingeRijT (OnderlingeLeden.cpp).
class OnderlingeBaseBBT : public VerzekeringBlackboxT
{
public:
    OnderlingeBaseBBT(ProductDb &aDb, const OnderlingeRijT &aRij);
    ~OnderlingeBaseBBT() override;

    VerzekeringModuleInfoT moduleInfo() const override;

    // The product group passed to the library.
    virtual QString ProductGroep() const;
    // "prdf_og.dll".
    virtual QString BibliotheekNaam() const;

    // The five cover names of the family, in their order.
    static const QStringList &Dekkingen();

    void Create() override;
    void InitUitgangsPositie() override;
    void ClearUitvoer() override;
    std::unique_ptr<BlackBoxRisicoDekkingT> GetRisicoDekking(const QString &aNaam) const override;
    bool DekkingsMethodenGelijk(const QString &aNaam) const override;
    bool VerzekerdeBedragenGelijk(const QString &aNaam) const override;
    // 1 gives 6.1, 2 gives 4.8, 3 gives 4.0, any other 0.
    double getinfoRendementKeuze(int aKeuze, bool aNHG) override;
    // The whole calculation through the library; 0 only after the session
    // was closed without error.
    int berekenPremie() override;

    // The product input for a template and the values a, b and c of the
    // caller; the persons input.
    QString ProductInvoer(const QString &aSjabloon, double a, double b, bool c) const;
    QString PersonenInvoer() const;
    // The rate-check text of the rate row.
    static QString RekenrenteTekst(const QString &aVersie, TDateTime aDatum, double aRente, int aControlegetal);

    const OnderlingeUitvoerT &onderlingeUitvoer() const { return fUitvoer; }
    // The commission of the next calculations; kept until set again (the
    // contract's ResetInvoer leaves it).
    void zetProvisie(const OnderlingeProvisieT &aProvisie) { fProvisie = aProvisie; }
    const OnderlingeProvisieT &provisie() const { return fProvisie; }
    // The product code and tariff key of the last calculation.
    const QString &GekozenProductCode() const { return fProductCode; }
    const QString &TariefSleutel() const { return fSleutel; }

    static QString familieNaam() { return QStringLiteral("Onderlinge"); }
    static QString rekenrenteFoutTekst();
    static QString leeftijdTekst();
    // A text that does not fit its exchange area.
    static QString teLangTekst();

protected:
    const OnderlingeRijT &rij() const { return fRij; }
    bool isKapitaal() const;

private:
    friend class OnderlingeKapitaalT;

    bool laadBibliotheek();
    QString laadFoutTekst() const;
    bool controleerRekenrente();
    int reken(onderlinge::SessieT &aSessie);
    // Steps after the session opened: the product list and the tariff key,
    // the template, the calculation and the read-out.
    int kiesProduct(onderlinge::SessieT &aSessie, int n);
    int berekenEnkel(onderlinge::SessieT &aSessie, int n);
    // The library's answer of a calculation: 0 goes on, 1 fails (the
    // message of levels 2 and 3, or an answer that did not fit).
    int verwerkResultaat(int aResultaat);
    int mislukt(const QString &aTekst);
    QString tariefSleutelNietKapitaal() const;
    void leesResultatenPerSoort(onderlinge::AntwoordT &aWaarden);
    QString verplichtVeld() const;
    // Fills the first or second input areas; false when a text does not fit.
    bool vulInvoer(bool aTweede, double a, double b, bool c);
    // The example capital by the chosen return.
    double voorbeeldKapitaalNaarKeuze(const onderlinge::AntwoordT &aWaarden) const;
    // The year results of target-saving and capital insurances.
    void leesJaarResultaten(onderlinge::AntwoordT &aWaarden);
    // Which person is the first (and second) insured of the exchange: the
    // partner fills the first when insured alone.
    bool eersteIsPartner() const;
    int aantalVerzekerden() const;

    const OnderlingeRijT &fRij;
    std::unique_ptr<RekenBibliotheekT> fBibliotheek;
    std::unique_ptr<onderlinge::IngangenT> fIngangen;
    QByteArray fMelding;
    OnderlingeUitvoerT fUitvoer;
    OnderlingeProvisieT fProvisie;
    struct ProductLijstItemT
    {
        QString naam;
        QString code;
    };
    std::vector<ProductLijstItemT> fProducten;
    QString fProductCode;
    QString fSleutel;
    double fRekenrente = 0;
    bool fRestitutie = false;
    // The message level and text of the library's last non-zero answer.
    QString fMeldingNiveau;
    QString fMeldingTekst;
};
