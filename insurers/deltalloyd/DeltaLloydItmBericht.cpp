#include "insurers/deltalloyd/DeltaLloydItmBericht.h"

#include "core/base/Dates.h"
#include "core/base/ProgramFormat.h"

#include <cmath>

namespace {

using ItmInvoerT = VerzekeringBlackboxT::InvoerT;

const QString kAan = QStringLiteral("CONTAINER_ON");
const QString kUit = QStringLiteral("CONTAINER_OFF");

QString itmDatum(TDateTime aDatum)
{
    return QDateFromDate(aDatum).toString(QStringLiteral("yyyyMMdd"));
}

QString itmGetal(double aWaarde)
{
    return ProgramFormatT().algemeen(aWaarde);
}

QString itmHeel(double aWaarde)
{
    return QString::number(qint64(std::nearbyint(aWaarde)));
}

// The lines of a request, one parameter each.
class ItmRegelsT
{
public:
    void container(const QString &aNaam, bool aAan = true) { add(aNaam, QStringLiteral("char"), aAan ? kAan : kUit); }
    void tekst(const QString &aNaam, const QString &aWaarde) { add(aNaam, QStringLiteral("char"), aWaarde); }
    void getal(const QString &aNaam, const QString &aWaarde) { add(aNaam, QStringLiteral("num"), aWaarde); }
    void datum(const QString &aNaam, TDateTime aDatum) { add(aNaam, QStringLiteral("date"), itmDatum(aDatum)); }
    QStringList regels;

private:
    void add(const QString &aNaam, const QString &aType, const QString &aWaarde)
    {
        regels << ItmParameter(aNaam, aType, aWaarde);
    }
};

struct ItmPersoonT
{
    int geslacht;
    TDateTime geboorte;
    int rookgedrag;
};

void itmPersoon(ItmRegelsT &r, const QString &aRol, const QString &aNaam, const ItmPersoonT &p, bool aRisico,
                bool aPartner)
{
    r.container(aRol);
    r.tekst(aRol + QStringLiteral(".naam"), aNaam);
    r.tekst(aRol + QStringLiteral(".geslacht"), p.geslacht == 0 ? QStringLiteral("m") : QStringLiteral("v"));
    r.tekst(aRol + QStringLiteral(".geboortedatum"), itmDatum(p.geboorte));
    r.tekst(aRol + QStringLiteral(".werkverband"), QStringLiteral("0"));
    r.getal(aRol + QStringLiteral(".medisch_ovl"), QStringLiteral("0"));
    r.getal(aRol + QStringLiteral(".medisch_ao"), QStringLiteral("0"));
    if (aPartner)
        r.getal(aRol + QStringLiteral(".type"), aRisico ? QStringLiteral("1") : QStringLiteral("2"));
    if (aRisico)
        r.getal(aRol + QStringLiteral(".ind_niet_rokerskorting"),
                p.rookgedrag == 1 || p.rookgedrag == 5 ? QStringLiteral("1") : QStringLiteral("0"));
}

void itmRisicoDekking(ItmRegelsT &r, const QString &aNaam, double aBedrag, TDateTime anEinde)
{
    r.container(aNaam);
    r.datum(aNaam + QStringLiteral(".einddatum"), anEinde);
    r.getal(aNaam + QStringLiteral(".ak"), itmHeel(aBedrag));
    r.getal(aNaam + QStringLiteral(".bk"), itmHeel(aBedrag));
    r.datum(aNaam + QStringLiteral(".daling_einddatum"), anEinde);
    r.getal(aNaam + QStringLiteral(".daling_PCT"), QStringLiteral("0"));
}

QString itmFondsNummer(const QString &anId)
{
    static const QList<QPair<QString, QString>> theNummers = {
        {QStringLiteral("702"), QStringLiteral("120")},
        {QStringLiteral("703"), QStringLiteral("130")},
        {QStringLiteral("704"), QStringLiteral("140")},
        {QStringLiteral("705"), QStringLiteral("150")},
    };
    for (const auto &[id, nummer] : theNummers)
        if (id == anId)
            return nummer;
    return QStringLiteral("110");
}

} // namespace

