#include "ui/framework/advice/DossierNavigator.h"

#include "model/ModelBeleggingsrekening.h"
#include "model/ModelBerekeningItem.h"
#include "model/ModelDossier.h"
#include "ui/framework/wizard/WizardController.h"

#include <iterator>

namespace {

QString fullName(const PersoonsGegevensFieldT &aPerson)
{
    return aPerson.Voornaam.getValue() + QLatin1Char(' ') + aPerson.Achternaam.getValue();
}

// The objects a node can stand for are model objects; the navigator only
// keeps their addresses, so the class is asked of the tree the node is in.
const DataObjectT *asObject(const void *anObject)
{
    return static_cast<const DataObjectT *>(anObject);
}

} // namespace

bool DossierNavigatorT::requiredCheck() const
{
    WizardControllerT *wizard = ActiveWizardController();
    return wizard && wizard->GetRequiredCheck();
}

bool DossierNavigatorT::BuildTree(NewDossierDataT *aDossier)
{
    if (!aDossier)
        return false;
    fDossier = aDossier;
    clear();
    HuidigeSituatieDataT &situatie = aDossier->HuidigeSituatie.getHuidigeSituatie();
    QTreeWidgetItem *profiel = AddNode(nullptr, QStringLiteral("<Specificatie klantprofiel>"), &situatie.AlgemeneGegevens);
    AddNode(profiel, QStringLiteral("Samenvatting"), &situatie.AlgemeneGegevens);
    addPersonen(AddNode(nullptr, QStringLiteral("<Specificatie persoon>"), &situatie.AlgemeneGegevens));
    AddNode(nullptr, QStringLiteral("<Specificatie inkomen>"), &situatie.InkomenGegevens);
    AddNode(nullptr, QStringLiteral("<Specificatie vermogen>"), &situatie.VermogenGegevens);
    AddNode(nullptr, QStringLiteral("<Specificatie onderpand>"), &situatie.OnderpandGegevens);
    HypotheekBerekeningItemDataT *berekening = aDossier->getHypotheekBerekening();
    QTreeWidgetItem *hypotheek = AddNode(nullptr, QStringLiteral("<Specificatie hypotheek>"), nullptr);
    if (berekening)
        AddBerekening(hypotheek, *berekening);
    QTreeWidgetItem *hdn = AddNode(nullptr, QStringLiteral("<Specificatie HDN>"), &aDossier->Status);
    QTreeWidgetItem *nts = AddNode(nullptr, QStringLiteral("<Specificatie NTS>"),
                                   berekening ? &berekening->Taxatieaanvraag : nullptr);
    QTreeWidgetItem *vijfpunt20 = AddNode(nullptr, QStringLiteral("<Specificatie Vijfpunt20>"), nullptr);
    // The HDN sections are only filled while HDN validation is on.
    if (requiredCheck()) {
        AddNode(hdn, QStringLiteral("<HDN header>"), &aDossier->Status);
        AddNode(hdn, QStringLiteral("<HDN onderpand>"), &aDossier->Status);
        AddNode(hdn, QStringLiteral("<HDN aanvrager>"), &aDossier->Status);
        AddNode(nts, QStringLiteral("<NTS informatie>"), nullptr);
        AddNode(vijfpunt20, QStringLiteral("<VijfPunt20 informatie>"), nullptr);
    }
    QTreeWidgetItem *rapportage = AddNode(nullptr, QStringLiteral("<Rapportage>"), nullptr);
    AddNode(rapportage, QStringLiteral("<Documenten aanmaken>"), nullptr);
    AddNode(rapportage, QStringLiteral("<Documenten overzicht>"), nullptr);
    return true;
}

void DossierNavigatorT::addPersonen(QTreeWidgetItem *aParent)
{
    if (!fDossier)
        return;
    AnalyseAlgemeenFieldT &algemeen = fDossier->HuidigeSituatie.getHuidigeSituatie().AlgemeneGegevens;
    AnalyseAlgemeenDataT &gegevens = algemeen.getAnalyseAlgemeen();
    AddNode(aParent, QStringLiteral("Client   : ") + fullName(gegevens.ClientGegevens), &gegevens.ClientGegevens);
    if (algemeen.heeftPartner())
        AddNode(aParent, QStringLiteral("Partner: ") + fullName(gegevens.PartnerGegevens), &gegevens.PartnerGegevens);
}

