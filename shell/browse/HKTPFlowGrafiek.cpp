#include "shell/browse/HKTPFlowGrafiek.h"

#include "core/base/Dates.h"
#include "core/catalogue/DossierEnums.h"
#include "exchange/headoffice/HKTPStatus.h"
#include "model/ModelDossier.h"
#include "model/ModelKantoor.h"

#include <algorithm>

using namespace HKTPFlowTeksten;
using namespace HKTPFlowMaten;

namespace {

int waarde(const DataObjectT &anItem, const QString &aPad)
{
    const auto *veld = dynamic_cast<const DataSimpleFieldT *>(anItem.getFieldForPath(aPad));
    return (!veld || veld->isNull()) ? 0 : veld->value().integerValue();
}

QString tekst(const DataObjectT &anItem, const QString &aPad)
{
    const auto *veld = dynamic_cast<const DataStringFieldT *>(anItem.getFieldForPath(aPad));
    return veld ? veld->getValue() : QString();
}

TDateTime datum(const DataObjectT &anItem)
{
    const auto *veld = dynamic_cast<const DataDateTimeFieldT *>(anItem.getFieldForPath(QStringLiteral("Datum")));
    return (!veld || veld->isNull()) ? 0.0 : veld->getValue();
}

// One history item as the graph reads it; mortgage and non-life items carry
// the same fields.
struct ItemT
{
    int tp = 0;
    int hk = 0;
    TDateTime datum = 0;
    QString info;
    QString hkAcceptant;
    QString tpAcceptant;
    bool snapshot = false;
};

ItemT leesItem(BaseHistoryDataT &anItem)
{
    ItemT i;
    i.tp = waarde(anItem, QStringLiteral("TPStatus"));
    i.hk = waarde(anItem, QStringLiteral("HKStatus"));
    i.datum = datum(anItem);
    i.info = tekst(anItem, QStringLiteral("Info"));
    i.hkAcceptant = tekst(anItem, QStringLiteral("HKAcceptant"));
    i.tpAcceptant = tekst(anItem, QStringLiteral("TPAcceptant"));
    i.snapshot = anItem.heeftScenarios();
    return i;
}

HKTPFlowKnopT knop(const ItemT &anItem, int anIndex, int aTop, bool aHoofdkantoor, bool aSnapshot)
{
    HKTPFlowKnopT k;
    k.hoofdkantoor = aHoofdkantoor;
    k.snapshot = aSnapshot;
    k.index = anIndex;
    k.left = aHoofdkantoor ? kKolomHK : kKolomTP;
    k.top = aTop;
    k.datum = anItem.datum;
    k.heeftSnapshot = anItem.snapshot;
    if (aSnapshot)
        k.caption = kSnapshot;
    else if (aHoofdkantoor)
        k.caption = HKStatusEnumerationT::getInstance().displayNameForValue(anItem.hk);
    else
        k.caption = TPStatusEnumerationT::getInstance().displayNameForValue(anItem.tp);

    const bool hkInfo = aHoofdkantoor && anItem.hk >= HKStatus::InBehandeling && anItem.hk <= HKStatus::Aangepast;
    const bool tpInfo = !aHoofdkantoor && !aSnapshot &&
                        (anItem.tp == TPStatus::Verstuurd || anItem.tp == TPStatus::Gestopt);
    if (hkInfo || tpInfo || aSnapshot)
        k.hint = anItem.info;

    const bool zonderDatum =
        aHoofdkantoor && (anItem.hk == HKStatus::Ontvangen || anItem.hk == HKStatus::OfferteGereed);
    if (!zonderDatum)
        k.datumLabel = kDatum + DateTimeToText(anItem.datum);
    k.acceptantLabel = kAcceptant + (aHoofdkantoor ? anItem.hkAcceptant : anItem.tpAcceptant);

    if (aHoofdkantoor) {
        k.pijlOmlaag = anItem.hk == HKStatus::Ontvangen || anItem.hk == HKStatus::InBehandeling;
        k.pijlLinks = (anItem.hk >= HKStatus::Afgewezen && anItem.hk <= HKStatus::Aangepast) ||
                      anItem.tp == TPStatus::Afgewezen;
    } else if (!aSnapshot) {
        k.pijlRechts = anItem.tp == TPStatus::Verstuurd || anItem.tp == TPStatus::Gestopt;
        k.pijlOmlaag = anItem.tp == TPStatus::Aangepast;
        k.opentOfferte = anItem.tp == TPStatus::OfferteBinnen;
    }
    return k;
}

int grafiekStatus(const DataSimpleFieldT &aVeld) { return aVeld.isNull() ? 0 : aVeld.value().integerValue(); }

} // namespace

