#include "reports/generator/advice/OnderlingeVariabelen.h"

#include "calculation/engine/FormatBedrag.h"
#include "core/base/Clock.h"
#include "core/base/Dates.h"
#include "insurers/onderlinge/OnderlingeBase.h"
#include "model/ModelHuidigeSituatie.h"
#include "products/constants/Constanten.h"
#include "model/ModelBerekeningItem.h"
#include "model/ModelGemengdeVerzekering.h"
#include "products/contract/VerzekeringBlackbox.h"
#include "reports/framework/Report.h"
#include "reports/generator/UitvoerCache.h"
#include "reports/generator/advice/ClausuleOpmaak.h"
#include "reports/generator/advice/GeneratorTeksten.h"
#include "reports/generator/advice/ReportGenerator.h"
#include "reports/variables/DocVar.h"

#include <algorithm>
#include <cmath>
#include <functional>

namespace {

QString olTekst(const char *aSleutel, std::initializer_list<std::pair<const char *, QString>> someWaarden = {})
{
    return GeneratorTekst(QLatin1String(aSleutel), someWaarden);
}

// A fixed number of decimals with the decimal comma ("#0.0", "#0.00").
QString olVast(double aWaarde, int aDecimalen)
{
    return QString::number(aWaarde, 'f', aDecimalen).replace(QLatin1Char('.'), QLatin1Char(','));
}

// Rounded to two significant digits, written with one decimal (3,5; 12,0).
QString olTweeCijfers(double aWaarde)
{
    if (aWaarde == 0.0)
        return olVast(0.0, 1);
    const double orde = std::floor(std::log10(std::fabs(aWaarde))) + 1;
    const double factor = std::pow(10.0, 2 - orde);
    return olVast(std::round(aWaarde * factor) / factor, 1);
}

// The amount text of a capital: "€ 100.000,-".
QString olBedrag(double aBedrag)
{
    return FormatBedragKaal(true, true, aBedrag) + QStringLiteral(",-");
}

bool olEnkel(const QString &aNummer)
{
    return aNummer == QLatin1String("30") || aNummer == QLatin1String("31") || aNummer == QLatin1String("76");
}

// The start of the premium payments: a first deposit moves it one term on.
TDateTime olPremieStart(const OnderlingeBronT &b)
{
    if (!b.heeftAanvangsstorting)
        return b.ingangsDatum;
    switch (b.premieTermijn) {
    case 1: return AddMonths(1, b.ingangsDatum);
    case 3: return AddMonths(3, b.ingangsDatum);
    case 4: return AddMonths(6, b.ingangsDatum);
    case 5: return AddMonths(12, b.ingangsDatum);
    default: return b.ingangsDatum;
    }
}

struct OlPartnerT
{
    QString aanduiding;
    QString relatie;
};

OlPartnerT olPartner(const OnderlingeBronT &b)
{
    if (!b.beiden)
        return {QString(), QStringLiteral("uzelf")};
    switch (b.burgerlijkeStaat) {
    case 0:
    case 1:
        return b.partnerGeslacht == 0 ? OlPartnerT{QStringLiteral("uw echtgenoot"), QStringLiteral("echtgenoot")}
                                      : OlPartnerT{QStringLiteral("uw echtgenote"), QStringLiteral("echtgenote")};
    case 3:
    case 4:
    case 5:
    case 6: return {QStringLiteral("uw partner"), QStringLiteral("partner")};
    default: return {QStringLiteral("uw partner"), QString()};
    }
}

// The switch table: each row a name and its condition over the flags.
struct OlSchakelRijT
{
    const char *naam;
    bool (*waar)(const OnderlingeSchakelaarT &);
};
const OlSchakelRijT kOlSchakelaars[] = {
    {"C50", [](const OnderlingeSchakelaarT &v) { return v.n; }},
    {"C51", [](const OnderlingeSchakelaarT &v) { return v.b; }},
    {"C52", [](const OnderlingeSchakelaarT &v) { return v.cx; }},
    {"C53", [](const OnderlingeSchakelaarT &v) { return v.cx && v.nk && v.d > 0 && !v.n && v.ninb; }},
    {"C54", [](const OnderlingeSchakelaarT &v) { return v.cx && v.nk && v.d == 0 && !v.n && v.ninb; }},
    {"C55", [](const OnderlingeSchakelaarT &v) { return v.cx && !v.nk && v.d > 0 && !v.n && v.ninb; }},
    {"C56", [](const OnderlingeSchakelaarT &v) { return v.cx && !v.nk && v.d == 0 && !v.n && v.ninb; }},
    {"C59", [](const OnderlingeSchakelaarT &v) { return v.cx && v.b && v.ninb; }},
    {"C60", [](const OnderlingeSchakelaarT &v) { return v.cx && v.n; }},
    {"C65", [](const OnderlingeSchakelaarT &v) { return v.cx && v.nk && (v.n || (v.inb && v.d == 0)); }},
    {"C66", [](const OnderlingeSchakelaarT &v) { return v.cx && !v.nk && (v.n || (v.inb && v.d == 0)); }},
    {"C67", [](const OnderlingeSchakelaarT &v) { return v.cx && v.inb && v.nk && v.d > 0; }},
    {"C68", [](const OnderlingeSchakelaarT &v) { return v.cx && v.inb && !v.nk && v.d > 0; }},
    {"C69", [](const OnderlingeSchakelaarT &v) { return v.cx && v.inb; }},
};

// The switches of the set by name.
bool OnderlingeVariabelenT::*olSchakelVeld(const char *aNaam)
{
    using S = OnderlingeVariabelenT;
    static const std::pair<const char *, bool S::*> kVelden[] = {
        {"C50", &S::C50}, {"C51", &S::C51}, {"C52", &S::C52}, {"C53", &S::C53}, {"C54", &S::C54},
        {"C55", &S::C55}, {"C56", &S::C56}, {"C59", &S::C59}, {"C60", &S::C60}, {"C65", &S::C65},
        {"C66", &S::C66}, {"C67", &S::C67}, {"C68", &S::C68}, {"C69", &S::C69}};
    for (const auto &[naam, veld] : kVelden)
        if (qstrcmp(naam, aNaam) == 0)
            return veld;
    return nullptr;
}

// A date number yyyymmdd as "dd-mm-yyyy".
QString olDatumCel(int aDatum)
{
    const QString t = QString::number(aDatum);
    return t.right(2) + QLatin1Char('-') + t.mid(t.size() - 4, 2) + QLatin1Char('-') + t.left(4);
}

} // namespace

