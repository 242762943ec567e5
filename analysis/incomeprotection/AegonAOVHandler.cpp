#include "analysis/incomeprotection/AegonAOVHandler.h"

#include "core/base/Dates.h"
#include "core/base/Numbers.h"
#include "core/platform/PlatformPaths.h"

#include <QFile>
#include <QStringList>

#include <algorithm>
#include <cmath>

namespace {

// The employment text that makes the insured self-employed.
const QString kAegonZelfstandige = QStringLiteral("Zelfstandige");

// A decimal field with "." or "," as its mark; empty reads as 0.
bool aegonDecimaal(const QString &aTekst, double &aWaarde)
{
    QString tekst = aTekst.trimmed();
    if (tekst.isEmpty()) {
        aWaarde = 0.0;
        return true;
    }
    tekst.replace(QLatin1Char(','), QLatin1Char('.'));
    bool ok = false;
    aWaarde = tekst.toDouble(&ok);
    return ok;
}

bool aegonGeheel(const QString &aTekst, int &aWaarde)
{
    bool ok = false;
    aWaarde = aTekst.trimmed().toInt(&ok);
    return ok;
}

// A line in at most aVelden fields, the last taking the rest of the line.
QStringList aegonVelden(const QString &aRegel, int aVelden)
{
    QStringList velden;
    int van = 0;
    for (int i = 0; i + 1 < aVelden; ++i) {
        const int scheiding = aRegel.indexOf(QLatin1Char(';'), van);
        if (scheiding < 0)
            return {};
        velden.append(aRegel.mid(van, scheiding - van));
        van = scheiding + 1;
    }
    velden.append(aRegel.mid(van));
    return velden;
}

// The second field of both kinds of line is one character.
bool aegonEenTeken(const QString &aVeld, QChar &aTeken)
{
    if (aVeld.size() != 1)
        return false;
    aTeken = aVeld.at(0);
    return true;
}

// The first character of a field (a blank for an empty one).
QChar aegonEersteTeken(const QString &aVeld)
{
    return aVeld.isEmpty() ? QLatin1Char(' ') : aVeld.at(0);
}

std::optional<AegonAOVdataItemT> aegonAORegel(const QString &aRegel)
{
    const QStringList v = aegonVelden(aRegel, 10);
    AegonAOVdataItemT r;
    if (v.size() != 10 || v.at(0).isEmpty() || !aegonEenTeken(v.at(1), r.code1) ||
        !aegonGeheel(v.at(2), r.getal1) || !aegonGeheel(v.at(4), r.getal2) ||
        !aegonGeheel(v.at(5), r.getal3) || !aegonGeheel(v.at(6), r.getal4) ||
        !aegonDecimaal(v.at(7), r.premieTarief) || !aegonDecimaal(v.at(8), r.koopsomTarief) ||
        !aegonGeheel(v.at(9), r.getal5))
        return std::nullopt;
    r.sleutel = v.at(0);
    r.code2 = aegonEersteTeken(v.at(3));
    return r;
}

std::optional<AegonAOVWWdataItemT> aegonWWRegel(QString aRegel)
{
    aRegel.remove(QLatin1Char(' '));
    const QStringList v = aegonVelden(aRegel, 6);
    AegonAOVWWdataItemT r;
    if (v.size() != 6 || v.at(0).isEmpty() || !aegonEenTeken(v.at(1), r.code1) ||
        !aegonGeheel(v.at(3), r.getal) || !aegonDecimaal(v.at(4), r.premieTarief) ||
        !aegonDecimaal(v.at(5), r.koopsomTarief))
        return std::nullopt;
    r.sleutel = v.at(0);
    r.code2 = aegonEersteTeken(v.at(2));
    return r;
}

// Reads the lines of one file into a table; the first line of a key wins.
// False, with the reason, at the first line that does not read.
template <class ItemT, class LezerT>
bool aegonLeesTabel(const QString &aTekst, const QString &aBestand, LezerT aLezer,
                    std::map<QString, ItemT> &aTabel, QString &aFout)
{
    const QStringList regels = aTekst.split(QLatin1Char('\n'));
    for (int i = 0; i < regels.size(); ++i) {
        const QString regel = regels.at(i).trimmed();
        if (regel.isEmpty())
            continue;
        const std::optional<ItemT> item = aLezer(regel);
        if (!item) {
            aFout = QStringLiteral("Regel %1 van het tarievenbestand \"%2\" van AEGON is onleesbaar; "
                                   "er kan niet met de AEGON Woonlastenverzekering worden gerekend.")
                        .arg(i + 1)
                        .arg(aBestand);
            return false;
        }
        aTabel.try_emplace(item->sleutel.toUpper(), *item);
    }
    return true;
}

double aegonTarief(const std::map<QString, AegonAOVdataItemT> &aTabel, const QString &aSleutel,
                   bool aKoopsom)
{
    const auto gevonden = aTabel.find(aSleutel.toUpper());
    if (gevonden == aTabel.end())
        return -1.0;
    return aKoopsom ? gevonden->second.koopsomTarief : gevonden->second.premieTarief;
}

double aegonTariefWW(const std::map<QString, AegonAOVWWdataItemT> &aTabel, const QString &aSleutel,
                     bool aKoopsom)
{
    const auto gevonden = aTabel.find(aSleutel.toUpper());
    if (gevonden == aTabel.end())
        return -1.0;
    return aKoopsom ? gevonden->second.koopsomTarief : gevonden->second.premieTarief;
}

// The share of the insured amount paid at a degree of disability.
double aegonUitkeringsdeel(double aPercentage)
{
    struct BandT
    {
        double vanaf;
        double deel;
    };
    static constexpr BandT banden[] = {{80.0, 1.0}, {65.0, 0.75}, {55.0, 0.6}, {45.0, 0.5},
                                       {35.0, 0.4}, {25.0, 0.3}};
    for (const BandT &b : banden)
        if (aPercentage >= b.vanaf)
            return b.deel;
    return 0.0;
}

// Premium terms: the share of a year one term pays; 0 for a term AEGON
// does not offer.
double aegonTermijnFactor(int aTermijn)
{
    switch (aTermijn) {
    case 1:
        return 1.0 / 12.0;
    case 3:
        return 1.0 / 4.0;
    case 4:
        return 1.0 / 2.0;
    case 5:
        return 1.0;
    default:
        return 0.0;
    }
}

} // namespace

