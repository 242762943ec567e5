#pragma once

// What the tests of the HDN messages share: a product database with the
// lenders the rules name, an office with its users, intermediary numbers,
// purchasing combinations, estate agents, notaries and commission rows, a
// fixed moment and GUIDs, walkers and resolvers that record what they were
// given, one field resolved on its own, and the reference dossier (a couple
// with everything a mortgage application carries).

#include "core/base/Clock.h"
#include "hdn/definitions/HDNObject.h"
#include "hdn/definitions/HDNWandeling.h"
#include "model/ModelAdressen.h"
#include "model/ModelKantoor.h"
#include "tests/products/ProductDbTestSupport.h"

#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

class BlackboxControllerT;
class BusinessruleObjectT;
class HDNEntiteitT;
class NewDossierDataT;

// ---- the product database -------------------------------------------------------

// A lender the HDN rules test, with its arrangement "HDN-" + code.
struct HDNGeldverstrekkerT
{
    int id;
    const char *code;      // MaatspCode
    const char *hdnCode;   // HDNcode (the lender-specific definition file)
    int hdnVersie;
    bool isStater;
};

// The lenders of the fixture: codes AA, SN, BL, AR, MT, HT, DL, BN, IN, AU and
// a plain lender "XX", all of version 150; "V8" of version 88 and "V4" of
// version 46.
const std::vector<HDNGeldverstrekkerT> &HDNTestGeldverstrekkers();

// Arrangements of lender V8 under an id of their own ("FOASRB", "NN"): the
// walkers choose loan options and commission specifications by that id.
const std::vector<const char *> &HDNTestEigenArrangementen();

// The shipped product database with the fixture's lenders and arrangements,
// each lender's savings and investment mortgage (code + "SPAAR", code +
// "BELEG", fixed for 10 and 20 years), and a controller (without product
// modules) on it.
class HDNProductDbT
{
public:
    HDNProductDbT();
    ~HDNProductDbT();

    ProductDb &db() { return fDb.db(); }
    BlackboxControllerT &controller() { return *fController; }
    HDNProductGegevensT gegevens() { return HDNProductGegevensT::van(*fController); }
    // The arrangement id of a lender code ("HDN-" + code).
    static QString arrangement(const QString &aCode) { return QStringLiteral("HDN-") + aCode; }

private:
    TestProductDbT fDb;
    std::unique_ptr<BlackboxControllerT> fController;
};

// The fixture's database, built once for the whole test program.
HDNProductDbT &GedeeldeHDNProductDb();

// ---- the office ----------------------------------------------------------------

// An office of its own with users, intermediary numbers per lender (the
// lender's id as key, "TP" + id as number), commission rows, and address
// lists (estate agents, notaries, purchasing combinations) held in memory.
class HDNKantoorT
{
public:
    HDNKantoorT();
    ~HDNKantoorT();

    KantoorDataT &kantoor() { return *fKantoor; }
    // The notary of role 4 ("Passerend en Transporterend") and its GUID.
    static QString notarisGUID() { return QStringLiteral("{6E0A6F1C-0000-4000-8000-000000000004}"); }

private:
    class AdressenT;
    std::unique_ptr<AdressenT> fAdressen;
    std::unique_ptr<KantoorDataT> fKantoor;
};

// ---- the moment and GUIDs ----------------------------------------------------------

// A fixed moment for the program's clock and the walk, and GUIDs counted up
// from 1 ("{00000000-0000-0000-0000-000000000001}", ...).
class HDNVasteKlokT
{
public:
    explicit HDNVasteKlokT(TDateTime aNu);

    TDateTime nu() const { return fNu; }
    HDNWandelDienstenT diensten();

private:
    TDateTime fNu;
    ScopedClockOverrideT fKlok;
    std::shared_ptr<int> fTeller = std::make_shared<int>(0);
};

// ---- recording walkers and resolvers ---------------------------------------------------

// What a walker was given.
struct HDNWalkOpnameT
{
    HDNWalkerSoortT soort = HDNWalkerSoortT::WalkHeader;
    QString pad;
    int index = 0;
    int volgnummer = 0;
    QString berichtSoort;
    int verzekerden = 0;
    bool vanClient = false;
    bool vanPartner = false;
    int persoon = 0;
    int polisIndex = 0;
    bool bestaand = false;
    bool constructieRisico = false;
    const void *polis = nullptr;
    int taxBetOpdrachtgever = 0;
};

// A field a resolver was given.
struct HDNResolveOpnameT
{
    QString soort;
    QString pad;
    QString veld;
    int veldNummer = 0;
};