bool OnderlingeSchakelaar(const QString &aNaam, const OnderlingeSchakelaarT &aVlaggen)
{
    for (const OlSchakelRijT &rij : kOlSchakelaars)
        if (aNaam == QLatin1String(rij.naam))
            return rij.waar(aVlaggen);
    return false;
}

QString OnderlingeBedragCel(double aBedrag, int aBlanks, int aBreedte, bool aCenten)
{
    return clausule_opmaak::KolomBedrag(aBedrag, aBlanks, aBreedte, aCenten);
}

OnderlingeDekkingTekstT OnderlingeOngevallenTekst(const OnderlingeBronT &b, TDateTime anEinde)
{
    // The cases in their order; a later one that holds wins.
    struct GevalT
    {
        bool geldt;
        const char *aanhef;
        int verzekerde; // 0 the first, 1 the second
        const char *premiezin;
    };
    const double p1 = b.ongevallenPremie[0];
    const double p2 = b.ongevallenPremie[1];
    const bool enkel = olEnkel(b.productNummer);
    const GevalT gevallen[] = {
        {p1 > 0 && p2 > 0, "OlOngevalAanhefBeide", 0, "OlOngevalPremiezinPerVerzekerde"},
        {p1 > 0 && enkel, "OlOngevalAanhefEnkel", 0, "OlOngevalPremiezin"},
        {p1 > 0 && !enkel && p2 == 0, "OlOngevalAanhefEerste", 0, "OlOngevalPremiezinPerVerzekerde"},
        {p2 > 0 && !enkel && p1 == 0, "OlOngevalAanhefTweede", 1, "OlOngevalPremiezinPerVerzekerde"},
    };
    const GevalT *gekozen = nullptr;
    for (const GevalT &geval : gevallen)
        if (geval.geldt)
            gekozen = &geval;
    if (gekozen == nullptr)
        return {};
    const QString start = DateToText(b.start);
    const QString eind = DateToText(anEinde);
    const QString kern = olTekst("OlOngevalKern",
                                 {{"aanhef", olTekst(gekozen->aanhef)},
                                  {"kapitaal", olBedrag(b.overlijdensKapitaal[gekozen->verzekerde])},
                                  {"premiezin", olTekst(gekozen->premiezin)},
                                  {"start", start},
                                  {"eind", eind},
                                  {"premie", clausule_opmaak::Centen(b.ongevallenPremie[gekozen->verzekerde])},
                                  {"termijn", b.termijnWoord}});
    return {olTekst("OlOngevalOfferte", {{"start", start}, {"eind", eind}, {"kern", kern}}),
            olTekst("OlOngevalCijfer", {{"kern", kern}})};
}

