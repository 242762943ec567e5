#include "analysis/incomeprotection/GoudseAOVHandler.h"

#include "core/base/Numbers.h"

#include <QFile>
#include <QStringList>

#include <algorithm>
#include <array>
#include <cmath>

namespace {

const QString kGoudseTariefBestand = QStringLiteral("goudse-aov.tarief");
const QString kGoudseBeroepenBestand = QStringLiteral("goudse-beroepen.tabel");

// The highest end age by end-age group 0..9.
constexpr std::array<int, 10> kGoudseHoogsteEindleeftijd{99, 99, 55, 60, 55, 60, 99, 60, 99, 45};

// Single premium by the term n (10..30 years): surcharge and interest, in
// percent.
constexpr std::array<double, 21> kGoudseOpslag{3.0,  3.6,  4.2,   4.8,   5.4,   6.0,   6.6,
                                               7.2,  7.8,  8.4,   9.0,   9.4,   9.8,   10.2,
                                               10.6, 11.0, 11.44, 11.88, 12.32, 12.76, 13.2};
constexpr std::array<double, 21> kGoudseRente{4.815, 4.938, 4.987, 5.041, 5.105, 5.124, 5.167,
                                              5.2,   5.222, 5.24,  5.275, 5.307, 5.355, 5.454,
                                              5.439, 5.439, 5.439, 5.439, 5.439, 5.439, 5.439};

// The yearly policy costs, before the payment term's surcharge.
constexpr double kGoudsePolisKosten = 68.0;

QString goudseLeesBestand(const QString &aNaam, QString &aFouten)
{
    QFile bestand(QStringLiteral(":/tarvo/tarieven/") + aNaam);
    if (!bestand.open(QIODevice::ReadOnly)) {
        aFouten += QStringLiteral("Tariefbestand %1 ontbreekt. ").arg(aNaam);
        return {};
    }
    return QString::fromUtf8(bestand.readAll());
}

double goudseKlasseFactor(int aKlasse)
{
    switch (aKlasse) {
    case 1:
        return -0.35;
    case 2:
        return -0.15;
    case 4:
    case 5:
        return 0.30;
    default:
        return 0.0;
    }
}

double goudseLeeftijdFactor(int aLeeftijd)
{
    if (aLeeftijd <= 20)
        return -0.3;
    if (aLeeftijd <= 36)
        return (aLeeftijd - 20) * 0.025 - 0.3;
    return 0.1;
}

} // namespace

// ---- the tables ---------------------------------------------------------------------------

const std::vector<int> &GoudseAOVTabellenT::eindleeftijden()
{
    static const std::vector<int> leeftijden{40, 45, 50, 55, 60, 62, 65};
    return leeftijden;
}

const GoudseAOVTabellenT &GoudseAOVTabellenT::programma()
{
    static const GoudseAOVTabellenT tabellen = [] {
        QString fouten;
        const QString tarief = goudseLeesBestand(kGoudseTariefBestand, fouten);
        const QString beroepen = goudseLeesBestand(kGoudseBeroepenBestand, fouten);
        GoudseAOVTabellenT t = lees(tarief, beroepen);
        t.fFouten = (fouten + t.fFouten).trimmed();
        return t;
    }();
    return tabellen;
}

GoudseAOVTabellenT GoudseAOVTabellenT::lees(const QString &aTarief, const QString &aBeroepen)
{
    GoudseAOVTabellenT t;
    const TariefBestandT bestand = TariefBestandT::lees(aTarief);
    t.fTarief = bestand.tabel(QStringLiteral("tarief"));
    t.fLevenden = bestand.tabel(QStringLiteral("levenden"));
    t.fFouten = bestand.fouten();
    if (t.fTarief.leeg() || t.fTarief.kolommen() != int(eindleeftijden().size()))
        t.fFouten += QStringLiteral(" Het tarief ontbreekt of heeft niet 7 eindleeftijden.");
    if (t.fLevenden.leeg())
        t.fFouten += QStringLiteral(" De tabel van levenden ontbreekt.");

    // The occupations: name|group|class, one a line. A list with a line
    // that does not read is not used at all.
    const QStringList regels = aBeroepen.split(QLatin1Char('\n'));
    for (int i = 0; i < regels.size(); ++i) {
        const QString regel = regels.at(i).trimmed();
        if (regel.isEmpty() || regel.startsWith(QLatin1Char(';')))
            continue;
        const QStringList velden = regel.split(QLatin1Char('|'));
        if (velden.size() != 3 || velden.at(0).trimmed().isEmpty()) {
            t.fFouten += QStringLiteral(" Regel %1 van de beroepenlijst is onleesbaar.").arg(i + 1);
            t.fBeroepen.clear();
            break;
        }
        t.fBeroepen.push_back({velden.at(0).trimmed(), velden.at(1).trimmed(), velden.at(2).trimmed()});
    }
    if (t.fBeroepen.empty() && t.fFouten.isEmpty())
        t.fFouten = QStringLiteral("De beroepenlijst is leeg.");
    t.fFouten = t.fFouten.trimmed();
    return t;
}

