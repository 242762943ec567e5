#pragma once

#include "insurers/abnamro/AbnAmroBase.h"

class BlackboxRegistryT;

// The ABN AMRO insurances on the program's bridge: the Meegroeiverzekering
// ("AAMG", capital) and the Spaargroeiverzekering ("AASG", savings) are rows
// of ABNAMROMGHBBT; the Startzekerverzekering ("AASZ") adds its own term rule
// and own-home treatment. Each checks the term by tax box and the ages before
// the program runs. The two bank-savings accounts ("AABSP", "AAKGS") are rows
// of the bank-savings base and never run the program.
class ABNAMROMGHBBT : public ABNAMROBaseBBT
{
public:
    using ABNAMROBaseBBT::ABNAMROBaseBBT;

    int BerekenMetProgramma(RichtingT aRichting, RunT aRun) override;

    static QString box3Tekst() { return QStringLiteral("De minimale looptijd bij belastingbox 3 is 10 jaar"); }
    static QString box1Tekst() { return QStringLiteral("De minimale looptijd bij belastingbox 1 is 15 jaar"); }
    static QString clientLeeftijdTekst() { return QStringLiteral("De cliënt is ouder dan 56 jaar. Dit is niet toegestaan."); }
    static QString partnerLeeftijdTekst()
    {
        return QStringLiteral("De partner is ouder dan 56 jaar. Dit is niet toegestaan.");
    }

protected:
    // The term and age checks of the members; 0 passes, 1 refuses.
    int controleerLidInvoer();
    int controleerLeeftijden();
};

class ABNAMROStartzekerBBT : public ABNAMROMGHBBT
{
public:
    using ABNAMROMGHBBT::ABNAMROMGHBBT;

    void Create() override;
    int BerekenMetProgramma(RichtingT aRichting, RunT aRun) override;
    // Client and partner are insured for the same amount in the level covers.
    bool VerzekerdeBedragenGelijk(const QString &aNaam) const override;

    static QString altijd30JaarTekst() { return QStringLiteral("De looptijd bij belastingbox 1 is altijd 30 jaar"); }
};

void registreerAbnAmroFamilie(BlackboxRegistryT &aRegistry);
