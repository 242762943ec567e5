#include "shell/office/KantoorOpslag.h"

#include "core/base/Texts.h"
#include "core/base/UtilityTexts.h"
#include "model/ModelKantoor.h"
#include "model/databases/KantoorDatabase.h"

namespace {

bool zelfdeKantoor(const QString &aLinks, const QString &aRechts)
{
    return UpperCaseText(aLinks) == UpperCaseText(aRechts);
}

} // namespace

KantoorDatabaseOpslagT::KantoorDatabaseOpslagT(KantoorDatabaseT &aDatabase) : fDatabase(aDatabase) {}

KantoorDatabaseOpslagT::~KantoorDatabaseOpslagT() = default;

KantoorDataT *KantoorDatabaseOpslagT::houd(std::unique_ptr<BDEObjectTreeStorageT> aStorage)
{
    auto *kantoor = dynamic_cast<KantoorDataT *>(aStorage->getObject());
    if (!kantoor)
        return nullptr;
    // The value older versions kept for HDN return is no choice any more.
    if (SameTextI(kantoor->HDNVoorkeursRetournering.getValue(), QStringLiteral("PER HDN")))
        kantoor->HDNVoorkeursRetournering.setValue(QString());
    fStorages.push_back(std::move(aStorage));
    return kantoor;
}

KantoorDataT *KantoorDatabaseOpslagT::kantoor(const QString &aKantoorId)
{
    KantoorDataT *huidig = fDatabase.getKantoor();
    if (aKantoorId.isEmpty() || (huidig && zelfdeKantoor(huidig->kantoorId.getValue(), aKantoorId)))
        return huidig;
    auto filter = std::make_unique<BDEBrowseFilterT>();
    filter->addExactConstraint(QStringLiteral("KantoorId"), UpperCaseText(aKantoorId));
    auto browser = fDatabase.browse(std::move(filter));
    browser->next();
    if (!browser->getIdentifier())
        return nullptr;
    return houd(fDatabase.store().openStorage(*browser->getIdentifier()));
}

KantoorDataT *KantoorDatabaseOpslagT::eersteKantoor()
{
    auto browser = fDatabase.browse();
    browser->next();
    if (!browser->getIdentifier())
        return houd(fDatabase.newKantoor(TUtilityTexts::NewGUIDText()));
    // The logged-in office may be the first: then there is one record of it.
    KantoorDataT *huidig = fDatabase.getKantoor();
    const KantoorBrowseDataT *rij = browser->getBrowseData();
    if (huidig && rij && zelfdeKantoor(rij->KantoorId.getValue(), huidig->kantoorId.getValue()))
        return huidig;
    return houd(fDatabase.store().openStorage(*browser->getIdentifier()));
}

void KantoorDatabaseOpslagT::bewaar(KantoorDataT &aKantoor)
{
    if (&aKantoor == fDatabase.getKantoor()) {
        fDatabase.saveKantoor();
        return;
    }
    for (const auto &storage : fStorages)
        if (storage->getObject() == &aKantoor) {
            fDatabase.store().save(*storage);
            return;
        }
}

void KantoorDatabaseOpslagT::nieuwKantoor(const QString &aKantoorId, const QString &aNaam,
                                          const QString &anAdminWachtwoord)
{
    auto storage = fDatabase.newKantoor(aKantoorId);
    auto &kantoor = static_cast<KantoorDataT &>(*storage->getObject());
    kantoor.bedrijfsnaam.setValue(aNaam);
    for (int i = 0; i < kantoor.Gebruikers.getCount(); ++i) {
        GebruikerDataT &gebruiker = kantoor.Gebruikers.getGebruiker(i);
        if (SameTextI(gebruiker.Inlognaam.getValue(), QStringLiteral("Admin")))
            gebruiker.setWachtwoord(anAdminWachtwoord);
    }
    fDatabase.store().save(*storage);
}
