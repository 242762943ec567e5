#include "modules/nonlife/wizard/SchadeRunner.h"

#include "core/base/Clock.h"
#include "core/platform/EnvironmentInstellingen.h"
#include "model/ModelDossier.h"
#include "model/ModelDossierSchade.h"
#include "model/databases/HypotheekDatabase.h"
#include "model/databases/RijSlot.h"
#include "model/databases/SchadeDatabase.h"
#include "pages/mortgage/financing/common/SchadeToegang.h"
#include "persistence/BDEObjectStorage.h"
#include "ui/controls/Hourglass.h"
#include "ui/controls/TarvoShowMessage.h"

#include <QUuid>

using namespace SchadeRunnerTeksten;

namespace {

// The field takes the other's value unless that one is empty.
void neemOver(DataSimpleFieldT &aNaar, const DataSimpleFieldT &aVan)
{
    if (!aVan.isNull())
        aNaar.assign(aVan);
}

void neemOverAlsLeeg(DataSimpleFieldT &aNaar, const DataSimpleFieldT &aVan)
{
    if (aNaar.isNull())
        neemOver(aNaar, aVan);
}

// The client's current housing "Huurwoning" in the property data.
constexpr int kHuurwoning = 2;

// The single premium of the non-life cover in the financing object the
// calculation's kind reads (the one getSchadeKoopsom gives).
DataFloatFieldT *schadeKoopsomVeld(HypotheekBerekeningItemDataT &b)
{
    switch (FinancieringVoorSoort(int(b.SoortScenario.getValue()))) {
    case FinancieringSoortT::Nieuwbouw:
        return &b.AankoopNieuwbouw.getObject().SchadeKoopsom;
    case FinancieringSoortT::BestaandeBouw:
        return &b.AankoopBestaandeBouw.getObject().SchadeKoopsom;
    case FinancieringSoortT::TweedeHypotheek:
        return &b.TweedeHypotheek.getObject().SchadeKoopsom;
    case FinancieringSoortT::Verhogen:
        return &b.Verhogen.getObject().SchadeKoopsom;
    case FinancieringSoortT::Oversluiten:
        return &b.Oversluiten.getObject().SchadeKoopsom;
    case FinancieringSoortT::Geen:
        break;
    }
    return nullptr;
}

// The dossier's current calculation; a dossier read from the database has
// none chosen, and then its first counts.
HypotheekBerekeningItemDataT *huidigeBerekening(const NewDossierDataT &aDossier)
{
    if (HypotheekBerekeningItemDataT *b = aDossier.getHypotheekBerekening())
        return b;
    auto &lijst = const_cast<NewDossierDataT &>(aDossier).Scenarios;
    return lijst.getCount() > 0 ? &lijst.getHypotheekBerekening(0) : nullptr;
}

SchadeDataT &schadeVan(BDEObjectTreeStorageT &aStorage)
{
    return static_cast<SchadeDataT &>(*aStorage.getObject());
}

} // namespace

SchadeRunnerT::SchadeRunnerT()
    : SchadeRunnerT(HypotheekDatabaseT::getInstance(), SchadeDatabaseT::getInstance(),
                    EnvironmentInstellingenObjectT::getInstance().getGebruikersnaam())
{
}

SchadeRunnerT::SchadeRunnerT(HypotheekDatabaseT &aHypotheek, SchadeDatabaseT &aSchade, QString aGebruiker)
    : fHypotheek(aHypotheek), fSchade(aSchade), fGebruiker(std::move(aGebruiker)),
      fDraai([](SchadeWizardControllerT &aWizard) { aWizard.CreateView(); })
{
}

QString SchadeRunnerT::NieuwId()
{
    return QUuid::createUuid().toString(QUuid::Id128).toUpper();
}