// ---- the rate tables ----------------------------------------------------------------------

std::optional<AEGONAOVdataT> AEGONAOVdataT::laad(const QString &aMap, QString &aFout)
{
    QString teksten[2];
    const QString namen[2] = {aoBestandsnaam(), wwBestandsnaam()};
    for (int i = 0; i < 2; ++i) {
        QFile bestand(PlatformPathsT::withDelimiter(aMap) + namen[i]);
        if (!bestand.open(QIODevice::ReadOnly)) {
            aFout = QStringLiteral("Het tarievenbestand \"%1\" van AEGON is niet gevonden of niet te "
                                   "lezen; er kan niet met de AEGON Woonlastenverzekering worden "
                                   "gerekend.")
                        .arg(namen[i]);
            return std::nullopt;
        }
        teksten[i] = QString::fromUtf8(bestand.readAll());
    }
    return lees(teksten[0], teksten[1], aFout);
}

std::optional<AEGONAOVdataT> AEGONAOVdataT::lees(const QString &anAO, const QString &aWW,
                                                 QString &aFout)
{
    AEGONAOVdataT data;
    if (!aegonLeesTabel(anAO, aoBestandsnaam(), aegonAORegel, data.fAO, aFout) ||
        !aegonLeesTabel(aWW, wwBestandsnaam(), aegonWWRegel, data.fWW, aFout))
        return std::nullopt;
    return data;
}

QString AEGONAOVdataT::aoSleutel(bool aZelfstandig, int anEigenRisicoMaanden, bool aKoopsom,
                                 int aLeeftijd, int aContractJaren, int anUitkeringJaren)
{
    QString voorvoegsel;
    if (aZelfstandig) {
        static const std::map<int, QString> dagen = {
            {1, QStringLiteral("30")}, {2, QStringLiteral("60")}, {3, QStringLiteral("90")},
            {6, QStringLiteral("180")}, {12, QStringLiteral("365")}};
        const auto gevonden = dagen.find(anEigenRisicoMaanden);
        voorvoegsel = QStringLiteral("Z") + (gevonden != dagen.end() ? gevonden->second : QString());
    } else if (anEigenRisicoMaanden == 12) {
        voorvoegsel = QStringLiteral("L365");
    } else if (anEigenRisicoMaanden == 24) {
        voorvoegsel = QStringLiteral("L730");
    }
    return voorvoegsel + (aKoopsom ? QStringLiteral("K") : QStringLiteral("1")) +
           QString::number(anUitkeringJaren) + QString::number(aContractJaren) +
           (aLeeftijd < 45 ? QStringLiteral("40") : QStringLiteral("45"));
}

