// The calculation record of the Falcon program, field group by field group.

#include "insurers/falcon/FalconBase.h"

#include "core/base/Clock.h"
#include "core/base/Dates.h"
#include "core/base/Numbers.h"
#include "core/base/ProgramFormat.h"
#include "insurers/falcon/FalconData.h"
#include "products/bridge/KantoorBron.h"
#include "products/contract/HuidigeSituatieGegevens.h"
#include "products/productdb/ProductDb.h"

#include <cmath>

namespace {

// Amounts in the shortest form with the user's decimal separator.
QString falconBedrag(double aWaarde)
{
    return ProgramFormatT().algemeen(aWaarde);
}

// The "(point)" form.
QString falconPunt(double aWaarde)
{
    return ProgramFormatT::puntAlgemeen(aWaarde);
}

QString falconDatum(TDateTime aDatum)
{
    return ProgramFormatT().datum(aDatum, QStringLiteral("dd-mm-yyyy"));
}

// A text amount of the office settings, read with either separator.
double falconTekstGetal(const QString &aTekst)
{
    return ProgramFormatT::leesGetalOf0(aTekst);
}

// "N" for smoking codes below 3 and 5, else "J".
QString falconRoker(int aCode)
{
    return aCode < 3 || aCode == 5 ? QStringLiteral("N") : QStringLiteral("J");
}

struct FalconSchaalT
{
    double afsluit;
    double doorloop;
};

constexpr FalconSchaalT kFalconKantoorSchalen[] = {{98.9, 2.13}, {91.2, 3.06}, {82.3, 4.12}, {75, 5}, {50, 8}};
constexpr FalconSchaalT kFalconBudgetPlanSchalen[] = {{98.4, 2.16}, {89.5, 3.05}, {79.5, 4.05}};
constexpr FalconSchaalT kFalconFuturePlanSchalen[] = {{97.5, 2.3}, {89.3, 3.28}, {80.0, 4.4}};

// The index of a year table: the years since 2008, at most 2, 0 before.
int falconJaarIndex(int aJaar)
{
    return aJaar < 2008 ? 0 : std::min(aJaar - 2008, 2);
}

QString falconBurgerlijkeStaat(int aStaat)
{
    if (aStaat == 0 || aStaat == 1)
        return QStringLiteral("Gehuwd");
    if (aStaat == 3 || aStaat == 4)
        return QStringLiteral("Ongehuwd samenwonend");
    if (aStaat == 5 || aStaat == 6)
        return QStringLiteral("GeregistreerdPartnerWan");
    return QString();
}

QString falconLegitimatie(int aType)
{
    switch (aType) {
    case 1: return QStringLiteral("Geldig Paspoort");
    case 2: return QStringLiteral("Geldig Nederlands Rijbewijs");
    case 5:
    case 6: return QStringLiteral("Geldig Europese Identiteitskaart");
    default: return QString();
    }
}

// The income fields of one person from the first field on (client 4267,
// partner 4282): marked share, a yes/no item, total, employment.
void falconInkomen(TFalconData &d, int anEerste, const HuidigeSituatieGegevensT::InkomenT &i)
{
    const int verschuiving = anEerste - 4267;
    if (i.variabel > 0 && i.totaal > 0) {
        d.setItem(4267 + verschuiving, QStringLiteral("J"));
        d.setItem(4269 + verschuiving, FixedText(RoundHalfEven(i.variabel / i.totaal * 100, 2), 2, u'.'));
    }
    if (i.proeftijd)
        d.setItem(4268 + verschuiving, QStringLiteral("J"));
    if (i.totaal > 0)
        d.setItem(4270 + verschuiving, falconPunt(i.totaal));
    switch (i.dienstverband) {
    case 0:
    case 1:
    case 13: d.setItem(4272 + verschuiving, QStringLiteral("Fulltime")); break;
    case 2:
    case 3:
    case 14:
        d.setItem(4272 + verschuiving, QStringLiteral("Parttime"));
        d.setItem(4273 + verschuiving,
                  FixedText(std::min(100.0, RoundHalfEven(i.urenPerWeek / 40 * 100, 2)), 2, u'.'));
        break;
    default: break;
    }
}

} // namespace

