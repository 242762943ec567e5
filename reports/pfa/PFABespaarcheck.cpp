#include "reports/pfa/PFABespaarcheck.h"

#include "model/ModelDossier.h"
#include "model/ModelHuidigeSituatie.h"
#include "model/ModelLosseProducten.h"
#include "reports/pfa/PFAGenerator.h"

namespace {

// The tables every savings-check document gets.
const char *const kAltijd[] = {"TabelZBKantoor",  "TabelZBKantoorUitleg",   "TabelZBBijlagen",
                               "TabelZBPersoon",  "TabelZBGespreksverslag", "TabelZBWoonpakket"};

// A table and the element of the savings report that switches it on.
struct BespaarRijT
{
    const char *bladwijzer;
    const char *element;
};
const BespaarRijT kOpElement[] = {
    {"TabelZBWoonhuisInboedel", "Woonhuis"}, {"TabelZBAansprakelijkheid", "Aanspraak"},
    {"TabelZBDoorlopendReis", "Reis"},       {"TabelZBOngevallen", "Ongevallen"},
    {"TabelZBRechtbijstand", "Rechts"},      {"TabelZBAuto", "Auto"},
    {"TabelZBMotor", "Motor"},               {"TabelZBZorg", "Zorg"},
    {"TabelZBEnergie", "Energie"},           {"TabelZBTVInternetBellen", "TV"},
    {"TabelZBMobiel", "Mobiel"},             {"TabelZBLetselschade", "Letselschade"},
};

} // namespace

QString BespaarElement(const QString &aRapport, const QString &anElement)
{
    const QString open = QLatin1Char('<') + anElement + QLatin1Char('>');
    const qsizetype begin = aRapport.indexOf(open);
    if (begin < 0)
        return {};
    const qsizetype start = begin + open.size();
    const qsizetype einde = aRapport.indexOf(QStringLiteral("</") + anElement + QLatin1Char('>'), start);
    return einde < 0 ? QString() : aRapport.mid(start, einde - start);
}

QStringList BespaarTabelBladwijzers(const NewDossierDataT &aDossier, const QString &aRapport)
{
    QStringList namen;
    for (const char *naam : kAltijd)
        namen << QString::fromLatin1(naam);
    if (aDossier.HuidigeSituatie.getHuidigeSituatie().AlgemeneGegevens.heeftKinderen())
        namen << QStringLiteral("TabelZBKinderen");
    for (const BespaarRijT &rij : kOpElement)
        if (BespaarElement(aRapport, QString::fromLatin1(rij.element)).trimmed() == QLatin1String("1"))
            namen << QString::fromLatin1(rij.bladwijzer);
    return namen;
}

bool PFAGeneratorT::FillSavingsCheckTables(const BespaarTabelBouwerT &aBouwer)
{
    NewDossierDataT *dossier = DossierRoot();
    if (!dossier || !aBouwer)
        return true;
    QString rapport;
    QString gespreksverslag;
    if (dossier->Besparingen.getCount() > 0) {
        const BesparingDataT &besparing = dossier->Besparingen.getItems(0);
        rapport = besparing.BespaarRapportXML.getValue();
        gespreksverslag = besparing.GespreksverslagBespaar.getValue();
    }
    for (const QString &bladwijzer : BespaarTabelBladwijzers(*dossier, rapport))
        Report().InsertTableFromResults(true, bladwijzer, gespreksverslag,
                                        [&](const QString &aVerslag) { return aBouwer(bladwijzer, aVerslag); }, false, 1);
    return true;
}
