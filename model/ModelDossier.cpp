#include "model/ModelDossier.h"

#include "core/base/UtilityTexts.h"
#include "core/base/Clock.h"
#include "model/ModelDossierLijst.h"
#include "model/ModelFinanciering.h"
#include "model/ModelProductRegistratie.h"
#include "model/ModelScenarioRegistratie.h"

#include <QSet>

#include <mutex>

TARVO_DATA_CLASS_DEFINITION(HKTPDataT, DataObjectT)
TARVO_DATA_CLASS_DEFINITION(BaseHistoryDataT, DataObjectT)
TARVO_DATA_CLASS_DEFINITION(AktieItemDataT, DataObjectT)
TARVO_DATA_CLASS_DEFINITION(ContactMeNowItemDataT, DataObjectT)
TARVO_DATA_CLASS_DEFINITION(NewDossierHistoryDataT, BaseHistoryDataT)
TARVO_DATA_CLASS_DEFINITION(NewDossierDataT, HKTPDataT)

// ---- snapshot ---------------------------------------------------------------------------------

bool NewDossierHistoryDataT::heeftScenarios() const { return Scenarios.getCount() > 0; }

HypotheekBerekeningItemDataT *NewDossierHistoryDataT::getHypotheekBerekening()
{
    return Scenarios.getCount() > 0 ? &Scenarios.getHypotheekBerekening(0) : nullptr;
}

// ---- root -------------------------------------------------------------------------------------

void NewDossierDataT::setDossierMode(std::uint8_t aMode)
{
    fDossierMode = aMode;
    HuidigeSituatie.getHuidigeSituatie().startKeuze = aMode;
}

void NewDossierDataT::setGekozenOnderpand(DataObjectFieldT *aField)
{
    fGekozenOnderpand = aField;
    if (aField)
        fGekozenOnderpandItem.setLinkedObject(nullptr);
}

void NewDossierDataT::setGekozenOnderpandItem(OnderpandItemDataT *anOnderpand)
{
    fGekozenOnderpandItem.setLinkedObject(anOnderpand);
    if (anOnderpand)
        fGekozenOnderpand = nullptr;
}

OnderpandItemDataT *NewDossierDataT::getGekozenOnderpandItem() const
{
    if (OnderpandItemDataT *item = fGekozenOnderpandItem.getLinked())
        return item;
    return fGekozenOnderpand ? dynamic_cast<OnderpandItemDataT *>(&fGekozenOnderpand->getObject()) : nullptr;
}

void NewDossierDataT::setLosProduct(int aSoort, DataObjectT *aProduct)
{
    fLosProductSoort = aSoort;
    fLosProduct.setLinkedObject(aProduct);
}

HypotheekBerekeningItemDataT &NewDossierDataT::getTijdelijkAdvies()
{
    if (!fTijdelijkAdvies) {
        fTijdelijkAdvies = std::make_unique<HypotheekBerekeningItemDataT>();
        initAdvies(*fTijdelijkAdvies);
        fTijdelijkAdvies->SoortScenario.setValue(ssLosScenario);
        fTijdelijkAdvies->Ingangsdatum.setValue(Today());
        fTijdelijkAdvies->Omschrijving.setValue(QStringLiteral("fake"));
    }
    return *fTijdelijkAdvies;
}

QString NewDossierDataT::getDossierNaam() const
{
    const HuidigeSituatieDataT &hs = HuidigeSituatie.getHuidigeSituatie();
    QString naam = QStringLiteral("Dossier van ") + hs.AlgemeneGegevens.getClientGegevens().getVolledigeNaam();
    if (hs.heeftPartner())
        naam += QStringLiteral(" en ") + hs.AlgemeneGegevens.getPartnerGegevens().getVolledigeNaam();
    // A dossier without a description yet shows no empty brackets.
    const QString omschrijving = BrowseOnlyOmschrijving.getValue().trimmed();
    return omschrijving.isEmpty() ? naam : naam + QStringLiteral(" (") + omschrijving + QLatin1Char(')');
}

QString NewDossierDataT::newHypotheekId() { return TUtilityTexts::NewGUIDText(); }

