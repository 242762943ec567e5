#pragma once

#include "products/contract/VerzekeringBlackbox.h"

#include <QString>

class BlackboxRegistryT;
class QDomDocument;

// The Delta Lloyd products on the universal calculation service: each checks
// its inputs, writes the insurer's message as text, sends it in the
// XMLInvoer of its request and reads the insurer's answer elements. The base
// holds the text forms both messages use and the family's busy guard.
class DeltaLloydWSBaseBBT : public VerzekeringBlackboxT
{
public:
    using VerzekeringBlackboxT::VerzekeringBlackboxT;

    // "yyyymmdd"; a zero date gives "00000000".
    static QString DatumTekst(TDateTime aDatum);
    // Two decimals, fixed, with a decimal point.
    static QString BedragTekst(double aWaarde);
    // Maand "1", Kwartaal "3", Halfjaar "6", any other "12".
    static QString TermijnTekst(int aPremieTermijn);

    static QString familieNaam() { return QStringLiteral("Delta Lloyd"); }

    // The message of the last calculation (empty before).
    const QString &laatsteBericht() const { return fBericht; }

protected:
    QString fBericht;
};

// "Delta Lloyd Overlijdensrisicoverzekering" ("DLORVWS"): term life for one
// or two insured, level or decreasing to nil.
class DeltaLloydRisicoWSBBT : public DeltaLloydWSBaseBBT
{
public:
    using DeltaLloydWSBaseBBT::DeltaLloydWSBaseBBT;

    static VerzekeringModuleInfoT klasseInfo();
    VerzekeringModuleInfoT moduleInfo() const override;
    void Create() override;
    std::unique_ptr<BlackBoxRisicoDekkingT> GetRisicoDekking(const QString &aNaam) const override;
    bool VerzekerdeBedragenGelijk(const QString &aNaam) const override;
    bool BedragenGelijkHouden(const QString &aNaam) const override;

    int berekenPremie() override;

    // The namespaces of the insurer's term-life calculation interface and of
    // its answer.
    static const QString &interfaceNamespace();
    static const QString &antwoordNamespace();

private:
    int controleer();
    QString bericht() const;
    int leesAntwoord(const QDomDocument &anAntwoord);
};

// "Delta Lloyd Hypotheekspaarverzekering" ("DLHSV"): a mortgage savings
// insurance; positions 7 and 8 compute the premium for the target capital,
// 0 and 1 the capital of the premium, with a value per year.
class DeltaLloydHSVBBT : public DeltaLloydWSBaseBBT
{
public:
    using DeltaLloydWSBaseBBT::DeltaLloydWSBaseBBT;

    static VerzekeringModuleInfoT klasseInfo();
    VerzekeringModuleInfoT moduleInfo() const override;
    void Create() override;
    void InitUitgangsPositie() override;
    std::unique_ptr<BlackBoxRisicoDekkingT> GetRisicoDekking(const QString &aNaam) const override;

    int berekenKapitaal() override;
    int berekenPremie() override;

private:
    bool premieGevraagd() const;
    int controleer();
    QString bericht() const;
    int leesAntwoord(const QDomDocument &anAntwoord);
};

void registreerDeltaLloydWsModules(BlackboxRegistryT &aRegistry);