QString DossierNavigatorT::BerekeningText(const HypotheekBerekeningItemDataT &aBerekening)
{
    const QString omschrijving = aBerekening.Omschrijving.getValue();
    if (!omschrijving.isEmpty())
        return omschrijving;
    return QStringLiteral("<") + aBerekening.SoortScenario.getDisplayName() + QStringLiteral("> (nieuw)");
}

QTreeWidgetItem *DossierNavigatorT::AddBerekening(QTreeWidgetItem *aParent, HypotheekBerekeningItemDataT &aBerekening)
{
    QTreeWidgetItem *node = FindNode(&aBerekening);
    if (node) {
        qDeleteAll(node->takeChildren());
        node->setText(0, BerekeningText(aBerekening));
    } else {
        node = AddNode(aParent, BerekeningText(aBerekening), &aBerekening);
    }
    addBerekeningChildren(node, aBerekening);
    return node;
}

void DossierNavigatorT::addBerekeningChildren(QTreeWidgetItem *aNode, HypotheekBerekeningItemDataT &aBerekening)
{
    struct KostenT
    {
        const char *text;
        const void *object;
    };
    const KostenT kosten[] = {
        {"Kosten nieuwbouw", &aBerekening.AankoopNieuwbouw},
        {"Kosten bestaande bouw", &aBerekening.AankoopBestaandeBouw},
        {"Kosten tweede hypotheek", &aBerekening.TweedeHypotheek},
        {"Kosten verhogen", &aBerekening.Verhogen},
        {"Kosten oversluiten", &aBerekening.Oversluiten},
    };
    const int soort = int(aBerekening.SoortScenario.getValue());
    if (soort >= 0 && soort < int(std::size(kosten)))
        AddNode(aNode, QString::fromLatin1(kosten[soort].text), kosten[soort].object);
    AddNode(aNode, QStringLiteral("Maatschappij selectie"), &aBerekening.ArrangementId);
    addConstructie(AddNode(aNode, QStringLiteral("Constructie"), &aBerekening.HypotheekConstructie), aBerekening);
    AddNode(aNode, QStringLiteral("Overzicht"), &aBerekening.Omschrijving);
}

void DossierNavigatorT::addConstructie(QTreeWidgetItem *aParent, HypotheekBerekeningItemDataT &aBerekening)
{
    HypConstructieItemDataT &constructie = aBerekening.HypotheekConstructie.getHypConstructie();
    AddNode(aParent, QStringLiteral("Verdeling leningdelen "), &constructie);
    AddNode(aParent, QStringLiteral("Koppeling bestaande producten "), &constructie);
    for (int i = 0; i < constructie.LeningDelen.getCount(); ++i) {
        LeningdeelDataT &deel = constructie.LeningDelen.getItems(i);
        // A loan part without product has no node but keeps its number.
        if (deel.isLeeg())
            continue;
        QTreeWidgetItem *node =
            AddNode(aParent, QStringLiteral("Leningdeel ") + QString::number(i + 1), &constructie.LeningDelen);
        AddNode(node, GetProductNaam(deel.Arrangement.getValue()), &deel);
        if (deel.GemengdeVerzekeringen.getCount() > 0) {
            GemengdeVerzekeringDataT &verzekering = deel.GemengdeVerzekeringen.getObjects(0);
            if (!verzekering.isLeeg()) {
                if (verzekering.Product.getValue() == QStringLiteral("VIAV"))
                    AddNode(node, QStringLiteral("Verzekering selectie"), &verzekering);
                AddNode(node, GetProductNaam(verzekering.Product.getValue()), &verzekering);
            }
        }
    }
    if (aBerekening.Overbrugging.getValue())
        AddNode(aParent, QStringLiteral("Overbruggingskrediet"), &aBerekening.Overbrugging);
}

bool DossierNavigatorT::InsertSubtree(QTreeWidgetItem *aParent, const void *aNewObject)
{
    const DataObjectT *object = asObject(aNewObject);
    // Only calculations are inserted and rebuilt by class; the sections of
    // the dossier are rebuilt by building the tree again.
    if (fDossier && fDossier->getHypotheekBerekening() == object) {
        AddBerekening(aParent, *fDossier->getHypotheekBerekening());
        return true;
    }
    if (fDossier && aNewObject == &fDossier->HuidigeSituatie.getHuidigeSituatie().AlgemeneGegevens) {
        addPersonen(aParent);
        return true;
    }
    return false;
}

QString DossierNavigatorT::ClassNameOf(const void *anObject) const
{
    if (fDossier && fDossier->getHypotheekBerekening() == anObject)
        return QStringLiteral("HypotheekBerekeningItemDataT");
    return QStringLiteral("onbekend");
}
