#include "ui/advice/DossierNavigator.h"

#include "model/ModelAOV.h"
#include "model/ModelBeleggingsrekening.h"
#include "model/ModelBerekeningItem.h"
#include "model/ModelDossier.h"
#include "model/ModelGemengdeVerzekering.h"
#include "model/ModelHypConstructie.h"
#include "model/ModelInkomen.h"
#include "model/ModelKlantProfiel.h"
#include "model/ModelOnderpand.h"
#include "model/ModelRisicoVerzekering.h"
#include "model/ModelVermogen.h"
#include "ui/wizard/WizardController.h"

#include <initializer_list>
#include <iterator>

namespace {

// Beside the object address (kept by the base), a node records the address
// it typed and whether that is a model object or a model field. Replace puts
// another address on a node; the record then no longer matches and the new
// address is looked up in the dossier.
constexpr int kTypedAddressRole = Qt::UserRole + 11;
constexpr int kKindRole = Qt::UserRole + 12;
// Marks the top-level sections of the current situation (sections 1 to 5).
constexpr int kSituatieSectionRole = Qt::UserRole + 13;

enum NodeKindT
{
    nkObject = 1,
    nkField = 2
};

// Finds the model object or field at an address inside a model tree.
class AddressFinderT : public DataObjectVisitorT
{
public:
    explicit AddressFinderT(const void *anAddress) : fAddress(anAddress) {}

    DataObjectT *object = nullptr;
    DataFieldT *field = nullptr;

    bool visitObjectBegin(DataObjectT &anObject) override
    {
        if (&anObject == fAddress)
            object = &anObject;
        return !done();
    }
    bool visitCompositeBegin(DataCompositeFieldT &aField) override { return check(aField); }
    bool visitArrayBegin(DataArrayFieldT &aField) override { return check(aField); }
    bool visitObjectFieldBegin(DataObjectFieldT &aField) override { return check(aField); }
    void visitSimpleField(DataSimpleFieldT &aField) override { check(aField); }
    void visitLinkField(DataLinkFieldT &aField) override { check(aField); }

private:
    bool done() const { return object || field; }
    bool check(DataFieldT &aField)
    {
        if (done())
            return false;
        if (&aField == fAddress)
            field = &aField;
        return !done();
    }

    const void *fAddress;
};

template <class T> T *fieldAs(DataFieldT *aField)
{
    return aField ? dynamic_cast<T *>(aField) : nullptr;
}

template <class T> T *objectAs(DataObjectT *anObject)
{
    if (!anObject || !anObject->getDataClass().inheritsFrom(T::staticDataClass()))
        return nullptr;
    return static_cast<T *>(anObject);
}

QString fullName(const PersoonsGegevensFieldT &aPerson)
{
    return aPerson.Voornaam.getValue() + QLatin1Char(' ') + aPerson.Achternaam.getValue();
}

bool anyOn(std::initializer_list<const DataBooleanFieldT *> someSwitches)
{
    for (const DataBooleanFieldT *on : someSwitches)
        if (on->getValue())
            return true;
    return false;
}

} // namespace

// ---- node bookkeeping ---------------------------------------------------------------------

QTreeWidgetItem *DossierNavigatorT::addNode(QTreeWidgetItem *aParent, const QString &aText,
                                            DataObjectT *anObject)
{
    QTreeWidgetItem *node = AddNode(aParent, aText, anObject);
    if (anObject) {
        node->setData(0, kTypedAddressRole,
                      QVariant::fromValue(reinterpret_cast<quintptr>(anObject)));
        node->setData(0, kKindRole, int(nkObject));
    }
    return node;
}

QTreeWidgetItem *DossierNavigatorT::addNode(QTreeWidgetItem *aParent, const QString &aText,
                                            DataFieldT *aField)
{
    QTreeWidgetItem *node = AddNode(aParent, aText, aField);
    if (aField) {
        node->setData(0, kTypedAddressRole,
                      QVariant::fromValue(reinterpret_cast<quintptr>(aField)));
        node->setData(0, kKindRole, int(nkField));
    }
    return node;
}

QTreeWidgetItem *DossierNavigatorT::addNode(QTreeWidgetItem *aParent, const QString &aText)
{
    return AddNode(aParent, aText, nullptr);
}

