#include "modules/funeral/UitvaartPremieRegels.h"

#include "core/base/Dates.h"
#include "insurers/northwest/UitvaartNorthWest.h"
#include "model/ModelUitvaart.h"

#include <algorithm>

namespace {

constexpr double kKindPremie = 1.00;
constexpr int kMaand = 1;
constexpr int kKwartaal = 2;
constexpr int kJaar = 4;
constexpr int kAcceptgiro = 1;
constexpr int kOverboeking = 2;

int leeftijdVan(const UitvaartDekkingPerVerzekerdeDataT &aVerzekerde, const UitvaartVerzekeringDataT &aPolis)
{
    return WholeYearsBetween(aPolis.IngangsDatum.getValue(), aVerzekerde.GeboorteDatum.getValue());
}

bool betaalt(const UitvaartPremieRijT &aRij)
{
    return aRij.optie[kOptie65] || aRij.optie[kOptie85];
}

} // namespace

QString UitvaartProvisieTekst(int anIndex)
{
    return QStringLiteral("%1%").arg(anIndex);
}

int UitvaartProvisieIndex(const QString &aTekst, int aMaximum)
{
    QString tekst = aTekst.trimmed();
    if (tekst.endsWith(QLatin1Char('%')))
        tekst.chop(1);
    bool ok = false;
    const int index = tekst.toInt(&ok);
    // An unreadable or foreign text falls back to the first item.
    return ok && index >= 0 && index <= aMaximum ? index : 0;
}

void LaadPremie(UitvaartPremieStandT &aStand, const UitvaartVerzekeringDataT &aPolis)
{
    aStand = {};
    aStand.verzekeraar = int(aPolis.Maatschappij.getValue());
    aStand.provisiePremie = UitvaartProvisieIndex(aPolis.provisiePremie.getValue(), 24);
    aStand.provisieEenmalig = UitvaartProvisieIndex(aPolis.provisieKoopsom.getValue(), 5);
    aStand.termijn = int(aPolis.termijn.getValue());
    aStand.betalingswijze = int(aPolis.betalingswijze.getValue());
    aStand.indexatie = aPolis.indexatie.getValue();

    const auto &lijst = aPolis.UitvaartDekkingPerVerzekerde;
    int gevuld = 0;
    for (int i = 0; i < lijst.getCount() && gevuld < kUitvaartPremieRijen; ++i) {
        const UitvaartDekkingPerVerzekerdeDataT &d = lijst.getUitvaartDekkingPerVerzekerde(i);
        if (!(d.TeDoen.getValue() > 0))
            continue;
        UitvaartPremieRijT &rij = aStand.rijen[gevuld++];
        rij.gevuld = true;
        rij.record = i;
        rij.naam = d.getNaam();
        rij.kapitaal = d.TeDoen.getValue();
        rij.waarde = rij.kapitaal;
        rij.leeftijd = leeftijdVan(d, aPolis);
        rij.optie = {d.tot65polis.getValue(), d.tot85polis.getValue(), d.eenmaligpolis.getValue(),
                     d.Kinderpolis.getValue()};
        rij.premie = {d.PremiePM65.getValue(), d.PremiePM85.getValue(), d.Koopsom.getValue(), 0};
    }
    for (int r = 0; r < kUitvaartPremieRijen; ++r) {
        UitvaartPremieRijT &rij = aStand.rijen[r];
        if (rij.gevuld) {
            if (rij.leeftijd > 55) {
                rij.optieAan[kOptie65] = false;
                rij.optie[kOptie65] = false;
                aStand.boven55 = true;
            }
            if (rij.leeftijd > 75) {
                rij.optieAan[kOptie85] = false;
                rij.optie[kOptie85] = false;
                aStand.boven75 = true;
            }
            rij.optieAan[kOptieKind] = rij.leeftijd < 18;
        } else {
            // Row 0 keeps its boxes also when nobody is insured, so that
            // leaving asks for a choice.
            if (r > 0)
                rij.optieAan = {false, false, false, false};
            else
                rij.optieAan[kOptieKind] = false;
        }
        for (int o = 0; o < 4; ++o)
            rij.optie[o] = rij.optie[o] && rij.optieAan[o];
    }
}