OnderlingeDekkingTekstT OnderlingeVrijstellingTekst(const OnderlingeBronT &b)
{
    // The cases exclude one another: the single insured, both, the first
    // or the second alone.
    struct GevalT
    {
        bool geldt;
        const char *offerte;
        const char *cijfer;
    };
    const double w1 = b.vrijstellingPremie[0];
    const double w2 = b.vrijstellingPremie[1];
    const bool enkel = olEnkel(b.productNummer);
    const GevalT gevallen[] = {
        {enkel && w1 > 0, "OlVrijstellingEnkelOfferte", "OlVrijstellingEnkelCijfer"},
        {!enkel && w1 > 0 && w2 > 0, "OlVrijstellingBeideOfferte", "OlVrijstellingBeideCijfer"},
        {!enkel && w1 > 0 && !(w2 > 0), "OlVrijstellingEersteOfferte", "OlVrijstellingEersteCijfer"},
        {!enkel && !(w1 > 0) && w2 > 0, "OlVrijstellingTweedeOfferte", "OlVrijstellingTweedeCijfer"},
    };
    for (const GevalT &geval : gevallen) {
        if (!geval.geldt)
            continue;
        const auto tekst = [&](const char *aSleutel) {
            return olTekst(aSleutel, {{"voorwaarden", olTekst("OlVrijstellingVoorwaarden")},
                                      {"s", DateToText(b.start)},
                                      {"e1", DateToText(b.vrijstellingEinde[0])},
                                      {"e2", DateToText(b.vrijstellingEinde[1])},
                                      {"w1", clausule_opmaak::Centen(w1)},
                                      {"w2", clausule_opmaak::Centen(w2)},
                                      {"t", b.termijnWoord}});
        };
        return {tekst(geval.offerte), tekst(geval.cijfer)};
    }
    return {};
}

