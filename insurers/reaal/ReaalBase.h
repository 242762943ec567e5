#pragma once

#include "insurers/ModuleRij.h"
#include "products/contract/VerzekeringBlackbox.h"

#include <QByteArray>
#include <cstdint>
#include <memory>

class RekenBibliotheekT;
class QDomDocument;

namespace reaal {
class AntwoordT;
}

// The checks a savings member of the group runs around the base's
// calculations (ReaalSpaarLidBBT); the capital from a premium and the premium
// for a target capital differ per member.
enum class ReaalSpaarRegelT : std::uint8_t {
    // The base's calculations unchanged.
    Geen,
    // A yearly premium sum of at least 600 given and computed; each insured's
    // death cover above half the capital.
    MinimumPremiesom,
    // Each insured's death cover between 50 and 150 % of the capital.
    Bandbreedte,
    // First each insured's cover at least half the capital (in whole euros),
    // then the band of 50 to 150 %.
    BandbreedteMetHelft,
    // The first insured's cover equals the target capital.
    GelijkAanDoel,
    // Each insured's cover between half and all of the capital, and a
    // computed premium of at least 50 a month.
    HelftTotHeel,
    // Each insured's cover at least half the capital.
    Helft,
};

// A member of the Reaal group: its class-level values and what the base lets
// it choose.
struct ReaalRijT
{
    ModuleRijT module = {.maatschappijNaam = "REAAL BV", .maatschappijId = 1, .vorm = 1};
    // The engine's product code ("[SUFFIX]") and the product form
    // ("[PRODUCTVORM]", none when empty).
    const char *rekenkernProduct = "";
    const char *productVorm = "";
    // Its covers: positions 1..14 of ReaalBaseBBT::ReaalDekkingen, offered
    // in that order.
    std::uint64_t dekkingen = 0;
    // Starting positions besides free input (21).
    std::uint64_t posities = 0;
    bool premieDepot = false;
    bool garantieKapitaal = false;
    // invoerPremieSoort preset by the constructor (0: left alone).
    int premieSoort = 0;
    // Term-life line: with both covers annuity-shaped the two percentages
    // must be equal as well.
    bool annuiteitenGelijk = false;
    // Savings members (ReaalSpaarLidBBT): their checks and the capability
    // switches they set after the base's.
    ReaalSpaarRegelT spaarRegel = ReaalSpaarRegelT::Geen;
    bool paginaBerekent = false;
    bool doelIsLeningdeel = false;
    bool zonderPremievrijstelling = false;
};

// The base of every product of the Reaal group (REAAL, SNS staff products,
// BLG, Woonlife, Florius hybrid, Direktbank). It computes through the
// group's library "HHBlackBox.dll" (ReaalBibliotheek.h): the module writes
// every input as a key line, hands the text to the library and reads the
// library's key lines back into the outputs and year results. Term-life
// members whose engine product is "RISIC" price their capital and premium
// through the universal calculation service instead (ReaalCombiWs.cpp).
//
// The library is loaded at the first calculation and stays loaded for the
// life of the module object; a failed load is not tried again, every later
// calculation fails with the same text.
class ReaalBaseBBT : public VerzekeringBlackboxT
{
public:
    ReaalBaseBBT(ProductDb &aDb, const ReaalRijT &aRij);
    ~ReaalBaseBBT() override;

    VerzekeringModuleInfoT moduleInfo() const override;

    // The family's own slots.
    virtual QString ProvisieRegels() const;
    virtual QString RekenkernProduct() const;
    virtual QString ProductVorm() const;
    // "HHBlackBox.dll".
    virtual QString RekenkernBestand() const;

    // The fourteen cover names of the family, in their fixed order.
    static const QStringList &ReaalDekkingen();

    void Create() override;
    void InitUitgangsPositie() override;
    // A cover for every name: the fourteen (and the second spellings of the
    // first six) with their values, any other name as a level cover in
    // order 17.
    std::unique_ptr<BlackBoxRisicoDekkingT> GetRisicoDekking(const QString &aNaam) const override;

