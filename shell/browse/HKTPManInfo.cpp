#include "shell/browse/HKTPManInfo.h"

#include "calculation/engine/FormatBedrag.h"
#include "exchange/headoffice/HKTPStatus.h"
#include "model/ModelBerekeningItem.h"
#include "model/ModelDossier.h"
#include "model/ModelKantoor.h"

#include <QLocale>

#include <cmath>

namespace MIT = HKTPManInfoTeksten;

namespace {

constexpr double kSecondenPerDag = 86400.0;

// Whole seconds between two moments, counted in milliseconds first so a
// moment stored as a day fraction does not lose a second.
double heleSeconden(TDateTime aVan, TDateTime aTot)
{
    const long long ms = std::llround(std::abs(aTot - aVan) * kSecondenPerDag * 1000.0);
    return double(ms / 1000);
}

int heleWeken(TDateTime aVan, TDateTime aTot)
{
    const long long ms = std::llround(std::abs(aTot - aVan) * kSecondenPerDag * 1000.0);
    return int(ms / (7LL * 24 * 3600 * 1000));
}

bool isAfgehandeld(int aStatus)
{
    return aStatus == HKStatus::Afgewezen || aStatus == HKStatus::OfferteGereed || aStatus == HKStatus::Afgerond;
}

int manInfoStatus(const DataSimpleFieldT &aVeld) { return aVeld.isNull() ? 0 : aVeld.value().integerValue(); }

double deel(double aDeeltal, double aDeler) { return aDeler < 1 ? 0.0 : aDeeltal / aDeler; }

} // namespace

std::optional<HKTPManInfoDossierT> LeesManInfoDossier(const HKTPDataT &aDossier, bool aHoofdkantoor)
{
    const DataSimpleFieldT &statusVeld = aHoofdkantoor ? aDossier.HKStatusHK : aDossier.HKStatusTP;
    if (statusVeld.isNull())
        return std::nullopt;
    auto *historie = dynamic_cast<HistoryArrayFieldT *>(aDossier.getFieldForPath(
        aHoofdkantoor ? QStringLiteral("HistoryHK") : QStringLiteral("HistoryTP")));
    if (!historie || historie->getCount() == 0)
        return std::nullopt;
    HKTPManInfoDossierT d;
    d.tpNummer = aDossier.HKTPTPNR.getValue();
    d.hkStatus = manInfoStatus(statusVeld);
    const DataDateTimeFieldT &datum = aHoofdkantoor ? aDossier.HKTPStatusDatumHK : aDossier.HKTPStatusDatumTP;
    d.statusDatum = datum.isNull() ? 0.0 : datum.getValue();
    for (int i = 0; i < historie->getCount(); ++i) {
        DataObjectT &item = historie->getObjects(i);
        HKTPManInfoDossierT::ItemT regel;
        if (const auto *hk = dynamic_cast<const DataSimpleFieldT *>(item.getFieldForPath(QStringLiteral("HKStatus"))))
            regel.hkStatus = manInfoStatus(*hk);
        if (const auto *moment =
                dynamic_cast<const DataDateTimeFieldT *>(item.getFieldForPath(QStringLiteral("Datum"))))
            regel.datum = moment->isNull() ? 0.0 : moment->getValue();
        d.historie << regel;
    }
    // The calculation the overview page selected; a dossier read for the
    // overview has none selected: its first.
    if (const auto *hypotheek = dynamic_cast<const NewDossierDataT *>(&aDossier)) {
        const HypotheekBerekeningItemDataT *berekening = hypotheek->getHypotheekBerekening();
        if (!berekening && hypotheek->Scenarios.getCount() > 0)
            berekening = &const_cast<NewDossierDataT *>(hypotheek)->Scenarios.getHypotheekBerekening(0);
        if (berekening)
            d.hypotheekbedrag = berekening->getHypotheekbedrag();
    }
    return d;
}