void FalconbaseBBT::VulInvoer(TFalconData &aData)
{
    // The term-life members price their one fund of the product database.
    if (isFamilie(FalconFamilieT::NabestaandenPlan)) {
        BlackBoxFondsControllerT &fc = GetFondsController();
        fc.fondsen().clear();
        if (auto f = BlackBoxFondsControllerT::leesFonds(db(), fRij.nhp ? QStringLiteral("408") : QStringLiteral("409"))) {
            f->Deelname = 100;
            fc.voegToe(std::move(*f));
        }
    }
    vulPolis(aData);
    vulKantoor(aData);
    vulPersonen(aData);
    vulProduct(aData);
    vulFondsen(aData);
    vulGarantieEnHybride(aData);
    vulProvisie(aData);
    vulPersoonlijk(aData);
}

void FalconbaseBBT::vulPolis(TFalconData &d) const
{
    const InvoerT &in = invoer();
    const int y = in.invoerMaandenLooptijd / 12;
    const int yp = in.invoerMaandenLooptijdPremieBetalen / 12;
    const TDateTime start = NextMonthStart(in.invoerAanvangstDatum);
    const int m = MonthOfDate(start);
    const int j = YearOfDate(start);
    d.setItem(7, falconDatum(DateOf(Now())));
    d.setItem(91, falconBedrag(in.invoerKapitaal));
    QString termijnen = QStringLiteral("12");
    if (in.invoerPremieTermijn == 3)
        termijnen = QStringLiteral("4");
    else if (in.invoerPremieTermijn == 4)
        termijnen = QStringLiteral("2");
    else if (in.invoerPremieTermijn == 5)
        termijnen = QStringLiteral("1");
    d.setItem(42, termijnen);
    d.setItem(36, QStringLiteral("%1-%2").arg(m).arg(j));
    const QString maand = QStringLiteral("%1").arg(m, 2, 10, QLatin1Char('0'));
    d.setItem(148, QStringLiteral("01-") + maand + QLatin1Char('-') + QString::number(j + y));
    d.setItem(177, QStringLiteral("01-") + maand + QLatin1Char('-') + QString::number(j + yp));
    d.setItem(39, QString::number(y));
    d.setItem(131, QString::number(y));
    if (yp < y)
        d.setItem(195, QStringLiteral("J"));
    d.setItem(3573, JaNee(in.invoerMetHypotheek2));
    d.setItem(94, isFamilie(FalconFamilieT::NabestaandenPlan) ? QStringLiteral("M") : QStringLiteral("P"));
    d.setItem(111, falconPunt(in.invoerRendement));
    switch (HuidigeUitgangssituatie) {
    case 8:
        d.setItem(47, QStringLiteral("J"));
        d.setItem(48, falconBedrag(in.invoerAanvangsStortingZonderInbreng + in.invoerExtraBedrag));
        break;
    case 9: {
        d.setItem(47, QStringLiteral("J"));
        std::vector<int> velden;
        for (int v = 48; v <= 52; ++v)
            velden.push_back(v);
        for (int v = 113; v <= 117; ++v)
            velden.push_back(v);
        for (int v = 151; v <= 170; ++v)
            velden.push_back(v);
        for (int n = 0; n < in.invoerAantalWisselStortingen && n < int(velden.size()); ++n)
            d.setItem(velden[std::size_t(n)], falconBedrag(in.invoerPremieWissel));
        break;
    }
    case 12:
        d.setItem(87, QString::number(in.invoerAantalWisselStortingen));
        d.setItem(90, falconBedrag(in.invoerHoogLaagVerhouding));
        break;
    default: break;
    }
}

