// The request "abnamro.ini" of the ABN AMRO program: sections in the order
// the program's documentation gives them (an INI file keeps a section where
// it was first written), amounts in the program's number settings, dates as
// "ddmmyyyy".

#include "insurers/abnamro/AbnAmroBase.h"

#include "calculation/engine/IniBestand.h"
#include "core/base/Dates.h"
#include "core/base/Numbers.h"
#include "core/base/ProgramFormat.h"

#include <cmath>

namespace {

QString abnDatum(TDateTime aDatum)
{
    return ProgramFormatT().datum(aDatum, QStringLiteral("ddmmyyyy"));
}

QString abnGetal(double aWaarde)
{
    return ProgramFormatT().algemeen(aWaarde);
}

QString abnTermijn(int aTermijn)
{
    switch (aTermijn) {
    case 1: return QStringLiteral("Maand");
    case 3: return QStringLiteral("Kwartaal");
    case 4: return QStringLiteral("Halfjaar");
    default: return QStringLiteral("Jaar");
    }
}

QString abnJaNee(bool aWaarde)
{
    return aWaarde ? QStringLiteral("Ja") : QStringLiteral("Nee");
}

// The fund category the program knows by the demonstration fund codes.
QString abnCategorie(const QString &aCode)
{
    if (aCode == QLatin1String("AA0075"))
        return QStringLiteral("O");
    if (aCode == QLatin1String("AA0076") || aCode == QLatin1String("AA0077") || aCode == QLatin1String("AA0078")
        || aCode == QLatin1String("AA0079"))
        return QStringLiteral("M");
    if (aCode == QLatin1String("AA0080"))
        return QStringLiteral("A");
    return QString();
}

struct AbnPersoonT
{
    TDateTime geboorte = 0;
    int geslacht = 0;
    bool doorloop = false;
    bool premievrijstelling = false;
    QString beroepsklasse;
    QString dekking;
    double bedrag = 0;
    double percentage = 0;
};

AbnPersoonT abnClient(const VerzekeringBlackboxT::InvoerT &in)
{
    return {in.invoerGeboorteDatumClient, in.invoerGeslachtClient, in.invoerPolisLooptdoorNaOverlijdenClient,
            in.invoerPremievrijstellingAOClient, in.invoerBeroepsklasseClient, in.invoerClientDekkingMethode,
            in.invoerClientBedrag, in.invoerClientPercentage};
}

AbnPersoonT abnPartner(const VerzekeringBlackboxT::InvoerT &in)
{
    return {in.invoerGeboorteDatumPartner, in.invoerGeslachtPartner, in.invoerPolisLooptdoorNaOverlijdenPartner,
            in.invoerPremievrijstellingAOPartner, in.invoerBeroepsklassePartner, in.invoerPartnerDekkingMethode,
            in.invoerPartnerBedrag, in.invoerPartnerPercentage};
}

// The insured persons of a run in their order (Verzekerde1, Verzekerde2).
std::vector<AbnPersoonT> abnVerzekerden(const VerzekeringBlackboxT::InvoerT &in, ABNAMROBaseBBT::RunT aRun)
{
    using RunT = ABNAMROBaseBBT::RunT;
    if (aRun == RunT::SplitsingEerste)
        return {abnClient(in), abnPartner(in)};
    if (aRun == RunT::SplitsingTweede)
        return {abnPartner(in), abnClient(in)};
    std::vector<AbnPersoonT> personen;
    if (in.invoerClientVerzekerd)
        personen.push_back(abnClient(in));
    if (in.invoerPartnerVerzekerd)
        personen.push_back(abnPartner(in));
    return personen;
}

} // namespace

double ABNAMROBaseBBT::SpaardeelFactor()
{
    const BlackBoxFondsControllerT &fondsen = GetFondsController();
    if (fondsen.Count() == 0)
        return 1;
    double factor = 0;
    for (const BlackBoxFondsT &f : fondsen.fondsen())
        if (f.IsSpaarFonds)
            factor = f.Deelname / 100;
    return factor;
}

