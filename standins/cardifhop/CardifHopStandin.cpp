#include "standins/cardifhop/CardifHopStandin.h"

#include "analysis/incomeprotection/CardifRekenkern.h"
#include "standins/core/SiKern.h"
#include "standins/core/SiScenario.h"

#include <QByteArray>
#include <QDate>
#include <QString>
#include <QtEndian>

#include <cmath>
#include <cstring>
#include <optional>

namespace si::cardifhop {

namespace {

std::optional<QDate> hopDatum(const unsigned char *aVeld)
{
    const QByteArray tekst(reinterpret_cast<const char *>(aVeld), qstrnlen(reinterpret_cast<const char *>(aVeld), 11));
    const QDate d = QDate::fromString(QString::fromLatin1(tekst), QStringLiteral("dd-MM-yyyy"));
    if (!d.isValid())
        return std::nullopt;
    return d;
}

int hopGeheel(const unsigned char *aRecord, int anOffset)
{
    return qFromLittleEndian<qint32>(aRecord + anOffset);
}

double hopBedrag(const unsigned char *aRecord, int anOffset)
{
    return qFromLittleEndian<double>(aRecord + anOffset);
}

void hopSchrijf(unsigned char *aRecord, int anOffset, double aWaarde)
{
    qToLittleEndian<double>(std::round(aWaarde * 100.0) / 100.0, aRecord + anOffset);
}

void hopWeiger(unsigned char *anUitvoer, const QString &aTekst)
{
    const QByteArray tekst = aTekst.toLatin1().left(CARDIF_HOP_FOUT_MAX - 1);
    std::memcpy(anUitvoer + CARDIF_HOP_FOUT_OFFSET, tekst.constData(), size_t(tekst.size()));
    anUitvoer[CARDIF_HOP_FOUT_OFFSET + tekst.size()] = 0;
}

double hopWachttijdFactor(int aDagen)
{
    switch (aDagen) {
    case 180: return 3.0;
    case 365: return 2.0;
    case 730: return 1.5;
    default: return 4.0;
    }
}

// The monthly premium paid in advance over so many months, at 3 % a year.
double hopContante(double aMaandpremie, int aMaanden)
{
    const double v = std::pow(1.0 + kRisicoRente / 100.0, -1.0 / 12.0);
    double som = 0.0;
    for (int m = 0; m < aMaanden; ++m)
        som += std::pow(v, m);
    return aMaandpremie * som;
}

struct HopBlokT
{
    int koopsom;
    int premie;
    int koopsomCombinatie;
    int afsluit;
    int doorlopend;
};

} // namespace

void bereken(const unsigned char *anInvoer, unsigned char *anUitvoer)
{
    if (!anInvoer || !anUitvoer)
        return;
    vang(QString::fromLatin1(kComponent), QStringLiteral(CARDIF_HOP_INGANG),
         QByteArray(reinterpret_cast<const char *>(anInvoer), CARDIF_HOP_INVOER_GROOTTE).toHex());
    if (qFromLittleEndian<quint32>(anInvoer + CARDIF_HOP_BEWAKER_INVOER) != CARDIF_HOP_BEWAKER ||
        qFromLittleEndian<quint32>(anUitvoer + CARDIF_HOP_BEWAKER_UITVOER_1) != CARDIF_HOP_BEWAKER ||
        qFromLittleEndian<quint32>(anUitvoer + CARDIF_HOP_BEWAKER_UITVOER_2) != CARDIF_HOP_BEWAKER) {
        hopWeiger(anUitvoer, QStringLiteral("Demonstratie: de records hebben niet de afgesproken lengte"));
        return;
    }
    const ScenarioT scenario = si::scenario();
    voerStoringUit(scenario);
    if (scenario == ScenarioT::Weigering) {
        hopWeiger(anUitvoer, weigeringTekst(QString::fromLatin1(kComponent)));
        return;
    }
    const auto start = hopDatum(anInvoer);
    const auto geboren = hopDatum(anInvoer + 34);
    if (!start || !geboren) {
        hopWeiger(anUitvoer, QStringLiteral("Demonstratie: ongeldige ingangs- of geboortedatum"));
        return;
    }
    int leeftijd = start->year() - geboren->year();
    if (start->month() < geboren->month() || (start->month() == geboren->month() && start->day() < geboren->day()))
        --leeftijd;

    const bool metAO = anInvoer[50] == 1, metWW = anInvoer[71] == 1, metNB = anInvoer[92] == 1;
    for (const auto &[met, offset] : {std::pair{metAO, 61}, std::pair{metWW, 82}}) {
        const double bedrag = hopBedrag(anInvoer, offset);
        if (met && (bedrag < 125.0 || bedrag > 2500.0)) {
            hopWeiger(anUitvoer, QStringLiteral("Demonstratie: het verzekerd bedrag per maand moet tussen "
                                                "125 en 2500 liggen"));
            return;
        }
    }

    const char soort = char(anInvoer[11]);
    const int combinatieMaanden = soort == 'C' ? hopGeheel(anInvoer, 12) : 0;
    const double afsluitPct = hopBedrag(anInvoer, 16);
    const double doorlopendPct = hopBedrag(anInvoer, 24);

    const auto schrijfDekking = [&](const HopBlokT &aBlok, double aJaarpremie, int aMaanden) {
        const double maand = aJaarpremie / 12.0;
        const double koopsom = hopContante(maand, aMaanden);
        const double koopsomCombinatie = hopContante(maand, std::min(combinatieMaanden, aMaanden));
        const double basis = soort == 'K' ? koopsom : soort == 'C' ? koopsomCombinatie : aJaarpremie;
        hopSchrijf(anUitvoer, aBlok.koopsom, koopsom);
        hopSchrijf(anUitvoer, aBlok.premie, maand);
        hopSchrijf(anUitvoer, aBlok.koopsomCombinatie, koopsomCombinatie);
        hopSchrijf(anUitvoer, aBlok.afsluit, basis * afsluitPct / 100.0);
        hopSchrijf(anUitvoer, aBlok.doorlopend, maand * doorlopendPct / 100.0);
    };
    const auto jaarUitkering = [&](int aMaandenOffset, int aBedragOffset, double aFactor) {
        DekkingT d;
        d.bedrag = hopBedrag(anInvoer, aBedragOffset) * 12.0;
        d.maanden = hopGeheel(anInvoer, aMaandenOffset);
        return risicoJaarpremie({double(leeftijd), false, false}, d, d.maanden) * aFactor;
    };
    if (metAO) {
        const double factor = hopWachttijdFactor(hopGeheel(anInvoer, 53)) * (anInvoer[51] == 'P' ? 0.8 : 1.0);
        schrijfDekking({1088, 1104, 1112, 1120, 1128}, jaarUitkering(57, 61, factor), hopGeheel(anInvoer, 57));
    }
    if (metWW)
        schrijfDekking({1144, 1160, 1168, 1176, 1184}, jaarUitkering(78, 82, 2.0), hopGeheel(anInvoer, 78));
    if (metNB) {
        DekkingT d;
        d.bedrag = hopBedrag(anInvoer, 103);
        d.maanden = hopGeheel(anInvoer, 99);
        const PersoonT persoon{double(leeftijd), anInvoer[111] == 'V', anInvoer[112] == 1};
        schrijfDekking({1200, 1216, 1224, 1232, 1240}, risicoJaarpremie(persoon, d, d.maanden), d.maanden);
    }
}

} // namespace si::cardifhop
