#include "reports/pfa/PFABespaarcheck.h"

#include "model/BespaarRapport.h"
#include "model/ModelDossier.h"
#include "model/ModelHuidigeSituatie.h"
#include "model/ModelLosseProducten.h"
#include "reports/pfa/PFAGenerator.h"

namespace {

// The tables every savings-check document gets, in the document's order;
// the children's table follows the persons' when there are children.
const char *const kAltijd[] = {"TabelZBKantoor",  "TabelZBKantoorUitleg",   "TabelZBBijlagen",
                               "TabelZBPersoon",  "TabelZBGespreksverslag", "TabelZBWoonpakket"};
constexpr int kNaPersoon = 4;

// A table and the element of the savings report that switches it on: the
// flags of the main page (75 and 77 are the first "Reis" and "Ongevallen";
// the travel page's answers of the same names come later).
struct BespaarRijT
{
    const char *bladwijzer;
    int element;
};
const BespaarRijT kOpElement[] = {
    {"TabelZBWoonhuisInboedel", 76}, {"TabelZBAansprakelijkheid", 78}, {"TabelZBDoorlopendReis", 75},
    {"TabelZBOngevallen", 77},       {"TabelZBRechtbijstand", 79},      {"TabelZBAuto", 136},
    {"TabelZBMotor", 148},           {"TabelZBZorg", 149},              {"TabelZBEnergie", 134},
    {"TabelZBTVInternetBellen", 135}, {"TabelZBMobiel", 257},           {"TabelZBLetselschade", 258},
};

} // namespace

QString BespaarElement(const QString &aRapport, const QString &anElement)
{
    BespaarRapportXML rapport;
    rapport.FromXML(aRapport);
    for (const BespaarElementT &element : BespaarRapportXML::Elementen())
        if (QString::fromUtf8(element.naam) == anElement)
            return rapport.getText(element.nummer);
    return {};
}

QStringList BespaarTabelBladwijzers(const NewDossierDataT &aDossier, const QString &aRapport)
{
    QStringList namen;
    for (const char *naam : kAltijd)
        namen << QString::fromLatin1(naam);
    if (aDossier.HuidigeSituatie.getHuidigeSituatie().AlgemeneGegevens.heeftKinderen())
        namen.insert(kNaPersoon, QStringLiteral("TabelZBKinderen"));
    BespaarRapportXML rapport;
    rapport.FromXML(aRapport);
    for (const BespaarRijT &rij : kOpElement)
        if (rapport.getThreeState(rij.element) == 1)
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