void FalconbaseBBT::vulKantoor(TFalconData &d) const
{
    const std::optional<KantoorGegevensT> k = GetKantoorBron()->kantoor();
    if (!k)
        return;
    d.setItem(4, k->bedrijfsnaam);
    d.setItem(3455, k->adresregel());
    d.setItem(3456, k->postcode);
    d.setItem(3457, k->plaatsnaam);
    d.setItem(3905, k->telefoon);
    d.setItem(3907, k->SERNummer);
    d.setItem(3937, k->straatnaam);
    d.setItem(3938, k->huisnummer);
}

void FalconbaseBBT::vulPersonen(TFalconData &d) const
{
    const InvoerT &in = invoer();
    const HuidigeSituatieGegevensT *hs = huidigeSituatie();
    if (hs) {
        const HuidigeSituatieGegevensT::PersoonT &c = hs->client;
        if (c.Roker)
            d.setItem(533, QStringLiteral("J"));
        d.setItem(10, c.volledigeNaam());
        d.setItem(551, c.Achternaam);
        d.setItem(557, c.Voornaam);
        d.setItem(303, c.adresregel());
        d.setItem(11, c.adresregel());
        d.setItem(304, c.Postcode);
        d.setItem(305, c.Plaats);
        d.setItem(14, c.Plaats);
        d.setItem(552, c.Nationaliteit);
        d.setItem(555, c.Nationaliteit);
        d.setItem(321, c.Sofinummer);
        d.setItem(320, c.Sofinummer);
        d.setItem(3939, c.Straat);
        d.setItem(3943, c.Straat);
        d.setItem(3940, c.Huisnummer);
        d.setItem(3944, c.Huisnummer);
        const QString postcode = c.Postcode.trimmed();
        d.setItem(12, postcode.left(4));
        d.setItem(13, postcode.right(2));
        d.setItem(519, c.Achternaam);
        d.setItem(526, c.Voornaam);
    } else {
        d.setItem(551, QStringLiteral(" "));
        if (in.invoerRookgedragClient == 4)
            d.setItem(533, QStringLiteral("J"));
    }
    d.setItem(527, falconDatum(in.invoerGeboorteDatumClient));
    d.setItem(15, falconDatum(in.invoerGeboorteDatumClient));
    d.setItem(16, in.invoerGeslachtClient != 0 ? QStringLiteral("V") : QStringLiteral("M"));
    d.setItem(17, falconRoker(in.invoerRookgedragClient));

    const int y = in.invoerMaandenLooptijd / 12;
    const QString &dekking = in.invoerClientDekkingMethode;
    const double a = in.invoerClientBedrag;
    const double dn = in.invoerClientBedragDaaltNaar;
    if (dekking == QLatin1String("Gelijkblijvend") || dekking == QLatin1String("Gelijkblijvend, 110% u.w.")) {
        d.setItem(88, QStringLiteral("J"));
        d.setItem(64, QStringLiteral("N"));
        d.setItem(63, a == 0 ? QString() : falconBedrag(a));
    } else if ((dekking == QLatin1String("Lineair dalend, 110% u.w.")
                || dekking == QLatin1String("Annuitair dalend, 110% u.w."))
               && (a > 0 || dn > 0)) {
        const bool annuitair = dekking.startsWith(QLatin1String("Annuitair"));
        d.setItem(88, QStringLiteral("J"));
        d.setItem(64, QStringLiteral("J"));
        d.setItem(65, annuitair ? QStringLiteral("A") : QStringLiteral("L"));
        d.setItem(66, falconBedrag(dn));
        d.setItem(67, QString::number(y));
        if (annuitair)
            d.setItem(68, falconBedrag(in.invoerClientPercentage));
        d.setItem(63, falconBedrag(a));
    } else if (dekking == QLatin1String("90% u.w.")) {
        d.setItem(35, QStringLiteral("90"));
    } else if (dekking == QLatin1String("0% u.w.")) {
        d.setItem(35, QStringLiteral("0"));
    }

    if (!in.invoerPartnerVerzekerd)
        return;
    d.setItem(56, QStringLiteral("J"));
    d.setItem(20, falconDatum(in.invoerGeboorteDatumPartner));
    if (hs) {
        const HuidigeSituatieGegevensT::PersoonT &p = hs->partner;
        if (p.Roker)
            d.setItem(550, QStringLiteral("J"));
        d.setItem(19, p.volledigeNaam());
        d.setItem(547, p.Achternaam);
        d.setItem(548, p.Voornaam);
        d.setItem(516, p.adresregel());
        d.setItem(4028, p.adresregel());
        d.setItem(517, p.Postcode);
        d.setItem(518, p.Plaats);
        d.setItem(4031, p.Plaats);
        d.setItem(553, p.Nationaliteit);
        d.setItem(4046, p.Nationaliteit);
        d.setItem(322, p.Sofinummer);
        d.setItem(4034, p.Sofinummer);
        d.setItem(3941, p.Straat);
        d.setItem(4057, p.Straat);
        d.setItem(3942, p.Huisnummer);
        d.setItem(4058, p.Huisnummer);
        const QString postcode = p.Postcode.trimmed();
        d.setItem(4029, postcode.left(4));
        d.setItem(4030, postcode.right(2));
        d.setItem(4032, QStringLiteral("J"));
        d.setItem(4035, p.Achternaam);
        d.setItem(4038, p.Voornaam);
        d.setItem(4039, falconDatum(p.GeboorteDatum));
        if (p.Roker)
            d.setItem(4045, QStringLiteral("J"));
    }
    d.setItem(21, in.invoerGeslachtPartner != 0 ? QStringLiteral("V") : QStringLiteral("M"));
    d.setItem(550, falconRoker(in.invoerRookgedragPartner));
    const QString &pdekking = in.invoerPartnerDekkingMethode;
    const double pa = in.invoerPartnerBedrag;
    const double pd = in.invoerPartnerBedragDaaltNaar;
    if (pdekking == QLatin1String("Gelijkblijvend") || pdekking == QLatin1String("Gelijkblijvend, 110% u.w.")) {
        d.setItem(74, pa == 0 ? QString() : falconBedrag(pa));
        d.setItem(75, QStringLiteral("N"));
    } else if ((pdekking == QLatin1String("Lineair dalend, 110% u.w.")
                || pdekking == QLatin1String("Annuitair dalend, 110% u.w."))
               && (pa > 0 || pd > 0)) {
        const bool annuitair = pdekking.startsWith(QLatin1String("Annuitair"));
        d.setItem(75, QStringLiteral("J"));
        d.setItem(76, annuitair ? QStringLiteral("A") : QStringLiteral("L"));
        d.setItem(77, falconBedrag(pd));
        d.setItem(78, QString::number(y));
        if (annuitair)
            d.setItem(79, falconBedrag(in.invoerPartnerPercentage));
        d.setItem(74, falconBedrag(pa));
    }
}

