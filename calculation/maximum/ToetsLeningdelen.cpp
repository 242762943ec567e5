// The loan parts of the income test, each with the rate it is tested at.

#include "calculation/maximum/ToetsLeningdelen.h"

#include "calculation/maximum/BlackboxMaximaal.h"
#include "calculation/maximum/MaximaalHulp.h"
#include "core/base/Dates.h"

#include <algorithm>

namespace {

constexpr int kTienJaar = 120;     // months; a shorter fixed period tests at the capital rate
constexpr int kStandaardTermijn = 360;
constexpr int kRestschuldTermijn = 180;

bool isAnnuitairOfLineair(std::uint8_t aSoort)
{
    return aSoort == 1 || aSoort == 2;
}

const char *const kBestaandeNamen[] = {"Bestaand eerste leningdeel", "Bestaand tweede leningdeel",
                                       "Bestaand derde leningdeel", "Bestaand vierde leningdeel"};

} // namespace

TLeningDeel *BlackboxMaximaalT::VoegBestaandLeningdeelToe(ToetsLeningdelenT &aLijst, std::int32_t aResterendeMaanden,
                                                          std::int32_t aRVPMaanden, bool aMeeverhuizen,
                                                          double aBedragBox1, double aBedragBox3, double aRente,
                                                          double aToekomstRente, bool aSelectie7, bool aSelectie45,
                                                          std::uint8_t aSoortHypotheek, const QString &aNaam)
{
    if (!(aMeeverhuizen || aSelectie7 || aSelectie45) || aBedragBox1 + aBedragBox3 <= 0)
        return nullptr;
    double rente = (aMeeverhuizen || aSelectie7) && HeeftLeningdelen ? aToekomstRente : aRente;
    if (rente <= 0)
        rente = Kapitaalrente;
    // A fixed period under ten years tests at the higher of the capital rate
    // and the part's own rate.
    else if (aRVPMaanden < kTienJaar)
        rente = std::max(Kapitaalrente, rente);
    int maanden = isAnnuitairOfLineair(aSoortHypotheek) ? aResterendeMaanden : kStandaardTermijn;
    if (maanden <= 0)
        maanden = kStandaardTermijn;

    TLeningDeel *laatste = nullptr;
    auto voegToe = [&](double aBedrag, bool aBox3) {
        TLeningDeel deel;
        deel.Bedrag = aBedrag;
        deel.Box3 = aBox3;
        deel.LooptijdMaanden = maanden;
        deel.RVPMaanden = aRVPMaanden;
        deel.Rente = rente;
        deel.Variabel = false;
        deel.SoortHypotheek = aSoortHypotheek;
        deel.Omschrijving = aNaam;
        laatste = &aLijst.voegTijdelijkToe(std::move(deel));
    };
    if (aBedragBox1 > 0)
        voegToe(aBedragBox1, false);
    if (aBedragBox3 > 0)
        voegToe(aBedragBox3, true);
    return laatste;
}

void BlackboxMaximaalT::getToetsLeningdelen(bool /*aVlag*/, BlackboxMaatschappijT &aMaatschappij,
                                            ToetsLeningdelenT &aLijst, double aRenteOpslag)
{
    // 1. The parts of the current home that stay.
    if (HuidigeWoonsituatie) {
        const bool selectie45 = SoortTransactie == 4 || SoortTransactie == 5;
        for (std::size_t i = 0; i < HuidigeWoonsituatie->Delen.size(); ++i) {
            const BestaandLeningdeelT &b = HuidigeWoonsituatie->Delen[i];
            const int resterend = HeleMaandenTussen(Ingangsdatum, AddMonths(b.Looptijd, b.IngangsDatum));
            VoegBestaandLeningdeelToe(aLijst, resterend, b.RVP, HypotheekMeeverhuizen && b.Meeverhuizen,
                                      b.BedragBox1, b.BedragBox3, b.Rente, b.ToekomstRente,
                                      SoortTransactie == 7 && !b.Omzetten, selectie45, b.SoortHypotheek,
                                      QString::fromLatin1(kBestaandeNamen[i]));
        }
    }

    if (HeeftLeningdelen) {
        // 2. The new parts, which stay owned by Leningdelen.
        const std::size_t aantal = ZonderLaatsteLeningdeel && !Leningdelen.empty() ? Leningdelen.size() - 1
                                                                                    : Leningdelen.size();
        for (std::size_t i = 0; i < aantal; ++i) {
            TLeningDeel &deel = Leningdelen[i];
            if ((!isAnnuitairOfLineair(deel.SoortHypotheek) && deel.LooptijdMaanden < kStandaardTermijn) ||
                deel.LooptijdMaanden <= 0)
                deel.LooptijdMaanden = kStandaardTermijn;
            deel.Omschrijving = QStringLiteral("leningdeel ") + QString::number(i + 1);
            aLijst.voegToe(deel);
        }
    } else {
        // 3. Stand-ins for the requested mortgage and the residual debt.
        double q = Kapitaalrente;
        if (ToetsRVPMaanden >= kTienJaar)
            q = getRenteVoorPeriode(aMaatschappij, ToetsRVPMaanden, -1, PercentageMarktwaarde) + aRenteOpslag;
        if (q <= 0)
            q = Kapitaalrente;
        auto item = [](const QString &aNaam, double aBedrag, int aMaanden, int aRVP, double aRente, bool aBox3) {
            TLeningDeel deel;
            deel.Omschrijving = aNaam;
            deel.Bedrag = aBedrag;
            deel.LooptijdMaanden = aMaanden > 0 ? aMaanden : kStandaardTermijn;
            deel.RVPMaanden = aRVP;
            deel.Rente = aRente;
            deel.SoortHypotheek = 1;
            deel.Box3 = aBox3;
            return deel;
        };
        if (HypotheekBox1 > 0)
            aLijst.voegTijdelijkToe(item(QStringLiteral("Leningdeel"), HypotheekBox1 - Restschuld, LooptijdJaren * 12,
                                         ToetsRVPMaanden, q, false));
        if (Restschuld > 0) {
            const double lenerRente = getRenteVoorPeriode(aMaatschappij, kRestschuldTermijn, 0, PercentageMarktwaarde);
            const double rente = lenerRente > 0 ? lenerRente + aRenteOpslag : q;
            aLijst.voegTijdelijkToe(item(QStringLiteral("Restschuld"), Restschuld, kRestschuldTermijn,
                                         kRestschuldTermijn, rente, false));
        }
        if (HypotheekBox3 > 0)
            aLijst.voegTijdelijkToe(item(QStringLiteral("Leningdeel"), HypotheekBox3, LooptijdJaren * 12,
                                         ToetsRVPMaanden, q, true));
    }

    // 4. The rate each item is tested at: its own for a fixed period of ten
    // years or more (the capital rate for a rate of 0), else the higher of
    // the capital rate and its own.
    for (TLeningDeel *deel : aLijst.items()) {
        if (deel->LooptijdMaanden <= 0)
            deel->LooptijdMaanden = kStandaardTermijn;
        if (deel->Rente <= 0) {
            deel->Rente = Kapitaalrente;
            deel->Toetsrente = Kapitaalrente;
        } else if (deel->RVPMaanden >= kTienJaar) {
            deel->Toetsrente = deel->Rente;
        } else {
            deel->Toetsrente = std::max(Kapitaalrente, deel->Rente);
        }
    }
}