    int berekenKapitaal() override;
    int berekenPremie() override;
    int berekenPremieenpremieEenmalig() override;
    int berekenPremieenpremieWissel() override;
    int berekenPremieDepot() override;

    // The common key text (blocks 1 to 8). It may set invoerClientPercentage
    // to 5 (an annuity cover without a percentage), so it is no const
    // operation.
    QString MaakInvoerTekst();
    // The checks, the library call with the text and the reading of the
    // answer; 0 done, 1 failed with foutmelding.
    int BerekenViaRekenkern(const QString &aTekst);
    // The answer into the outputs; true on success.
    bool LeesUitvoerTekst(const QString &anAntwoord);

    // The request document of the term-life service road ("OVL_IN").
    QString MaakOvlInDocument();
    // The capital or premium of a "RISIC" member through the service.
    int BerekenViaWebservice();

    bool isRisic() const { return RekenkernProduct() == QLatin1String("RISIC"); }
    // The text of the last calculation (key text or request document).
    const QString &InvoerTekst() const { return fInvoerTekst; }
    const QString &BibliotheekVersie() const { return fBibliotheekVersie; }

    static QString familieNaam() { return QStringLiteral("Reaal"); }
    static constexpr int kUitvoerGrootte = 50000;

protected:
    const ReaalRijT &rij() const { return fRij; }

private:
    // Sets foutmelding; false, for the answer reader.
    bool mislukt(const QString &aTekst)
    {
        weiger(aTekst);
        return false;
    }
    int controleer();
    QString persoonBlok(bool aPartner, const QString &aLabel);
    QString fondsRegels();
    QString stortingRegels() const;
    bool laadBibliotheek();
    QString laadFoutTekst() const;
    void leesJaarResultaten(const reaal::AntwoordT &anAntwoord, int aTermijnen);
    int leesWebserviceAntwoord(const QDomDocument &anAntwoord);

    const ReaalRijT &fRij;
    std::unique_ptr<RekenBibliotheekT> fBibliotheek;
    QString fInvoerTekst;
    QString fBibliotheekVersie;
    // The running calculation was given the premium (a capital calculation).
    bool fPremieGegeven = false;
};

// The term-life members and the interest-only mortgage cover: before the
// premium calculation client and partner must have equal covers; after a
// capital calculation the end-date record carries the capital.
class ReaalRisicoBBT : public ReaalBaseBBT
{
public:
    using ReaalBaseBBT::ReaalBaseBBT;

    int berekenKapitaal() override;
    int berekenPremie() override;
};

// A savings member of the group (kind 2, the engine product "SPHLIFE" or
// "SPRHYP"): the base's calculations between the checks of its row
// (ReaalSpaarRegelT). Before either calculation a mortgage rate of exactly 0
// is refused (except for the members without checks); after a successful
// capital calculation the end-date record carries the capital. A failed
// base leaves the end-date record alone.
class ReaalSpaarLidBBT : public ReaalBaseBBT
{
public:
    using ReaalBaseBBT::ReaalBaseBBT;

    // The base's capabilities, then the row's switches.
    void Create() override;
    int berekenKapitaal() override;
    int berekenPremie() override;

    // Payments a year of a premium term: month 12, quarter 4, half year 2,
    // year 1; any other term 1, or 0 for the single premium when aEenmaligNul.
    static int betalingenPerJaar(int aTermijn, bool aEenmaligNul);

private:
    // The checks before the base's premium calculation; 0 passes.
    int controleerDekkingen();
};

// The end-date record after a capital calculation: the year count of the
// term and the capital in every scenario.
void zetEinddatumKapitaal(VerzekeringBlackboxT &aModule);

// The sixteen members of the Reaal group.
void registreerReaalFamilie(BlackboxRegistryT &aRegistry);
