#pragma once

#include "products/contract/VerzekeringBlackbox.h"

class BlackboxRegistryT;

namespace goudse {
struct InvoerDataSH;
}

// "SpaarSlim verzekering" ("GDSSS"), the savings insurance of the De Goudse
// SpaarSlim mortgage. It checks the product's rules, sends one call bereken
// to the service "spaarhypotheek" of "bbgoudse.dll" through the Goudse
// transport and copies premium, single premium, high/low ratio, the premium
// of the first insured person's premium waiver (uitvoerOpslagVerz1) and the
// yearly surrender values back.
//
// A transport or SOAP failure ends the calculation with its Dutch text and
// result 1.
class GoudseSpaarSlimBBT : public VerzekeringBlackboxT
{
public:
    using VerzekeringBlackboxT::VerzekeringBlackboxT;

    static VerzekeringModuleInfoT klasseInfo();
    VerzekeringModuleInfoT moduleInfo() const override;
    void Create() override;
    void InitUitgangsPositie() override;
    std::unique_ptr<BlackBoxRisicoDekkingT> GetRisicoDekking(const QString &aNaam) const override;
    // The file version of "bbgoudse.dll" in the program folder; empty when it
    // cannot be read.
    QString GetVersie() const override;

    int berekenPremie() override;
    int berekenPremieenpremieEenmalig() override;

    // The request of the current inputs, as bereken sends it.
    goudse::InvoerDataSH maakInvoer() const;
    // The checks; 0 passes, 1 with foutmelding set.
    int controleer();

    static QString familieNaam() { return QStringLiteral("Goudse"); }

private:
    int rekenViaDienst();
};

void registreerGoudseFamilie(BlackboxRegistryT &aRegistry);