class HDNOpnemerT
{
public:
    // Every walker records its call; with aEchteHeader the Header walker is
    // the program's (and records nothing). Every resolver kind in
    // aResolverSoorten records its fields.
    HDNWandelOmgevingT omgeving(const HDNWandelDienstenT &aDiensten, bool aEchteHeader = false,
                                const QStringList &aResolverSoorten = {});

    std::vector<HDNWalkOpnameT> van(HDNWalkerSoortT aSoort) const;
    int aantal(HDNWalkerSoortT aSoort) const { return int(van(aSoort).size()); }

    std::vector<HDNWalkOpnameT> walks;
    std::vector<HDNResolveOpnameT> resolves;
};

// ---- one field resolved --------------------------------------------------------------

// What a resolver left in a field, and the dossier fields it marked (path
// within its object, state) in visiting order.
struct HDNVeldUitkomstT
{
    bool gevonden = false;
    QString waarde;
    bool gezet = false;
    bool weglaten = false;
    bool isReferentie = false;
    QString regelnummer;
    std::vector<std::pair<QString, std::uint8_t>> markeringen;
};

// Resolves the field aVeld of the entity at aPad ("Header",
// "Header.VerzendDt", ...) of a clone of the definition, with the resolver of
// aResolverSoort of the environment, on the dossier's current calculation;
// anExtra is what a walker would hand on (a counter, a cover's record). The
// resolver sees the path of anInvoer where it gives one (a walker that
// names an occurrence by its own name), else aPad.
HDNVeldUitkomstT LosVeldOp(const BusinessruleObjectT &aDefinitie, const QString &aPad, const QString &aVeld,
                           NewDossierDataT &aDossier, const HDNWandelOmgevingT &anOmgeving,
                           const HDNProductGegevensT &aProducten, const QString &aResolverSoort,
                           const HDNWandelInvoerT &anInvoer = {}, const HDNResolveExtraT &anExtra = {});

// Every simple field of the dossier whose state is no longer the untouched 3.
std::vector<std::pair<QString, std::uint8_t>> HDNMarkeringen(NewDossierDataT &aDossier);

// The definition of a kind and version made from the program's sources and
// loaded (for LosVeldOp and the walkers' tests).
std::unique_ptr<BusinessruleObjectT> LaadHDNTestDefinitie(HDNBerichtSoortT aSoort, int aVersie);

// ---- the reference dossier ---------------------------------------------------------------

// The reference dossier: a couple (Jan and Anna de Vries) with monthly-paid
// permanent employments (the first of each with overtime), a business of
// the partner, an obligation and a consumer credit, child alimony paid, an
// owner-occupied home whose parts 1 and 3 move along at their rate, a
// purchase of an existing home of 475.000 (market value the same) with NHG
// at lender aCode's arrangement, its costs and own money as
// ZetHDNReferentieAankoop sets them, two
// loan parts at that lender's products (the first a savings mortgage with a
// savings insurance, the second an investment mortgage with an investment
// account with a target capital), a term-life insurance of both
// with its capital and monthly premium in the construction, a bank-savings
// insurance, an income-protection policy whose single premium is financed
// with the mortgage, and a notary of role 4 who is named with the office's
// address.
std::unique_ptr<NewDossierDataT> MaakHDNReferentieDossier(const QString &aCode = QStringLiteral("XX"));

// The purchase of the reference dossier's calculation brought in line with
// its loan: the price stays, the costs are the ones the financing page
// proposes for it (transfer tax, notary, valuation, NHG fee, the financed
// income-protection premium), the parts that move along are the moved
// amount, and the own money closes the gap, so that the new parts and the
// moving parts together are the mortgage. Run it again after a change to
// the parts.
void ZetHDNReferentieAankoop(NewDossierDataT &aDossier);

// The monthly amount of the state-pension year comes from a run of the
// current situation, which the program installs at start-up from a layer
// above the HDN code. The HDN tests stand it in: 0 (the person is the first
// of the couple to reach the age) unless a test sets its own source for its
// scope; each call is counted per person (0 client, 1 partner).
class HDNAOWJaarBronT
{
public:
    explicit HDNAOWJaarBronT(double aClient = 0.0, double aPartner = 0.0);
    ~HDNAOWJaarBronT();
    HDNAOWJaarBronT(const HDNAOWJaarBronT &) = delete;
    HDNAOWJaarBronT &operator=(const HDNAOWJaarBronT &) = delete;

    int aanroepen(int aPersoon) const { return (*fAanroepen)[aPersoon == 0 ? 0 : 1]; }

private:
    std::shared_ptr<std::array<int, 2>> fAanroepen = std::make_shared<std::array<int, 2>>();
};