bool FalconbaseBBT::metGarantie() const
{
    const InvoerT &in = invoer();
    return in.invoerGarantie || (fRij.volgtFondsschakelaar && in.invoerFondsschakelaar);
}

void FalconbaseBBT::vulFondsen(TFalconData &d)
{
    const InvoerT &in = invoer();
    BlackBoxFondsControllerT &fc = GetFondsController();
    const bool garantie = metGarantie();
    int n = fc.aantalMetDeelname() + (garantie ? 1 : 0);
    if (garantie && fRij.plusGarantie && !fc.GetFondsByGUID(QStringLiteral("424"))
        && !fc.GetFondsByGUID(QStringLiteral("407"))) {
        const QString id = isFamilie(FalconFamilieT::LevensPlan) ? QStringLiteral("424") : QStringLiteral("407");
        if (auto f = BlackBoxFondsControllerT::leesFonds(db(), id))
            fc.voegToe(std::move(*f));
    }
    if (n == 0 || in.invoerSpaardeel == in.invoerKapitaal)
        return;
    d.setItem(1346, QString::number(n));
    d.setItem(1781, QString::number(fc.Count()));
    d.setItem(1782, QString::number(fc.Count()));
    const int jaar = YearOfDate(Now());
    const auto schrijf = [&](const BlackBoxFondsT &f, int aPositie, int aGang) {
        if (aPositie < 1 || aPositie > 10)
            return;
        const int b = 1349 + 19 * (aPositie - 1);
        const int c = 3681 + 3 * (aPositie - 1);
        const int k = 4082 + 3 * (aPositie - 1);
        const QString code = FondsCodeITP(f.Code);
        d.setItem(b, FondsCodePrefix() + code);
        d.setItem(b + 1, code);
        d.setItem(b + 2, f.Naam);
        // Interlloyd Hybride: the fund at the list index of the pass decides
        // field 1523 instead (as the insurer's own module does).
        const bool hybrideUitzondering = fRij.interlloydHybride && aGang < fc.Count()
                                         && (fc.item(aGang).GUID == QLatin1String("402")
                                             || fc.item(aGang).GUID == QLatin1String("405"));
        if (hybrideUitzondering)
            d.setItem(1523, QStringLiteral("N"));
        else
            d.setItem(b + 3, JaNee(f.BonusRendementwaarde));
        d.setItem(b + 4, falconPunt(f.GetHistorischRendement() + f.GetBeheerskosten()));
        d.setItem(b + 5, falconBedrag(f.Deelname));
        d.setItem(b + 6, falconPunt(f.GetBeheerskosten()));
        for (int i = 0; i < 6; ++i) {
            d.setItem(b + 7 + 2 * i, falconBedrag(f.vermogensverdeling[std::size_t(i)]));
            d.setItem(b + 8 + 2 * i, JaNee(f.valutaRisicos[std::size_t(i)]));
        }
        d.setItem(1575 + aPositie - 1, QString::number(jaar - f.AanvangHistorie));
        d.setItem(c + 2, QString::number(f.Profiel));
        d.setItem(c + 1, JaNee(f.LoyaliteitsRendement));
        d.setItem(c, falconPunt(f.Beheervergoeding));
        d.setItem(k, falconPunt(f.FondsKostenGarantie));
        d.setItem(k + 1, falconPunt(f.FondsKostenMaatschappij));
        d.setItem(k + 2, falconPunt(f.FondsKostenBeheerder));
    };
    if (garantie) {
        for (const BlackBoxFondsT &f : fc.fondsen()) {
            const QString code = FondsCodeITP(f.Code);
            if (code != QLatin1String("XA01") && code != QLatin1String("XP01"))
                continue;
            if (f.Deelname > 0) {
                --n;
                break;
            }
            schrijf(f, n, 2);
            --n;
        }
    }
    for (const BlackBoxFondsT &f : fc.fondsen())
        if (f.Deelname > 0) {
            schrijf(f, n, 1);
            --n;
        }
}

