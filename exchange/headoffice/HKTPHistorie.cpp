#include "exchange/headoffice/HKTPHistorie.h"

#include "core/base/Exceptions.h"
#include "core/platform/Log.h"
#include "model/ModelBerekeningItem.h"
#include "model/ModelDossier.h"
#include "persistence/BDEObjectStorage.h"

#include <QDir>
#include <QFileInfo>

namespace {

// The copies of a snapshot keep a link to what they were copied from, so a
// later comparison pairs the items of both; the switch is process-wide and
// put back however the copy ends.
class KopieMetHerkomstT
{
public:
    KopieMetHerkomstT() : fVorige(DataObjectT::getLinkToOriginal())
    {
        DataObjectT::setLinkToOriginal(true);
    }
    ~KopieMetHerkomstT() { DataObjectT::setLinkToOriginal(fVorige); }
    KopieMetHerkomstT(const KopieMetHerkomstT &) = delete;
    KopieMetHerkomstT &operator=(const KopieMetHerkomstT &) = delete;

private:
    bool fVorige;
};

DataSimpleFieldT *simpelVeld(const DataObjectT &anObject, const QString &aNaam)
{
    return dynamic_cast<DataSimpleFieldT *>(anObject.getFieldForPath(aNaam));
}

// Copies a field of the dossier into the item's field of another name; a
// field that either side lacks is passed over.
void neemOver(const DataSimpleFieldT &aBron, BaseHistoryDataT &anItem, const QString &aDoel)
{
    if (DataSimpleFieldT *doel = simpelVeld(anItem, aDoel))
        doel->assign(aBron);
}

void zet(BaseHistoryDataT &anItem, const QString &aNaam, const DataValueT &aWaarde)
{
    if (DataSimpleFieldT *veld = simpelVeld(anItem, aNaam))
        veld->setValue(aWaarde);
}

void maakSnapshot(const HKTPDataT &aDossier, BaseHistoryDataT &anItem)
{
    const auto *dossier = dynamic_cast<const NewDossierDataT *>(&aDossier);
    auto *item = dynamic_cast<NewDossierHistoryDataT *>(&anItem);
    if (!dossier || !item)
        return;
    KopieMetHerkomstT herkomst;
    item->HuidigeSituatie.getHuidigeSituatie().assign(
        dossier->HuidigeSituatie.getHuidigeSituatie());
    // A calculation without any advice yet has nothing to keep beside its
    // current situation.
    if (dossier->Scenarios.getCount() > 0)
        item->Scenarios.addCopyOf(&dossier->Scenarios.getHypotheekBerekening(0));
}

QString meldingTekst(const QString &anInfo)
{
    return anInfo == HKTPHandlerT::kBegeleidendeInformatie ? QString() : anInfo;
}

HKTPDataT &dossierVan(BDEObjectTreeStorageT &aStorage)
{
    auto *dossier = dynamic_cast<HKTPDataT *>(aStorage.getObject());
    if (!dossier)
        throw ETarvoError(QStringLiteral("Deze berekening kan niet met het hoofdkantoor worden uitgewisseld."));
    return *dossier;
}

} // namespace

std::optional<QString> HKTPHandlerT::AskHistory(const QString &anAction, const QString &aClient) const
{
    if (!fVraag)
        return std::nullopt;
    return fVraag(anAction, kBegeleidendeInformatie, aClient);
}

QString HKTPHandlerT::ClientNaam(const HKTPDataT &aDossier)
{
    if (const auto *hypotheek = dynamic_cast<const NewDossierDataT *>(&aDossier))
        return const_cast<NewDossierDataT *>(hypotheek)
            ->HuidigeSituatie.getHuidigeSituatie()
            .AlgemeneGegevens.getAnalyseAlgemeen()
            .ClientGegevens.getVolledigeNaam()
            .trimmed();
    const QString naam = aDossier.BrowseOnlyNaamClient.getValue().trimmed();
    return naam.isEmpty() ? QStringLiteral("?") : naam;
}

QString HKTPHandlerT::AskInfo(const HKTPDataT &aDossier, const QString &anAction) const
{
    if (!fVraag)
        return kBegeleidendeInformatie;
    const std::optional<QString> info = AskHistory(anAction, ClientNaam(aDossier));
    if (!info)
        throw ETarvoError(QStringLiteral("Actie \"") + anAction + QStringLiteral("\" afgebroken"));
    return *info;
}

QString HKTPHandlerT::MaakDirectory(const QString &aFolder)
{
    if (!QFileInfo(aFolder).isDir() && !QDir().mkpath(aFolder))
        throw ETarvoError(QStringLiteral("Kan de directory ") + aFolder + QStringLiteral(" niet aanmaken"));
    return aFolder;
}

QString HKTPHandlerT::UitwisselMapVan(const QString &aBasis, const QString &aHypotheekId)
{
    const QString id = aHypotheekId.trimmed();
    if (id.isEmpty() || id.contains(QLatin1Char('/')) || id.contains(QLatin1Char('\\')) || id.startsWith(QLatin1Char('.')))
        throw ETarvoError(QStringLiteral("Deze aanvraag heeft geen bruikbaar kenmerk voor de uitwisseling."));
    return MaakDirectory(QDir(aBasis).filePath(id));
}

void HKTPHandlerT::CheckDocumentSize(const QString &aBestand)
{
    const QFileInfo info(aBestand);
    if (!info.exists() || info.size() <= kMaxDocumentGrootte)
        return;
    throw ETarvoError(
        QStringLiteral("Het op te sturen document mag niet groter zijn dan 4096 KB (4MB), dit document is ") +
        QString::number(info.size() / 1024) + QStringLiteral(" KB groot"));
}

