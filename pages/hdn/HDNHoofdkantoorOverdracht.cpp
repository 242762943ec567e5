#include "pages/hdn/HDNHoofdkantoorOverdracht.h"

#include "exchange/headoffice/HKTPTussenpersoon.h"
#include "model/ModelDossier.h"
#include "persistence/BDEObjectStorage.h"

HKTPOverdrachtT::HKTPOverdrachtT(std::unique_ptr<HKTPTussenpersoonHandlerT> aHandler, BDEObjectTreeStorageT *aStorage,
                                 QString aTpId)
    : fHandler(std::move(aHandler)), fStorage(aStorage), fTpId(std::move(aTpId))
{
}

HKTPOverdrachtT::~HKTPOverdrachtT() = default;

void HKTPOverdrachtT::SetHoofdkantoor(const QString &anAdres)
{
    fHandler->SetHoofdkantoor(anAdres, fTpId);
}

void HKTPOverdrachtT::CheckCommunicatie()
{
    try {
        fHandler->CheckCommunicatie();
    } catch (const soap::SoapFoutT &e) {
        throw ETarvoError(e.tekst());
    }
}

QString HKTPOverdrachtT::Aanvragen(NewDossierDataT &aDossier)
{
    if (!fStorage || fStorage->getObject() != static_cast<DataObjectT *>(&aDossier))
        return QStringLiteral("Het dossier is niet geopend om te versturen.");
    try {
        fHandler->Aanvragen(*fStorage, QString(), true, true);
    } catch (const ETarvoError &e) {
        return e.message();
    } catch (const soap::SoapFoutT &e) {
        return e.tekst();
    }
    return QString();
}

QString HKTPOverdrachtT::ForwardAX(const QString &aHypotheekId, const QString &aBestand, const QString &)
{
    try {
        return fHandler->ForwardAX(aHypotheekId, aBestand);
    } catch (const soap::SoapFoutT &e) {
        throw ETarvoError(e.tekst());
    }
}