std::optional<IniBestandT> ABNAMROBaseBBT::MaakVerzoek(RichtingT aRichting, RunT aRun)
{
    const InvoerT &in = invoer();
    const TDateTime start = in.invoerAanvangstDatum;
    const QString begin = abnDatum(start);
    const QString eind = abnDatum(AddMonths(in.invoerMaandenLooptijd, start));
    const double spaardeel = SpaardeelFactor();

    IniBestandT ini;
    const QString contract = QStringLiteral("Contract");
    ini.schrijf(contract, QStringLiteral("Valuta"), QStringLiteral("EUR"));
    ini.schrijf(contract, QStringLiteral("Rapportage"), QStringLiteral("Polisjaar"));
    ini.schrijf(contract, QStringLiteral("Indexdatum"), begin);
    ini.schrijf(contract, QStringLiteral("Rekenrichting"),
                aRichting == RichtingT::Premie ? QStringLiteral("Premie") : QStringLiteral("Kapitaal"));
    ini.schrijf(contract, QStringLiteral("Bandbreedte"), QStringLiteral("Ja"));
    ini.schrijf(contract, QStringLiteral("Begindatum"), begin);
    ini.schrijf(contract, QStringLiteral("Einddatum"), eind);
    ini.schrijf(contract, QStringLiteral("Transactie"), QStringLiteral("Tarvo"));
    ini.schrijf(contract, QStringLiteral("Produkt"), ProductCodeRekenprogramma());

    schrijfVerzekerden(ini, aRun);
    schrijfOverlijden(ini, aRun);
    schrijfPremievrijstelling(ini, aRun);
    ini.schrijf(QStringLiteral("Actuarieel"), QStringLiteral("Teksten"), QStringLiteral("Ja"));

    // The return: the mortgage rate on the savings part, the chosen return
    // less the management costs of the last chosen investment fund on the
    // rest.
    const QString rendement = QStringLiteral("Rendement1");
    if (spaardeel == 1) {
        ini.schrijf(rendement, QStringLiteral("Sparen"), FloatToDotText(in.invoerHypotheekRente));
        ini.schrijf(rendement, QStringLiteral("Beleggen"), QStringLiteral("0"));
    } else {
        ini.schrijf(rendement, QStringLiteral("Sparen"),
                    spaardeel == 0 ? QStringLiteral("0") : FloatToDotText(in.invoerHypotheekRente));
        double kosten = 0;
        for (const BlackBoxFondsT &f : GetFondsController().fondsen())
            if (f.Deelname > 0 && !f.IsSpaarFonds)
                kosten = f.GetBeheerskosten();
        ini.schrijf(rendement, QStringLiteral("Beleggen"), FloatToDotText(in.invoerRendement - kosten));
    }
    ini.schrijf(rendement, QStringLiteral("Einddatum"), eind);

    if (!schrijfPremies(ini, aRun, spaardeel))
        return std::nullopt;

    const QString doel = QStringLiteral("Doelkapitaal");
    const double kapitaal = aRun == RunT::Enkel ? in.invoerKapitaal : in.invoerKapitaal / 2;
    ini.schrijf(doel, QStringLiteral("Kapitaal"), abnGetal(kapitaal));
    ini.schrijf(doel, QStringLiteral("Spaarkapitaal"),
                spaardeel == 1   ? abnGetal(kapitaal)
                : spaardeel == 0 ? QStringLiteral("0.0")
                                 : abnGetal(spaardeel * kapitaal));
    ini.schrijf(doel, QStringLiteral("Einddatum"), eind);

    schrijfMutaties(ini, spaardeel);
    ini.schrijf(QStringLiteral("Afromen"), QStringLiteral("Afromen"), QStringLiteral("Nee"));
    ini.schrijf(QStringLiteral("Afromen"), QStringLiteral("Maand"), QStringLiteral("Januari"));
    ini.schrijf(QStringLiteral("Actuarieel"), QStringLiteral("Debug"), QStringLiteral("Ja"));
    ini.schrijf(QStringLiteral("Actuarieel"), QStringLiteral("Trace"), QStringLiteral("Ja"));
    const QString agio = QStringLiteral("Berekenagio");
    ini.schrijf(agio, QStringLiteral("Berekenagio"), QStringLiteral("Nee"));
    ini.schrijf(agio, QStringLiteral("Einddatum"), eind);
    ini.schrijf(agio, QStringLiteral("Kwaliteit"), QStringLiteral("NHG"));
    ini.schrijf(agio, QStringLiteral("Origineel"), QString());
    schrijfFondsen(ini, spaardeel);
    return ini;
}