int GoudseAOVTabellenT::beroepIndex(const QString &aNaam) const
{
    for (std::size_t i = 0; i < fBeroepen.size(); ++i)
        if (fBeroepen[i].naam == aNaam)
            return int(i);
    return -1;
}

int GoudseAOVTabellenT::hoogsteEindleeftijd(const QString &aBeroep) const
{
    const int index = beroepIndex(aBeroep);
    if (index < 0)
        return 99;
    bool ok = false;
    const int groep = fBeroepen[std::size_t(index)].groep.toInt(&ok);
    return ok && groep >= 0 && groep <= 9 ? kGoudseHoogsteEindleeftijd[std::size_t(groep)] : 99;
}

std::optional<double> GoudseAOVTabellenT::tarief(int aLeeftijd, int aKolom) const
{
    if (!fTarief.bevat(aLeeftijd, aKolom))
        return std::nullopt;
    return fTarief.waarde(aLeeftijd, aKolom);
}

std::optional<double> GoudseAOVTabellenT::levenden(int aLeeftijd) const
{
    if (!fLevenden.bevat(aLeeftijd))
        return std::nullopt;
    return fLevenden.waarde(aLeeftijd);
}

// ---- the handler --------------------------------------------------------------------------

GoudseAOVHandlerT::GoudseAOVHandlerT(const GoudseAOVTabellenT &aTabellen)
    : AOVHandlerT(1), fTabellen(aTabellen)
{
    EigenRisicoDuren = QStringList();
    PremieTermijnOpties = (1u << 1) | (1u << 3) | (1u << 4) | (1u << 5);
    DekkingOpties = 1u << 0;
    ContractduurOpties = (1u << 0) | (1u << 2) | (1u << 4);
    // Only the end ages the tariff prices are offered.
    EindLeeftijden = QStringList{QStringLiteral("40"), QStringLiteral("45"), QStringLiteral("55"),
                                 QStringLiteral("60"), QStringLiteral("62"), QStringLiteral("65")};
    for (const GoudseAOVTabellenT::BeroepT &b : fTabellen.beroepen())
        Beroepen.append(b.naam);
    MinLooptijd = 10;
    MaxLooptijd = 25;
    // The tariff starts at 20.
    MinLeeftijd = 20;
    MaxLeeftijd = 49;
    MinVerzekerdBedrag = 120.0;
    MaxVerzekerdBedrag = 2000.0;
}

int GoudseAOVHandlerT::GetKeuzePositie(int aJaren) const
{
    return aJaren == 3 ? 1 : aJaren == 5 ? 2 : 0;
}

int GoudseAOVHandlerT::GetBeroepIndex(const QString &aBeroep) const
{
    return fTabellen.beroepIndex(aBeroep.isEmpty() ? BeroepUitInkomen : aBeroep);
}

std::optional<int> GoudseAOVHandlerT::beroepsklasse(QString &aFout) const
{
    const int index = GetBeroepIndex(Beroep);
    if (index < 0) {
        aFout = QStringLiteral("Geen geldig beroep geselecteerd");
        return std::nullopt;
    }
    const QString &klasse = fTabellen.beroepen()[std::size_t(index)].klasse;
    bool ok = false;
    const int waarde = klasse.toInt(&ok);
    if (!ok) {
        aFout = QStringLiteral("'%1' is geen geldige beroepsklasse (beroep %2)")
                    .arg(klasse, fTabellen.beroepen()[std::size_t(index)].naam);
        return std::nullopt;
    }
    return waarde;
}

