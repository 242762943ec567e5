#pragma once

#include "products/contract/VerzekeringBlackbox.h"

class BlackboxRegistryT;
class QDomDocument;

// "Dela LeefDoorPlan" ("DELALDP"), the term life of the funeral insurer DELA.
// It checks the insurer's acceptance rules (the first failing one is
// shown), writes the insurer's "PL69" message, sends it through the universal
// calculation service and reads the premium of the chosen payment term.
//
// The policy starts on the first day of the month after
// invoerAanvangstDatum (unless that is a first day already) and ends the
// term later; the message writes dates in the program's short date form.
class DelaDLPwsBBT : public VerzekeringBlackboxT
{
public:
    using VerzekeringBlackboxT::VerzekeringBlackboxT;

    static VerzekeringModuleInfoT klasseInfo();
    VerzekeringModuleInfoT moduleInfo() const override;
    void Create() override;
    std::unique_ptr<BlackBoxRisicoDekkingT> GetRisicoDekking(const QString &aNaam) const override;
    bool DekkingsMethodenGelijk(const QString &aNaam) const override;
    bool VerzekerdeBedragenGelijk(const QString &aNaam) const override;

    int berekenPremie() override;

    // The policy start sent to the insurer.
    TDateTime Polisingang() const;
    // The message of the last calculation (empty before).
    const QString &laatsteBericht() const { return fBericht; }

    static QString familieNaam() { return QStringLiteral("Dela"); }

private:
    int controleer();
    QString bericht() const;
    int leesAntwoord(const QDomDocument &anAntwoord);

    QString fBericht;
};

void registreerDelaFamilie(BlackboxRegistryT &aRegistry);
