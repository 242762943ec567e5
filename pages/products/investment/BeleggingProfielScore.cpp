#include "pages/products/investment/BeleggingProfielScore.h"

#include "products/records/BeleggingsProfiel.h"

#include <algorithm>

namespace {

// Points at or below this mark an answer that does not count.
constexpr int kProfielScoreGeenPunten = -999;
// The lowest score when no answer counts.
constexpr int kProfielScoreGeenLaagste = 10000;
// Longest answer number read after "=".
constexpr int kProfielScoreMaxCijfers = 10;

enum ProfielScoreMethodeT
{
    scoreSom = 0,
    scoreLaagste = 1,
    scoreSomMetLaatsteVraag = 2,
};

} // namespace

int GekozenAntwoordUitTekst(const QString &aAntwoorden, const QString &aVraagGUID)
{
    if (aVraagGUID.isEmpty() || aAntwoorden.isEmpty())
        return 0;
    // The key starts the text or follows a "#": a key that ends another
    // question's key is not that question's.
    const QString sleutel = aVraagGUID + QLatin1Char('=');
    qsizetype pos = 0;
    while ((pos = aAntwoorden.indexOf(sleutel, pos)) >= 0) {
        if (pos == 0 || aAntwoorden.at(pos - 1) == QLatin1Char('#'))
            break;
        ++pos;
    }
    if (pos < 0)
        return 0;
    const qsizetype begin = pos + sleutel.size();
    qsizetype eind = aAntwoorden.indexOf(QLatin1Char('#'), begin);
    if (eind < 0)
        eind = aAntwoorden.size();
    const QString waarde = aAntwoorden.mid(begin, std::min<qsizetype>(eind - begin, kProfielScoreMaxCijfers));
    if (waarde.isEmpty())
        return 0;
    bool ok = false;
    const int nummer = waarde.toInt(&ok);
    return ok ? nummer : -1;
}

void LeesGekozenAntwoorden(BeleggingsProfielDataT &aDefinitie, const QString &aAntwoorden)
{
    for (BeleggingsProfielVraagDataT &vraag : aDefinitie.Vragen)
        vraag.GekozenAntwoord = GekozenAntwoordUitTekst(aAntwoorden, vraag.VraagGUID);
}

QString AntwoordenTekst(const BeleggingsProfielDataT &aDefinitie)
{
    QString tekst;
    for (const BeleggingsProfielVraagDataT &vraag : aDefinitie.Vragen)
        tekst += vraag.VraagGUID + QLatin1Char('=') + QString::number(vraag.GekozenAntwoord) + QLatin1Char('#');
    return tekst;
}

BeleggingProfielUitslagT BepaalBeleggingProfiel(const BeleggingsProfielDataT &aDefinitie,
                                               const QString &aProfielCode)
{
    int som = 0;
    int laagste = kProfielScoreGeenLaagste;
    for (const BeleggingsProfielVraagDataT &vraag : aDefinitie.Vragen) {
        const int gekozen = vraag.GekozenAntwoord;
        if (gekozen < 1 || gekozen > vraag.getAantalAntwoorden())
            continue;
        const int punten = vraag.Antwoorden[size_t(gekozen - 1)].Punten;
        if (punten <= kProfielScoreGeenPunten)
            continue;
        som += punten;
        laagste = std::min(laagste, punten);
    }

    int score = 0;
    switch (aDefinitie.ScoreBerekening) {
    case scoreSom:
    case scoreSomMetLaatsteVraag:
        score = som;
        break;
    case scoreLaagste:
        score = laagste;
        break;
    default:
        return {};
    }

    const std::vector<BeleggingsProfielT> &profielen = aDefinitie.Profielen;
    const auto gevonden = std::find_if(profielen.begin(), profielen.end(), [score](const BeleggingsProfielT &p) {
        return p.MinPunten <= score && score <= p.MaxPunten;
    });
    if (gevonden == profielen.end())
        return {};
    int positie = int(gevonden - profielen.begin()) + 1;

    // One insurer's last question caps the profile: its first answer gives
    // the first profile, answers 2 to 5 at most the profile at that position.
    if (aDefinitie.ScoreBerekening == scoreSomMetLaatsteVraag && aProfielCode == QLatin1String("AXA")
        && !aDefinitie.Vragen.empty()) {
        const int k = aDefinitie.Vragen.back().GekozenAntwoord;
        if (k == 1)
            positie = 1;
        else if (k >= 2 && k <= 5)
            positie = std::min(positie, k);
    }

    BeleggingProfielUitslagT uitslag;
    uitslag.naam = profielen[size_t(positie - 1)].Naam;
    uitslag.nummer = aDefinitie.getProfielNummer(uitslag.naam);
    return uitslag;
}