void FalconbaseBBT::vulGarantieEnHybride(TFalconData &d) const
{
    const InvoerT &in = invoer();
    switch (fRij.familie) {
    case FalconFamilieT::LevensPlan:
    case FalconFamilieT::HorizonPlan:
    case FalconFamilieT::LeefZekerPlan:
    case FalconFamilieT::BudgetPlan:
    case FalconFamilieT::FuturePlan:
    case FalconFamilieT::FinancePlan:
        if (metGarantie())
            d.setItem(4062, QStringLiteral("J"));
        if (fRij.plusGarantie) {
            d.setItem(4061, QStringLiteral("G"));
            d.setItem(4062, QStringLiteral("J"));
        }
        break;
    default: break;
    }
    if (in.invoerKostenOverzicht) {
        d.setItem(44, QStringLiteral("J"));
        d.setItem(45, QStringLiteral("5.00"));
        d.setItem(46, QStringLiteral("5"));
        d.setItem(3644, QStringLiteral("J"));
    }
    if (in.invoerSpaardeel > 0) {
        d.setItem(3564, QStringLiteral("J"));
        d.setItem(142, falconBedrag(in.invoerSpaardeel));
        d.setItem(140, falconBedrag(in.invoerRente));
        d.setItem(3566, falconBedrag(in.invoerHybridePercentage));
        d.setItem(3637, falconBedrag(100 - in.invoerHybridePercentage));
        if (in.invoerSpaardeel == in.invoerKapitaal)
            d.setItem(3561, QStringLiteral("N"));
    }
}