QString AEGONAOVdataT::wwSleutel(bool aKoopsom, int aContractJaren)
{
    return (aKoopsom ? QStringLiteral("LK") : QStringLiteral("L1")) + QString::number(aContractJaren);
}

double AEGONAOVdataT::KoopsomTarief(bool aZelfstandig, int anEigenRisicoMaanden, int aLeeftijd,
                                    int aContractJaren, int anUitkeringJaren) const
{
    return aegonTarief(fAO,
                       aoSleutel(aZelfstandig, anEigenRisicoMaanden, true, aLeeftijd, aContractJaren,
                                 anUitkeringJaren),
                       true);
}

double AEGONAOVdataT::PremieTarief(bool aZelfstandig, int anEigenRisicoMaanden, int aLeeftijd,
                                   int aContractJaren, int anUitkeringJaren) const
{
    return aegonTarief(fAO,
                       aoSleutel(aZelfstandig, anEigenRisicoMaanden, false, aLeeftijd,
                                 aContractJaren, anUitkeringJaren),
                       false);
}

double AEGONAOVdataT::KoopsomTariefWW(int aContractJaren) const
{
    return aegonTariefWW(fWW, wwSleutel(true, aContractJaren), true);
}

double AEGONAOVdataT::PremieTariefWW(int aContractJaren) const
{
    return aegonTariefWW(fWW, wwSleutel(false, aContractJaren), false);
}

const AegonAOVdataItemT *AEGONAOVdataT::aoRegel(const QString &aSleutel) const
{
    const auto gevonden = fAO.find(aSleutel.toUpper());
    return gevonden == fAO.end() ? nullptr : &gevonden->second;
}

const AegonAOVWWdataItemT *AEGONAOVdataT::wwRegel(const QString &aSleutel) const
{
    const auto gevonden = fWW.find(aSleutel.toUpper());
    return gevonden == fWW.end() ? nullptr : &gevonden->second;
}

// ---- the handler --------------------------------------------------------------------------

AEGONaovHandler::AEGONaovHandler(QString aMap) : AOVHandlerT(11), fMap(std::move(aMap))
{
    EigenRisicoDuren = QStringList{QStringLiteral("3"), QStringLiteral("6"), QStringLiteral("9"),
                                   QStringLiteral("12"), QStringLiteral("24")};
    PremieTermijnOpties = (1u << 1) | (1u << 3) | (1u << 4) | (1u << 5);
    DekkingOpties = (1u << 0) | (1u << 1);
    ContractduurOpties = 0;
    for (int jaren = 3; jaren <= 30; ++jaren)
        ContractduurOpties |= 1u << (jaren - 1);
    Beroepen = QStringList{QStringLiteral("Loondienst"), kAegonZelfstandige};
    MinLooptijd = 5;
    MinLeeftijd = 18;
    MaxLeeftijd = 65;
    MinVerzekerdBedrag = 125.0;
    MaxVerzekerdBedrag = 2500.0;
}

AEGONaovHandler::~AEGONaovHandler() = default;

int AEGONaovHandler::GetBeroepIndex(const QString &aBeroep) const
{
    return aBeroep == kAegonZelfstandige ? 1 : 0;
}

int AEGONaovHandler::GetKeuzePositie(int aJaren) const
{
    return aJaren - 1;
}

bool AEGONaovHandler::zelfstandig() const
{
    return GetBeroepIndex(Beroep) == 1;
}

int AEGONaovHandler::leeftijdOp(TDateTime aDatum) const
{
    return WholeYearsBetween(aDatum, Geboortedatum);
}

const AEGONAOVdataT *AEGONaovHandler::Tabellen(QString &aFout)
{
    if (!fGeladen) {
        fGeladen = true;
        fTabellen = AEGONAOVdataT::laad(fMap.isEmpty() ? PlatformPathsT::resourceFolder() : fMap,
                                        fTabelFout);
    }
    aFout = fTabelFout;
    return fTabellen ? &*fTabellen : nullptr;
}