void ABNAMROBaseBBT::schrijfVerzekerden(IniBestandT &aIni, RunT aRun) const
{
    int n = 0;
    for (const AbnPersoonT &p : abnVerzekerden(invoer(), aRun)) {
        const QString sectie = QStringLiteral("Verzekerde%1").arg(++n);
        aIni.schrijf(sectie, QStringLiteral("Geboortedatum"), abnDatum(p.geboorte));
        aIni.schrijf(sectie, QStringLiteral("Geslacht"), p.geslacht == 0 ? QStringLiteral("Man") : QStringLiteral("Vrouw"));
        aIni.schrijf(sectie, QStringLiteral("Doorloop"), abnJaNee(p.doorloop));
    }
}

void ABNAMROBaseBBT::schrijfOverlijden(IniBestandT &aIni, RunT aRun) const
{
    const InvoerT &in = invoer();
    const TDateTime start = in.invoerAanvangstDatum;
    const QString begin = abnDatum(start);
    const QString eind = abnDatum(AddMonths(in.invoerMaandenLooptijd, start));
    auto sectie = [&](int n) {
        const QString s = QStringLiteral("Overlijden%1.1").arg(n);
        aIni.schrijf(s, QStringLiteral("Begindatum"), begin);
        aIni.schrijf(s, QStringLiteral("Einddatum"), eind);
        aIni.schrijf(s, QStringLiteral("Factor"), QStringLiteral("1"));
        aIni.schrijf(s, QStringLiteral("Opslag"), QStringLiteral("0"));
        return s;
    };
    const QString percentage = QStringLiteral("Percentage");
    const QString kapitaalSleutel = QStringLiteral("Kapitaal");

    if (aRun == RunT::Enkel) {
        int n = 0;
        for (const AbnPersoonT &p : abnVerzekerden(in, aRun)) {
            const QString s = sectie(++n);
            if (p.dekking == dekkingPercentage()) {
                aIni.schrijf(s, percentage, abnGetal(p.percentage));
            } else if (p.dekking == dekkingGelijkblijvend()) {
                aIni.schrijf(s, percentage, QStringLiteral("110"));
                aIni.schrijf(s, kapitaalSleutel, abnGetal(p.bedrag));
            } else if (p.dekking == dekkingVastBedrag()) {
                aIni.schrijf(s, percentage, QStringLiteral("0"));
                aIni.schrijf(s, kapitaalSleutel, abnGetal(p.bedrag));
            } else if (p.dekking == dekking110()) {
                aIni.schrijf(s, percentage, QStringLiteral("110"));
                aIni.schrijf(s, kapitaalSleutel, QStringLiteral("0"));
            }
        }
        return;
    }

    // A policy split: the partner's method decides; the amounts are the
    // client's.
    const QString &partnerMethode = in.invoerPartnerDekkingMethode;
    const bool gelijkblijvend =
        partnerMethode == dekkingGelijkblijvend() || partnerMethode == dekkingSplitsing();
    const QString bedrag = abnGetal(in.invoerClientBedrag);
    const QString clientPercentage = abnGetal(in.invoerClientPercentage);
    const QString een = sectie(1);
    const QString twee = sectie(2);
    if (aRun == RunT::SplitsingEerste) {
        const bool clientPerc = in.invoerClientDekkingMethode == dekkingPercentage();
        if (gelijkblijvend) {
            aIni.schrijf(een, QStringLiteral("Bonuskapitaal"), bedrag);
            aIni.schrijf(een, percentage, QStringLiteral("0"));
            aIni.schrijf(een, kapitaalSleutel, QStringLiteral("0"));
        }
        if (clientPerc)
            aIni.schrijf(een, percentage, clientPercentage);
        if (gelijkblijvend) {
            aIni.schrijf(twee, percentage, QStringLiteral("110"));
            aIni.schrijf(twee, kapitaalSleutel, bedrag);
        }
        if (clientPerc)
            aIni.schrijf(twee, percentage, clientPercentage);
        if (partnerMethode == dekking110()) {
            aIni.schrijf(twee, percentage, QStringLiteral("110"));
            aIni.schrijf(twee, kapitaalSleutel, QStringLiteral("0"));
        }
        return;
    }
    const bool partnerPerc = partnerMethode == dekkingPercentage();
    if (gelijkblijvend)
        aIni.schrijf(een, QStringLiteral("Bonuskapitaal"), bedrag);
    if (partnerPerc)
        aIni.schrijf(een, percentage, clientPercentage);
    if (partnerPerc)
        aIni.schrijf(twee, percentage, clientPercentage);
    if (partnerMethode == dekking110()) {
        aIni.schrijf(twee, percentage, QStringLiteral("110"));
        aIni.schrijf(twee, kapitaalSleutel, QStringLiteral("0"));
    }
    if (gelijkblijvend) {
        aIni.schrijf(twee, percentage, QStringLiteral("110"));
        aIni.schrijf(twee, kapitaalSleutel, bedrag);
    }
}