void VulOnderlingeSet(OnderlingeVariabelenT &s, const OnderlingeBronT &b)
{
    const QString &nr = b.productNummer;
    const bool is76 = nr == QLatin1String("76");
    const bool is30 = nr == QLatin1String("30") || nr == QLatin1String("2-30");
    const bool enkel = olEnkel(nr);
    const QString g = olBedrag(b.gegarandeerd);
    const QString d = olBedrag(b.overlijdensKapitaal[0]);

    // Dates.
    s.d_Einddatum = AddMonths(b.looptijd * 12 + b.looptijdInMnd, b.start);
    s.d_Geldigheidsdatum = b.vandaag + 20;
    s.d_PremieStartdatum = olPremieStart(b);

    // Tariff and product.
    s.VerzTarief = nr == QLatin1String("2-31") ? 231 : nr == QLatin1String("2-30") ? 230 : nr.toInt();
    s.VerzTariefstring = nr;
    s.Product = is76 ? QStringLiteral("Woon+") : QStringLiteral("Zeker+");

    // Health requirements.
    static const char *const kGezondheid[6] = {"OlGezondheid1", "OlGezondheid2", "OlGezondheid3",
                                               "OlGezondheid4", "OlGezondheid5", "OlGezondheid6"};
    QString gezondheid;
    for (int i = 0; i < 6; ++i)
        if (b.gezondheid[i])
            gezondheid += olTekst(kGezondheid[i]) + QLatin1Char('\r');
    s.Gezondheidstoestand = gezondheid;
    s.HeeftGezondheidstoestand = !gezondheid.isEmpty();
    s.GezondsheidsverklaringTekstVerzAanvraag =
        is76 ? olTekst("OlVerklaring76")
             : olTekst(b.overlijdensKapitaal[0] - b.aanvangsStortingModule < 15000 ? "OlVerklaringKort"
                                                                                    : "OlVerklaringVol");

    // Profit sharing.
    s.AandeelWinst = olTekst(is30 ? "OlWinst1" : "OlWinst3");
    s.AandeelWinst2 = olTekst(nr == QLatin1String("30")     ? "OlWinst2"
                              : nr == QLatin1String("2-30") ? "OlWinst5"
                              : nr == QLatin1String("2-31") ? "OlWinst6"
                                                            : "OlWinst4");
    const bool met31 = nr == QLatin1String("31") || nr == QLatin1String("2-31");
    // A death capital of 0 leaves no percentage to write: "0".
    s.PercentageKapitaalLeven = met31 && b.overlijdensKapitaal[0] != 0
                                    ? olVast(b.gegarandeerd / b.overlijdensKapitaal[0] * 100, 4)
                                    : QStringLiteral("0");

    // Capitals and rates.
    s.b_Doelkapitaal = b.doelKapitaal;
    s.HeeftDoelKapitaalIngevuld = b.doelKapitaal > 0;
    s.b_Eindkapitaal76 = b.voorbeeldHistorisch;
    s.b_Eindkapitaal58 = b.voorbeeld60;
    s.b_EindkapitaalGarantie = b.gegarandeerd;
    s.b_EindkapitaalWinst = b.voorbeeldWinst;
    s.b_EindkapitaalNHG = b.voorbeeldNHG;
    s.RekenRente = b.rekenRente;
    s.PremieRekenrente = olTweeCijfers(b.rendementStandaard);
    s.d_EinddatumAOClient = b.vrijstellingEinde[0];
    s.d_EinddatumAOPartner = b.vrijstellingEinde[1];
    s.KantoorEmail = b.kantoorEmail;
    s.KantoorFax = b.kantoorFax;
    s.KantoorTel = b.kantoorTel;
    s.WinstPerc = olVast(b.winstPerc, 1);
    s.NettoWinstPerc = olVast(b.nettoWinstPerc, 1);
    s.PercVoorbeeldKapWinstPerc = olVast(b.percVoorbeeldWinst, 1);
    s.PercVoorbeeldKapWinstPerc76 = olVast(b.percVoorbeeldHistorisch, 1);
    s.PercVoorbeeldKapWinstPerc58 = olVast(b.percVoorbeeld60, 1);
    s.RisicoIndikatie = b.risicoIndicatie;
    s.HeeftBedrijfsSparen = b.bedrijfsSparen;
    s.b_VoorbeeldWinstKapGemHis = b.voorbeeldWinstKapHistorisch;
    s.b_VoorbeeldWinstKap60GemHis = b.voorbeeldWinstKap60;
    s.b_VoorbeeldWinstKapPerc = b.voorbeeldWinstKapPerc;

    // Partner wording.
    const OlPartnerT partner = olPartner(b);
    s.PartnerAanduiding = partner.aanduiding;
    s.RelatietotDeelnemer = partner.relatie;
    s.HeeftGeregistreerdePartner = b.heeftPartner && (b.burgerlijkeStaat == 5 || b.burgerlijkeStaat == 6);

    // Benefits.
    if (is76) {
        s.Uitkering = olTekst("OlUitkering76", {{"g", g}});
        s.b_BedragUitgangspunt = b.gegarandeerd;
    } else {
        s.Uitkering = olTekst(enkel ? "OlUitkeringEnkel" : "OlUitkeringTwee", {{"g", g}, {"d", is30 ? g : d}});
        s.b_BedragUitgangspunt = is30 ? b.gegarandeerd : b.overlijdensKapitaal[0];
    }
    s.Winstbijschrijving = is30 ? QStringLiteral("bij overlijden en bij leven") : QStringLiteral("bij leven");
    s.KapitaalBij = olTekst(is76 ? "OlKapitaalLeven" : enkel ? "OlKapitaalOverlijden" : "OlKapitaalEersteOverlijden",
                            {{"g", g}, {"d", d}});
    s.GemHistWinstPerc58 = b.gemHistWinstPerc60;
    s.NettoGemHistWinstPerc58 = olVast(b.productRendement60, 1);
    s.GemHistWinstPerc76 = b.gemHistWinstPerc;
    s.NettoGemHistWinstPerc76 = olVast(b.rendementKeuze, 1);
    s.c_KinderdekkingPremie = b.kinderdekking;
    s.NettoHistRendement = olVast(b.rendementGemiddeld, 1);
    s.NettoRekenRendement = olVast(b.rendementPessimistisch, 1);
    s.nettoKeuzeRendement = olVast(b.rendementKeuze, 1);

    // The premium without the waiver covers.
    double premie = b.premie;
    if (b.vrijstellingClient && b.clientVerzekerd)
        premie -= b.vrijstellingPremie[0];
    if (b.vrijstellingPartner && b.partnerVerzekerd)
        premie -= b.vrijstellingPremie[1];
    s.c_Premie = premie;

    // Net pricing and built-in commission.
    s.HeeftNetpricing = b.netpricing;
    s.HeeftInbouwprovisie = b.inbouwprovisie;
    s.PercInbouwProvisie = olVast(b.inbouwPerc, 2);
    if (b.netpricing)
        s.NetpricingOfferteTekst = olTekst("OlNetpricing");
    if (b.inbouwprovisie)
        s.InbouwprovisieOfferteTekst = olTekst("OlInbouwprovisie", {{"perc", olVast(b.inbouwPerc, 2)}});

    // Costs.
    s.c_TotaleInlegVerzekering = b.totaleInleg;
    s.c_TotaleKosten = b.totaleKosten;
    s.c_EersteKostenAanbieder = b.eersteKostenAanbieder;
    s.c_EersteKostenBemiddelaar = b.eersteKostenBemiddelaar;
    s.c_DoorlopendeKostenAanbieder = b.doorlopendeKostenAanbieder;
    s.c_DoorlopendeKostenBemiddelaar = b.doorlopendeKostenBemiddelaar;
    s.NettoRendementZonderKosten = olVast(b.nettoZonderKosten, 1);
    s.GemJaarlijksKostenPerc = olVast(b.kostenPercentage, 1);

    // Clause switches.
    const OnderlingeSchakelaarT vlaggen{.cx = b.complex,
                                        .nk = b.ketenCode == QLatin1String("NKETEN"),
                                        .n = b.netpricing,
                                        .b = b.inbouwprovisie,
                                        .ninb = b.ninb,
                                        .inb = b.inb,
                                        .d = b.doorlopendeProvisieTP};
    for (const OlSchakelRijT &rij : kOlSchakelaars)
        s.*olSchakelVeld(rij.naam) = rij.waar(vlaggen);
    s.IsGeenKeten = vlaggen.nk;
    s.DOORLTP = vlaggen.d > 0;
    s.C57 = b.complex && !b.netpricing && b.lageTermijnPremie;
    s.C58 = b.complex && !b.netpricing && b.winst;
    s.C80 = b.wibl;
    s.C81 = b.wibol;

    // Commission transparency.
    s.c_TPBedragEersteprovisie = b.afsluitProvisieTP;
    s.d_TPEindeDatumDoorlopendeprovisie = b.eindeProvisieTP;
    s.c_TPBedragDoorlopendeprovisie = b.doorlopendeProvisieTP;
    s.TPAantalkerenProvisie = olVast(b.aantalKerenTP, 4);
    s.c_KetenBedragEersteprovisie = b.afsluitProvisieKeten;
    s.d_KetenEindeDatumDoorlopendeprovisie = b.eindeProvisieKeten;
    s.c_KetenBedragDoorlopendeprovisie = b.doorlopendeProvisieKeten;
    s.KetenAantalkerenProvisie = olVast(b.aantalKerenKeten, 4);

    // The supplementary covers.
    const OnderlingeDekkingTekstT ongeval = OnderlingeOngevallenTekst(b, s.d_Einddatum);
    s.OngevallenverzekeringTekstOfferte = ongeval.offerte;
    s.OngevallenverzekeringTekstCijfer = ongeval.cijfer;
    s.HeeftOngevallenVerzekering = !s.OngevallenverzekeringTekstOfferte.isEmpty();
    const OnderlingeDekkingTekstT vrijstelling = OnderlingeVrijstellingTekst(b);
    s.PremievrijstellingTekstOfferte = vrijstelling.offerte;
    s.PremievrijstellingTekstCijfer = vrijstelling.cijfer;
    s.HeeftPremieVrijstelling = !s.PremievrijstellingTekstOfferte.isEmpty();
    s.HeeftKinderdekking = b.kinderdekking > 0;
    s.HeeftAanvullendeVerzekeringen = s.HeeftPremieVrijstelling || s.HeeftKinderdekking || s.HeeftOngevallenVerzekering;

    s.geldigheidVoorbehoud = b.aanvangsstorting > 0 && b.start > AddMonths(1, b.vandaag);
    if (met31)
        s.PremievrijWaardeOfferteTekst = olTekst("OlPremievrijWaarde");
    s.HeeftPremievrijWaardeOfferteTekst = !s.PremievrijWaardeOfferteTekst.isEmpty();
    s.Filled = true;
}