void FalconbaseBBT::vulProduct(TFalconData &d) const
{
    struct BlokT
    {
        const char *v3879, *v62, *v135, *v1899, *v1, *v138, *v3956;
    };
    const auto zet = [&d](int aVeld, const char *aWaarde) {
        if (aWaarde)
            d.setItem(aVeld, QString::fromUtf8(aWaarde));
    };
    const auto blok = [&](const BlokT &b) {
        zet(3879, b.v3879);
        zet(62, b.v62);
        zet(135, b.v135);
        zet(3648, b.v135);
        zet(1899, b.v1899);
        zet(3649, b.v1899);
        zet(1, b.v1);
        zet(138, b.v138);
        zet(3956, b.v3956);
    };
    const auto levensPlanOverig = [&] {
        for (int v : {190, 3572, 3670})
            d.setItem(v, QStringLiteral("N"));
        d.setItem(4663, QStringLiteral("J"));
        d.setItem(4657, QStringLiteral("Variabel"));
    };
    const char *interlloyd = "Interlloyd Levensverzekering Maatschappij N.V.";
    switch (fRij.familie) {
    case FalconFamilieT::LevensPlan:
        blok({"06-12-2007", "ASR Leven N.V.", "ASR LevensPlan", "ASR LevensPlan,Hypotheek", nullptr, "1", "1"});
        levensPlanOverig();
        break;
    case FalconFamilieT::HorizonPlan:
        blok({"06-12-2007", interlloyd, "HorizonPlan", "HorizonPlan,Hypotheek", nullptr, "117", "101230"});
        levensPlanOverig();
        d.setItem(3948, QStringLiteral("Zeer Groot"));
        d.setItem(2025, QStringLiteral("8.30"));
        break;
    case FalconFamilieT::LeefZekerPlan:
        blok({"06-12-2007", interlloyd, "Leef Zeker Plan", "Leef Zeker Plan,Hypotheek", nullptr,
              isNetto() ? "123" : "116", "101265"});
        levensPlanOverig();
        d.setItem(3948, QStringLiteral("Zeer Groot"));
        break;
    case FalconFamilieT::BalansPlan:
        if (fRij.interlloydHybride) {
            blok({"11-12-2007", "Direkt Bank", "Hybride Hypotheekverzekering", "Hybride Hypotheekverzekering",
                  "BalansPlan", "52", "100625"});
            d.setItem(3572, QStringLiteral("N"));
            d.setItem(3670, QStringLiteral("N"));
        } else {
            blok({"06-12-2007", "Falcon Leven N.V.", "LevensPlan+", "BalansPlan", "BalansPlan", "1", "1"});
        }
        d.setItem(3949, QStringLiteral("N"));
        d.setItem(3561, QStringLiteral("J"));
        d.setItem(3637, QStringLiteral("100.00"));
        d.setItem(3566, QStringLiteral("0.00"));
        break;
    case FalconFamilieT::BudgetPlan:
        blok({nullptr, "All In One Budget Plan", "All In One Budget Plan", "All In One Budget Plan,Hypotheek", nullptr,
              "83", "100943"});
        break;
    case FalconFamilieT::FuturePlan:
        blok({"25-01-2008", "Dutch Insurance Network B.V.", "VUD FuturePlan", "VUD FuturePlan,Hypotheek", nullptr,
              "78", "100897"});
        break;
    case FalconFamilieT::FinancePlan:
        blok({nullptr, "Finance Plan", "Finance Plan", "Finance Plan,Hypotheek", nullptr, "77", "100811"});
        d.setItem(3677, QStringLiteral("3"));
        break;
    case FalconFamilieT::NabestaandenPlan:
        if (fRij.nhp)
            blok({"01-01-2009", interlloyd, "NabestaandenPlan", "NabestaandenPlan", "RISICOPREFERREDLIFE", "118",
                  "101273"});
        else
            blok({"01-01-2009", "Falcon Leven N.V.", "LevensPlan+", "NabestaandenPlan", "RISICOPREFERREDLIFE", "1",
                  "1"});
        d.setItem(2, QStringLiteral("R"));
        for (int v : {190, 3572, 3670, 3949, 3682})
            d.setItem(v, QStringLiteral("N"));
        d.setItem(4663, QStringLiteral("J"));
        d.setItem(3948, QStringLiteral("Geen"));
        d.setItem(94, QStringLiteral("M"));
        d.setItem(2025, QStringLiteral("3.00"));
        d.setItem(3967, QStringLiteral("Automatisch"));
        d.setItem(4657, QStringLiteral("Variabel"));
        break;
    }
}