void ABNAMROBaseBBT::schrijfPremievrijstelling(IniBestandT &aIni, RunT aRun) const
{
    const InvoerT &in = invoer();
    const TDateTime start = in.invoerAanvangstDatum;
    auto sectie = [&](int n, const QString &aKlasse) {
        const QString s = QStringLiteral("Premievrijstelling%1.1").arg(n);
        aIni.schrijf(s, QStringLiteral("Systeem"), QStringLiteral("3"));
        aIni.schrijf(s, QStringLiteral("Klasse"), aKlasse.trimmed() == QLatin1String("2") ? QStringLiteral("1")
                                                                                         : QStringLiteral("2"));
        aIni.schrijf(s, QStringLiteral("Index"), QStringLiteral("0"));
        aIni.schrijf(s, QStringLiteral("Begindatum"), abnDatum(start));
        aIni.schrijf(s, QStringLiteral("Einddatum"), abnDatum(AddMonths(in.invoerMaandenLooptijd, start)));
        aIni.schrijf(s, QStringLiteral("Factor"), QStringLiteral("1"));
    };
    if (aRun != RunT::Enkel) {
        // Only the first insured of the run.
        const AbnPersoonT eerste = aRun == RunT::SplitsingEerste ? abnClient(in) : abnPartner(in);
        if (eerste.premievrijstelling)
            sectie(1, eerste.beroepsklasse);
        return;
    }
    int n = 0;
    if (in.invoerClientVerzekerd && in.invoerPremievrijstellingAOClient)
        sectie(++n, in.invoerBeroepsklasseClient);
    if (in.invoerPartnerVerzekerd && in.invoerPremievrijstellingAOPartner)
        sectie(++n, in.invoerBeroepsklassePartner);
}

bool ABNAMROBaseBBT::schrijfPremies(IniBestandT &aIni, RunT aRun, double aSpaardeel)
{
    const InvoerT &in = invoer();
    const TDateTime start = in.invoerAanvangstDatum;
    const double p = in.invoerPremie;
    const double pw = in.invoerPremieWissel;
    const double d = in.invoerAanvangsStortingZonderInbreng;
    const QString s = abnGetal(aSpaardeel);
    const QString premieEind = abnDatum(AddMonths(in.invoerMaandenLooptijdPremieBetalen, start));
    const QString wisselEind = abnDatum(AddMonths(12 * in.invoerAantalWisselStortingen, start));
    auto premie = [&](int n, double aBedrag, const QString &aFactor, const QString &aSpaar, int aTermijn,
                      const QString &aBegin, const QString &anEind) {
        const QString sectie = QStringLiteral("Premie%1").arg(n);
        aIni.schrijf(sectie, QStringLiteral("Bedrag"), abnGetal(aBedrag));
        aIni.schrijf(sectie, QStringLiteral("Factor"), aFactor);
        aIni.schrijf(sectie, QStringLiteral("Spaardeel"), aSpaar);
        aIni.schrijf(sectie, QStringLiteral("Termijn"), abnTermijn(aTermijn));
        aIni.schrijf(sectie, QStringLiteral("Index"), QStringLiteral("0"));
        aIni.schrijf(sectie, QStringLiteral("Begindatum"), aBegin);
        aIni.schrijf(sectie, QStringLiteral("Einddatum"), anEind);
    };
    const QString begin = abnDatum(start);
    if (!in.invoerHoogLaagConstructie) {
        premie(1, p, QStringLiteral("1"), aRun == RunT::Enkel ? s : QStringLiteral("0"), in.invoerPremieTermijn, begin,
               premieEind);
        return true;
    }
    const int positie = HuidigeUitgangssituatie;
    if (positie == 2 || positie == 9 || positie == 12) {
        if (positie != 12 && p + pw == 0) {
            foutmelding = factorTekst(QStringLiteral("de hoge premie"));
            return false;
        }
        premie(1, p, positie == 12 ? QStringLiteral("1") : abnGetal(p / (p + pw)), s, in.invoerPremieTermijn,
               wisselEind, premieEind);
        premie(2, pw, positie == 12 ? abnGetal(in.invoerHoogLaagVerhouding) : QStringLiteral("0"), s,
               in.invoerTermijnWissel, begin, wisselEind);
        return true;
    }
    if (positie == 8) {
        premie(1, p, QStringLiteral("1"), s, in.invoerPremieTermijn, begin, premieEind);
        aIni.schrijf(QStringLiteral("Storting1"), QStringLiteral("Bedrag"), abnGetal(GetAanvangsStortingTotaal()));
        aIni.schrijf(QStringLiteral("Storting1"), QStringLiteral("Spaardeel"), QStringLiteral("1"));
        aIni.schrijf(QStringLiteral("Storting1"), QStringLiteral("Datum"), begin);
        return true;
    }
    if (p + d == 0) {
        foutmelding = factorTekst(QStringLiteral("de aanvangsstorting"));
        return false;
    }
    premie(1, p, abnGetal(p / (p + d)), s, in.invoerPremieTermijn, begin, premieEind);
    premie(2, d, abnGetal(d / (d + p)), s, 5, begin, begin);
    return true;
}

