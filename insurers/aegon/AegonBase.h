#pragma once

#include "insurers/ModuleRij.h"
#include "products/contract/VerzekeringBlackbox.h"

#include <cstdint>
#include <memory>

class BlackboxRegistryT;
class TInvoerData;
class TUitvoerData;

// An Aegon library member: its class-level values and the lists the base
// lets it choose.
struct AegonRijT
{
    ModuleRijT module = {.maatschappijNaam = "Aegon Verzekeringen", .maatschappijId = 128, .vorm = 1};
    const char *standaardProvisieCode = "0.0;0";
    // Its covers: positions 1..5 of AegonDekkingMethoden, offered in that
    // order.
    std::uint64_t dekkingen = 0;
    // Occupation classes (BeroepsKlasseT values 7..10).
    std::uint64_t beroepsklassen = nummers({7, 8, 9, 10});
    std::uint64_t posities = nummers({7, 8, 11, 21});
    // Client and partner always share the cover method (else: only the
    // product "AEGOVR" asks it).
    bool dekkingsMethodenAltijdGelijk = false;
};

// The Aegon life products that compute through the insurer's library
// "aegon.dll": savings mortgage policy, life-course and life mortgage
// policies, "Verzekeren en Beleggen Wonen" with and without guarantee, term
// life. Everything is here: the Aegon input checks, the cover descriptions,
// the filling of the input record, the two library entries and the reading
// of the answer into the outputs, year results and funds. The members are
// rows (AegonRijT).
//
// The library is looked for in the module folder and loaded afresh for every
// calculation; its handle is shared by all Aegon library modules, which the
// family's busy guard keeps to one calculation at a time. Loading never
// changes the process's current folder.
class AegonBaseBBT : public VerzekeringBlackboxT
{
public:
    // The base itself ("AegonBase", kind 1).
    explicit AegonBaseBBT(ProductDb &aDb);
    AegonBaseBBT(ProductDb &aDb, const AegonRijT &aRij);
    ~AegonBaseBBT() override;

    static VerzekeringModuleInfoT klasseInfo();
    VerzekeringModuleInfoT moduleInfo() const override;
    QString StandaardProvisieCode() const override;

    // The library file name, "aegon.dll".
    virtual QString RekenbibliotheekNaam() const;

    // The five Aegon cover methods in their order.
    static const QStringList &AegonDekkingMethoden();
    // The position 1..5 of an exactly matching name; -1 when none matches.
    static int ZoekDekkingMethode(const QString &aNaam);

    // Premium terms 1, 3, 4, 5 (also for the high premium), the row's
    // occupation classes and covers, the premium deposit for the products
    // that are no term life.
    void Create() override;
    void InitUitgangsPositie() override;

    std::unique_ptr<BlackBoxRisicoDekkingT> GetRisicoDekking(const QString &aNaam) const override;
    // True exactly for the product "AEGOVR" (or a member whose row says so).
    bool DekkingsMethodenGelijk(const QString &aNaam) const override;
    bool VerzekerdeBedragenGelijk(const QString &aNaam) const override;
    bool BedragenGelijkHouden(const QString &aNaam) const override;

    // Each runs BerekenAegon.
    int berekenKapitaal() override;
    int berekenPremie() override;
    int berekenPremieenpremieEenmalig() override;
    int berekenPremieenpremieWissel() override;

    // The Aegon checks by product code, in order: the return of "AEGLLW" at
    // least 4 %; "AEGLLH", "AEGLHV" and "AEGSPR" at most 360 months; "AEGLLW"
    // 180 to 360 months as own-home policy, else 120 to 600; "AEGOVR" and
    // "AEGOVR_OUD" at least 50,000 for each insured person. 0 passes, 1 fails
    // with foutmelding.
    int ControleerInvoer();
    // The checks, the input record, the library run; 0 done, 1 failed with
    // foutmelding.
    int BerekenAegon();
    // Loads the library afresh (the previous load is released first); true
    // when both entries were found.
    bool LaadDLL();
    // One library calculation on the filled input record.
    int RekenAegonDLL();

    // The input record of the last calculation (none before the first).
    const TInvoerData *Invoerdata() const { return fInvoerData.get(); }

    // The family's name for its busy guard and messages.
    static QString familieNaam() { return QStringLiteral("Aegon"); }
    // The answer buffers (UTF-16 code units, the zero included).
    static constexpr int kMetaCapaciteit = 1 << 16;
    static constexpr int kAntwoordCapaciteit = 1 << 20;

protected:
    const AegonRijT &rij() const { return fRij; }

private:
    // The starting situation the library counts for the running position.
    int uitgangssituatie() const;
    void vulInvoerData(TInvoerData &anInvoer);
    int neemAntwoordOver(const TUitvoerData &anUitvoer);
    QString laadFoutTekst() const;

    const AegonRijT &fRij;
    std::unique_ptr<TInvoerData> fInvoerData;
};

// The ten Aegon library members.
void registreerAegonBibliotheekModules(BlackboxRegistryT &aRegistry);