OnderlingeTabellenT OnderlingeWaardeTabellen(const OnderlingeBronT &b)
{
    OnderlingeTabellenT t;
    const auto voegToe = [&t](int aTabel, int aKolom, const QString &aCel) {
        t[aTabel][aKolom] += aCel + QLatin1Char('\r');
    };
    static constexpr int kVasteRijen[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 14, 19, 24, 29, 34, 39, 44};
    const int laatste = b.looptijdMaandenModule / 12 - 1;
    for (int i = 0; i < static_cast<int>(b.jaren.size()); ++i) {
        const OnderlingeJaarT &j = b.jaren[i];
        const bool vast = std::find(std::begin(kVasteRijen), std::end(kVasteRijen), i) != std::end(kVasteRijen);
        if (!(vast || i == laatste) || j.somPremies <= 0)
            continue;
        voegToe(0, 0, olDatumCel(j.datumAfkoop));
        voegToe(0, 1, OnderlingeBedragCel(j.somPremies, 6, 11, true));
        voegToe(1, 0, olDatumCel(j.datumPremievrij));
        voegToe(1, 1, OnderlingeBedragCel(j.somPremies, 9, 11, true));
        for (int k = 0; k < 3; ++k) {
            voegToe(0, 2 + k, OnderlingeBedragCel(j.afkoop[k], 6, 10, false));
            voegToe(1, 2 + k, OnderlingeBedragCel(j.premievrij[k], 9, 10, false));
        }
    }
    const double kapitaal[4] = {b.voorbeeldHistorisch, b.voorbeeld60, b.voorbeeldWinst, b.gegarandeerd};
    for (int r = 0; r < 4; ++r) {
        voegToe(2, 0, OnderlingeBedragCel(b.totaleInleg, 9, 11, true));
        voegToe(2, 1, OnderlingeBedragCel(b.brutoRendement[r], 9, 11, true));
        voegToe(2, 2, OnderlingeBedragCel(b.tabel3Kolom3, 9, 11, true));
        voegToe(2, 3, OnderlingeBedragCel(b.kostenVerzekering, 9, 11, true));
        voegToe(2, 4, OnderlingeBedragCel(kapitaal[r], 9, 10, false));
    }
    for (auto &tabel : t)
        for (QString &kolom : tabel)
            kolom.chop(1);
    return t;
}

