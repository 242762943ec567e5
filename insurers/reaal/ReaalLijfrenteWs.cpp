#include "insurers/reaal/ReaalLijfrenteWs.h"

#include "core/base/ProgramFormat.h"
#include "insurers/UwsModule.h"
#include "products/calculationservice/KPRRequest.h"
#include "products/calculationservice/UniversalWebservice.h"
#include "products/controller/BlackboxRegistry.h"

#include <QDomDocument>
#include <QLocale>
#include <cmath>

namespace {

using SoortT = ReaalLijfrenteSoortT;

constexpr const char *kReaalLijfrenteMaatschappij = "Reaal Verzekeringen BV";

constexpr ReaalLijfrenteRijT kReaalLijfrenteRijen[] = {
    {.module = {"RLUR", "Reaal Lijfrente Uitkering Rekening", kReaalLijfrenteMaatschappij, 6, 10},
     .soort = SoortT::LUR, .posities = nummers({7, 8}), .termijnen = true},
    {.module = {"RLOR", "Reaal Lijfrente Opbouw Rekening", kReaalLijfrenteMaatschappij, 6, 9},
     .soort = SoortT::LOR, .posities = nummers({7, 8}), .termijnen = true},
    {.module = {"RULR", "Reaal Uitgestelde Lijfrente Rekening", kReaalLijfrenteMaatschappij, 6, 10},
     .soort = SoortT::ULR},
    {.module = {"RDIL", "Reaal Direct Ingaande Lijfrente", kReaalLijfrenteMaatschappij, 6, 10}, .soort = SoortT::DIL},
};

QString lijfrenteElement(const QString &aNaam, const QString &aWaarde)
{
    return QLatin1Char('<') + aNaam + QLatin1Char('>') + aWaarde.toHtmlEscaped() + QStringLiteral("</") + aNaam
        + QLatin1Char('>');
}

QString lijfrenteElement(const char *aNaam, const QString &aWaarde)
{
    return lijfrenteElement(QLatin1String(aNaam), aWaarde);
}

} // namespace

ReaalLijfrenteWsBBT::ReaalLijfrenteWsBBT(ProductDb &aDb, const ReaalLijfrenteRijT &aRij)
    : VerzekeringBlackboxT(aDb), fRij(aRij)
{
}

void ReaalLijfrenteWsBBT::Create()
{
    VerzekeringBlackboxT::Create();
    if (fRij.termijnen)
        info().infoTermijnen = {1, 3, 4, 5};
}

void ReaalLijfrenteWsBBT::InitUitgangsPositie()
{
    UitgangsPositie() = uitgangsPosities(fRij.posities | nummers({21}));
}

int ReaalLijfrenteWsBBT::LooptijdMaanden(TDateTime aBegin, TDateTime anEinde)
{
    return int(std::trunc(std::abs(anEinde - aBegin) / 30.4375));
}

TKPRTekstRequest ReaalLijfrenteWsBBT::Verzoek() const
{
    switch (fRij.soort) {
    case SoortT::LUR: return kprReaalLUR();
    case SoortT::ULR: return kprReaalULR();
    case SoortT::DIL: return kprReaalDIL();
    case SoortT::LOR: return kprReaalLOR();
    }
    return kprReaalLUR();
}

QString ReaalLijfrenteWsBBT::ServiceFunctie() const
{
    return Verzoek().ServiceFunctie();
}