QString ItmParameter(const QString &aNaam, const QString &aType, const QString &aWaarde)
{
    const QString formaat = aType == QLatin1String("date") ? QStringLiteral("format=\"YYYYMMDD\"") : QString();
    return QStringLiteral("<parameter name=\"%1\" %2 type=\"%3\">%4</parameter>")
        .arg(aNaam.toHtmlEscaped(), formaat, aType.toHtmlEscaped(), aWaarde.toHtmlEscaped());
}

QString ItmMoment(TDateTime aNu)
{
    QString moment = QDateFromDate(aNu).toString(QStringLiteral("yyyy-MM-dd")) + QStringLiteral("   ")
        + QTimeFromDate(aNu).toString(QStringLiteral("hh:mm")) + QStringLiteral("    ");
    return moment.replace(QLatin1Char(':'), QLatin1Char('-')).replace(QLatin1Char('/'), QLatin1Char('-'));
}

QStringList ItmVerzoekRegels(const ItmInvoerT &in, const ItmVerzoekT &v)
{
    const bool risico = v.soort == DeltaLloydSoortT::Risico;
    QStringList x;
    x << QStringLiteral("<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><itm-message>");
    x << QStringLiteral("<head><status>0</status><mode>1</mode><process>OFFNW</process>");
    x << (v.documenten ? QStringLiteral("<action>PRINTBOX</action>") : QStringLiteral("<action>BRP</action>"));
    x << (v.soort == DeltaLloydSoortT::CombiPlus ? QStringLiteral("<group>FVP_X</group>")
          : risico                               ? QStringLiteral("<group>ORV_S</group>")
                                                 : QStringLiteral("<group>FVP_H</group>"));
    x << (v.documenten ? QStringLiteral("<id>") + v.moment.toHtmlEscaped() + QStringLiteral("DL</id>")
                       : QStringLiteral("<id>DL</id>"));
    x << QStringLiteral("</head>");
    x << QStringLiteral("<body type=\"itm-c\"><data>");
    if (v.documenten)
        x << QStringLiteral("<parameter name=\"itm.blackbox.printdir\">") + v.printMap.toHtmlEscaped()
                + QStringLiteral("</parameter>");

    ItmRegelsT r;
    // With only the partner insured, the partner is the first insured.
    const bool alleenPartner = !in.invoerClientVerzekerd && in.invoerPartnerVerzekerd;
    const ItmPersoonT client{in.invoerGeslachtClient, in.invoerGeboorteDatumClient, in.invoerRookgedragClient};
    const ItmPersoonT partner{in.invoerGeslachtPartner, in.invoerGeboorteDatumPartner, in.invoerRookgedragPartner};
    if (alleenPartner)
        itmPersoon(r, QStringLiteral("rol.vz1"), QStringLiteral("Partner"), partner, risico, false);
    else
        itmPersoon(r, QStringLiteral("rol.vz1"), QStringLiteral("Client"), client, risico, false);
    const bool tweede = in.invoerClientVerzekerd && in.invoerPartnerVerzekerd;
    if (tweede)
        itmPersoon(r, QStringLiteral("rol.vz2"), QStringLiteral("Partner"), partner, risico, true);

    const TDateTime start = in.invoerAanvangstDatum;
    const TDateTime einde = AddMonths(in.invoerMaandenLooptijd, start);
    const TDateTime premieEinde = AddMonths(in.invoerMaandenLooptijdPremieBetalen, start);
    r.container(QStringLiteral("prd.alg"));
    r.datum(QStringLiteral("prd.alg.ingangsdatum"), start);
    r.datum(QStringLiteral("prd.alg.einddatum"), einde);
    r.getal(QStringLiteral("prd.alg.kew_clausule"), in.invoerKEW ? QStringLiteral("1") : QStringLiteral("0"));
    r.getal(QStringLiteral("prd.alg.nhg"), in.invoerNHG ? QStringLiteral("1") : QStringLiteral("0"));
    r.tekst(QStringLiteral("prd.alg.offerte_ID"), v.offerteId);
    r.container(QStringLiteral("prd.ug"));
    r.getal(QStringLiteral("prd.ug.opbrengst"), itmHeel(in.invoerKapitaal));
    r.getal(QStringLiteral("prd.ug.rendement"), itmGetal(in.invoerHypotheekRente / 100));
    r.getal(QStringLiteral("prd.alg.uitgangspunt"), QStringLiteral("1"));
    r.container(QStringLiteral("bet.alg"));
    r.datum(QStringLiteral("bet.alg.einddatum"), premieEinde);
    const int termijn = in.invoerPremieTermijn;
    r.tekst(QStringLiteral("bet.alg.termijn"), termijn == 3 ? QStringLiteral("4")
                                               : termijn == 4 ? QStringLiteral("2")
                                               : termijn == 5 ? QStringLiteral("1")
                                                              : QStringLiteral("12"));
    r.container(QStringLiteral("bet.rego"));
    r.datum(QStringLiteral("bet.rego.einddatum"), premieEinde);
    r.container(QStringLiteral("prd.com"));
    r.getal(QStringLiteral("prd.com.koopsom_pct"), QStringLiteral("0008.00"));
    r.getal(QStringLiteral("prd.com.ind_tekstblok"), QStringLiteral("0"));
    r.getal(QStringLiteral("prd.com.basis_pct"), QStringLiteral("0000.00"));
    if (risico) {
        r.getal(QStringLiteral("prd.com.ind_tekstblok_roker"), QStringLiteral("0"));
        r.getal(QStringLiteral("prd.com.basis_pp_pct"), QStringLiteral("0"));
    } else {
        r.getal(QStringLiteral("prd.com.inbrengwaarde_pct"), QStringLiteral("0006.00"));
        r.getal(QStringLiteral("prd.com.continuatie_pct"), QStringLiteral("0000.00"));
        r.getal(QStringLiteral("prd.com.provisie_optie"), QStringLiteral("5"));
    }
    r.container(QStringLiteral("rol.int"));
    r.tekst(QStringLiteral("rol.int.kantoornaam"), v.kantoorNaam);
    r.tekst(QStringLiteral("rol.int.naam"), v.gebruikerNaam);
    r.tekst(QStringLiteral("rol.int.rcnr"), QStringLiteral("0123456789"));

    const QString methode = alleenPartner ? in.invoerPartnerDekkingMethode : in.invoerClientDekkingMethode;
    const double bedrag = alleenPartner ? in.invoerPartnerBedrag : in.invoerClientBedrag;
    if (risico) {
        const double percentage = alleenPartner ? in.invoerPartnerPercentage : in.invoerClientPercentage;
        r.container(QStringLiteral("dkh.alg"));
        int vorm = 1;
        if (methode == QLatin1String("Lineair dalend"))
            vorm = 2;
        else if (methode == QLatin1String("Annuitair dalend"))
            vorm = 3;
        r.getal(QStringLiteral("dkh.alg.verzekeringsvorm"), QString::number(vorm));
        if (vorm == 1) {
            r.getal(QStringLiteral("dkh.alg.kapitaal"), itmGetal(bedrag));
        } else {
            r.getal(QStringLiteral("dkh.alg.dalend_kapitaal"), itmGetal(bedrag));
            if (vorm == 3)
                r.getal(QStringLiteral("dkh.alg.daling_pct"), itmGetal(percentage));
        }
        r.container(QStringLiteral("dkh.risg"), vorm == 1);
        r.container(QStringLiteral("dkh.risl"), vorm == 2);
        r.container(QStringLiteral("dkh.risa"), vorm == 3);
        r.tekst(QStringLiteral("itm.blackbox.alldocs"), QStringLiteral("true"));
    } else {
        itmRisicoDekking(r, QStringLiteral("dkh.ris"), bedrag, einde);
        if (tweede)
            itmRisicoDekking(r, QStringLiteral("dkh.rix"), in.invoerPartnerBedrag, einde);
        double deelname76 = 0;
        for (const ItmVerzoekT::FondsT &f : v.fondsen) {
            if (f.id == QLatin1String("76")) {
                r.container(QStringLiteral("fng.F001"));
                r.getal(QStringLiteral("fng.F001.extra_pct"), itmGetal(in.invoerRendement));
                deelname76 = f.deelname;
                continue;
            }
            const QString fonds = QStringLiteral("fnd.F") + itmFondsNummer(f.id);
            r.container(QStringLiteral("fnd.alg"));
            r.getal(QStringLiteral("fnd.alg.soort"), QStringLiteral("2"));
            r.container(fonds);
            r.getal(fonds + QStringLiteral(".spread_pct"), QStringLiteral("0100.00"));
            r.getal(fonds + QStringLiteral(".extra_pct"), itmGetal(in.invoerRendement));
        }
        if (v.soort == DeltaLloydSoortT::CombiPlus) {
            r.container(QStringLiteral("fng.alg"));
            r.getal(QStringLiteral("fng.alg.pct"), itmGetal(deelname76));
        }
    }
    r.container(QStringLiteral("res.alg"));
    r.container(QStringLiteral("res.val"));
    r.container(QStringLiteral("res.ovz"));
    x << r.regels;
    x << QStringLiteral("</data></body>");
    x << QStringLiteral("</itm-message>");
    return x;
}

