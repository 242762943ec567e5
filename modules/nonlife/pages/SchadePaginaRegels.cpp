#include "modules/nonlife/pages/SchadePaginaRegels.h"

#include "calculation/engine/FormatBedrag.h"
#include "model/ModelDossierSchade.h"
#include "modules/nonlife/premiums/SchadeGoudseConstants.h"
#include "modules/nonlife/premiums/SchadeKosten.h"
#include "pages/inventory/IbanBic.h"

#include <algorithm>
#include <cmath>

namespace {

// a / b rounded to the nearest whole number, halves to the even one (b > 0).
long long deelHalfEven(long long a, long long b)
{
    long long q = a / b;
    long long r = a % b;
    if (r < 0) {
        r += b;
        --q;
    }
    if (2 * r > b || (2 * r == b && (q % 2 != 0)))
        ++q;
    return q;
}

} // namespace

bool IsGeldigRekeningnummer(const QString &aRekening)
{
    if (aRekening.size() < 9)
        return true;
    // An IBAN: the accounts of every Dutch bank since 2014.
    QString reden;
    if (aRekening.size() >= 2 && aRekening.at(0).isLetter() && aRekening.at(1).isLetter())
        return ControleerIBAN(aRekening.trimmed().remove(QLatin1Char(' ')), reden);
    QString cijfers;
    for (const QChar c : aRekening)
        if (c >= QLatin1Char('0') && c <= QLatin1Char('9'))
            cijfers += c;
    if (cijfers.size() != 9)
        return false;
    int som = 0;
    for (int i = 0; i < 9; ++i)
        som += (9 - i) * (cijfers.at(i).unicode() - '0');
    return som % 11 == 0;
}

QString SchadePostcodeTekst(const QString &aTekst)
{
    QString tekst = QString(aTekst).replace(QLatin1Char('_'), QLatin1Char(' ')).trimmed();
    return tekst.leftJustified(7, QLatin1Char(' '), true);
}

bool IsGeldigeSchadePostcode(const QString &aPostcode)
{
    if (aPostcode.size() != 7)
        return false;
    bool ok = false;
    const int nummer = aPostcode.left(4).toInt(&ok);
    return ok && GoudsePostcodeZone(nummer) != -1;
}

std::optional<int> HerbouwInhoudTotaal(const HerbouwInhoudenT &someInhouden)
{
    long long som = 0;
    for (const std::optional<int> &inhoud : someInhouden)
        som += inhoud.value_or(0);
    if (som <= 0)
        return std::nullopt;
    return int(som);
}

long long HerbouwPrijsPerM3(int aTypeWoning)
{
    static constexpr long long kPrijs[] = {4200000, 4250000, 5265000, 5850000};
    return aTypeWoning >= 0 && aTypeWoning < 4 ? kPrijs[aTypeWoning] : kPrijs[0];
}

long long HerbouwSchatting(int anInhoudTotaal, int aTypeWoning)
{
    return deelHalfEven(static_cast<long long>(anInhoudTotaal) * HerbouwPrijsPerM3(aTypeWoning), 10000);
}

int HerbouwOpslagProcent(const SchadeAllHerbouwwaardemeterDataT &aMeter, const HerbouwAfwerkingT &anAfwerking)
{
    const bool typeD = aMeter.TypeWoning.getValue() == 3;
    int p = 0;
    const struct
    {
        const DataBooleanFieldT &vlag;
        int procent;
    } opslagen[] = {{aMeter.OpslagDakkapel, 3},   {aMeter.OpslagPlatdak, 9},     {aMeter.OpslagSerre, 8},
                    {aMeter.OpslagSchijfpui, 2},  {aMeter.OpslagHoekwoning, 9}, {aMeter.OpslagFundering, -9}};
    for (const auto &o : opslagen)
        if (o.vlag.getValue())
            p += o.procent;
    // Hoogwaardig, and Luxe (less for a detached house, whose price already
    // counts on a better finish).
    const auto afwerking = [typeD](int aKeuze, int aHoog, int aLuxe) {
        return aKeuze == 1 ? aHoog : aKeuze == 2 ? (typeD ? aHoog : aLuxe) : 0;
    };
    p += afwerking(anAfwerking.keuken, 8, 15);
    p += afwerking(anAfwerking.badkamer, 4, 11);
    p += afwerking(anAfwerking.woonkamer, 5, 15);
    if (anAfwerking.logistiek)
        p += 15;
    if (anAfwerking.locatie)
        p -= 10;
    if (aMeter.InhoudTot.getValue() < 250)
        p += 10;
    return p;
}

long long BerekenHerbouwwaarde(const SchadeAllHerbouwwaardemeterDataT &aMeter, const HerbouwAfwerkingT &anAfwerking)
{
    const int inhoud = aMeter.InhoudTot.isNull() ? 0 : aMeter.InhoudTot.getValue();
    if (inhoud < 1)
        return 0;
    const long long basis = HerbouwSchatting(inhoud, aMeter.TypeWoning.getValue());
    return deelHalfEven(basis * (100 + HerbouwOpslagProcent(aMeter, anAfwerking)), 100);
}