QString ReaalLijfrenteWsBBT::RequestXML() const
{
    const InvoerT &in = invoer();
    const ProgramFormatT f;
    const auto e = [](const char *aNaam, const QString &aWaarde) { return lijfrenteElement(aNaam, aWaarde); };
    const auto vast = [&](const char *aNaam, const char *aWaarde) { return e(aNaam, QLatin1String(aWaarde)); };

    if (fRij.soort == SoortT::DIL) {
        const auto verzekerde = [&](const char *aNaam, int aGeslacht, TDateTime aGeboorte) {
            return QLatin1Char('<') + QLatin1String(aNaam) + QLatin1Char('>')
                + e("CodeGeslacht", aGeslacht == 1 ? QStringLiteral("V") : QStringLiteral("M"))
                + e("DatumGeboorte", f.datum(aGeboorte)) + QStringLiteral("</") + QLatin1String(aNaam)
                + QLatin1Char('>');
        };
        const bool twee = in.invoerLijfrenteAantalVerz > 1;
        QString t = QStringLiteral("<DILPremieAanvraag>") + vast("PercentageKoopsomProvisie", "0")
            + vast("AantalDagenGeldig", "14")
            + verzekerde("Verzekerde1", in.invoerLijfrenteGeslacht1, in.invoerLijfrenteGeboorteDatum1);
        if (twee)
            t += verzekerde("Verzekerde2", in.invoerLijfrenteGeslacht2, in.invoerLijfrenteGeboorteDatum2);
        t += QStringLiteral("<Offerte>") + vast("CodeSuffix", "LYFRT") + vast("IndicatiePensioenKader", "FALSE")
            + e("DatumIngang", f.datum(in.invoerLijfrenteBeginDatumUitkering)) + QStringLiteral("</Offerte>")
            + QStringLiteral("<Storting></Storting><Uitkering>") + vast("IndicatieVerhoogdeUitkering", "false");
        if (twee)
            t += vast("IndicatieUitkering2Levens", "true")
                + e("PercentageOvergang1", QString::number(qint64(std::trunc(in.invoerLijfrentePercentageOvergang1))))
                + e("PercentageOvergang2", QString::number(qint64(std::trunc(in.invoerLijfrentePercentageOvergang2))));
        return t + QStringLiteral("</Uitkering></DILPremieAanvraag>");
    }

    // LUR, ULR and LOR share the opening elements; the build-up account
    // counts its term over the build-up dates.
    const bool opbouw = fRij.soort == SoortT::LOR;
    const TDateTime begin = opbouw ? in.invoerlijfrenteBegindatumOpbouw : in.invoerLijfrenteBeginDatumUitkering;
    const TDateTime einde = opbouw ? in.invoerLijfrenteEinddatumOpbouw : in.invoerLijfrenteEindDatumUitkering;
    const int maanden = LooptijdMaanden(begin, einde);
    QString t = e("GeboorteDatum", f.datum(in.invoerLijfrenteGeboorteDatum1)) + vast("EindeJaar70Jaar", "1900-12-31")
        + vast("BeginJaar65Jaar", "1900-01-01") + vast("EindeJaar65Jaar", "1900-12-31")
        + vast("ProvisiePercentagePerJaar", "0") + vast("AfwijkendProvisiePercentagePerJaar", "0")
        + vast("RenteOpslag", "0") + vast("ProvisieType", "Provisievrij") + e("IngangsDatum", f.datum(begin))
        + e("EindDatum", f.datum(einde)) + e("LooptijdInMaanden", QString::number(maanden % 12))
        + e("LooptijdInJaren", QString::number(maanden / 12)) + vast("LeeftijdOpIngangsDatum", "0")
        + vast("LeeftijdOpEindDatum", "0") + vast("MaxProvisieBedrag", "0") + vast("ProvisieMaxToepassen", "false")
        + vast("HandtekeningType", "Geen") + vast("VerstuurEmailBijDownload", "false") + vast("EigenRente", "0");
    const QString inleg = f.algemeen(in.invoerLijfrenteEenmaligeInleg);
    switch (fRij.soort) {
    case SoortT::LUR:
        return QStringLiteral("<objLijfrenteUitkeringsRekening>") + t + e("EenmaligeInleg", inleg)
            + vast("MaximerenDirectToepassen", "false") + vast("NieuweIngangsdatumUitkering", "1900-03-01")
            + QStringLiteral("</objLijfrenteUitkeringsRekening>");
    case SoortT::ULR:
        return QStringLiteral("<objUitgesteldeLijfrenteUitkeringsRekening>") + t + QStringLiteral("<Deposito>")
            + e("EenmaligeInleg", inleg) + vast("DepositoType", "NietTonen") + QStringLiteral("</Deposito>")
            + vast("MaximerenDirectToepassen", "false") + QStringLiteral("</objUitgesteldeLijfrenteUitkeringsRekening>");
    case SoortT::LOR:
        // The build-up account's own elements: the single and the periodic
        // deposit with its payments a year.
        return QStringLiteral("<objLijfrenteOpbouwRekening>") + t + e("EenmaligeInleg", inleg)
            + e("PeriodiekeInleg", f.algemeen(in.invoerLijfrentePeriodiekeInleg))
            + e("Termijn", QString::number(in.invoerPremieTermijn)) + QStringLiteral("</objLijfrenteOpbouwRekening>");
    case SoortT::DIL:
        break;
    }
    return QString();
}