void LeesOnderlingeModule(OnderlingeBronT &b, const OnderlingeBaseBBT &aModule)
{
    const VerzekeringBlackboxT::InvoerT &in = aModule.invoer();
    const VerzekeringBlackboxT::UitvoerT &uit = aModule.uitvoer();
    const OnderlingeUitvoerT &u = aModule.onderlingeUitvoer();
    b.productNummer = aModule.TariefSleutel();
    b.gegarandeerd = uit.uitvoerGarantieKapitaal;
    const bool garantie = b.productNummer == QLatin1String("30") || b.productNummer == QLatin1String("2-30");
    b.overlijdensKapitaal = garantie ? std::array<double, 2>{b.gegarandeerd, b.gegarandeerd}
                                     : std::array<double, 2>{in.invoerClientBedrag, in.invoerPartnerBedrag};
    b.vrijstellingPremie = u.premieVrijstelling;
    b.vrijstellingEinde = u.eindePremieVrijstelling;
    b.ongevallenPremie = u.premieDubo;
    b.kinderdekking = u.premieKinderdekking;
    // Declarations of the single, first and second insured, then their
    // examinations, from the module's examination flags.
    b.gezondheid = {u.keuring[1], u.keuring[3], u.keuring[5], u.keuring[2], u.keuring[4], u.keuring[6]};
    // A capital insurance keeps its 60 % example in the contract's second
    // capital and the NHG example in the family's second example capital.
    b.voorbeeldHistorisch = u.voorbeeldKapitaalHistorisch;
    b.voorbeeld60 = uit.uitvoerKapitaal2;
    b.voorbeeldNHG = u.voorbeeldKapitaal2;
    b.voorbeeldWinst = u.voorbeeldKapitaal4;
    b.rekenRente = u.rekenrente;
    b.winstPerc = u.winstPercentage4;
    b.nettoWinstPerc = u.productRendement4;
    b.percVoorbeeldWinst = u.percentageVoorbeeldKapitaal4;
    b.percVoorbeeldHistorisch = u.percentageVoorbeeldKapitaalHistorisch;
    b.percVoorbeeld60 = u.percentageVoorbeeldKapitaal60;
    b.risicoIndicatie = u.risicoIndicatie;
    b.bedrijfsSparen = u.bedrijfsSparen;
    b.voorbeeldWinstKapHistorisch = u.voorbeeldWinstKapitaalHistorisch;
    b.voorbeeldWinstKap60 = u.voorbeeldWinstKapitaal60;
    b.voorbeeldWinstKapPerc = u.voorbeeldWinstKapitaal4;
    b.gemHistWinstPerc60 = u.winstPercentage60;
    b.productRendement60 = u.productRendement60;
    b.gemHistWinstPerc = u.winstPercentageHistorisch;
    b.netpricing = u.netpricing;
    b.inbouwprovisie = u.inbouwProvisiePercentage > 0;
    b.inbouwPerc = u.inbouwProvisiePercentage;
    b.ketenCode = u.ketenCode;
    b.premieTermijn = in.invoerPremieTermijn;
    b.looptijdMaandenModule = in.invoerMaandenLooptijd;
    b.clientVerzekerd = in.invoerClientVerzekerd;
    b.partnerVerzekerd = in.invoerPartnerVerzekerd;
    b.vrijstellingClient = in.invoerPremievrijstellingAOClient;
    b.vrijstellingPartner = in.invoerPremievrijstellingAOPartner;
    b.premie = uit.uitvoerPremie;
    b.aanvangsStortingModule = uit.uitvoerAanvangsStorting;
    b.rendementGemiddeld = uit.uitvoerProductRendementGemiddeld;
    b.rendementStandaard = uit.uitvoerProductRendementStandaard;
    b.rendementKeuze = uit.uitvoerProductRendementKeuze;
    b.rendementPessimistisch = uit.uitvoerProductRendementPessimistisch;
    b.totaleInleg = u.totaleInleg[0];
    b.totaleKosten = u.totaleKosten;
    b.eersteKostenAanbieder = u.eersteKostenAanbieder;
    b.eersteKostenBemiddelaar = u.eersteKostenBemiddelaar;
    b.doorlopendeKostenAanbieder = u.doorlopendeKostenAanbieder;
    b.doorlopendeKostenBemiddelaar = u.doorlopendeKostenBemiddelaar;
    b.nettoZonderKosten = u.nettoRendementZonderKosten;
    b.kostenPercentage = u.gemiddeldeKostenPercentage;
    b.complex = u.complexAan;
    b.ninb = u.inbouwProvisieUit;
    b.inb = u.inbouwProvisieAan;
    b.lageTermijnPremie = u.lageTermijnPremieAan;
    b.winst = u.winstdelingAan;
    b.wibl = u.dekkingWIBL;
    b.wibol = u.dekkingWIBOL;
    b.afsluitProvisieTP = u.afsluitProvisieTP;
    b.doorlopendeProvisieTP = u.doorlopendeProvisieTP;
    b.aantalKerenTP = u.aantalKerenTP;
    b.eindeProvisieTP = u.eindeProvisieTP;
    b.afsluitProvisieKeten = u.afsluitProvisieKeten;
    b.doorlopendeProvisieKeten = u.doorlopendeProvisieKeten;
    b.aantalKerenKeten = u.aantalKerenKeten;
    b.eindeProvisieKeten = u.eindeProvisieKeten;
    b.brutoRendement = {u.brutoRendementHistorisch, u.brutoRendement60, u.brutoRendement4, u.brutoRendementGarantie};
    b.kostenVerzekering = u.kostenVerzekering;
    for (const BlackBoxJaarResultaatT &r : aModule.uitvoerJaarResultaten()) {
        const auto specifiek = [&r](const char *aNaam) { return r.specifiek.value(QLatin1String(aNaam)); };
        OnderlingeJaarT j;
        j.somPremies = r.SomBetaaldePremies;
        j.datumAfkoop = r.DatumBerekeningAfkoop;
        j.datumPremievrij = r.DatumBerekeningPremievrij;
        j.afkoop = {r.AfkoopWaarde, specifiek("AFKOOPWAARDE_60_PROCENT_GEM_HIST_WINST_PERCENTAGE"), r.KapitaalGemiddeld};
        j.premievrij = {r.PremievrijBijLeven, specifiek("BEDRAG_PW_LEVEN_GHW_60"), specifiek("BEDRAG_PW_LEVEN_GHW_100")};
        b.jaren.push_back(j);
    }
}