void FalconbaseBBT::vulProvisie(TFalconData &d) const
{
    const int situatie = HuidigeUitgangssituatie;
    const auto reeks = [&d](std::initializer_list<const char *> aWaarden) {
        const int velden[] = {3671, 3672, 3673, 3674, 3675, 3677, 4659};
        int i = 0;
        for (const char *w : aWaarden)
            d.setItem(velden[i++], QString::fromLatin1(w));
    };
    const bool levensOfLeefZeker = isFamilie(FalconFamilieT::LevensPlan) || isFamilie(FalconFamilieT::LeefZekerPlan);
    if (isNetto())
        reeks({"0", "0", "100", "100", "100", "0", "0"});
    else if (isBruto() || isFamilie(FalconFamilieT::HorizonPlan) || isFamilie(FalconFamilieT::NabestaandenPlan))
        reeks({"100", "100", "0", "0", "0", "100", "100"});
    else if (levensOfLeefZeker)
        reeks({"100", "", "0", "0", "0", "100", ""});

    KantoorBronT &bron = *GetKantoorBron();
    const auto soort = [](const ProvisieGegevensT &p) { return p.Uitruil.trimmed().toLower(); };
    const QString geen = QStringLiteral("geen provisie");
    const QString vast = QStringLiteral("vast bedrag aan afsluit- en doorlopende provisie");
    const QString standaard = QStringLiteral("standaard provisie");
    if (levensOfLeefZeker) {
        if (situatie == 8 || situatie == 9 || situatie == 12) {
            const ProvisieGegevensT p = bron.provisieAanmaken(QStringLiteral("ASRFK"));
            const QString s = soort(p);
            if (s == geen) {
                d.setItem(5010, QStringLiteral("geen"));
            } else if (s == vast) {
                d.setItem(5010, QStringLiteral("bedrag"));
                d.setItem(5019, falconPunt(falconTekstGetal(p.Basis)));
            } else if (s == standaard) {
                d.setItem(5010, QStringLiteral("maximum"));
            }
        }
        if (!(isFamilie(FalconFamilieT::LeefZekerPlan) && situatie == 8)) {
            const ProvisieGegevensT p = bron.provisieAanmaken(QStringLiteral("ASRFP"));
            const QString s = soort(p);
            if (s == geen) {
                d.setItem(5010, QStringLiteral("geen"));
                d.setItem(5000, QStringLiteral("geen"));
            } else if (s == vast) {
                d.setItem(5010, QStringLiteral("bedrag"));
                d.setItem(5000, QStringLiteral("bedrag"));
                d.setItem(5001, falconPunt(falconTekstGetal(p.Basis)));
                d.setItem(5005, falconPunt(falconTekstGetal(p.Doorlopend)));
            } else if (s == standaard) {
                d.setItem(5010, QStringLiteral("maximum"));
                d.setItem(5000, QStringLiteral("maximum"));
            } else {
                d.setItem(5000, QStringLiteral("percentage"));
                d.setItem(5003, falconPunt(falconTekstGetal(p.Basis)));
                d.setItem(5007, falconPunt(falconTekstGetal(p.Doorlopend)));
            }
        }
    }
    if ((isFamilie(FalconFamilieT::LeefZekerPlan) || fRij.nhp) && (isNetto() || isBruto())) {
        if (isNetto()) {
            d.setItem(5000, QStringLiteral("geen"));
            d.setItem(5010, QStringLiteral("geen"));
        } else {
            d.setItem(5010, QStringLiteral("maximum"));
            if (situatie != 8)
                d.setItem(5000, QStringLiteral("maximum"));
        }
    }
    if (isFamilie(FalconFamilieT::BalansPlan)) {
        const ProvisieGegevensT p = bron.provisieAanmaken(QStringLiteral("FALCON"));
        const FalconSchaalT s = kFalconKantoorSchalen[std::clamp(p.Optie, 0, 4)];
        const double basis = falconTekstGetal(p.Basis);
        const double doorlopend = falconTekstGetal(p.Doorlopend);
        d.setItem(3671, falconPunt(s.afsluit));
        d.setItem(3672, falconPunt(basis));
        d.setItem(3677, falconPunt(doorlopend));
        d.setItem(3673, falconPunt(100 - basis));
        d.setItem(3674, falconPunt(RoundHalfEven(s.doorloop - doorlopend, 6)));
    }
    if (isFamilie(FalconFamilieT::BudgetPlan) || isFamilie(FalconFamilieT::FuturePlan)) {
        const FalconSchaalT *tabel =
            isFamilie(FalconFamilieT::BudgetPlan) ? kFalconBudgetPlanSchalen : kFalconFuturePlanSchalen;
        const FalconSchaalT t = tabel[falconJaarIndex(YearOfDate(Now()))];
        d.setItem(3671, falconPunt(t.afsluit));
        d.setItem(3672, falconPunt(t.afsluit));
        d.setItem(3673, falconPunt(RoundHalfEven(100 - t.afsluit, 6)));
        d.setItem(3674, QStringLiteral("0"));
        d.setItem(3675, QStringLiteral("0"));
        d.setItem(3677, falconPunt(t.doorloop));
    }
}