int ReaalLijfrenteWsBBT::berekenLijfrenteKoopsom()
{
    if (fRij.soort == SoortT::LOR)
        return VerzekeringBlackboxT::berekenLijfrenteKoopsom();
    return roepDienstAan();
}

int ReaalLijfrenteWsBBT::berekenLijfrenteEindkapitaal()
{
    if (fRij.soort != SoortT::LOR)
        return VerzekeringBlackboxT::berekenLijfrenteEindkapitaal();
    return roepDienstAan();
}

int ReaalLijfrenteWsBBT::roepDienstAan()
{
    foutmelding.clear();
    TKPRTekstRequest verzoek = Verzoek();
    verzoek.XMLInvoer = RequestXML();
    TKPRResultaat r = ExecuteKPRRequest(verzoek);
    if (!r.Success()) {
        foutmelding = r.Message();
        toonMelding(foutmelding, QString(), MeldingSoortT::Fout);
        return 1;
    }
    UitvoerT &u = uitvoerDirect();
    const bool opbouw = fRij.soort == SoortT::LOR;
    if (opbouw) {
        u.uitvoerLijfrentePeriodiekeInleg = 0;
        u.uitvoerLijfrenteEindkapitaal = 0;
    } else {
        u.uitvoerLijfrenteKoopsom = 0;
        u.uitvoerLijfrenteUitkering = 0;
    }
    const std::optional<QDomDocument> xml = r.AsXML();
    QDomElement e = xml ? xml->documentElement() : QDomElement();
    if (!e.isNull() && e.tagName() != QLatin1String("LijfrenteUitkeringsRekeningResultaat"))
        e = uwsmodule::kind(e, QStringLiteral("LijfrenteUitkeringsRekeningResultaat"));
    const QDomElement bedragNode = e.isNull() ? QDomElement() : uwsmodule::kind(e, QStringLiteral("MaandbedragMetActueleRente"));
    // An answer without the amount is a failure with its reason.
    if (bedragNode.isNull())
        return weiger(uwsmodule::nietGevonden(QStringLiteral("MaandbedragMetActueleRente")));
    // The service writes a point as its decimal sign.
    bool ok = false;
    double bedrag = QLocale::c().toDouble(bedragNode.text().trimmed(), &ok);
    if (!ok || !std::isfinite(bedrag))
        bedrag = 0;
    (opbouw ? u.uitvoerLijfrenteEindkapitaal : u.uitvoerLijfrenteUitkering) = bedrag;
    if (bedrag > 0)
        return 0;
    return weiger(QStringLiteral("Kan de berekening niet uitvoeren!"));
}

void registreerReaalLijfrenteWs(BlackboxRegistryT &aRegistry)
{
    registreerRijen<ReaalLijfrenteWsBBT>(aRegistry, kReaalLijfrenteRijen);
}