std::shared_ptr<BewerkingSlotT> HKTPHandlerT::Lock(BDEObjectTreeStorageT &aStorage) const
{
    HKTPDataT &dossier = dossierVan(aStorage);
    std::shared_ptr<BewerkingSlotT> slot =
        fSloten.neem ? fSloten.neem(dossier.HypotheekId.getValue(), kHKTPSysteem) : nullptr;
    if (!slot)
        throw ETarvoError(kReedsGeopend);
    // The row holds the lock now; the tree says the same, so a save under it
    // writes it back unchanged.
    dossier.LockedBy.setValue(slot->gebruiker);
    dossier.LockedSince.setValue(slot->sinds);
    return slot;
}

void HKTPHandlerT::Unlock(BDEObjectTreeStorageT &aStorage, const std::shared_ptr<BewerkingSlotT> &aSlot) const
{
    HKTPDataT &dossier = dossierVan(aStorage);
    dossier.LockedBy.setNull();
    dossier.LockedSince.setNull();
    try {
        aStorage.save();
    } catch (...) {
        Release(aSlot);
        throw;
    }
    Release(aSlot);
}

void HKTPHandlerT::Release(const std::shared_ptr<BewerkingSlotT> &aSlot) const
{
    if (aSlot && fSloten.geefVrij && !fSloten.geefVrij(*aSlot))
        TDebug::Log(QStringLiteral("Lock niet vrijgegeven: ") + aSlot->hypotheekId, QStringLiteral("HKTPHandlerT.Release"));
}

void HKTPHandlerT::ResetHKTPData(BDEObjectTreeStorageT *aStorage) const
{
    if (!aStorage)
        return;
    HKTPVergrendelingT slot(*this, *aStorage);
    HKTPDataT &d = dossierVan(*aStorage);
    for (DataSimpleFieldT *veld : std::initializer_list<DataSimpleFieldT *>{
             &d.TPAcceptantHK, &d.HKAcceptantHK, &d.TPAcceptantTP, &d.HKAcceptantTP, &d.TPStatusHK, &d.HKStatusHK,
             &d.HKTPStatusDatumHK, &d.TPStatusTP, &d.HKStatusTP, &d.HKTPStatusDatumTP})
        veld->setNull();
    for (const char *naam : {"HistoryHK", "HistoryTP"})
        if (auto *lijst = dynamic_cast<HistoryArrayFieldT *>(d.getFieldForPath(QString::fromLatin1(naam))))
            for (int i = lijst->getCount() - 1; i >= 0; --i)
                lijst->removeAt(i);
    slot.klaar();
}

HKTPVergrendelingT::HKTPVergrendelingT(const HKTPHandlerT &aHandler, BDEObjectTreeStorageT &aStorage)
    : fHandler(aHandler), fStorage(aStorage), fSlot(aHandler.Lock(aStorage))
{
}

HKTPVergrendelingT::~HKTPVergrendelingT()
{
    fHandler.Release(fSlot);
}

void HKTPVergrendelingT::klaar()
{
    std::shared_ptr<BewerkingSlotT> slot = std::move(fSlot);
    fHandler.Unlock(fStorage, slot);
}

BaseHistoryDataT &HKTPHandlerT::NewHistoryItem(HKTPDataT &aDossier, bool aHoofdkantoor)
{
    const QString naam = aHoofdkantoor ? QStringLiteral("HistoryHK") : QStringLiteral("HistoryTP");
    auto *lijst = dynamic_cast<HistoryArrayFieldT *>(aDossier.getFieldForPath(naam));
    if (!lijst)
        throw ETarvoError(
            QStringLiteral("Deze berekening houdt geen historie van het hoofdkantoor bij."));
    return static_cast<BaseHistoryDataT &>(lijst->addNew());
}

void HKTPHandlerT::AddHistory(HKTPDataT &aDossier, const QString &aInfo, int aMelding,
                              TDateTime aDatum, bool aHoofdkantoor, bool aSnapshot,
                              const OpslaanT &aOpslaan) const
{
    BaseHistoryDataT &item = NewHistoryItem(aDossier, aHoofdkantoor);
    if (aSnapshot)
        maakSnapshot(aDossier, item);
    zet(item, QStringLiteral("Datum"), DataValueT::fromDateTime(aDatum));
    zet(item, QStringLiteral("Info"), DataValueT::fromText(aInfo));

    if (aHoofdkantoor) {
        neemOver(aDossier.HKStatusHK, item, QStringLiteral("HKStatus"));
        neemOver(aDossier.TPStatusHK, item, QStringLiteral("TPStatus"));
        neemOver(aDossier.HKAcceptantHK, item, QStringLiteral("HKAcceptant"));
        neemOver(aDossier.TPAcceptantHK, item, QStringLiteral("TPAcceptant"));
        if (aMelding == hmMelding)
            aDossier.BrowseOnlyLaatsteTPMelding.setValue(meldingTekst(aInfo));
    } else {
        neemOver(aDossier.HKStatusTP, item, QStringLiteral("HKStatus"));
        neemOver(aDossier.TPStatusTP, item, QStringLiteral("TPStatus"));
        neemOver(aDossier.HKAcceptantTP, item, QStringLiteral("HKAcceptant"));
        neemOver(aDossier.TPAcceptantTP, item, QStringLiteral("TPAcceptant"));
        if (aMelding == hmGeenMelding)
            aDossier.BrowseOnlyLaatsteHKMelding.setValue(QString());
        else if (aMelding == hmMelding)
            aDossier.BrowseOnlyLaatsteHKMelding.setValue(meldingTekst(aInfo));
    }

    if (aOpslaan)
        aOpslaan();
}