std::unique_ptr<BDEObjectTreeStorageT> SchadeRunnerT::leesDossier(const QString &aHypotheekId)
{
    if (aHypotheekId.isEmpty())
        return nullptr;
    // Read only, for copying: a lock of another workstation does not stop
    // the reading, and nothing of the dossier is written.
    const auto identifier = fHypotheek.store().findStorageIdentifier(aHypotheekId);
    if (!identifier)
        return nullptr;
    return fHypotheek.openStorage(identifier.get(), true);
}

bool SchadeRunnerT::verwijderKoopsom(const QString &aHypotheekId, NewDossierDataT *anOpenDossier)
{
    if (MessageBoxEx(kKoopsomAanwezig, kKoopsomAanwezigTitel, MB_YESNO) != IDYES)
        return false;
    auto weg = [](NewDossierDataT &aDossier) {
        if (HypotheekBerekeningItemDataT *berekening = huidigeBerekening(aDossier))
            if (DataFloatFieldT *koopsom = schadeKoopsomVeld(*berekening))
                koopsom->setValue(0);
        aDossier.heeftSchadeKoopsom.setValue(false);
    };
    if (anOpenDossier) {
        // The holder of the open dossier saves it.
        weg(*anOpenDossier);
        return true;
    }
    // Written under the dossier's own lock; another workstation's lock
    // refuses it with the database's message.
    DossierBewerkingT bewerking = fHypotheek.openVoorBewerking(aHypotheekId, fGebruiker);
    if (!bewerking)
        return false;
    try {
        weg(static_cast<NewDossierDataT &>(*bewerking.storage->getObject()));
        bewerking.storage->save();
    } catch (...) {
        fHypotheek.unlock(*bewerking.slot);
        throw;
    }
    fHypotheek.unlock(*bewerking.slot);
    return true;
}

std::unique_ptr<BDEObjectTreeStorageT> SchadeRunnerT::nieuweSchade(const QString &aHypotheekId)
{
    auto storage = fSchade.newStorage();
    SchadeDataT &s = schadeVan(*storage);
    s.AanmaakDatum.setValue(Now());
    s.ConnectedHypotheekId.setValue(aHypotheekId);
    s.HypotheekId.setValue(NieuwId());
    s.GhsAvp.getGhsAvp().VerhaalBijstand.setValue(true);
    s.GhsWhs.getGhsWhs().BetonnenVloeren.setValue(true);
    s.GhsWhs.getGhsWhs().MateriaalWanden.setValue(true);
    s.GhsInb.getGhsInb().MateriaalWanden.setValue(true);
    SchadeUnigarantDataT &u = s.Unigarant.getUnigarant();
    u.HuisEigenaar.setValue(true);
    u.VloerBeton.setValue(true);
    u.RechtVekeer.setValue(true);
    u.RechtWoonhuis.setValue(true);
    s.SchadeAllBasis.getSchadeAllBasis().OnderpandNieuwbouw.setValue(false);
    return storage;
}