void ABNAMROBaseBBT::schrijfMutaties(IniBestandT &aIni, double aSpaardeel)
{
    const QString spaar = aSpaardeel == 1 ? QStringLiteral("1") : QStringLiteral("0");
    int storting = GetAanvangsStortingTotaal() > 0 ? 2 : 1;
    int trekking = 1;
    // The direction is in the section's name; the amount goes as a positive
    // number.
    for (const TStortEnOnttrek &m : Mutaties()) {
        const QString bedrag = abnGetal(std::fabs(m.Bedrag));
        if (m.GeenOnttrekking || m.Termijn == 0) {
            const QString sectie = m.GeenOnttrekking ? QStringLiteral("Storting%1").arg(storting++)
                                                     : QStringLiteral("Trekking%1").arg(trekking++);
            aIni.schrijf(sectie, QStringLiteral("Bedrag"), bedrag);
            aIni.schrijf(sectie, QStringLiteral("Spaardeel"), spaar);
            aIni.schrijf(sectie, QStringLiteral("Datum"), abnDatum(m.Begindatum));
            continue;
        }
        const QString reeks = QStringLiteral("Trekkingreeks");
        aIni.schrijf(reeks, QStringLiteral("Bedrag"), bedrag);
        aIni.schrijf(reeks, QStringLiteral("Spaardeel"), spaar);
        aIni.schrijf(reeks, QStringLiteral("Termijn"), abnTermijn(m.Termijn));
        aIni.schrijf(reeks, QStringLiteral("Begindatum"), abnDatum(m.Begindatum));
        aIni.schrijf(reeks, QStringLiteral("Einddatum"), abnDatum(m.Einddatum));
    }
}

void ABNAMROBaseBBT::schrijfFondsen(IniBestandT &aIni, double aSpaardeel)
{
    const bool fractie = aSpaardeel != 0 && aSpaardeel != 1;
    double spaarDeelname = 0;
    for (const BlackBoxFondsT &f : GetFondsController().fondsen())
        if (f.IsSpaarFonds)
            spaarDeelname = std::trunc(f.Deelname);
    int c = 0;
    for (const BlackBoxFondsT &f : GetFondsController().fondsen()) {
        if (f.Deelname <= 0 || f.Code.isEmpty())
            continue;
        const QString sectie = QStringLiteral("Fonds%1").arg(++c);
        aIni.schrijf(sectie, QStringLiteral("Historisch"), FloatToDotText(f.GetHistorischRendement()));
        aIni.schrijf(sectie, QStringLiteral("Voorbeeld"), QStringLiteral("4.0"));
        aIni.schrijf(sectie, QStringLiteral("Categorie"), abnCategorie(f.Code));
        aIni.schrijf(sectie, QStringLiteral("Valutarisico "), f.ValutaRisico ? QStringLiteral("1") : QStringLiteral("0"));
        aIni.schrijf(sectie, QStringLiteral("Percentage"),
                     fractie ? QString::number(qint64(std::trunc(std::trunc(f.Deelname) * 100 / (100 - spaarDeelname))))
                             : FloatToDotText(f.Deelname));
        aIni.schrijf(sectie, QStringLiteral("Belasting"), QStringLiteral("0"));
        aIni.schrijf(sectie, QStringLiteral("Historie5jaar"), f.Bestaat5jaar ? QStringLiteral("1") : QStringLiteral("0"));
        aIni.schrijf(sectie, QStringLiteral("Beheerskosten"), FloatToDotText(f.GetBeheerskosten()));
    }
}