DossierNavigatorT::ModelRefT DossierNavigatorT::modelRef(const void *anAddress,
                                                         const QTreeWidgetItem *aNode) const
{
    ModelRefT ref;
    if (!anAddress)
        return ref;
    if (aNode && aNode->data(0, kTypedAddressRole).value<quintptr>() ==
                     reinterpret_cast<quintptr>(anAddress)) {
        // The node was made here with this address and knows its kind.
        if (aNode->data(0, kKindRole).toInt() == nkObject)
            ref.object = static_cast<DataObjectT *>(const_cast<void *>(anAddress));
        else
            ref.field = static_cast<DataFieldT *>(const_cast<void *>(anAddress));
        return ref;
    }
    if (!fDossier)
        return ref;
    // The open calculation need not be one of the dossier's list.
    if (anAddress == fDossier->getHypotheekBerekening()) {
        ref.object = fDossier->getHypotheekBerekening();
        return ref;
    }
    AddressFinderT finder(anAddress);
    fDossier->accept(finder);
    ref.object = finder.object;
    ref.field = finder.field;
    return ref;
}

QString DossierNavigatorT::ClassNameOf(const void *anObject) const
{
    return className(modelRef(anObject, FindNode(anObject)));
}

QString DossierNavigatorT::className(const ModelRefT &aRef)
{
    if (aRef.object)
        return aRef.object->className();
    if (aRef.field)
        return aRef.field->className();
    // Neither in the tree nor in the dossier: nothing is known of it.
    return QStringLiteral("onbekend");
}

bool DossierNavigatorT::requiredCheck() const
{
    WizardControllerT *wizard = ActiveWizardController();
    return wizard && wizard->GetRequiredCheck();
}

// ---- the tree of a dossier ------------------------------------------------------------------

bool DossierNavigatorT::BuildTree(NewDossierDataT *aDossier)
{
    if (!aDossier)
        return false;
    fDossier = aDossier;
    clear();
    addSituatie(aDossier->HuidigeSituatie);

    QTreeWidgetItem *hypotheek =
        addNode(nullptr, QStringLiteral("<Specificatie hypotheek>"), &aDossier->Scenarios);
    addEersteBerekening(hypotheek, aDossier->Scenarios);

    // The HDN header lives in the dossier's HDN status.
    DataFieldT *hdnHeader = &aDossier->Status.getStatus().statusHDN;
    QTreeWidgetItem *hdn = addNode(nullptr, QStringLiteral("<Specificatie HDN>"), hdnHeader);
    // The valuation request belongs to the calculation.
    HypotheekBerekeningItemDataT *berekening = eersteBerekening(aDossier->Scenarios);
    DataFieldT *taxatieSoort =
        berekening ? &berekening->Taxatieaanvraag.getTaxatie().NTSTypeTax : nullptr;
    DataFieldT *taxatieOptie =
        berekening ? &berekening->Taxatieaanvraag.getTaxatie().vijfpunt20TaxOptie : nullptr;
    QTreeWidgetItem *nts = addNode(nullptr, QStringLiteral("<Specificatie NTS>"), taxatieSoort);
    QTreeWidgetItem *vijfpunt20 =
        addNode(nullptr, QStringLiteral("<Specificatie Vijfpunt20>"), taxatieOptie);
    // Their pages are only part of the wizard while the required fields are
    // checked.
    if (requiredCheck()) {
        addHDN(hdn, hdnHeader);
        addNode(nts, QStringLiteral("<NTS informatie>"), taxatieSoort);
        addNode(vijfpunt20, QStringLiteral("<VijfPunt20 informatie>"), taxatieOptie);
    }

    QTreeWidgetItem *rapportage = addNode(nullptr, QStringLiteral("<Rapportage>"));
    addNode(rapportage, QStringLiteral("<Documenten aanmaken>"));
    addNode(rapportage, QStringLiteral("<Documenten overzicht>"));
    return true;
}