void SchadeRunnerT::StartSchadeWizard(const QString &aHypotheekId, const QString &aCaption, int aBetaalwijze,
                                      SchadeWizardControllerT::TerugmeldingT aTerugmelding,
                                      NewDossierDataT *anOpenDossier)
{
    HourglassGuardT wacht;
    std::unique_ptr<BDEObjectTreeStorageT> gelezen;
    NewDossierDataT *dossier = anOpenDossier;
    if (!dossier) {
        gelezen = leesDossier(aHypotheekId);
        dossier = gelezen ? dynamic_cast<NewDossierDataT *>(gelezen->getObject()) : nullptr;
    }
    if (dossier && aBetaalwijze == sbPremie) {
        const HypotheekBerekeningItemDataT *berekening = huidigeBerekening(*dossier);
        if (berekening && berekening->getSchadeKoopsom() > 0) {
            if (!verwijderKoopsom(aHypotheekId, anOpenDossier))
                return;
            if (!anOpenDossier) {
                gelezen = leesDossier(aHypotheekId);
                dossier = gelezen ? dynamic_cast<NewDossierDataT *>(gelezen->getObject()) : nullptr;
            }
        }
    }

    QString schadeId = aHypotheekId.isEmpty() ? QString() : fSchade.getConnectedSchadeId(aHypotheekId);
    if (schadeId.isEmpty()) {
        auto nieuw = nieuweSchade(aHypotheekId);
        if (dossier)
            KopieerHypotheekNaarSchade(*nieuw, dossier);
        else
            nieuw->save();
        schadeId = schadeVan(*nieuw).HypotheekId.getValue();
    }
    // The wizard works under the calculation's own lock, as the advice
    // wizard does under the dossier's.
    DossierSlotT houder;
    DossierBewerkingT bewerking = fSchade.openVoorBewerking(schadeId, fGebruiker, &houder);
    if (!bewerking) {
        if (!houder.lockedBy.trimmed().isEmpty())
            MessageBoxEx(RijSlotT::melding(houder, fGebruiker, RijSlotT::SoortT::Schade), QStringLiteral(" Reeds geopend"), MB_OK | MB_ICONWARNING);
        return;
    }
    BDEObjectTreeStorageT *storage = bewerking.storage.get();
    SchadeDataT &schade = schadeVan(*storage);
    if (aBetaalwijze == sbGeen)
        schade.VerzTypeBetaling.setNull();
    else
        schade.VerzTypeBetaling.setValue(aBetaalwijze);
    schade.WijzigingsDatum.setValue(Now());

    SchadeWizardControllerT wizard(*storage);
    wizard.SetTerugmelding(std::move(aTerugmelding));
    wizard.SetStarterCaption(aCaption);
    const std::shared_ptr<BewerkingSlotT> slot = bewerking.slot;
    wizard.SetSlotVrijgave([this, slot] { fSchade.unlock(*slot); });
    fDraai(wizard);
    // A wizard that was never shown (or a replaced run) closes here.
    wizard.Sluit();
}

void SchadeRunnerT::KopieerHypotheekNaarSchade(BDEObjectTreeStorageT &aSchade, const NewDossierDataT *aDossier)
{
    SchadeDataT &s = schadeVan(aSchade);
    std::unique_ptr<BDEObjectTreeStorageT> gelezen;
    if (!aDossier) {
        gelezen = leesDossier(s.ConnectedHypotheekId.getValue());
        aDossier = gelezen ? dynamic_cast<const NewDossierDataT *>(gelezen->getObject()) : nullptr;
        if (!aDossier)
            return;
    }
    const HuidigeSituatieDataT &huidig = aDossier->HuidigeSituatie.getHuidigeSituatie();
    s.Algemeen.getAnalyseAlgemeen().assign(huidig.AlgemeneGegevens.getAnalyseAlgemeen());

    SchadeAllBasisDataT &basis = s.SchadeAllBasis.getSchadeAllBasis();
    const HypotheekBerekeningItemDataT *berekening = huidigeBerekening(*aDossier);
    const int soort = berekening ? int(berekening->SoortScenario.getValue()) : 0;
    if (soort >= 2) {
        const PersoonsGegevensFieldT &client = huidig.AlgemeneGegevens.getClientGegevens();
        neemOver(basis.OnderpandPostcode, client.Postcode);
        neemOver(basis.Straat, client.Straat);
        neemOver(basis.Huisnummer, client.Huisnummer);
        neemOver(basis.Huisnummertoe, client.Huisnummertoevoeging);
        neemOver(basis.Plaats, client.Plaats);
        // The insured home is the current one: a tenant's calculation
        // starts on "not an owner", with the tenant's interest.
        if (int(huidig.getSpecificatie().HuidigeWoonSituatieClient.getValue()) == kHuurwoning)
            s.Unigarant.getUnigarant().HuisEigenaar.setValue(false);
        const bool eersteBestaand = aDossier->Scenarios.getCount() > 0 &&
                                    aDossier->Scenarios.getHypotheekBerekening(0).isBestaandeWoning();
        if (!eersteBestaand) {
            const auto &koop = huidig.getHuidigeWoonsituatie().Koop;
            neemOver(basis.SoortWoning, koop.SoortWoning);
            neemOver(basis.BouwJaarHuis, koop.Bouwjaar);
            neemOver(basis.OnderpandWOZ, koop.WOZwaarde);
        }
    } else {
        const auto &onderpand = huidig.OnderpandGegevens.getAnalyseOnderpand().Onderpand.getObject();
        neemOver(basis.OnderpandPostcode, onderpand.Postcode);
        neemOver(basis.Straat, onderpand.Straat);
        neemOver(basis.Huisnummer, onderpand.Huisnummer);
        neemOver(basis.Huisnummertoe, onderpand.HuisnummerToevoeging);
        neemOver(basis.Plaats, onderpand.Plaats);
        neemOver(basis.SoortWoning, onderpand.SoortWoning);
        neemOver(basis.BouwJaarHuis, onderpand.Bouwjaar);
        neemOver(basis.OnderpandWOZ, onderpand.WOZwaarde);
        if (berekening && !berekening->Ingangsdatum.isNull()) {
            neemOverAlsLeeg(s.GhsWhs.getGhsWhs().VerzIngangsDatum, berekening->Ingangsdatum);
            neemOverAlsLeeg(s.GhsInb.getGhsInb().VerzIngangsDatum, berekening->Ingangsdatum);
            neemOverAlsLeeg(s.GhsAvp.getGhsAvp().VerzIngangsDatum, berekening->Ingangsdatum);
        }
    }
    basis.OnderpandNieuwbouw.setValue(soort == 0);
    aSchade.save();
}