QString AEGONaovHandler::Controleer() const
{
    QStringList fouten;
    const int leeftijd = leeftijdOp(Ingangsdatum);
    const int jaren = contractJaren();
    if (leeftijd < 18)
        fouten << QStringLiteral("De persoon moet op ingangsdatum minimaal 18 jaar zijn.");
    if (leeftijd >= 60)
        fouten << QStringLiteral("De persoon mag op ingangsdatum maximaal 59 jaar zijn.");
    if (jaren < 5 || jaren < UitkeringsduurAO / 12.0 + EigenRisicoDuur / 12.0)
        fouten << QStringLiteral("De looptijd van de verzekering moet minimaal gelijk zijn aan de duur "
                                 "van de uitkering plus de termijn voor eigen risico met een minimum "
                                 "van 5 jaar.");
    if (leeftijdOp(AddMonths(jaren * 12, Ingangsdatum)) > 65)
        fouten << QStringLiteral("De maximale einddatum van de verzekering is de dag dat de verzekerde "
                                 "65 wordt.");
    if (jaren > 30)
        fouten << QStringLiteral("De looptijd van de verzekering is maximaal 30 jaar.");
    if (VerzekerdBedragAO < 1500.0)
        fouten << QStringLiteral("Het verzekerd bedrag mag niet kleiner zijn dan € 125,- per maand "
                                 "(€ 1.500,- per jaar)");
    if (VerzekerdBedragAO > 30000.0)
        fouten << QStringLiteral("Het verzekerd bedrag mag niet groter zijn dan € 2.500,- per maand. "
                                 "(€ 30.000,- per jaar)");
    const double dubbel = AfsluitProvisie * 2.0;
    if (dubbel > 35.0 + 1e-9)
        fouten << QStringLiteral("De provisie mag niet hoger dan 17,5% zijn.");
    if (dubbel < -1e-9)
        fouten << QStringLiteral("De provisie mag niet negatief zijn.");
    if (std::fabs(dubbel - std::round(dubbel)) > 1e-9)
        fouten << QStringLiteral("De provisie moet een veelvoud van 0,5% zijn (0% - 17,5%).");
    if (Dekking == 1 && zelfstandig())
        fouten << QStringLiteral("Een WW-dekking voor een zelfstandige is niet mogelijk.");
    return fouten.join(QLatin1Char('\r'));
}

double AEGONaovHandler::PolisKosten(bool aKoopsom) const
{
    const int u = UitkeringsduurAO / 12;
    const int n = contractJaren();
    const double schaal = aKoopsom ? 1.0 : 0.1;
    double k = u <= 4 ? 346.5 * schaal : (10 - u) * 57.75 * schaal;
    k = std::max(k, 226.88 * schaal);
    k = n < 10 ? k * n / 10.0 : k * std::max(n - 15, 10) / 10.0;
    return RoundHalfEven(k / (1.0 - AfsluitProvisie / 100.0), 2);
}

const AEGONAOVdataT *AEGONaovHandler::aanvaard(QString &aFout)
{
    aFout = Controleer();
    return aFout.isEmpty() ? Tabellen(aFout) : nullptr;
}

std::optional<double> AEGONaovHandler::tariefBedrag(const AEGONAOVdataT &aTabellen, bool aKoopsom) const
{
    const int leeftijd = leeftijdOp(Ingangsdatum);
    const int uitkeringJaren = UitkeringsduurAO / 12;
    const double r =
        aKoopsom ? aTabellen.KoopsomTarief(zelfstandig(), EigenRisicoDuur, leeftijd, contractJaren(), uitkeringJaren)
                 : aTabellen.PremieTarief(zelfstandig(), EigenRisicoDuur, leeftijd, contractJaren(), uitkeringJaren);
    if (r < 0.0)
        return std::nullopt;
    // The rate with AEGON's loading (1.05 self-employed, else 1.15) after
    // commission, to one decimal, on the yearly amount.
    const double z = zelfstandig() ? 1.05 : 1.15;
    const double t = RoundHalfEven(r * 1.17 * z / (1.0 - AfsluitProvisie / 100.0), 1);
    return RoundHalfEven(t * VerzekerdBedragAO / 1000.0, 2);
}