void KiesOptie(UitvaartPremieStandT &aStand, int aRij, int anOptie)
{
    UitvaartPremieRijT &rij = aStand.rijen[aRij];
    for (int o = 0; o < 4; ++o)
        rij.optie[o] = o == anOptie && rij.optieAan[o];
    HerberekenPremie(aStand);
}

void HerberekenPremie(UitvaartPremieStandT &aStand)
{
    aStand.perMaand = aStand.perKwartaal = aStand.perJaar = aStand.perEenmalig = 0;
    aStand.periodiek = aStand.eenmalig = aStand.kind = false;
    aStand.hoogsteDekking = 0;
    aStand.volwassene = std::any_of(aStand.rijen.begin(), aStand.rijen.end(),
                                    [](const UitvaartPremieRijT &r) { return r.gevuld && r.leeftijd >= 18; });
    if (aStand.verzekeraar != 1 && aStand.verzekeraar != 2)
        return;
    NorthWestBBT module;
    module.ProvisiePremieKolom = aStand.provisiePremie;
    module.ProvisieKoopsomKolom = 5 - aStand.provisieEenmalig;
    for (UitvaartPremieRijT &rij : aStand.rijen) {
        rij.premie = {};
        if (!(rij.kapitaal > 0))
            continue;
        module.setKapitaal(rij.kapitaal);
        module.Leeftijd = rij.leeftijd;
        module.Kinderpolis = rij.optie[kOptieKind];
        const double tot65 = module.premieMaandTot65();
        const double tot85 = module.premieMaandTot85();
        const double koopsom = module.koopsom();
        rij.premie[kOptieKind] = rij.optieAan[kOptieKind] ? kKindPremie : 0;
        rij.premie[kOptieEenmalig] = koopsom;
        if (rij.optieAan[kOptie65])
            rij.premie[kOptie65] = tot65;
        if (rij.optieAan[kOptie85])
            rij.premie[kOptie85] = tot85;
        rij.waarde = rij.optie[kOptieKind] && aStand.periodiek ? aStand.hoogsteDekking : rij.kapitaal;
        if (rij.optie[kOptie65])
            aStand.perMaand += tot65;
        if (rij.optie[kOptie85])
            aStand.perMaand += tot85;
        if (rij.optie[kOptieKind])
            aStand.perMaand += kKindPremie;
        if (rij.optie[kOptieEenmalig])
            aStand.perEenmalig += koopsom;
        if (betaalt(rij)) {
            aStand.periodiek = true;
            aStand.hoogsteDekking = std::max(aStand.hoogsteDekking, rij.kapitaal);
        }
        aStand.eenmalig = aStand.eenmalig || rij.optie[kOptieEenmalig];
        aStand.kind = aStand.kind || rij.optie[kOptieKind];
    }
    aStand.perKwartaal = aStand.perMaand * 3;
    aStand.perJaar = aStand.perMaand * 12;
}

void ZetStandaardOpties(UitvaartPremieStandT &aStand)
{
    HerberekenPremie(aStand);
    const int doel = aStand.boven75 ? kOptieEenmalig : (aStand.boven55 ? kOptie85 : kOptie65);
    for (UitvaartPremieRijT &rij : aStand.rijen) {
        bool andere = false;
        for (int o = 0; o < 4; ++o)
            andere = andere || (o != doel && rij.optie[o]);
        rij.optie[doel] = !andere && rij.premie[kOptieEenmalig] > 0 && rij.optieAan[doel];
        HerberekenPremie(aStand);
    }
}