void FillOnderlingeVariables(ReportGeneratorT &aGenerator, const GemengdeVerzekeringDataT &aPolis)
{
    const auto *module = dynamic_cast<const OnderlingeBaseBBT *>(aGenerator.Cache().KapitaalModule.get());
    if (module == nullptr)
        return;
    const QString code = module->GetCode();
    if (code != ConstantenT::CodeOnderlingeGemengd && code != ConstantenT::CodeOnderlingePremieRestitutie76)
        return;
    DocVarT &docVar = aGenerator.DocVar();
    OnderlingeVariabelenT *set = docVar.PrepareOnderlinge();
    if (set == nullptr)
        return;

    OnderlingeBronT b;
    b.looptijd = aPolis.Looptijd.getValue();
    b.looptijdInMnd = aPolis.LooptijdInMnd.getValue();
    b.doelKapitaal = aPolis.DoelKapitaal.getValue();
    b.aanvangsstorting = aPolis.Aanvangsstorting.getValue();
    b.beiden = aPolis.Verzekerden.getValue() == 2;
    b.termijnWoord = aPolis.Termijn.getDisplayName().toLower();
    const HypotheekBerekeningItemDataT *item = aGenerator.Item();
    b.start = item != nullptr ? item->getIngangsdatum() : FirstDayOfMonth(AddMonths(1, Today()));
    b.ingangsDatum = docVar.d_IngangsDatum;
    b.vandaag = Today();
    if (const DocVarGemVerzekeringT *eerste = docVar.PrepareGemVerzekering(1))
        b.heeftAanvangsstorting = eerste->HeeftAanvangststorting;
    const AnalyseAlgemeenFieldT &algemeen = aGenerator.Situatie().getAlgemeneGegevens();
    b.burgerlijkeStaat = algemeen.getAnalyseAlgemeen().BurgerlijkeStaat.getValue();
    b.partnerGeslacht = algemeen.getPartnerGegevens().Geslacht.getValue();
    b.heeftPartner = algemeen.heeftPartner();
    b.kantoorEmail = !docVar.KantoorEmail.isEmpty();
    b.kantoorFax = !docVar.KantoorFax.isEmpty();
    b.kantoorTel = !docVar.KantoorTelefoon.isEmpty();
    LeesOnderlingeModule(b, *module);

    VulOnderlingeSet(*set, b);
    const OnderlingeTabellenT tabellen = OnderlingeWaardeTabellen(b);
    static const char *const kTabellen[3] = {"OLtabel1kolom", "OLtabel2kolom", "OLtabel3kolom"};
    for (int t = 0; t < 3; ++t)
        for (int k = 0; k < 5; ++k)
            aGenerator.Report().SetBookmarkText(QLatin1String(kTabellen[t]) + QString::number(k + 1), tabellen[t][k]);
}