int InboedelMeterPunten(const InboedelMeterAntwoordenT &someAntwoorden)
{
    static constexpr int kHuishouden[] = {3, 6, 16, 18};
    static constexpr int kLeeftijd[] = {3, 5, 11, 16, 23, 20, 18};
    static constexpr int kInkomen[] = {0, 2, 4, 7, 11, 14, 16};
    static constexpr int kWoz[] = {3, 6, 9, 14, 22, 30, 40};
    static constexpr int kHuurdersbelang[] = {0, 4, 10, 14, 12};
    const auto punten = [](const auto &aTabel, int aWaarde) {
        return aWaarde >= 0 && aWaarde < int(std::size(aTabel)) ? aTabel[aWaarde] : 0;
    };
    return punten(kHuishouden, someAntwoorden.huishouden) + punten(kLeeftijd, someAntwoorden.leeftijd) +
           punten(kInkomen, someAntwoorden.inkomen) + punten(kWoz, someAntwoorden.woz) +
           punten(kHuurdersbelang, someAntwoorden.huurdersbelang);
}

double InboedelMeterWaarde(const InboedelMeterAntwoordenT &someAntwoorden)
{
    return InboedelMeterPunten(someAntwoorden) * kInboedelEuroPerPunt;
}

double InboedelBovenVrijstelling(InboedelVrijstellingT aSoort, double aBedrag, bool aMetMeter)
{
    if (!aMetMeter)
        return aBedrag;
    static constexpr double kVrijstelling[] = {6000, 12000, 6000, 15000};
    const double vrij = kVrijstelling[int(aSoort)];
    return aBedrag > vrij ? aBedrag - vrij : 0;
}

GoudseSamenvattingT BerekenGoudseSamenvatting(const std::array<std::optional<double>, 3> &someBedragen, bool aKoopsom)
{
    GoudseSamenvattingT s;
    int aantal = 0;
    for (const std::optional<double> &bedrag : someBedragen)
        if (bedrag) {
            ++aantal;
            s.subTotaal += *bedrag;
        }
    s.korting = aantal < 2 ? 0 : aantal == 2 ? 3 : 5;
    const double metKosten = s.subTotaal + schade_kosten::getPolisKosten(schade_kosten::kSamenvatting, aKoopsom, aantal);
    s.kostenBelasting = metKosten * schade_kosten::kAssurantiebelasting;
    s.totaal = s.kostenBelasting + metKosten;
    return s;
}

// ---- the package's rebuild-value class -------------------------------------------------------------

namespace {
// The classes "t/m € 100.000" (1) to "t/m € 600.000" (11), by their upper
// bounds; 0 is the tenant's interest.
constexpr double kEersteGrens = 100000;
constexpr double kStap = 50000;
constexpr int kHoogsteKlasse = 11;
} // namespace

int HerbouwwaardeKlasse(double aBedrag)
{
    if (aBedrag <= kEersteGrens)
        return 1;
    const int klasse = 1 + int(std::ceil((aBedrag - kEersteGrens) / kStap));
    return std::min(klasse, kHoogsteKlasse);
}

HerbouwwaardeVoorstelT HerbouwwaardeVoorstel(const SchadeDataT &aSchade)
{
    auto &s = const_cast<SchadeDataT &>(aSchade);
    const double bekend[] = {s.Herbouwwaardemeter.getHerbouwwaardemeter().HerbouwWaarde.getValue(),
                             s.GhsWhs.getGhsWhs().HerbouwWaarde.getValue()};
    for (double waarde : bekend)
        if (waarde > 0)
            return {HerbouwwaardeKlasse(waarde), HerbouwwaardeVoorstelT::BronT::Herbouwwaarde, waarde};
    if (const double woz = s.SchadeAllBasis.getSchadeAllBasis().OnderpandWOZ.getValue(); woz > 0)
        return {HerbouwwaardeKlasse(woz), HerbouwwaardeVoorstelT::BronT::WOZWaarde, woz};
    return {};
}

QString HerbouwwaardeVoorstelTekst(const HerbouwwaardeVoorstelT &aVoorstel)
{
    if (aVoorstel.bron == HerbouwwaardeVoorstelT::BronT::Geen || aVoorstel.klasse == kStandaardHerbouwwaardeKlasse)
        return QString();
    const QString klasse =
        QStringLiteral("t/m ") + FormatBedragKaal(kEersteGrens + (aVoorstel.klasse - 1) * kStap, true);
    const QString bedrag = FormatBedragKaal(aVoorstel.bedrag, true);
    if (aVoorstel.bron == HerbouwwaardeVoorstelT::BronT::Herbouwwaarde)
        return QStringLiteral("Standaard staat hier t/m € 200.000; de berekende herbouwwaarde is %1: kies %2.")
            .arg(bedrag, klasse);
    return QStringLiteral("Standaard staat hier t/m € 200.000; de WOZ-waarde van de woning is %1 (%2). De "
                          "herbouwwaarde, zonder grond, is vaak lager: kies de klasse die daarbij past.")
        .arg(bedrag, klasse);
}