ItmAntwoordT LeesItmAntwoord(const QString &anAntwoord)
{
    QString t = anAntwoord;
    for (const char *na : {"</parameter>", "<head>", "</status>", "</head>", "<data>", "<brp-errors>", "</error>"})
        t.replace(QLatin1String(na), QLatin1String(na) + QStringLiteral("\n"), Qt::CaseInsensitive);
    t.replace(QStringLiteral("<status>"), QStringLiteral("\n<status>"), Qt::CaseInsensitive);
    ItmAntwoordT a;
    const QString premie1 = QStringLiteral("<PARAMETER NAME=\"RES.ALG.PREMIE\">");
    const QString premie2 = QStringLiteral("<PARAMETER NAME=\"BET.REGO.BEDRAG\">");
    const QString waarde = QStringLiteral("<PARAMETER NAME=\"RES.OVZ.WAARDE");
    const QString waardeDatum = QStringLiteral("<PARAMETER NAME=\"RES.OVZ.WAARDE_DATUM");
    const auto getal = [](const QString &aTekst) {
        return ProgramFormatT::leesGetal(aTekst.trimmed()).value_or(0);
    };
    for (QString regel : t.split(QLatin1Char('\n'))) {
        regel = regel.trimmed();
        if (regel.isEmpty())
            continue;
        a.regels << regel;
        const QString hoofd = regel.toUpper();
        if (hoofd.startsWith(QLatin1String("<STATUS>"))) {
            const QChar c = regel.size() > 8 ? regel.at(8) : QChar();
            a.status = c.isDigit() ? c.digitValue() : 9;
        } else if (hoofd.startsWith(premie1) || hoofd.startsWith(premie2)) {
            const qsizetype van = hoofd.startsWith(premie1) ? premie1.size() : premie2.size();
            const qsizetype tot = regel.indexOf(QStringLiteral("</"), van);
            a.premie = getal(regel.mid(van, tot < 0 ? -1 : tot - van));
        } else if (hoofd.contains(QLatin1String("ERROR NUMBER"))) {
            const qsizetype van = regel.indexOf(QStringLiteral("\">"));
            QString fout = van < 0 ? regel : regel.mid(van + 2);
            const qsizetype slot = fout.lastIndexOf(QStringLiteral("</"));
            if (slot >= 0)
                fout.truncate(slot);
            a.fout = fout;
        } else if (hoofd.startsWith(waarde) && !hoofd.startsWith(waardeDatum)) {
            const qsizetype van = regel.indexOf(QStringLiteral("\">"));
            const qsizetype tot = regel.indexOf(QStringLiteral("</"), van);
            a.waarden.push_back(van < 0 ? 0 : getal(regel.mid(van + 2, tot < 0 ? -1 : tot - van - 2)));
        }
    }
    return a;
}
