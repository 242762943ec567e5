#include "standins/goudse/GoudseDiensten.h"

#include "standins/core/SiKern.h"
#include "standins/core/SiTekst.h"

#include <QDate>
#include <QXmlStreamWriter>

#include <cmath>
#include <functional>

namespace si::goudse {

namespace {

const QString kGdEnv = QStringLiteral("http://schemas.xmlsoap.org/soap/envelope/");

// An RPC/encoded answer: <NS1:<operation>Response><return xsi:type="NS2:type">
// with the record the writer function fills.
class GdSchrijverT
{
public:
    GdSchrijverT(const QString &anInterfaceNs, const QString &aTypenNs, const QString &anOperatie, const QString &aType)
        : w(&fUit)
    {
        w.writeStartElement(QStringLiteral("SOAP-ENV:Envelope"));
        w.writeAttribute(QStringLiteral("xmlns:SOAP-ENV"), kGdEnv);
        w.writeAttribute(QStringLiteral("xmlns:xsd"), QStringLiteral("http://www.w3.org/2001/XMLSchema"));
        w.writeAttribute(QStringLiteral("xmlns:xsi"), QStringLiteral("http://www.w3.org/2001/XMLSchema-instance"));
        w.writeAttribute(QStringLiteral("xmlns:SOAP-ENC"), QStringLiteral("http://schemas.xmlsoap.org/soap/encoding/"));
        w.writeAttribute(QStringLiteral("xmlns:NS1"), anInterfaceNs);
        w.writeAttribute(QStringLiteral("xmlns:NS2"), aTypenNs);
        w.writeStartElement(QStringLiteral("SOAP-ENV:Body"));
        w.writeStartElement(QStringLiteral("NS1:") + anOperatie + QStringLiteral("Response"));
        w.writeStartElement(QStringLiteral("return"));
        w.writeAttribute(QStringLiteral("xsi:type"), QStringLiteral("NS2:") + aType);
    }
    void getal(const QString &aNaam, double aWaarde) { waarde(aNaam, bedrag(aWaarde), "double"); }
    void tekst(const QString &aNaam, const QString &aTekst) { waarde(aNaam, aTekst, "string"); }
    void datum(const QString &aNaam, const QDate &aDatum) { waarde(aNaam, aDatum.toString(Qt::ISODate), "date"); }
    void lijst(const QString &aNaam, const QString &anItemType, int anAantal, const std::function<void(int)> &anItem)
    {
        w.writeStartElement(aNaam);
        w.writeAttribute(QStringLiteral("xsi:type"), QStringLiteral("SOAP-ENC:Array"));
        w.writeAttribute(QStringLiteral("SOAP-ENC:arrayType"), QStringLiteral("NS2:%1[%2]").arg(anItemType).arg(anAantal));
        for (int i = 0; i < anAantal; ++i) {
            w.writeStartElement(QStringLiteral("item"));
            w.writeAttribute(QStringLiteral("xsi:type"), QStringLiteral("NS2:") + anItemType);
            anItem(i);
            w.writeEndElement();
        }
        w.writeEndElement();
    }
    void record(const QString &aNaam, const QString &aType, const std::function<void()> &aVelden)
    {
        w.writeStartElement(aNaam);
        w.writeAttribute(QStringLiteral("xsi:type"), QStringLiteral("NS2:") + aType);
        aVelden();
        w.writeEndElement();
    }
    QString klaar()
    {
        w.writeEndDocument();
        return fUit;
    }

private:
    void waarde(const QString &aNaam, const QString &aTekst, const char *aType)
    {
        w.writeStartElement(aNaam);
        w.writeAttribute(QStringLiteral("xsi:type"), QStringLiteral("xsd:") + QLatin1String(aType));
        w.writeCharacters(aTekst);
        w.writeEndElement();
    }
    QString fUit;
    QXmlStreamWriter w;
};

QDate gdDatum(const XmlKnoopT &aKnoop, const QString &aNaam)
{
    return QDate::fromString(aKnoop.waarde(aNaam).left(10), Qt::ISODate);
}

int gdMaanden(const QDate &aVan, const QDate &aTot)
{
    return aVan.isValid() && aTot.isValid() ? (aTot.year() - aVan.year()) * 12 + aTot.month() - aVan.month() : 0;
}

double gdLeeftijd(const XmlKnoopT &aPersoon, const QString &aNaam, const QDate &aOp)
{
    const QDate geboren = gdDatum(aPersoon, aNaam);
    return geboren.isValid() ? geboren.daysTo(aOp) / 365.25 : 40;
}

// The value at month m of a deposit at month 0 and a monthly payment during
// the first aBetaalMaanden months, at a return.
double gdWaarde(double aStorting, double aPerMaand, int aBetaalMaanden, double aRendement, int m)
{
    std::vector<BetalingT> b;
    if (aStorting > 0)
        b.push_back({0, aStorting});
    for (int k = 0; k < std::min(m, aBetaalMaanden); ++k)
        b.push_back({k, aPerMaand});
    return waarde(b, aRendement, m);
}

// ---- FlexxVermogensplan --------------------------------------------------------------

QString flexx(const XmlKnoopT &in)
{
    const QDate ingang = gdDatum(in, QStringLiteral("ingangsdatum"));
    const int maanden = gdMaanden(ingang, gdDatum(in, QStringLiteral("einddatum")));
    const double doel = in.getal(QStringLiteral("eindKapitaal"));
    double koopsom = in.getal(QStringLiteral("koopsom"));
    double premie = in.getal(QStringLiteral("premie"));
    const QString constructie = in.waarde(QStringLiteral("constructie"));
    // The user's return: the share-weighted return of the funds.
    double userRend = 0;
    double deel = 0;
    std::vector<std::pair<QString, double>> fondsen;
    if (const XmlKnoopT *lijst = in.kind(QStringLiteral("fondsGegevens")))
        for (const XmlKnoopT &f : lijst->kinderen) {
            const double p = f.getal(QStringLiteral("fondsInvesteringsPercentage"));
            userRend += p * f.getal(QStringLiteral("userRend"));
            deel += p;
            fondsen.emplace_back(f.waarde(QStringLiteral("fondsNaam")), p);
        }
    userRend = deel > 0 ? userRend / deel : kRendementStandaard;
    double risicoPerMaand = 0;
    if (const XmlKnoopT *lijst = in.kind(QStringLiteral("verzekerden")))
        for (const XmlKnoopT &v : lijst->kinderen) {
            if (v.waarde(QStringLiteral("dekkingsType")) != QLatin1String("KAPITAAL"))
                continue;
            PersoonT p;
            p.leeftijd = gdLeeftijd(v, QStringLiteral("geboortedatum"), ingang);
            p.vrouw = v.waarde(QStringLiteral("sexe")) == QLatin1String("V");
            p.roker = v.waarde(QStringLiteral("roker")) == QLatin1String("S");
            DekkingT d;
            d.bedrag = v.getal(QStringLiteral("dekkingsWaarde"));
            d.maanden = maanden;
            risicoPerMaand += risicoJaarpremie(p, d, maanden) / 12;
        }
    QString fout;
    double spaar = 0;
    if (maanden <= 0)
        fout = QStringLiteral("Demonstratie: de looptijd ontbreekt.");
    else if (constructie == QLatin1String("KOOPSOM")) {
        if (koopsom <= 0 && doel > 0)
            koopsom = std::round(doel / gdWaarde(1, 0, 0, userRend, maanden) * 100) / 100;
        premie = 0;
    } else if (doel > 0) {
        spaar = std::max(0.0, (doel - gdWaarde(koopsom, 0, 0, userRend, maanden)) / gdWaarde(0, 1, maanden, userRend, maanden));
        premie = std::round((spaar + risicoPerMaand) * 100) / 100;
    } else if (premie > 0) {
        spaar = std::max(0.0, premie - risicoPerMaand);
    } else if (koopsom <= 0) {
        fout = QStringLiteral("Demonstratie: geen premie, koopsom of doelkapitaal.");
    }
    const double rendementen[5] = {kRendementStandaard, kRendementHistorisch, kRendementPessimistisch, userRend, 0};
    const char *soorten[5] = {"STD", "AVG", "PES", "USR", "GAR"};
    const int jaren = fout.isEmpty() ? (maanden + 11) / 12 : 0;

    GdSchrijverT w(QStringLiteral("urn:FlexxVermogensplanIntf-FlexxVermogensplan"), QStringLiteral("bbGoudseUniversalLife"),
                   QStringLiteral("bereken"), QStringLiteral("UitvoerData"));
    w.getal(QStringLiteral("premie"), premie);
    w.getal(QStringLiteral("koopsom"), koopsom);
    w.getal(QStringLiteral("factorHoogLaag"), in.getal(QStringLiteral("factorHoogLaag")));
    w.getal(QStringLiteral("premiePremievrijstellingBijAO"), 0);
    const auto verloop = [&](int i) {
        const int m = std::min(12 * (i + 1), maanden);
        w.datum(QStringLiteral("datum"), ingang.addMonths(m));
        const double som = premie * m + koopsom;
        w.getal(QStringLiteral("somPremies"), som);
        for (int s = 0; s < 5; ++s)
            w.getal(QStringLiteral("afkoopWaarde") + QLatin1String(soorten[s]),
                    std::round(gdWaarde(koopsom, spaar, maanden, rendementen[s], m) * 0.98 * 100) / 100);
        for (int s = 0; s < 5; ++s)
            w.getal(QStringLiteral("cumRendementBedrag") + QLatin1String(soorten[s]),
                    std::round((gdWaarde(koopsom, spaar, maanden, rendementen[s], m) - (spaar * m + koopsom) * (1 - kKosten)) * 100) / 100);
        for (int s = 0; s < 5; ++s)
            w.getal(QStringLiteral("cumRisicoPremie") + QLatin1String(soorten[s]), std::round(risicoPerMaand * m * 100) / 100);
        for (int s = 0; s < 5; ++s)
            w.getal(QStringLiteral("cumOverigeKosten") + QLatin1String(soorten[s]), std::round((spaar * m + koopsom) * kKosten * 100) / 100);
        for (int s = 0; s < 5; ++s)
            w.getal(QStringLiteral("afkoopKosten") + QLatin1String(soorten[s]),
                    std::round(gdWaarde(koopsom, spaar, maanden, rendementen[s], m) * 0.02 * 100) / 100);
        for (int s = 0; s < 5; ++s)
            w.getal(QStringLiteral("nettoRendPercCum") + QLatin1String(soorten[s]), rendementen[s] - 1);
    };
    w.lijst(QStringLiteral("prognoses"), QStringLiteral("Prognose"), fout.isEmpty() ? 4 : 0, [&](int i) {
        static constexpr int kVolgorde[] = {3, 2, 1, 0}; // USR, PES, AVG, STD
        const int s = kVolgorde[i];
        const double eind = std::round(gdWaarde(koopsom, spaar, maanden, rendementen[s], maanden) * 100) / 100;
        w.tekst(QStringLiteral("soortRend"), QLatin1String(soorten[s]));
        w.getal(QStringLiteral("totaalBedrag"), eind);
        w.getal(QStringLiteral("totaalProdrend"), rendementen[s] - 1);
        w.lijst(QStringLiteral("fondsen"), QStringLiteral("FondsPrognose"), int(fondsen.size()), [&](int f) {
            w.tekst(QStringLiteral("fondsNaam"), fondsen[std::size_t(f)].first);
            w.getal(QStringLiteral("fondsRend"), rendementen[s]);
            w.getal(QStringLiteral("fondsBedrag"), std::round(eind * fondsen[std::size_t(f)].second / deel * 100) / 100);
            w.getal(QStringLiteral("fondsProdrend"), rendementen[s] - 1);
        });
    });
    w.lijst(QStringLiteral("verloop"), QStringLiteral("VerloopValue"), jaren, verloop);
    w.lijst(QStringLiteral("extraverloop"), QStringLiteral("VerloopValue"), jaren, verloop);
    if (fout.isEmpty())
        w.record(QStringLiteral("kostenDeRuiter"), QStringLiteral("KostenDeRuiterData"), [&] {
            const double kosten = (spaar * maanden + koopsom) * kKosten;
            const double risico = risicoPerMaand * maanden;
            for (const char *naam : {"sumRenCost", "sumInitComm", "sumRenComm", "sumInitCost_Temp", "sumInitCost",
                                     "sumRenCost_M1", "sumInitComm_M1", "sumRenComm_M1", "sumInitCost_Temp_M1",
                                     "sumInitCost_M1", "riskPremLife_M1", "wopPrem_M1", "vrzPrem_M1", "inspComm_M1"}) {
                const QString n = QLatin1String(naam);
                w.getal(n, n.startsWith(QLatin1String("riskPrem")) ? risico
                           : n.endsWith(QLatin1String("_M1"))       ? std::round(kosten / std::max(1, maanden) * 100) / 100
                                                                     : std::round(kosten / 5 * 100) / 100);
            }
            w.getal(QStringLiteral("allInCostRate"), 1.0);
        });
    w.tekst(QStringLiteral("foutMelding"), fout);
    return w.klaar();
}

// ---- IDepotCalIntf -------------------------------------------------------------------

QString depot(const XmlKnoopT &in)
{
    const double premie = in.getal(QStringLiteral("LPremie"));
    const double r = in.getal(QStringLiteral("Depotrente")) / 100;
    const double duur = in.getal(QStringLiteral("Duur"));
    double depot = 0;
    for (int k = 0; k < int(std::ceil(duur)); ++k)
        depot += premie / std::pow(1 + r, k);
    GdSchrijverT w(QStringLiteral("urn:DepotCalIntf-IDepotCalIntf"), QStringLiteral("urn:DepotCalTypes"),
                   QStringLiteral("Bereken"), QStringLiteral("TDepotCalData"));
    for (const char *naam : {"Ingangsdatum", "Einddatum"})
        w.datum(QLatin1String(naam), gdDatum(in, QLatin1String(naam)));
    w.getal(QStringLiteral("Depotrente"), in.getal(QStringLiteral("Depotrente")));
    w.tekst(QStringLiteral("Depottype"), in.waarde(QStringLiteral("Depottype")));
    w.getal(QStringLiteral("LPremie"), premie);
    w.getal(QStringLiteral("HPremie"), in.getal(QStringLiteral("HPremie")));
    w.datum(QStringLiteral("EDPremie"), gdDatum(in, QStringLiteral("EDPremie")));
    w.getal(QStringLiteral("Koopsom"), in.getal(QStringLiteral("Koopsom")));
    w.getal(QStringLiteral("Depot"), std::round(depot * 100) / 100);
    w.getal(QStringLiteral("Duur"), duur);
    w.tekst(QStringLiteral("Errmsg"), QString());
    return w.klaar();
}

// ---- TraditionalLife -------------------------------------------------------------------

QString traditional(const XmlKnoopT &in)
{
    const QDate ingang = gdDatum(in, QStringLiteral("IngangsDatum"));
    const int maanden = gdMaanden(ingang, gdDatum(in, QStringLiteral("EindDatum")));
    const int premieMaanden = std::max(1, std::min(maanden, gdMaanden(ingang, gdDatum(in, QStringLiteral("EindDatumPremie")))));
    const double kapitaal = in.getal(QStringLiteral("VerzekerdKapitaal")) + in.getal(QStringLiteral("VerzekerdKapitaal2"));
    double perMaand = 0;
    QString fout;
    if (kapitaal <= 0 || maanden <= 0) {
        fout = QStringLiteral("Demonstratie: verzekerd kapitaal of looptijd ontbreekt.");
    } else {
        perMaand = kapitaal / gdWaarde(0, 1, premieMaanden, 3.0, maanden);
        if (const XmlKnoopT *lijst = in.kind(QStringLiteral("AlleVerzekerden")))
            for (const XmlKnoopT &v : lijst->kinderen) {
                PersoonT p;
                p.leeftijd = gdLeeftijd(v, QStringLiteral("geboortedatum"), ingang);
                p.vrouw = v.waarde(QStringLiteral("sexe")) == QLatin1String("V");
                p.roker = v.janee(QStringLiteral("IsRoker"));
                DekkingT d;
                d.bedrag = kapitaal;
                d.maanden = maanden;
                perMaand += risicoJaarpremie(p, d, premieMaanden) / 12;
            }
    }
    const QString termijn = in.waarde(QStringLiteral("TermijnCode"));
    const int per = termijn == QLatin1String("JAAR") ? 12 : termijn == QLatin1String("HALFJAAR") ? 6
                    : termijn == QLatin1String("KWARTAAL")                                         ? 3
                                                                                                   : 1;
    GdSchrijverT w(QStringLiteral("urn:TraditionalLifeIntf-TraditionalLife"), QStringLiteral("bbGoudseTraditionalLife"),
                   QStringLiteral("bereken"), QStringLiteral("UitvoerData"));
    w.getal(QStringLiteral("Premie"), std::round(perMaand * per * 100) / 100);
    w.lijst(QStringLiteral("Verloop"), QStringLiteral("TRisicoVerloopValue"), 0, [](int) {});
    w.tekst(QStringLiteral("ErrMsg"), fout);
    return w.klaar();
}

// ---- BeleggingsRekening ------------------------------------------------------------------

QString beleggingsrekening(const XmlKnoopT &in)
{
    const QDate ingang = gdDatum(in, QStringLiteral("ingangsdatum"));
    const int maanden = std::max(0, gdMaanden(ingang, gdDatum(in, QStringLiteral("einddatum"))));
    const int inlegMaanden = std::max(0, gdMaanden(ingang, gdDatum(in, QStringLiteral("einddatumPeriodiekeInleg"))));
    std::vector<BetalingT> basis;
    basis.push_back({0, in.getal(QStringLiteral("eersteInleg"))});
    for (int k = 0; k < inlegMaanden; ++k)
        basis.push_back({k, in.getal(QStringLiteral("periodiekeInleg"))});
    const auto extra = [&](const char *aLijst, const char *aDatum, const char *aBedrag, double aTeken) {
        if (const XmlKnoopT *l = in.kind(QLatin1String(aLijst)))
            for (const XmlKnoopT &s : l->kinderen)
                basis.push_back({std::max(0, gdMaanden(ingang, gdDatum(s, QLatin1String(aDatum)))),
                                 aTeken * s.getal(QLatin1String(aBedrag))});
    };
    extra("aanvullendeStortingen", "stortingDatum", "storting", 1);
    extra("tussentijdseOpnames", "opnameDatum", "opname", -1);
    const double keuze = in.getal(QStringLiteral("zelfgekozenRendementspercentage"));
    const double rendementen[4] = {kRendementHistorisch, kRendementPessimistisch, kRendementStandaard, keuze};
    GdSchrijverT w(QStringLiteral("urn:goudse-BeleggingsRekening"), QStringLiteral("urn:goudseBeleggingsrekening"),
                   QStringLiteral("maakProjectie"), QStringLiteral("goudseBeleggingsrekening.ProjectieUitvoer"));
    w.getal(QStringLiteral("periodiekeInleg"), in.getal(QStringLiteral("periodiekeInleg")));
    w.lijst(QStringLiteral("prognoses"), QStringLiteral("goudseBeleggingsrekening.Prognose"), 4, [&](int i) {
        static constexpr const char *kSoorten[] = {"HISTORISCH", "PESSIMISTISCH", "STANDAARD", "KEUZE"};
        w.tekst(QStringLiteral("soort"), QLatin1String(kSoorten[i]));
        w.getal(QStringLiteral("waarde"), std::round(waarde(basis, rendementen[i], maanden) * 100) / 100);
        w.getal(QStringLiteral("nettoRendement"), rendementen[i] - 1);
    });
    w.getal(QStringLiteral("eersteInleg"), in.getal(QStringLiteral("eersteInleg")));
    w.lijst(QStringLiteral("fondsen"), QStringLiteral("goudseBeleggingsrekening.FondsUitvoer"), 0, [](int) {});
    const int jaren = (maanden + 11) / 12;
    w.lijst(QStringLiteral("verloopOverzicht"), QStringLiteral("goudseBeleggingsrekening.VerloopRegel"), jaren, [&](int i) {
        const int m = std::min(12 * (i + 1), maanden);
        w.datum(QStringLiteral("datum"), ingang.addMonths(m));
        w.getal(QStringLiteral("waarde"), std::round(waarde(basis, keuze, m) * 100) / 100);
        w.getal(QStringLiteral("opname"), 0);
        w.getal(QStringLiteral("inleg"), in.getal(QStringLiteral("periodiekeInleg")) * std::min(m, inlegMaanden));
    });
    w.getal(QStringLiteral("factorHoogLaag"), 0);
    return w.klaar();
}

} // namespace

std::optional<QString> dienstAntwoord(const QString &aPad, const QString &aVerzoek)
{
    using DienstFnT = QString (*)(const XmlKnoopT &);
    const std::pair<const char *, DienstFnT> diensten[] = {{"/soap/FlexxVermogensplan", &flexx},
                                                           {"/soap/IDepotCalIntf", &depot},
                                                           {"/soap/TraditionalLife", &traditional},
                                                           {"/soap/BeleggingsRekening", &beleggingsrekening}};
    for (const auto &[eind, dienst] : diensten) {
        if (!aPad.endsWith(QLatin1String(eind), Qt::CaseInsensitive))
            continue;
        const std::optional<XmlKnoopT> doc = XmlKnoopT::lees(aVerzoek);
        const XmlKnoopT *body = doc ? doc->kind(QStringLiteral("Body")) : nullptr;
        const XmlKnoopT *op = body && !body->kinderen.empty() ? &body->kinderen.front() : nullptr;
        const XmlKnoopT *invoer = op ? op->kind(QStringLiteral("invoer")) : nullptr;
        if (!invoer)
            return std::nullopt;
        return dienst(*invoer);
    }
    return std::nullopt;
}

} // namespace si::goudse
