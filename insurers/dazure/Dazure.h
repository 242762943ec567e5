#pragma once

#include "insurers/ModuleRij.h"
#include "products/bridge/RekenProgramma.h"
#include "products/contract/VerzekeringBlackbox.h"

#include <QByteArray>
#include <QString>

class BlackboxRegistryT;

// One Dazure survivor's insurance.
struct DazureRijT
{
    ModuleRijT module;
    // invoerPremieSoort the product stands for (0 none, 1 net).
    int premieSoort = 0;
};

// The survivor's insurances of Dazure ("GoedIdee", "GoudIdee"): term-life
// products priced by the insurer's program "Dazure/Verne.ORVblackbox.exe".
// For a premium the module checks the inputs, writes the input document
// (InputParams), runs the program on it and reads the premium and the
// premium duration from the output document (OutputParams) the program
// writes beside it.
//
// The documents hold birth dates and amounts: each calculation writes them
// under a fresh name in its private work folder (the program's working
// folder), removed afterwards, and the run has a time limit. Where only the
// partner is insured, the partner is the first insured person.
class GoedIdeeBBT : public VerzekeringBlackboxT
{
public:
    GoedIdeeBBT(ProductDb &aDb, const DazureRijT &aRij);

    VerzekeringModuleInfoT moduleInfo() const override;
    void Create() override;
    void InitUitgangsPositie() override;
    std::unique_ptr<BlackBoxRisicoDekkingT> GetRisicoDekking(const QString &aNaam) const override;
    bool VerzekerdeBedragenGelijk(const QString &aNaam) const override;
    bool BedragenGelijkHouden(const QString &aNaam) const override;
    int berekenPremie() override;

    // The input checks; 0 passes, 1 refuses with foutmelding.
    int ControleerInvoer();
    // The input document.
    QByteArray InvoerXML() const;
    // Reads the output document; 0 with uitvoerPremie set, 1 with
    // foutmelding.
    int LeesUitvoer(const QByteArray &anUitvoer);

    static QString ProgrammaNaam() { return QStringLiteral("Verne.ORVblackbox.exe"); }
    static QString ProgrammaSubmap() { return QStringLiteral("Dazure"); }
    static QString geenUitvoerTekst()
    {
        return QStringLiteral("De uitvoerfile wordt niet door de rekenkern aangemaakt, en kan dus niet worden uitgelezen.");
    }
    static QString nietVolgensSpecificatieTekst()
    {
        return QStringLiteral("Het resultaat van de berekening door de rekenkern voldoet niet aan de specificaties.");
    }

    int TijdslimietMs = RekenProgrammaT::kStandaardTijdslimietMs;

private:
    const DazureRijT &fRij;
};

void registreerDazureFamilie(BlackboxRegistryT &aRegistry);