void NewDossierDataT::initialiseNew(bool aZonderHypotheekverleden, const QString &aKantoorId)
{
    const TDateTime nu = Now();
    AanmaakDatum.setValue(nu);
    WijzigingsDatum.setValue(nu);

    HuidigeSituatieDataT &hs = HuidigeSituatie.getHuidigeSituatie();
    AnalyseInkomenDataT &inkomen = hs.InkomenGegevens.getAnalyseInkomen();
    for (int i = 0; i < 3; ++i) {
        inkomen.LoonInkomensClient.addNew().Vakantiegeld.setValue(8.0);
        inkomen.LoonInkomensPartner.addNew().Vakantiegeld.setValue(8.0);
    }
    AnalyseAlgemeenDataT &algemeen = hs.AlgemeneGegevens.getAnalyseAlgemeen();
    algemeen.BurgerlijkeStaat.setValue(2);
    inkomen.LoonInkomensClient.getItems(0).PensioenIsInclAOW.setValue(true);
    inkomen.LoonInkomensPartner.getItems(0).PensioenIsInclAOW.setValue(true);
    algemeen.PartnerHeeftAdresClient.setValue(true);
    algemeen.ClientGegevens.HOHoofdAansprakelijk.setValue(true);
    algemeen.PartnerGegevens.HOHoofdAansprakelijk.setValue(true);
    if (aZonderHypotheekverleden) {
        hs.HypVerledenClient.getObject().HeeftHypotheekverleden.setValue(2);
        hs.HypVerledenPartner.getObject().HeeftHypotheekverleden.setValue(2);
    }
    hs.OnderpandGegevens.getSpecificatiegegevens().ToekomstigeSituatie.setValue(!aZonderHypotheekverleden);
    Status.getStatus().statusHDN.getStatusHDN().HDNStatus.clear();
    HypotheekId.setValue(newHypotheekId());
    TPKantoorId.setValue(aKantoorId.toUpper());
}

void NewDossierDataT::initialiseBerekening(HypotheekBerekeningItemDataT &aBerekening)
{
    aBerekening.AankoopNieuwbouw.getObject().AktesOpEenDag.setValue(true);
    aBerekening.AankoopBestaandeBouw.getObject().AktesOpEenDag.setValue(true);
    TaxatieDataT &taxatie = aBerekening.Taxatieaanvraag.getTaxatie();
    taxatie.NTSaanvragenNTS.setValue(true);
    taxatie.vijfpunt20TaxatieAanvraag.setValue(true);
    taxatie.vijfpunt20VerbouwOpnemen.setValue(false);
    aBerekening.HDNgevalideerd.setValue(false);
    aBerekening.getScenariosVervolg().AXHDNStatus.clear();
    for (int i = 0; i < 5; ++i)
        aBerekening.HypotheekConstructie.getHypConstructie().LeningDelen.addNew();
    for (int kenmerk : {41, 38})
        aBerekening.setProductKenmerk(kenmerk, 1);
    aBerekening.NNBoetevrij.setValue(true);
    aBerekening.ABNAMROBetaalrek.setValue(true);
    for (int kenmerk : {37, 38, 75, 39, 40})
        aBerekening.setProductKenmerk(kenmerk, 1);
}

// ---- registration -----------------------------------------------------------------------------

namespace {

const DataClassT *const kDossierKlassen[] = {
    &HKTPDataT::staticDataClass(),
    &NewDossierDataT::staticDataClass(),
    &BaseHistoryDataT::staticDataClass(),
    &NewDossierHistoryDataT::staticDataClass(),
    &AktieItemDataT::staticDataClass(),
    &ContactMeNowItemDataT::staticDataClass(),
    &StatusDataT::staticDataClass(),
    &StatusHDNDataT::staticDataClass(),
    &HDNStatusHistoryItemDataT::staticDataClass(),
};

void registreerVelden(const DataCompositeFieldT &aComposite, QSet<QString> &aGezien);

// The class and every class its objects can hold, also below classes that
// were registered already (a module's list may miss one it contains).
void registreerBereikbaar(const DataClassT &aClass, QSet<QString> &aGezien)
{
    if (aGezien.contains(aClass.name()))
        return;
    aGezien.insert(aClass.name());
    DataObjectT::registerClass(aClass);
    const std::unique_ptr<DataObjectT> voorbeeld = aClass.create();
    registreerVelden(voorbeeld->root(), aGezien);
}

void registreerVelden(const DataCompositeFieldT &aComposite, QSet<QString> &aGezien)
{
    for (int i = 0; i < aComposite.getFieldCount(); ++i) {
        const DataFieldT &field = aComposite.getFields(i);
        if (const auto *composite = dynamic_cast<const DataCompositeFieldT *>(&field))
            registreerVelden(*composite, aGezien);
        else if (const auto *list = dynamic_cast<const DataArrayFieldT *>(&field))
            registreerBereikbaar(list->getItemClass(), aGezien);
        else if (const auto *object = dynamic_cast<const DataObjectFieldT *>(&field))
            registreerBereikbaar(object->getObject().getDataClass(), aGezien);
    }
}

} // namespace

void registerDossierModelClasses()
{
    static std::once_flag eenmaal;
    std::call_once(eenmaal, [] {
        RegisterHuishoudenClasses();
        registerProductModelClasses();
        registerFinancieringClasses();
        registerBerekeningItemClasses();
        registerScenarioModelClasses();
        for (const DataClassT *k : kDossierKlassen)
            DataObjectT::registerClass(*k);
        registerDossierLijstClasses();
        QSet<QString> gezien;
        for (const DataClassT *root : {&NewDossierDataT::staticDataClass(), &HypotheekBrowseDataT::staticDataClass(),
                                       &DossierDataT::staticDataClass()})
            registreerBereikbaar(*root, gezien);
    });
}