void DossierNavigatorT::addSituatie(HuidigeSituatieFieldT &aSituatie)
{
    // Built again, the sections take the place of the old ones rather than
    // appearing a second time.
    for (int i = topLevelItemCount() - 1; i >= 0; --i)
        if (topLevelItem(i)->data(0, kSituatieSectionRole).toBool())
            delete takeTopLevelItem(i);

    HuidigeSituatieDataT &situatie = aSituatie.getHuidigeSituatie();
    AnalyseAlgemeenDataT &algemeen = situatie.AlgemeneGegevens.getAnalyseAlgemeen();
    QList<QTreeWidgetItem *> sections;
    sections << addNode(nullptr, QStringLiteral("<Specificatie klantprofiel>"),
                        &algemeen.KlantProfiel);
    addKlantProfiel(sections.last(), algemeen.KlantProfiel);
    sections << addNode(nullptr, QStringLiteral("<Specificatie persoon>"),
                        &situatie.AlgemeneGegevens);
    addPersonen(sections.last(), situatie.AlgemeneGegevens);
    sections << addNode(nullptr, QStringLiteral("<Specificatie inkomen>"),
                        &situatie.InkomenGegevens);
    addInkomen(sections.last(), situatie.InkomenGegevens);
    sections << addNode(nullptr, QStringLiteral("<Specificatie vermogen>"),
                        &situatie.VermogenGegevens);
    addVermogen(sections.last(), situatie.VermogenGegevens);
    sections << addNode(nullptr, QStringLiteral("<Specificatie onderpand>"),
                        &situatie.OnderpandGegevens);

    for (int i = 0; i < sections.size(); ++i) {
        QTreeWidgetItem *section = sections[i];
        section->setData(0, kSituatieSectionRole, true);
        takeTopLevelItem(indexOfTopLevelItem(section));
        insertTopLevelItem(i, section);
    }
}

void DossierNavigatorT::addKlantProfiel(QTreeWidgetItem *aNode, KlantProfielFieldT &aProfiel)
{
    // Node text and the profile's switch of that subject.
    KlantProfielDataT &profiel = aProfiel.getKlantProfiel();
    const std::pair<const char *, DataBooleanFieldT *> onderwerpen[] = {
        {"Hypotheekadvies", &profiel.HypotheekAdvies},
        {"VermogensAdvies", &profiel.VermogensAdvies},
        {"ArbeidsOngeschiktheiktheidAdvies", &profiel.ArbeidsOngeschiktheidAdvies},
        {"PensioenAdvies", &profiel.PensioenAdvies},
        {"NabestaandeAdvies", &profiel.NabestaandeAdvies},
    };
    for (const auto &[tekst, schakelaar] : onderwerpen)
        if (schakelaar->getValue())
            addNode(aNode, QString::fromLatin1(tekst), schakelaar);
    addNode(aNode, QStringLiteral("Samenvatting"), &aProfiel);
}

void DossierNavigatorT::addPersonen(QTreeWidgetItem *aNode, AnalyseAlgemeenFieldT &anAlgemeen)
{
    AnalyseAlgemeenDataT &gegevens = anAlgemeen.getAnalyseAlgemeen();
    addNode(aNode, QStringLiteral("Cliënt   : ") + fullName(gegevens.ClientGegevens),
            &gegevens.ClientGegevens);
    if (anAlgemeen.heeftPartner())
        addNode(aNode, QStringLiteral("Partner: ") + fullName(gegevens.PartnerGegevens),
                &gegevens.PartnerGegevens);
}

