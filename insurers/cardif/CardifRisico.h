#pragma once

#include "insurers/cardif/CardifRisicoAbi.h"
#include "products/bridge/RekenBibliotheek.h"
#include "products/contract/VerzekeringBlackbox.h"

#include <QByteArray>
#include <vector>

class BlackboxRegistryT;

// The base of Cardif's Budget Life: the call of "BbORV" in "CRDORVBB.DLL"
// (CardifRisicoAbi.h), looked for in the module folder, then in the
// program's folder; a failed load is tried again at the next calculation.
class CardifBBT : public VerzekeringBlackboxT
{
public:
    using VerzekeringBlackboxT::VerzekeringBlackboxT;

    static VerzekeringModuleInfoT klasseInfo();
    VerzekeringModuleInfoT moduleInfo() const override;
    void Create() override;
    std::unique_ptr<BlackBoxRisicoDekkingT> GetRisicoDekking(const QString &aNaam) const override;

    // The records of "BbORV" with the texts they point to.
    struct BbInvoerT
    {
        std::vector<TarvoUtf16> ingangsdatum, dekking, clientGeboorte, clientGeslacht, partnerGeboorte,
            partnerGeslacht, optie1, optie2, optie3;
        CardifBbPolisT polis{};
        CardifBbPersonenT personen{};
        CardifBbOptiesT opties{};
    };
    // Fills the records of the current inputs (the pointers into aInvoer's
    // texts, so it must not be copied afterwards).
    void vulBbInvoer(BbInvoerT &anInvoer) const;

    // Loads the library and calls it; the premium of the chosen term.
    int BerekenBbORV();

    static constexpr const char *kBestand = "CRDORVBB.DLL";

private:
    RekenBibliotheekT fBibliotheek;
};

// "Cardif Budget Life" ("CARDIFR").
class CardifrisicoBBT : public CardifBBT
{
public:
    using CardifBBT::CardifBBT;

    static VerzekeringModuleInfoT klasseInfo();
    VerzekeringModuleInfoT moduleInfo() const override;
    void Create() override;
    int berekenPremie() override;
};

// "Cardif Life Care ORV" ("CRDLC"): its own acceptance checks, then
// "BbCrdOverlijdensRisico" in "CrdOverlijdensRisico.dll", looked for in the
// application folder, then in the program's folder.
class CardifLifeCareBBT : public VerzekeringBlackboxT
{
public:
    using VerzekeringBlackboxT::VerzekeringBlackboxT;

    static VerzekeringModuleInfoT klasseInfo();
    VerzekeringModuleInfoT moduleInfo() const override;
    void Create() override;
    void InitUitgangsPositie() override;
    std::unique_ptr<BlackBoxRisicoDekkingT> GetRisicoDekking(const QString &aNaam) const override;
    bool DekkingsMethodenGelijk(const QString &aNaam) const override;
    bool VerzekerdeBedragenGelijk(const QString &aNaam) const override;
    bool BedragenGelijkHouden(const QString &aNaam) const override;

    // The premium-paying term in months of a term: the whole term for a
    // level cover; for a decreasing one 60 months less from 180 months on,
    // 60 % (truncated) from 60 months on, else the term.
    int BepaalPremieDuur(int aMaanden) const;

    int berekenPremie() override;

    // The library's input record with the texts it points to.
    struct LcInvoerT
    {
        QByteArray geboortedatum1, geboortedatum2, relatie1, relatie2, ingangsdatum;
        CardifLcInvoerT record{};
    };
    void vulLcInvoer(LcInvoerT &anInvoer) const;

    static constexpr const char *kBestand = "CrdOverlijdensRisico.dll";

private:
    // The acceptance checks; empty when they pass.
    QString controleer() const;

    RekenBibliotheekT fBibliotheek;
};

void registreerCardifRisicoFamilie(BlackboxRegistryT &aRegistry);