void HKTPmanagementInfo::voegToe(const HKTPManInfoDossierT &aDossier, TDateTime aNu)
{
    if (aDossier.historie.isEmpty())
        return;
    const int s = aDossier.hkStatus;
    if (isAfgehandeld(s)) {
        ++afgehandeld;
        if (s == HKStatus::Afgerond)
            ++afgemeld;
        if (s == HKStatus::Afgewezen)
            ++afgewezen;
        const bool offerte = s == HKStatus::OfferteGereed;
        if (offerte) {
            ++offertes;
            offerteBedrag += aDossier.hypotheekbedrag;
        }
        bool ooitAangepast = false;
        // A sent, B answered, C adjusted, D sent again.
        TDateTime a = 0, b = 0, c = 0, d = 0;
        for (const HKTPManInfoDossierT::ItemT &item : aDossier.historie) {
            ooitAangepast = ooitAangepast || item.hkStatus == HKStatus::Aangepast;
            if (item.hkStatus == HKStatus::Ontvangen) {
                a = item.datum;
                if (c != 0)
                    d = item.datum;
            } else if (item.hkStatus >= HKStatus::Afgewezen && item.hkStatus <= HKStatus::Aangepast) {
                if (a != 0)
                    b = item.datum;
                if (item.hkStatus == HKStatus::Aangepast)
                    c = item.datum;
            }
            if (a != 0 && b != 0) {
                ++hkAntwoorden;
                hkAntwoordTijd += heleSeconden(a, b);
                a = b = 0;
            }
            if (c != 0 && d != 0) {
                ++tpAntwoorden;
                tpAntwoordTijd += heleSeconden(c, d);
                c = d = 0;
            }
        }
        if (ooitAangepast)
            ++aangepast;
        const TDateTime eerste = aDossier.historie.first().datum;
        trajectDuur += (aDossier.statusDatum - eerste) * kSecondenPerDag;
        const int w = heleWeken(aNu, eerste);
        if (w >= 0 && w < kWeken) {
            ++aanvragenPerWeek[w];
            if (offerte)
                ++offertesPerWeek[w];
        }
    } else if (s == HKStatus::Ontvangen || s == HKStatus::InBehandeling) {
        ++wachtOpHK;
        wachtOpHKTijd += heleSeconden(aDossier.statusDatum, aNu);
    } else if (s == HKStatus::Aangepast) {
        ++wachtOpTP;
        wachtOpTPTijd += heleSeconden(aDossier.statusDatum, aNu);
    }
}

void HKTPmanagementInfo::telOp(const HKTPmanagementInfo &anAnder)
{
    afgehandeld += anAnder.afgehandeld;
    afgemeld += anAnder.afgemeld;
    afgewezen += anAnder.afgewezen;
    offertes += anAnder.offertes;
    aangepast += anAnder.aangepast;
    offerteBedrag += anAnder.offerteBedrag;
    trajectDuur += anAnder.trajectDuur;
    hkAntwoorden += anAnder.hkAntwoorden;
    hkAntwoordTijd += anAnder.hkAntwoordTijd;
    tpAntwoorden += anAnder.tpAntwoorden;
    tpAntwoordTijd += anAnder.tpAntwoordTijd;
    wachtOpHK += anAnder.wachtOpHK;
    wachtOpHKTijd += anAnder.wachtOpHKTijd;
    wachtOpTP += anAnder.wachtOpTP;
    wachtOpTPTijd += anAnder.wachtOpTPTijd;
    for (int w = 0; w < kWeken; ++w) {
        aanvragenPerWeek[w] += anAnder.aanvragenPerWeek[w];
        offertesPerWeek[w] += anAnder.offertesPerWeek[w];
    }
}

QList<HKTPmanagementInfo::RegelT> HKTPmanagementInfo::Regels() const
{
    const auto bedrag = [](double aBedrag) { return FormatBedragKaal(aBedrag, true); };
    const auto pct = [this](int aTeller) { return FormatManInfoPercentage(aTeller, afgehandeld); };
    return {
        {QStringLiteral("Informatie afgehandelde aanvragen"), std::nullopt},
        {QStringLiteral("Totaal aantal afgehandelde aanvragen"), QString::number(afgehandeld)},
        {QStringLiteral("Gemiddeld trajectduur tot afhandeling"), FormatDuurHMS(deel(trajectDuur, afgehandeld))},
        {QStringLiteral("Percentage aanvragen dat werd afgewezen"), pct(afgewezen)},
        {QStringLiteral("Percentage aanvragen dat werd afgemeld"), pct(afgemeld)},
        {QStringLiteral("Percentage aanvragen dat aanpassing behoefde"), pct(aangepast)},
        {QStringLiteral("Percentage aanvragen dat leidde tot offerte"), pct(offertes)},
        {QStringLiteral("Gemiddeld hypotheekbedrag per offerte"), bedrag(deel(offerteBedrag, offertes))},
        {QStringLiteral("Totaal hypotheekbedrag per offerte"), bedrag(offerteBedrag)},
        {QStringLiteral("Gemiddeld responstijd hoofdkantoor"), FormatDuurHMS(deel(hkAntwoordTijd, hkAntwoorden))},
        {QStringLiteral("Gemiddeld responstijd tussenpersoon"), FormatDuurHMS(deel(tpAntwoordTijd, tpAntwoorden))},
        {QStringLiteral("Informatie lopende aanvragen"), std::nullopt},
        {QStringLiteral("Totaal aantal lopende aanvragen "), QString::number(wachtOpHK + wachtOpTP)},
        {QStringLiteral("Aantal aanvragen waar tussenpersoon (TP) op reactie wacht"), QString::number(wachtOpHK)},
        {QStringLiteral("Gemiddeld wachttijd per aanvraag"), FormatDuurHMS(deel(wachtOpHKTijd, wachtOpHK))},
        {QStringLiteral("Aantal aanvragen waar hoofdkantoor (HK) op reactie wacht"), QString::number(wachtOpTP)},
        {QStringLiteral("Gemiddeld wachttijd per aanvraag"), FormatDuurHMS(deel(wachtOpTPTijd, wachtOpTP))},
    };
}