void DossierNavigatorT::addInkomen(QTreeWidgetItem *aNode, AnalyseInkomenFieldT &anInkomen)
{
    AnalyseInkomenDataT &inkomen = anInkomen.getAnalyseInkomen();
    const SpecificatieInkomenFieldT &client = inkomen.SpecInkomenClient;
    const SpecificatieInkomenFieldT &partner = inkomen.SpecInkomenPartner;
    for (int i = 0; i < 3; ++i) {
        const QString text = QStringLiteral("<Loondienst inkomen %1>").arg(i + 1);
        // The client's selection decides whose employment the node shows.
        if (client.getInkLoon(i).getValue()) {
            if (inkomen.LoonInkomensClient.getCount() > i)
                addNode(aNode, text, &inkomen.LoonInkomensClient.getItems(i));
        } else if (partner.getInkLoon(i).getValue()) {
            if (inkomen.LoonInkomensPartner.getCount() > i)
                addNode(aNode, text, &inkomen.LoonInkomensPartner.getItems(i));
        }
    }

    // The other kinds: the node shows when one of its kinds is selected for
    // the client or the partner and carries the additions and deductions of
    // the person it is selected for (the client's when both).
    struct SoortT
    {
        const char *text;
        bool (*gekozen)(const SpecificatieInkomenFieldT &);
    };
    static const SoortT soorten[] = {
        {"<Overig inkomen>",
         [](const SpecificatieInkomenFieldT &s) { return s.InkomenOverig.getValue(); }},
        {"<Bijtellingen>",
         [](const SpecificatieInkomenFieldT &s) {
             return anyOn({&s.BijtellingAlimentatie, &s.BijtellingAuto, &s.BijtellingOverig});
         }},
        {"<Aftrekposten>",
         [](const SpecificatieInkomenFieldT &s) {
             return anyOn({&s.AftrekpostAlimentatie, &s.AftrekpostLijfrente, &s.AftrekpostOverig});
         }},
        {"<Verplichtingen>",
         [](const SpecificatieInkomenFieldT &s) {
             return anyOn({&s.VerplichtingDK, &s.VerplichtingPL, &s.VerplichtingAliKind,
                           &s.VerplichtingenOverig});
         }},
    };
    for (const SoortT &soort : soorten) {
        const bool voorClient = soort.gekozen(client);
        const bool voorPartner = soort.gekozen(partner);
        if (voorClient)
            addNode(aNode, QString::fromLatin1(soort.text),
                    &inkomen.BijAfVersClient.getBijAfVerItem());
        else if (voorPartner)
            addNode(aNode, QString::fromLatin1(soort.text),
                    &inkomen.BijAfVersPartner.getBijAfVerItem());
    }
}

void DossierNavigatorT::addVermogen(QTreeWidgetItem *aNode, AnalyseVermogenFieldT &aVermogen)
{
    AnalyseVermogenDataT &vermogen = aVermogen.getObject();
    const SpecificatieVermogenFieldT &selectie = vermogen.Specificatiegegevens;
    if (selectie.SpecVermogenClient.getValue())
        addNode(aNode, QStringLiteral("<Vermogen>"), &vermogen.VermogenClient);
    else if (selectie.SpecVermogenPartner.getValue())
        addNode(aNode, QStringLiteral("<Vermogen>"), &vermogen.VermogenPartner);
}

HypotheekBerekeningItemDataT *
DossierNavigatorT::eersteBerekening(HypotheekBerekeningArrayFieldT &aBerekeningen) const
{
    // The dossier's own list leads to the calculation the dossier has open;
    // without one, and for any other list, to the list's first item.
    if (fDossier && &aBerekeningen == &fDossier->Scenarios && fDossier->getHypotheekBerekening())
        return fDossier->getHypotheekBerekening();
    return aBerekeningen.getCount() > 0 ? &aBerekeningen.getObjects(0) : nullptr;
}

void DossierNavigatorT::addEersteBerekening(QTreeWidgetItem *aNode,
                                            HypotheekBerekeningArrayFieldT &aBerekeningen)
{
    if (HypotheekBerekeningItemDataT *berekening = eersteBerekening(aBerekeningen))
        AddBerekening(aNode, *berekening);
}

void DossierNavigatorT::addHDN(QTreeWidgetItem *aNode, DataFieldT *aHeader)
{
    addNode(aNode, QStringLiteral("<HDN header>"), aHeader);
    addNode(aNode, QStringLiteral("<HDN onderpand>"), aHeader);
    addNode(aNode, QStringLiteral("<HDN aanvrager>"), aHeader);
}

// ---- a calculation --------------------------------------------------------------------------

QString DossierNavigatorT::BerekeningText(const HypotheekBerekeningItemDataT &aBerekening)
{
    const QString omschrijving = aBerekening.Omschrijving.getValue();
    if (!omschrijving.isEmpty())
        return omschrijving;
    return QStringLiteral("<") + aBerekening.SoortScenario.getDisplayName() +
           QStringLiteral("> (nieuw)");
}

QTreeWidgetItem *DossierNavigatorT::AddBerekening(QTreeWidgetItem *aParent,
                                                  HypotheekBerekeningItemDataT &aBerekening)
{
    QTreeWidgetItem *node = FindNode(&aBerekening);
    if (node)
        qDeleteAll(node->takeChildren());
    else
        node = addNode(aParent, QString(), &aBerekening);
    fillBerekening(node, aBerekening);
    return node;
}