void AEGONaovHandler::BerekenKoopsomAegon(double &aKoopsomAO, double &aKoopsomWW, QString &aFout)
{
    aKoopsomAO = 0.0;
    aKoopsomWW = 0.0;
    const AEGONAOVdataT *tabellen = aanvaard(aFout);
    if (tabellen == nullptr)
        return;
    const double d = 1.0 - AfsluitProvisie / 100.0;
    const int n = contractJaren();
    if (const std::optional<double> v = tariefBedrag(*tabellen, true))
        aKoopsomAO = RoundHalfEven(*v + PolisKosten(true));
    else
        aFout = QStringLiteral("Zoeksleutel niet gevonden. Koopsom onberekenbaar.");
    if (Dekking != 1)
        return;
    const double p = std::min(0.25, 0.05 + (n - 5) / 100.0);
    const double w = tabellen->KoopsomTariefWW(n);
    if (w < 0.0) {
        aFout = QStringLiteral("Zoeksleutel WW niet gevonden. Koopsom WW onberekenbaar.");
        return;
    }
    // The unemployment cover is priced on the disability amount.
    const double t = RoundHalfEven((1.0 + p) * w / d, 1);
    aKoopsomWW = RoundHalfEven(t * VerzekerdBedragAO / 1000.0);
}

void AEGONaovHandler::BerekenPremieAegon(double &aPremieAO, double &aPremieWW, QString &aFout)
{
    aPremieAO = 0.0;
    aPremieWW = 0.0;
    const AEGONAOVdataT *tabellen = aanvaard(aFout);
    if (tabellen == nullptr)
        return;
    const double f = aegonTermijnFactor(PremieTermijn);
    if (f <= 0.0) {
        aFout = QStringLiteral("AEGON biedt deze premietermijn niet aan; kies maand, kwartaal, "
                               "halfjaar of jaar.");
        return;
    }
    const double d = 1.0 - AfsluitProvisie / 100.0;
    const int n = contractJaren();
    const std::optional<double> v = tariefBedrag(*tabellen, false);
    if (!v) {
        aFout = QStringLiteral("Zoeksleutel niet gevonden. Premie onberekenbaar.");
        return;
    }
    const double s = *v + PolisKosten(false);
    double m = 0.0;
    if (Dekking == 1) {
        const double w = tabellen->PremieTariefWW(n);
        if (w < 0.0) {
            aFout = QStringLiteral("Zoeksleutel WW niet gevonden. Premie WW onberekenbaar.");
            return;
        }
        m = RoundHalfEven(1.25 * RoundHalfEven(w, 2) / d, 1) * VerzekerdBedragAO / 1000.0;
    }
    const double totaal = RoundHalfEven((s + m) * f, 2);
    aPremieWW = Dekking == 1 ? RoundHalfEven(m * f, 2) : 0.0;
    aPremieAO = RoundHalfEven(totaal - aPremieWW, 2);
}

void AEGONaovHandler::BerekenKoopsom(double &aKoopsomAO, double &aKoopsomWW,
                                     double &aKoopsomDerde, QString &aFout)
{
    aKoopsomDerde = 0.0;
    BerekenKoopsomAegon(aKoopsomAO, aKoopsomWW, aFout);
}

double AEGONaovHandler::GetUitkeringAO(int aPersoon, double anAOPercentage, TDateTime aDatum,
                                       TDateTime anUitkeringStart) const
{
    const double bedrag = bedragVoor(aPersoon, VerzekerdBedragAO) * aegonUitkeringsdeel(anAOPercentage);
    TDateTime einde = AddMonths(UitkeringsduurAO, anUitkeringStart);
    if (!UitkeringNaContracteinde)
        einde = std::min(einde, AddMonths(contractJaren() * 12, Ingangsdatum));
    // The 65th birthday of the person asked: the partner's own when both
    // are insured.
    const TDateTime geboren = aPersoon == 1 && Verzekerden == 2 && GeboortedatumPartner >= 1.0
                                  ? GeboortedatumPartner
                                  : Geboortedatum;
    if (aDatum >= einde || aDatum >= AddMonths(65 * 12, geboren))
        return 0.0;
    return bedrag / 12.0;
}
