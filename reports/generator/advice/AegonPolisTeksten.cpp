#include "reports/generator/advice/AegonPolisTeksten.h"

#include "calculation/engine/FormatBedrag.h"
#include "products/contract/BlackboxContractRecords.h"
#include "reports/generator/advice/GeneratorTeksten.h"

namespace {

const QChar kPtCR = QLatin1Char('\r');
const QChar kPtTab = QLatin1Char('\t');

// With cents, always two digits.
QString ptCenten(double aBedrag)
{
    return FormatBedragCenten(true, true, false, aBedrag);
}

// Whole euros with the sign, no ",-".
QString ptEuro(double aBedrag)
{
    return FormatBedragKaal(aBedrag, true);
}

QString ptDatum(TDateTime aDatum)
{
    return aDatum > 0 ? DateToText(aDatum) : QString();
}

// Months per payment of a term; 1 for a term the sentence does not know.
int ptMaandenPerTermijn(int aTermijn)
{
    switch (aTermijn) {
    case 3: return 3;
    case 4: return 6;
    case 5: return 12;
    default: return 1;
    }
}

QString ptAantal(double aWaarde)
{
    return QString::number(aWaarde, 'g', 10).replace(QLatin1Char('.'), QLatin1Char(','));
}

} // namespace

QString AegonRechts(const QString &aTekst, int aBreedte)
{
    return aTekst.rightJustified(aBreedte, QLatin1Char(' '), false);
}

QString AegonProcent(double aWaarde)
{
    return QString::number(aWaarde, 'f', 2).replace(QLatin1Char('.'), QLatin1Char(','));
}

QString AegonPremieZin(const AegonPremieZinInvoerT &in)
{
    const TDateTime eind = AddMonths(in.looptijdPremieMaanden, in.start);
    TDateTime wissel = in.hoogLaag && in.aantalHoog >= 1 ? AddMonths(12 * in.aantalHoog, in.start) : in.start;
    int maanden = 1;
    if (in.aanvangsstorting > 0) {
        maanden = ptMaandenPerTermijn(in.termijn);
        const bool bekend = in.termijn == 1 || in.termijn == 3 || in.termijn == 4 || in.termijn == 5;
        if (bekend)
            wissel = AddMonths(maanden, in.start);
    }
    const auto hoogLaag = [&](double aHoog) {
        return GeneratorTekst(QStringLiteral("aegon.premie.hooglaag"),
                              {{"hoog", ptCenten(aHoog)},
                               {"premie", ptCenten(in.premie)},
                               {"termijn", in.termijnNaam},
                               {"start", ptDatum(in.start)},
                               {"wissel", ptDatum(wissel)},
                               {"eind", ptDatum(eind)}});
    };
    if (!in.hoogLaag)
        return GeneratorTekst(QStringLiteral("aegon.premie.enkel"), {{"premie", ptCenten(in.premie)},
                                                                     {"termijn", in.termijnNaam},
                                                                     {"start", ptDatum(in.start)},
                                                                     {"eind", ptDatum(eind)}});
    QString zin;
    if (in.aanvangsstorting > 0)
        zin = hoogLaag(in.aanvangsStortingModule + in.premie / maanden);
    // Two or more high years: the changed premium is the high one.
    if (in.aantalHoog >= 2)
        zin = hoogLaag(in.spaar ? in.premieWissel : in.premieWissel + in.premie);
    return zin;
}

QString AegonKostenTekst(const AegonKostenInvoerT &in)
{
    QString tekst;
    if (in.llh) {
        tekst = GeneratorTekst(QStringLiteral("aegon.kosten.llh.begin"));
        if (in.afsluitkosten > 0)
            tekst += GeneratorTekst(QStringLiteral("aegon.kosten.llh.afsluiten"), {{"bedrag", ptCenten(in.afsluitkosten)}});
        tekst += GeneratorTekst(QStringLiteral("aegon.kosten.llh.rest"),
                                {{"administratie", ptCenten(in.administratiekosten)}});
    }
    if (in.leven) {
        tekst = GeneratorTekst(QStringLiteral("aegon.kosten.leven.begin"), {{"doorlopend", in.doorlopend}});
        // Without the calculated capital policy there are no amounts to name.
        if (in.kapitaalModule) {
            const double a = in.extraAfsluitkosten;
            const double b = in.afsluitkosten;
            const int l = in.looptijdPremie;
            if (a > 0 && b > 0 && l >= 6)
                tekst += GeneratorTekst(QStringLiteral("aegon.kosten.leven.vijfjaar"),
                                        {{"eerst", ptCenten(a + b)}, {"daarna", ptCenten(b)}});
            if ((a > 0 && l < 6) || (b > 0 && a == 0))
                tekst += GeneratorTekst(QStringLiteral("aegon.kosten.leven.afsluiten"), {{"bedrag", ptCenten(a + b)}});
            tekst += GeneratorTekst(QStringLiteral("aegon.kosten.leven.administratie"),
                                    {{"administratie", ptCenten(in.administratiekosten)}});
            if (!in.box1)
                tekst += GeneratorTekst(QStringLiteral("aegon.kosten.leven.opname"),
                                        {{"minimum", ptEuro(900)}, {"kosten", ptEuro(45)}});
            tekst += GeneratorTekst(QStringLiteral("aegon.kosten.leven.switch"), {{"minimum", ptEuro(45)}});
        }
    }
    if (in.spaar)
        tekst = GeneratorTekst(QStringLiteral("aegon.kosten.spaar"));
    return tekst;
}

