#include "exchange/headoffice/HKTPHistorie.h"

#include "core/base/Exceptions.h"
#include "model/ModelBerekeningItem.h"
#include "model/ModelDossier.h"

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

} // namespace

std::optional<QString> HKTPHandlerT::AskHistory(const QString &anAction) const
{
    if (!fVraag)
        return std::nullopt;
    return fVraag(anAction, kBegeleidendeInformatie);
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