QList<HKTPmanagementInfo> TelManagementInfo(const QList<HKTPManInfoDossierT> &aDossiers, TDateTime aNu)
{
    QList<HKTPmanagementInfo> lijst;
    for (const HKTPManInfoDossierT &dossier : aDossiers) {
        auto it = std::find_if(lijst.begin(), lijst.end(),
                               [&](const HKTPmanagementInfo &i) { return i.sleutel == dossier.tpNummer; });
        if (it == lijst.end()) {
            HKTPmanagementInfo nieuw;
            nieuw.sleutel = dossier.tpNummer;
            lijst << nieuw;
            it = std::prev(lijst.end());
        }
        it->voegToe(dossier, aNu);
    }
    HKTPmanagementInfo totaal;
    totaal.sleutel = MIT::kTotaal;
    for (const HKTPmanagementInfo &i : std::as_const(lijst))
        totaal.telOp(i);
    lijst.prepend(totaal);
    return lijst;
}

QString FormatDuurHMS(double aSeconden)
{
    const long long totaal = aSeconden > 0 ? (long long)std::floor(aSeconden) : 0;
    return QString::asprintf("%.2lld:%.2lld:%.2lld", totaal / 3600, (totaal / 60) % 60, totaal % 60);
}

QString FormatManInfoPercentage(double aDeeltal, double aDeler)
{
    static const QLocale nederlands(QLocale::Dutch, QLocale::Netherlands);
    return nederlands.toString(deel(aDeeltal, aDeler) * 100.0, 'f', 1) + QStringLiteral(" %");
}

bool InGekozenGroep(KantoorDataT *aKantoor, int aGroep, const QString &aTPNummer)
{
    if (aTPNummer.isEmpty() || !aKantoor)
        return false;
    HKTPTussenpersoonArrayFieldT &lijst = aKantoor->HKTPTPS;
    for (int i = 0; i < lijst.getCount(); ++i) {
        const QString nummer = lijst.getHKTPTussenpersoon(i).HKTPNummer.getValue();
        if (nummer.compare(aTPNummer, Qt::CaseInsensitive) != 0)
            continue;
        if (nummer != aTPNummer)
            return false;
        const DataIntegerFieldT &groep = lijst.getHKTPTussenpersoon(i).HKTPGroepIndex;
        return (groep.isNull() ? 0 : groep.getValue()) == aGroep;
    }
    return false;
}

QString ManInfoTabCaption(KantoorDataT *aKantoor, const QString &aTPNummer)
{
    if (aKantoor)
        for (int i = 0; i < aKantoor->HKTPTPS.getCount(); ++i) {
            HKTPTussenpersoonDataT &tp = aKantoor->HKTPTPS.getHKTPTussenpersoon(i);
            if (tp.HKTPNummer.getValue() == aTPNummer)
                return tp.bedrijfsnaam.getValue().left(15);
        }
    return aTPNummer;
}

double HKTPmanagementInfoValueListT::getValue(int anIndex) const
{
    if (anIndex < 0 || anIndex >= HKTPmanagementInfo::kWeken)
        return 0;
    return fWeken[HKTPmanagementInfo::kWeken - 1 - anIndex];
}

double HKTPmanagementInfoValueListT::getX(int anIndex) const { return anIndex - (HKTPmanagementInfo::kWeken - 1); }