QString AegonFondsTekst(const std::vector<AegonFondsRegelT> &someFondsen)
{
    QString tekst;
    for (const AegonFondsRegelT &f : someFondsen) {
        const QString rendement = f.code == QLatin1String("310")
                                      ? GeneratorTekst(QStringLiteral("aegon.fonds.rekening"))
                                      : AegonProcent(f.brutoHistorisch) + QLatin1Char('%');
        tekst += kPtCR + f.naam + kPtTab + ptAantal(f.verdeling) + QLatin1Char('%') + kPtTab + rendement;
    }
    return tekst;
}

QStringList AegonFondsKolommen(const std::vector<AegonFondsRegelT> &someFondsen, double aLeningRente)
{
    const QString negen(9, QLatin1Char(' '));
    QStringList kolommen(4);
    for (const AegonFondsRegelT &f : someFondsen) {
        kolommen[0] += f.naam + kPtCR;
        kolommen[1] += negen + AegonProcent(f.spaarrekening ? aLeningRente : f.brutoHistorisch) + QLatin1Char('%') + kPtCR;
        kolommen[2] += QStringLiteral("€") + AegonRechts(FormatBedragKaal(f.voorbeeldKapitaal, false), 10) +
                       QStringLiteral(",-") + kPtCR;
        kolommen[3] += negen + AegonProcent(f.nettoHistorisch) + QLatin1Char('%') + kPtCR;
    }
    for (QString &k : kolommen)
        k.chop(1);
    return kolommen;
}

QString AegonWaardeRegel(const QString &aLabel, double aBasis, double aKapitaal, double aGarantie, double aNetto)
{
    const QString merk = aGarantie > aKapitaal ? QStringLiteral(" *") : QStringLiteral(" ");
    return aLabel + ptEuro(aBasis) + kPtTab + QLatin1Char('+') + kPtTab + ptEuro(aKapitaal - aBasis) + kPtTab +
           QLatin1Char('=') + kPtTab + ptEuro(aKapitaal) + kPtTab + merk + kPtTab + AegonProcent(aNetto) +
           QLatin1Char('%');
}

QString AegonGarantieNoot(double aGarantie, double aKapitaal4, double aKapitaalPess, double aKapitaalHist)
{
    if (!(aGarantie > 0) || !(aGarantie > aKapitaal4 || aGarantie > aKapitaalPess || aGarantie > aKapitaalHist))
        return QString();
    return GeneratorTekst(QStringLiteral("aegon.fonds.garantie"), {{"bedrag", ptEuro(aGarantie)}});
}

QStringList AegonJaarKolommen(const std::vector<BlackBoxJaarResultaatT> &someEigen, int aAantalJaren, int aLaatsteIndex,
                              const std::vector<AegonJaarBedragT> &someBedragen)
{
    QStringList kolommen(static_cast<qsizetype>(someBedragen.size() + 1));
    for (int i = 0; i < aAantalJaren; ++i) {
        if (!(i < 45 || i == aLaatsteIndex) || i >= static_cast<int>(someEigen.size()))
            continue;
        const BlackBoxJaarResultaatT &jaar = someEigen[static_cast<std::size_t>(i)];
        kolommen[0] += GeneratorTekst(QStringLiteral("aegon.jaar"), {{"jaar", QString::number(i + 1)}}) + kPtCR;
        for (std::size_t k = 0; k < someBedragen.size(); ++k)
            kolommen[static_cast<qsizetype>(k + 1)] += AegonRechts(ptEuro(someBedragen[k](jaar)), 10) + kPtCR;
    }
    return kolommen;
}

QString AegonWaardeverloopTekst()
{
    return GeneratorTekst(QStringLiteral("aegon.waardeverloop"));
}
