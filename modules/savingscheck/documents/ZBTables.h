#pragma once

// The nineteen tables of the savings document, one builder each, named after
// the bookmark the table goes to. They read the savings report (the
// "<bespaar>" text, or a record already read), the dossier's persons and
// children, the conversation report or the office record. Every builder
// returns a new table; placing it hands it to the report.

#include "core/base/Dates.h"
#include "reports/framework/ReportTable.h"

#include <QString>

#include <memory>

class BespaarRapportXML;
class HuidigeSituatieFieldT;
class KantoorDataT;

namespace zbtables {

// Attachments and conversation report: 9 percent for the first column, 60
// for the second, the others unset.
class FOFilledInReportTableT : public FilledInReportTableT
{
public:
    using FilledInReportTableT::FilledInReportTableT;
    int getColumnWidthInPercentage(int aColumn) const override;
};

using TabelT = std::unique_ptr<FilledInReportTableT>;

// What the attachments table's closing line needs: the mailbox the client
// sends the form and the attachments to.
struct BijlagenInstellingenT
{
    QString mailbox;
};

// 1 "ja", 0 "ja/nee" (unanswered), anything else "nee".
QString JaNeeTekst(int aWaarde);
// A group flag: not 0 "Ja", 0 "Nee".
QString JaNeeHoofdletter(int aWaarde);
// Empty for -99 (no amount), else "Euro 1.250" (whole euros).
QString EuroTekst(double aBedrag);
// Empty for -99, else "Euro 12\t,50" or "Euro 12\t,-": the cents form
// without blanks, a tab before the comma (the document's tab stop lines the
// commas up).
QString EuroCentenTekst(double aBedrag);
// Surname as the persons table writes it: prefix, surname and, when there
// is one, "-" and the birth name.
QString ZBAchternaam(const QString &aVoorvoegsel, const QString &anAchternaam, const QString &aGeboortenaam);

// aKantoor may be null (an office without a record): empty values.
TabelT MakeTabelZBKantoor(const KantoorDataT *aKantoor);
TabelT MakeTabelZBKantoorUitleg();
TabelT MakeTabelZBBijlagen(const QString &aRapport, const BijlagenInstellingenT &anInstellingen);
TabelT MakeTabelZBPersoon(const HuidigeSituatieFieldT &aSituatie);
// A child older than 18 whole years at aVandaag adds the columns
// "Student" and "Opleiding".
TabelT MakeTabelZBKinderen(const HuidigeSituatieFieldT &aSituatie, TDateTime aVandaag);
TabelT MakeTabelZBGespreksverslag(const QString &aGespreksverslag);
TabelT MakeTabelZBWoonpakket(const QString &aRapport);
TabelT MakeTabelZBWoonhuisInboedel(const QString &aRapport);
TabelT MakeTabelZBAansprakelijkheid(const QString &aRapport);
TabelT MakeTabelZBDoorlopendReis(const QString &aRapport);
TabelT MakeTabelZBOngevallen(const QString &aRapport);
TabelT MakeTabelZBRechtbijstand(const QString &aRapport);
TabelT MakeTabelZBAuto(const BespaarRapportXML &aRapport, const HuidigeSituatieFieldT &aSituatie);
TabelT MakeTabelZBMotor(const BespaarRapportXML &aRapport, const HuidigeSituatieFieldT &aSituatie);
TabelT MakeTabelZBZorg(const BespaarRapportXML &aRapport, const HuidigeSituatieFieldT &aSituatie);
TabelT MakeTabelZBEnergie(const QString &aRapport);
TabelT MakeTabelZBTVInternetBellen(const QString &aRapport);
TabelT MakeTabelZBMobiel(const BespaarRapportXML &aRapport);
TabelT MakeTabelZBLetselschade(const BespaarRapportXML &aRapport);

// The builder of the document's fill step: the table of a bookmark from
// one dossier's savings report, persons, office and conversation report.
class ZBTabelBouwerT
{
public:
    ZBTabelBouwerT(const QString &aRapport, const HuidigeSituatieFieldT &aSituatie, const KantoorDataT *aKantoor,
                   BijlagenInstellingenT anInstellingen, TDateTime aVandaag);
    ~ZBTabelBouwerT();
    // Null for a name that is none of the nineteen.
    TabelT Bouw(const QString &aBladwijzer, const QString &aGespreksverslag) const;

private:
    QString fRapport;
    std::unique_ptr<BespaarRapportXML> fLezer;
    const HuidigeSituatieFieldT &fSituatie;
    const KantoorDataT *fKantoor;
    BijlagenInstellingenT fInstellingen;
    TDateTime fVandaag;
};

} // namespace zbtables
