#include "reports/generator/advice/AegonWaardeverloop.h"

#include "calculation/engine/FormatBedrag.h"
#include "reports/generator/advice/GeneratorTeksten.h"

#include <algorithm>
#include <functional>

namespace {

const QChar kVoCR = QLatin1Char('\r');

bool voToonJaar(bool aKapitaal, int aJaar)
{
    if (!aKapitaal)
        return aJaar >= 1 && aJaar <= 50;
    static constexpr int kJaren[] = {1, 3, 5, 10, 15, 20, 25, 30, 35, 40, 45, 50};
    return std::find(std::begin(kJaren), std::end(kJaren), aJaar) != std::end(kJaren);
}

// One column: its title key and its figure of a year.
struct VoKolomT
{
    const char *titel;
    std::function<QString(int aJaar, const AegonVOJaarT &)> waarde;
};

QString voBedrag(double aBedrag)
{
    return FormatBedragKaal(aBedrag, false);
}

} // namespace

int AegonVOJaren(int aLooptijd, int aLooptijdInMnd)
{
    return aLooptijd + (aLooptijdInMnd >= 1 ? 1 : 0);
}

QString AegonVOBrutoRenteZin(double aRente)
{
    return GeneratorTekst(QStringLiteral("aegon.vo.brutorente"),
                          {{"rente", QString::number(aRente + 1.2, 'f', 2).replace(QLatin1Char('.'), QLatin1Char(','))}});
}

AegonVOTabelT AegonVOTabel(const AegonVOInvoerT &in)
{
    const bool polissen = in.kapitaalPolis || in.spaarPolis;
    const auto netto = [&](const AegonVOJaarT &j) {
        return (polissen ? j.polissen : 0) + (in.rekening ? j.rekening : 0) +
               (polissen && in.premiedepot ? j.depot : 0) - j.hypotheek;
    };
    std::vector<VoKolomT> kolommen;
    kolommen.push_back({"aegon.vo.titel.datum", [&](int i, const AegonVOJaarT &) {
                            return DateToText(AddMonths(12 * i, in.start));
                        }});
    kolommen.push_back({"aegon.vo.titel.hypotheek", [](int, const AegonVOJaarT &j) { return voBedrag(j.hypotheek); }});
    if (polissen)
        kolommen.push_back({"aegon.vo.titel.polissen", [](int, const AegonVOJaarT &j) { return voBedrag(j.polissen); }});
    if (in.rekening)
        kolommen.push_back({"aegon.vo.titel.rekening", [](int, const AegonVOJaarT &j) { return voBedrag(j.rekening); }});
    if (polissen && in.premiedepot)
        kolommen.push_back({"aegon.vo.titel.depot", [](int, const AegonVOJaarT &j) { return voBedrag(j.depot); }});
    kolommen.push_back({"aegon.vo.titel.vermogen", [&](int, const AegonVOJaarT &j) { return voBedrag(netto(j)); }});

    AegonVOTabelT t;
    for (const VoKolomT &k : kolommen) {
        t.titels << GeneratorTekst(QString::fromLatin1(k.titel));
        t.kolommen << QString();
    }
    for (int i = 1; i <= in.jaren; ++i) {
        if (!voToonJaar(in.kapitaalPolis, i))
            continue;
        const std::size_t index = static_cast<std::size_t>(i - 1);
        const AegonVOJaarT jaar = index < in.perJaar.size() ? in.perJaar[index] : AegonVOJaarT{};
        for (std::size_t k = 0; k < kolommen.size(); ++k)
            t.kolommen[static_cast<qsizetype>(k)] += kolommen[k].waarde(i, jaar) + kVoCR;
    }
    return t;
}