void GoudseAOVHandlerT::BerekenPremieGoudse(double &aPremie, bool aAfronden, QString &aFout) const
{
    aPremie = 0.0;
    aFout.clear();
    if (!fTabellen.fouten().isEmpty()) {
        aFout = QStringLiteral("De tabellen van de Goudse Hypotheek AOV zijn onvolledig: ") +
                fTabellen.fouten();
        return;
    }
    const int leeftijd = leeftijdOpRekendatum();
    const double maandbedrag = VerzekerdBedragAO / 12.0;
    const QString v = AOVMelding::voorvoegsel();
    if (maandbedrag < MinVerzekerdBedrag)
        aFout = AOVMelding::minimaalBedrag(MinVerzekerdBedrag);
    else if (maandbedrag > MaxVerzekerdBedrag)
        aFout = AOVMelding::maximaalBedrag(MaxVerzekerdBedrag);
    else if (leeftijd < MinLeeftijd)
        aFout = v + QStringLiteral("Leeftijd verzekerde moet minimaal %1 jaar zijn").arg(MinLeeftijd);
    else if (leeftijd > MaxLeeftijd)
        aFout = v + QStringLiteral("Leeftijd verzekerde mag maximaal %1 jaar zijn").arg(MaxLeeftijd);
    else if (ContractduurIndex != 0 && ContractduurIndex != 2 && ContractduurIndex != 4)
        aFout = v + QStringLiteral("Ongeldige contractduur ingevoerd");
    if (!aFout.isEmpty())
        return;

    // The tariff by end age, within the occupation's highest end age.
    const std::vector<int> &eind = GoudseAOVTabellenT::eindleeftijden();
    const auto kolom = std::find(eind.begin(), eind.end(), Looptijd);
    if (kolom == eind.end()) {
        aFout = QStringLiteral("Geen geldig eindleeftijd geselecteerd");
        return;
    }
    const int hoogste = fTabellen.hoogsteEindleeftijd(Beroep.isEmpty() ? BeroepUitInkomen : Beroep);
    if (hoogste < Looptijd) {
        aFout = QStringLiteral("Maximaal toegestane eindleeftijd bij dit beroep is %1 jaar.").arg(hoogste);
        return;
    }
    const std::optional<double> t = fTabellen.tarief(leeftijd, int(kolom - eind.begin()));
    if (!t || *t <= 0.0) {
        // A zero in the tariff: the combination is not sold.
        aFout = v + QStringLiteral("Eindleeftijd %1 wordt bij leeftijd %2 niet aangeboden.")
                        .arg(Looptijd)
                        .arg(leeftijd);
        return;
    }
    const std::optional<int> klasse = beroepsklasse(aFout);
    if (!klasse)
        return;

    double b = *t * 0.6 * (1.0 + goudseKlasseFactor(*klasse));
    b = (b * 1.025 * 1.035 + 1.0) / (1.0 - 0.175);
    b *= 1.0 + goudseLeeftijdFactor(leeftijd);
    b *= VerzekerdBedragAO / 1000.0;
    if (Variatie > 1) {
        aFout = QStringLiteral("Geen geldig percentage geselecteerd");
        return;
    }
    b *= 1.0 + (Variatie == 0 ? -0.25 : -0.40);

    // The payment term's surcharge and number of terms a year.
    double s = 0.0;
    int k = 0;
    if (PeriodiekeBetaling) {
        switch (PremieTermijn) {
        case 1: s = 0.06; k = 12; break;
        case 3: s = 0.05; k = 4; break;
        case 4: s = 0.03; k = 2; break;
        case 5: s = 0.0; k = 1; break;
        default: break;
        }
    }
    double p = b * ((GekozenExtras & 4) ? 1.25 : 1.0) * (1.0 + s) * ((GekozenExtras & 2) ? 1.15 : 1.0) *
                   (*klasse == 5 ? 1.25 : 1.0) +
               kGoudsePolisKosten * (1.0 + s);
    // Motorcycling is free from 23 on.
    if (leeftijd < 23 && (GekozenExtras & 1))
        p += 0.25 * b * (1.0 + s);
    if (k > 0)
        p /= k;
    if (aAfronden) {
        p = RoundHalfEven(p * 10.0) / 10.0;
        switch (ContractduurIndex) {
        case 0: p *= 1.10; break;
        case 2: p *= 1.05; break;
        case 4: break;
        default:
            aFout = QStringLiteral("Geen geldige contractsduur geselecteerd");
            return;
        }
    }
    aPremie = p;
}

void GoudseAOVHandlerT::BerekenKoopsom(double &aKoopsomAO, double &aKoopsomWW,
                                       double &aKoopsomDerde, QString &aFout)
{
    aKoopsomAO = 0.0;
    aKoopsomWW = 0.0;
    aKoopsomDerde = 0.0;
    double premie = 0.0;
    BerekenPremieGoudse(premie, false, aFout);
    const int leeftijd = leeftijdOpRekendatum();
    const int n = Looptijd - leeftijd;
    const QString v = AOVMelding::voorvoegsel();
    QString klasseFout;
    const std::optional<int> klasse = beroepsklasse(klasseFout);
    if (n > MaxLooptijd)
        aFout = v + QStringLiteral("Maximale looptijd is %1 jaar.").arg(MaxLooptijd);
    else if (n < MinLooptijd)
        aFout = v + QStringLiteral("Minimale looptijd is %1 jaar.").arg(MinLooptijd);
    else if (klasse && *klasse > 3 && leeftijd + n - 1 > 60)
        aFout = v + QStringLiteral("Maximale eindleeftijd bij dit beroep is 60 jaar.");
    else if (leeftijd > MaxLeeftijd)
        aFout = v + QStringLiteral("leeftijd mag maximaal %1 zijn.").arg(MaxLeeftijd);
    if (!aFout.isEmpty())
        return;

    // The yearly premium over the years to the end age, for those alive.
    const std::size_t rij = std::size_t(n - 10);
    const double rente = 1.0 / (1.0 + kGoudseRente[rij] / 100.0);
    const std::optional<double> nu = fTabellen.levenden(leeftijd);
    double som = 0.0;
    for (int j = 0; j < n; ++j) {
        const std::optional<double> later = fTabellen.levenden(leeftijd + j);
        if (!nu || !later || *nu <= 0.0) {
            aFout = QStringLiteral("De tabel van levenden van de Goudse Hypotheek AOV reikt niet tot "
                                   "leeftijd %1.")
                        .arg(leeftijd + j);
            return;
        }
        som += std::pow(rente, j) * *later / *nu;
    }
    aKoopsomAO = RoundHalfEven(premie * (1.0 + kGoudseOpslag[rij] / 100.0) * som);
}