std::optional<QString> ValideerPremie(const UitvaartPremieStandT &aStand)
{
    if (aStand.kind && !(aStand.periodiek && aStand.volwassene))
        return QStringLiteral("Een kinderpolis kan enkel worden afgesloten i.c.m. een premiebetalende ouder.");
    if (aStand.periodiek && aStand.termijn == kMaand) {
        if (aStand.betalingswijze == kAcceptgiro)
            return QStringLiteral("Maandbetaling is niet mogelijk i.c.m. acceptgiro.");
        if (aStand.betalingswijze == kOverboeking)
            return QStringLiteral("Maandbetaling is niet mogelijk i.c.m. periodieke overboeking.");
    }
    for (const UitvaartPremieRijT &rij : aStand.rijen) {
        bool aan = false;
        bool gekozen = false;
        for (int o = 0; o < 4; ++o) {
            aan = aan || rij.optieAan[o];
            gekozen = gekozen || (rij.optieAan[o] && rij.optie[o]);
        }
        if (aan && !gekozen)
            return QStringLiteral("Kies voor iedere verzekerde een betaling.");
    }
    return std::nullopt;
}

void BewaarPremie(const UitvaartPremieStandT &aStand, UitvaartVerzekeringDataT &aPolis)
{
    aPolis.hoogsteDekking.setValue(aStand.hoogsteDekking);
    aPolis.provisiePremie.setValue(UitvaartProvisieTekst(aStand.provisiePremie));
    aPolis.provisieKoopsom.setValue(UitvaartProvisieTekst(aStand.provisieEenmalig));
    aPolis.betalingswijze.setValue(aStand.betalingswijze);
    aPolis.indexatie.setValue(aStand.indexatie);
    aPolis.totaalKoopsom.setValue(aStand.perEenmalig);
    aPolis.termijn.setValue(aStand.termijn);
    if (aStand.termijn == kMaand)
        aPolis.totaalPremie.setValue(aStand.perMaand);
    else if (aStand.termijn == kKwartaal)
        aPolis.totaalPremie.setValue(aStand.perKwartaal);
    else if (aStand.termijn == kJaar)
        aPolis.totaalPremie.setValue(aStand.perJaar);

    int polisTotLeeftijd = 0;
    auto &lijst = aPolis.UitvaartDekkingPerVerzekerde;
    for (const UitvaartPremieRijT &rij : aStand.rijen) {
        // Each row into the record it was loaded from: two insured with the
        // same name and age keep their own choices.
        if (!rij.gevuld || rij.record < 0 || rij.record >= lijst.getCount())
            continue;
        auto &d = lijst.getUitvaartDekkingPerVerzekerde(rij.record);
        d.Kinderpolis.setValue(rij.optie[kOptieKind]);
        d.PremiePM65.setValue(rij.premie[kOptie65]);
        d.PremiePM85.setValue(rij.premie[kOptie85]);
        d.Koopsom.setValue(rij.premie[kOptieEenmalig]);
        d.tot65polis.setValue(rij.optie[kOptie65]);
        d.tot85polis.setValue(rij.optie[kOptie85]);
        d.eenmaligpolis.setValue(rij.optie[kOptieEenmalig]);
        const int totLeeftijd = rij.optie[kOptie65] ? 1 : (rij.optie[kOptie85] ? 2 : 0);
        d.PremieTotLeeftijd.setValue(totLeeftijd);
        if (polisTotLeeftijd == 0)
            polisTotLeeftijd = totLeeftijd;
    }
    aPolis.PremieTotLeeftijd.setValue(polisTotLeeftijd);
}

void WisPremie(UitvaartVerzekeringDataT &aPolis)
{
    aPolis.hoogsteDekking.setValue(0);
    aPolis.totaalKoopsom.setValue(0);
    aPolis.totaalPremie.setValue(0);
    auto &lijst = aPolis.UitvaartDekkingPerVerzekerde;
    for (int i = 0; i < lijst.getCount(); ++i) {
        UitvaartDekkingPerVerzekerdeDataT &d = lijst.getUitvaartDekkingPerVerzekerde(i);
        for (DataFloatFieldT *premie : {&d.PremiePM65, &d.PremiePM85, &d.Koopsom})
            premie->setValue(0);
        for (DataBooleanFieldT *keuze : {&d.tot65polis, &d.tot85polis, &d.eenmaligpolis})
            keuze->setValue(false);
    }
}