void DossierNavigatorT::fillBerekening(QTreeWidgetItem *aNode,
                                       HypotheekBerekeningItemDataT &aBerekening)
{
    // The node carries the calculation already (it was found, added or
    // given the calculation by Replace); its record of the kind is renewed.
    aNode->setText(0, BerekeningText(aBerekening));
    aNode->setData(0, kTypedAddressRole,
                   QVariant::fromValue(reinterpret_cast<quintptr>(&aBerekening)));
    aNode->setData(0, kKindRole, int(nkObject));

    // The costs of the kind of calculation, on its financing object.
    struct KostenT
    {
        const char *text;
        DataObjectT *financiering;
    };
    const KostenT kosten[] = {
        {"Kosten nieuwbouw", &aBerekening.AankoopNieuwbouw.getObject()},
        {"Kosten bestaande bouw", &aBerekening.AankoopBestaandeBouw.getObject()},
        {"Kosten tweede hypotheek", &aBerekening.TweedeHypotheek.getObject()},
        {"Kosten verhogen", &aBerekening.Verhogen.getObject()},
        {"Kosten oversluiten", &aBerekening.Oversluiten.getObject()},
    };
    const int soort = int(aBerekening.SoortScenario.getValue());
    if (soort >= 0 && soort < int(std::size(kosten)))
        addNode(aNode, QString::fromLatin1(kosten[soort].text), kosten[soort].financiering);
    addNode(aNode, QStringLiteral("Maatschappij selectie"), &aBerekening.ArrangementId);
    QTreeWidgetItem *constructie =
        addNode(aNode, QStringLiteral("Constructie"), &aBerekening.HypotheekConstructie);
    addConstructie(constructie, aBerekening.HypotheekConstructie);
    addNode(aNode, QStringLiteral("Overzicht"), &aBerekening.Omschrijving);
}

void DossierNavigatorT::addConstructie(QTreeWidgetItem *aNode,
                                       HypConstructieItemFieldT &aConstructie)
{
    HypConstructieItemDataT &constructie = aConstructie.getHypConstructie();
    addNode(aNode, QStringLiteral("Verdeling leningdelen "), &constructie);
    addNode(aNode, QStringLiteral("Koppeling bestaande producten "), &constructie);
    for (int i = 0; i < constructie.LeningDelen.getCount(); ++i) {
        LeningdeelDataT &deel = constructie.LeningDelen.getItems(i);
        // A loan part without product has no node but keeps its number.
        if (deel.isLeeg())
            continue;
        QTreeWidgetItem *node =
            addNode(aNode, QStringLiteral("Leningdeel ") + QString::number(i + 1),
                    &constructie.LeningDelen);
        addNode(node, GetProductNaam(deel.Arrangement.getValue()), &deel);
        if (deel.GemengdeVerzekeringen.getCount() == 0 ||
            deel.GemengdeVerzekeringen.getItems(0).isLeeg())
            continue;
        GemengdeVerzekeringDataT &verzekering = deel.GemengdeVerzekeringen.getItems(0);
        if (verzekering.Product.getValue() == QStringLiteral("VIAV"))
            addNode(node, QStringLiteral("Verzekering selectie"), &verzekering);
        addNode(node, GetProductNaam(verzekering.Product.getValue()), &verzekering);
        // The term-life policy and the investment account of the policy are
        // held by its loan part.
        RisicoVerzekeringDataT &risico = deel.RisicoVerzekering.getRisicoVerzekering();
        if (!risico.isLeeg())
            addNode(node, GetProductNaam(risico.Product.getValue()), &risico);
        BeleggingsrekeningDataT &rekening = deel.BelegingsRekening.getBeleggingsrekening();
        if (!rekening.Product.getValue().isEmpty()) {
            const QString naam = GetProductNaam(rekening.Product.getValue());
            QTreeWidgetItem *stortingen = addNode(
                node, naam + QStringLiteral(" (Opname/stortingen)"), &rekening.ExtraStortingen);
            addNode(stortingen, naam, &rekening);
        }
    }

    AOVItemFieldT *woonAOVs[] = {&constructie.WoonAOV, &constructie.WoonAOV2};
    for (int i = 0; i < int(std::size(woonAOVs)); ++i) {
        AOVDataT &aov = woonAOVs[i]->getAOV();
        if (!aov.isLeeg())
            addNode(aNode, QStringLiteral("Woon AOV%1:").arg(i + 1) + aov.Product.getDisplayName(),
                    &aov);
    }
    RisicoVerzekeringDataT &risico = constructie.RisicoVerzekering.getRisicoVerzekering();
    if (!risico.isLeeg())
        addNode(aNode, GetProductNaam(risico.Product.getValue()), &risico);
    // The bridging loan is part of the calculation the construction is in.
    if (auto *berekening = objectAs<HypotheekBerekeningItemDataT>(aConstructie.getOwnerObject()))
        if (berekening->Overbrugging.getValue())
            addNode(aNode, QStringLiteral("Overbruggingskrediet"), &berekening->Overbrugging);
}