void FalconbaseBBT::vulPersoonlijk(TFalconData &d) const
{
    const HuidigeSituatieGegevensT *hs = huidigeSituatie();
    if (!hs
        || !(isFamilie(FalconFamilieT::LevensPlan) || isFamilie(FalconFamilieT::HorizonPlan)
             || isFamilie(FalconFamilieT::LeefZekerPlan)))
        return;
    const bool partner = invoer().invoerPartnerVerzekerd;
    const HuidigeSituatieGegevensT::PersoonT &c = hs->client;
    d.setItem(4264, c.Voornaam);
    d.setItem(4265, c.EMailAdres);
    const QString staat = falconBurgerlijkeStaat(hs->BurgerlijkeStaat);
    if (!staat.isEmpty()) {
        d.setItem(4266, staat);
        if (partner)
            d.setItem(4281, staat);
    }
    falconInkomen(d, 4267, hs->inkomenClient);
    const QString legitimatie = falconLegitimatie(c.LegitimatieType);
    if (!legitimatie.isEmpty())
        d.setItem(4275, legitimatie);
    d.setItem(4276, c.LegitimatieNummer);
    d.setItem(4277, c.LegitimatiePlaats);
    d.setItem(4278, c.LegitimatieDatum > 0 ? falconDatum(c.LegitimatieDatum) : QString());
    d.setItem(3967, QStringLiteral("Automatisch"));
    d.setItem(3970, c.rekeningnummer());
    d.setItem(3968, c.BankgiroNummerTnv);
    d.setItem(3969, c.BankgiroNummerPlaats);
    if (!partner)
        return;
    const HuidigeSituatieGegevensT::PersoonT &p = hs->partner;
    d.setItem(4279, p.Voornaam);
    d.setItem(4280, p.EMailAdres);
    const QString plegitimatie = falconLegitimatie(p.LegitimatieType);
    if (!plegitimatie.isEmpty())
        d.setItem(4290, plegitimatie);
    d.setItem(4291, p.LegitimatieNummer);
    d.setItem(4292, p.LegitimatiePlaats);
    d.setItem(4293, p.LegitimatieDatum > 0 ? falconDatum(p.LegitimatieDatum) : QString());
    falconInkomen(d, 4282, hs->inkomenPartner);
}