bool SchadeRunnerT::VerwijderSchadeVerzekeringen(const QString &aHypotheekId)
{
    if (aHypotheekId.isEmpty())
        return false;
    if (MessageBoxEx(kVerwijderen, QStringLiteral("Tarvo"), MB_YESNO | MB_ICONWARNING) != IDYES)
        return false;
    const QString schadeId = fSchade.getConnectedSchadeId(aHypotheekId);
    if (schadeId.isEmpty())
        return true;
    try {
        DossierSlotT houder;
        DossierBewerkingT bewerking = fSchade.openVoorBewerking(schadeId, fGebruiker, &houder);
        if (!bewerking || !bewerking.storage->getObject()) {
            // Still there: the page must not show "€ 0" over it.
            ShowMessageEx(houder.lockedBy.trimmed().isEmpty() ? kNietTeOpenen : RijSlotT::melding(houder, fGebruiker, RijSlotT::SoortT::Schade));
            return false;
        }
        bewerking.storage->remove();
        return true;
    } catch (const std::exception &error) {
        ShowMessageEx(kNietVerwijderd + QString::fromUtf8(error.what()));
        return false;
    }
}

// ---- the program's entry points --------------------------------------------------------------

void StartSchadeWizard(const QString &aHypotheekId, const QString &aCaption, int aBetaalwijze,
                       SchadeWizardControllerT::TerugmeldingT aTerugmelding, NewDossierDataT *anOpenDossier)
{
    SchadeRunnerT().StartSchadeWizard(aHypotheekId, aCaption, aBetaalwijze, std::move(aTerugmelding), anOpenDossier);
}

bool VerwijderSchadeVerzekeringen(const QString &aHypotheekId)
{
    return SchadeRunnerT().VerwijderSchadeVerzekeringen(aHypotheekId);
}

namespace {

class SchadeToegangProgrammaT : public SchadeToegangT
{
public:
    void start(NewDossierDataT &aDossier, const QString &aCaption, std::function<void(int)> aTerugmelding) override
    {
        StartSchadeWizard(aDossier.HypotheekId.getValue(), aCaption, sbKoopsom, std::move(aTerugmelding), &aDossier);
    }
    bool verwijder(const QString &aHypotheekId) override { return VerwijderSchadeVerzekeringen(aHypotheekId); }
};

} // namespace

void InstalleerSchadeToegang()
{
    SchadeToegangT::installeer(std::make_unique<SchadeToegangProgrammaT>());
}