bool FlowStopToegestaan(int aTPStatusTP)
{
    return aTPStatusTP == TPStatus::Verstuurd || aTPStatusTP == TPStatus::Aangepast ||
           aTPStatusTP == TPStatus::Afgerond;
}

bool FlowBewerkenToegestaan(int aTPStatusTP)
{
    return aTPStatusTP == TPStatus::Geen || aTPStatusTP == TPStatus::Aangepast;
}

HKTPFlowGrafiekT BouwFlowGrafiek(const HKTPDataT &aDossier, HistoryArrayFieldT &aHistorie)
{
    HKTPFlowGrafiekT g;
    g.titel = kAanvraagVoor + aDossier.BrowseOnlyNaamClient.getValue();
    int links = kStart;
    int rechts = kStart;
    const auto verzend = [&] {
        g.verzendKnop = true;
        g.verzendTop = links;
        links += kRegel;
        g.nietVerstuurd = true;
    };

    int vorigeTP = 0;
    int vorigeHK = 0;
    const int aantal = aHistorie.getCount();
    for (int i = 0; i < aantal; ++i) {
        const ItemT item = leesItem(aHistorie.getHistories(i));
        const bool tpAnders = item.tp != vorigeTP;
        const bool hkAnders = item.hk != vorigeHK;
        if (tpAnders)
            g.knoppen << knop(item, i, links, false, false);
        if (hkAnders)
            g.knoppen << knop(item, i, rechts, true, false);
        if (!tpAnders && !hkAnders)
            g.knoppen << knop(item, i, links, false, true);
        if (item.snapshot)
            g.toonVerschil = true;
        if (i == aantal - 1 && (item.tp == TPStatus::Geen || item.tp == TPStatus::Aangepast)) {
            links += kRegel;
            rechts += kRegel;
            verzend();
        }
        links += kRegel;
        rechts += kRegel;
        vorigeTP = item.tp;
        vorigeHK = item.hk;
    }
    if (aantal == 0)
        verzend();

    const int tp = grafiekStatus(aDossier.TPStatusTP);
    g.stopAanvraag = FlowStopToegestaan(tp);
    g.bewerken = FlowBewerkenToegestaan(tp);
    g.onderkant = std::max(links, rechts);
    return g;
}

HKTPFlowHoofdkantoorT BepaalFlowHoofdkantoor(const HKTPDataT &aDossier, KantoorDataT *aKantoor,
                                             const std::function<QString()> &aGekozen)
{
    HKTPFlowHoofdkantoorT h;
    const QString hkId = aDossier.HKId.getValue();
    if (grafiekStatus(aDossier.TPStatusTP) != TPStatus::Geen && hkId.isEmpty())
        return h;
    QString gekozen;
    if (hkId.isEmpty() && aGekozen)
        gekozen = aGekozen();
    if (!hkId.isEmpty() || !gekozen.isEmpty()) {
        HKTPHoofdkantoorDataT *gevonden = nullptr;
        if (aKantoor)
            gevonden = !hkId.isEmpty() ? aKantoor->Hoofdkantoren.findById(hkId)
                                       : aKantoor->Hoofdkantoren.findByDisplayNaam(gekozen);
        h.toonLabel = true;
        if (!gevonden)
            h.label = kOnbekendHoofdkantoor;
        else
            h.label = !hkId.isEmpty() ? gevonden->displayNaam.getValue() : gekozen;
        return h;
    }
    h.toonLijst = true;
    if (aKantoor)
        h.namen = aKantoor->Hoofdkantoren.getDisplayNamen();
    return h;
}