// ---- requests of the pages ------------------------------------------------------------------

void DossierNavigatorT::RebuildNode(const void *anObject, QTreeWidgetItem *aNode)
{
    if (!aNode)
        return;
    // The current situation and the client profile are recognised by the
    // node's own data, everything else by the object asked for.
    const ModelRefT knoop = modelRef(NodeObject(aNode), aNode);
    const ModelRefT ref = modelRef(anObject, aNode);

    if (auto *situatie = fieldAs<HuidigeSituatieFieldT>(knoop.field)) {
        // A node in one of the old sections goes with them.
        const QTreeWidgetItem *top = aNode;
        while (top->parent())
            top = top->parent();
        const bool goesWithTheSections = top->data(0, kSituatieSectionRole).toBool();
        qDeleteAll(aNode->takeChildren());
        addSituatie(*situatie);
        if (!goesWithTheSections)
            aNode->setExpanded(true);
        return;
    }

    qDeleteAll(aNode->takeChildren());
    if (auto *berekening = objectAs<HypotheekBerekeningItemDataT>(ref.object)) {
        fillBerekening(aNode, *berekening);
    } else if (auto *hdn = fieldAs<StatusHDNFieldT>(ref.field)) {
        if (requiredCheck())
            addHDN(aNode, hdn);
    } else if (auto *soort = fieldAs<TaxatieTypeFieldT>(ref.field)) {
        addNode(aNode, QStringLiteral("<NTS informatie>"), soort);
    } else if (auto *optie = fieldAs<TaxatieOptieFieldT>(ref.field)) {
        addNode(aNode, QStringLiteral("<VijfPunt20 informatie>"), optie);
    } else if (auto *berekeningen = fieldAs<HypotheekBerekeningArrayFieldT>(ref.field)) {
        addEersteBerekening(aNode, *berekeningen);
    } else if (auto *constructie = fieldAs<HypConstructieItemFieldT>(ref.field)) {
        addConstructie(aNode, *constructie);
    } else if (auto *inkomen = fieldAs<AnalyseInkomenFieldT>(ref.field)) {
        addInkomen(aNode, *inkomen);
    } else if (auto *vermogen = fieldAs<AnalyseVermogenFieldT>(ref.field)) {
        addVermogen(aNode, *vermogen);
    } else if (fieldAs<AnalyseOnderpandFieldT>(ref.field)) {
        // The property has no children.
    } else if (auto *algemeen = fieldAs<AnalyseAlgemeenFieldT>(ref.field)) {
        addPersonen(aNode, *algemeen);
    } else if (auto *profiel = fieldAs<KlantProfielFieldT>(knoop.field)) {
        addKlantProfiel(aNode, *profiel);
    } else if (WizardControllerT *wizard = ActiveWizardController()) {
        wizard->SetStatusText(QStringLiteral("Replace [") + className(ref) + QStringLiteral("]") +
                              QStringLiteral(" failed: class not found"));
    }
    aNode->setExpanded(true);
}

bool DossierNavigatorT::InsertSubtree(QTreeWidgetItem *aParent, const void *aNewObject)
{
    // A new object has no node yet: its class is found in the dossier.
    const ModelRefT ref = modelRef(aNewObject, nullptr);
    if (auto *situatie = fieldAs<HuidigeSituatieFieldT>(ref.field)) {
        addSituatie(*situatie);
        return true;
    }
    if (auto *berekening = objectAs<HypotheekBerekeningItemDataT>(ref.object)) {
        AddBerekening(aParent, *berekening);
        return true;
    }
    return false;
}
