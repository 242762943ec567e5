#include "insurers/legalgeneral/LegalGeneral.h"

#include "core/base/Dates.h"
#include "core/base/ProgramFormat.h"
#include "core/platform/Registry.h"
#include "insurers/ModuleRij.h"
#include "products/calculationservice/SoapBericht.h"
#include "products/calculationservice/SoapKlant.h"
#include "products/calculationservice/SoapInterfaces.h"
#include "products/controller/BlackboxRegistry.h"

#include <QDate>
#include <QDomDocument>
#include <cmath>

namespace {

constexpr ModuleRijT kLgRij = {"LGORV", "Legal and General - Lifestyle", "Legal and General Verzekeringen", 49, 4};

constexpr DekkingRijT kLgDekkingen[] = {
    {"Gelijkblijvend", true, false, false, 2, 0, 1},
    {"Lineair dalend", true, false, false, 2, 1, 2},
    {"Annuitair dalend", true, false, true, 4, 2, 3},
};

const soap::SoapInterfaceT &kLg = soap::soapInterface("ILCDSoapserver");
const QString kLgNs = kLg.namespaceUri();
const QString kLgOnbekend = QStringLiteral("Onbekende fout in de rekenbox van L&G.");
const QString kLgCategorieA = QStringLiteral("Categorie A");
const QString kLgCategorieB = QStringLiteral("Categorie B");

// The request's lines: an element per line, children indented by nesting.
class LgRegelsT
{
public:
    void open(const char *aNaam)
    {
        fRegels << QLatin1Char('<') + QLatin1String(aNaam) + QLatin1Char('>');
        fOpen << QLatin1String(aNaam);
    }
    void sluit() { fRegels << QStringLiteral("</") + fOpen.takeLast() + QLatin1Char('>'); }
    // A value; with nul the element carries Null="0".
    void waarde(const char *aNaam, const QString &aWaarde, bool aNul = false)
    {
        fRegels << QLatin1Char('<') + QLatin1String(aNaam) + (aNul ? QStringLiteral(" Null=\"0\"") : QString())
                + QLatin1Char('>') + aWaarde.toHtmlEscaped() + QStringLiteral("</") + QLatin1String(aNaam) + QLatin1Char('>');
    }
    QString tekst() const { return QStringLiteral("<?xml version=\"1.0\"?>\r\n") + fRegels.join(QStringLiteral("\r\n")); }

private:
    QStringList fRegels;
    QStringList fOpen;
};

QString lgDatum(TDateTime aDatum)
{
    return QDateFromDate(aDatum).toString(QStringLiteral("yyyy-MM-dd"));
}

// "1" director and major shareholder, "2" self-employed, "0" employee.
QString lgBeroepsSoort(int aSoort)
{
    return aSoort == 12 ? QStringLiteral("1") : aSoort == 4 ? QStringLiteral("2") : QStringLiteral("0");
}

QString lgBeroepssoortTekst(int aSoort)
{
    return aSoort == 12 ? QStringLiteral("Directeur GA") : aSoort == 4 ? QStringLiteral("Zelfstandige") : QStringLiteral("Werknemer");
}

// "0" never smoked, stopped more than two years ago or non-smoker; "1" else.
QString lgRoken(int aRookgedrag)
{
    return aRookgedrag == 1 || aRookgedrag == 2 || aRookgedrag == 5 ? QStringLiteral("0") : QStringLiteral("1");
}

void lgVerzekerde(LgRegelsT &r, const char *aNaam, TDateTime aGeboorte, int aGeslacht, int aRookgedrag, int aBeroepssoort)
{
    r.open(aNaam);
    r.waarde("GeboorteDatum", lgDatum(aGeboorte), true);
    r.waarde("Geslacht", aGeslacht == 1 ? QStringLiteral("1") : QStringLiteral("0"));
    r.waarde("Roken", lgRoken(aRookgedrag), true);
    r.waarde("BeroepsSoort", lgBeroepsSoort(aBeroepssoort));
    r.sluit();
}

// The occupation class of the supplement: "0" category A, "1" category B.
void lgKlasse(LgRegelsT &r, const char *aNaam, const QString &aKlasse)
{
    if (aKlasse == kLgCategorieA)
        r.waarde(aNaam, QStringLiteral("0"));
    else if (aKlasse == kLgCategorieB)
        r.waarde(aNaam, QStringLiteral("1"));
}

soap::EnvelopAntwoordT lgRoep(const QString &anOperatie, const std::vector<soap::WaardeT> &aParameters)
{
    soap::HttpVerzoekT v;
    v.adres = QUrl(LandGrisicoBBT::adres());
    v.soapActie = kLg.actie(anOperatie);
    v.inhoud = soap::rpcVerzoek(kLgNs, anOperatie, aParameters);
    v.utf8Kop = false;
    v.agent = "Tarvo LCD-client";
    return soap::roepAan(v);
}

} // namespace

VerzekeringModuleInfoT LandGrisicoBBT::klasseInfo()
{
    return ::moduleInfo(kLgRij);
}

VerzekeringModuleInfoT LandGrisicoBBT::moduleInfo() const
{
    return klasseInfo();
}

void LandGrisicoBBT::Create()
{
    VerzekeringBlackboxT::Create();
    info().infoRisicoDekkingen = dekkingNamen(kLgDekkingen);
    info().infoTermijnen = {1, 3, 4, 5};
    info().infoBeroepsKlassen = {kLgCategorieA, kLgCategorieB};
    info().AantalMogelijkeVerzekerden = 2;
    info().infoPartnerAlleenMogelijk = false;
    info().toonDekkingsblok1 = true;
}

void LandGrisicoBBT::InitUitgangsPositie()
{
    UitgangsPositie() = uitgangsPosities(nummers({7, 21}));
}

std::unique_ptr<BlackBoxRisicoDekkingT> LandGrisicoBBT::GetRisicoDekking(const QString &aNaam) const
{
    return risicoDekking(kLgDekkingen, aNaam);
}

bool LandGrisicoBBT::DekkingsMethodenGelijk(const QString &) const
{
    return true;
}

bool LandGrisicoBBT::VerzekerdeBedragenGelijk(const QString &) const
{
    return true;
}

bool LandGrisicoBBT::PercentagesGelijk(const QString &) const
{
    return true;
}

QString LandGrisicoBBT::adres()
{
    RegistryT reg(ProductRegistryRoot(), QString::fromLatin1(TarvoProductKey) + QStringLiteral("LegalGeneral"), false);
    const std::optional<QString> a = reg.readString(QStringLiteral("Adres"));
    if (a && !a->trimmed().isEmpty())
        return a->trimmed();
    return QStringLiteral("http://127.0.0.1:48150/soap/ILCDSoapserver");
}

QString LandGrisicoBBT::verzoekDocument() const
{
    const InvoerT &in = invoer();
    LgRegelsT r;
    r.open("lg");
    r.waarde("version", fVersie);
    r.waarde("Opslaan", QStringLiteral("0"));
    r.open("offerte");
    r.open("StatusGegevens");
    r.waarde("UserLevel", QStringLiteral("2"));
    r.sluit();
    r.open("IndividueleOfferte");
    r.open("Invoer");
    r.waarde("VerzekeringsMotief", in.invoerClausule ? QStringLiteral("4") : QStringLiteral("21"));
    r.open("PremieGegevens");
    const char *frequenties[] = {nullptr, "3", nullptr, "2", "1", "0"};
    if (in.invoerPremieTermijn >= 0 && in.invoerPremieTermijn <= 5 && frequenties[in.invoerPremieTermijn])
        r.waarde("PremieFrequentie", QLatin1String(frequenties[in.invoerPremieTermijn]));
    r.waarde("PremieEinddatum", QString::number(in.invoerMaandenLooptijdPremieBetalen / 12), true);
    r.sluit();
    r.waarde("VerzekeringsIngangsDatum", lgDatum(in.invoerAanvangstDatum), true);
    r.waarde("VerzekeringsEinddatum", QString::number(in.invoerMaandenLooptijd / 12), true);
    r.waarde("BerekeningsMethode", QStringLiteral("2"));
    r.waarde("Bedrag", QString::number(qint64(std::trunc(in.invoerClientBedrag))), true);
    const QString dekking = in.invoerClientDekkingMethode;
    r.waarde("Uitgangspunt", dekking == QLatin1String("Annuitair dalend") ? QStringLiteral("40641")
                             : dekking == QLatin1String("Lineair dalend") ? QStringLiteral("40541")
                                                                           : QStringLiteral("40041"),
             true);
    if (dekking == QLatin1String("Annuitair dalend"))
        r.waarde("TariefPercentage", ProgramFormatT().algemeen(in.invoerClientPercentage), true);
    lgVerzekerde(r, "Verzekerde1", in.invoerGeboorteDatumClient, in.invoerGeslachtClient, in.invoerRookgedragClient,
                 in.invoerBeroepssoortClient);
    r.waarde("Verzekerde2Aan", in.invoerPartnerVerzekerd ? QStringLiteral("1") : QStringLiteral("0"), true);
    if (in.invoerPartnerVerzekerd)
        lgVerzekerde(r, "Verzekerde2", in.invoerGeboorteDatumPartner, in.invoerGeslachtPartner, in.invoerRookgedragPartner,
                     in.invoerBeroepssoortPartner);
    r.open("Bijverzekeringen");
    r.open("PVI");
    if (in.invoerPVIClient != 0) {
        r.waarde("Aan", QStringLiteral("1"), true);
        r.waarde("Dekking", in.invoerPVIClient == 2 ? QStringLiteral("1") : QStringLiteral("0"));
        lgKlasse(r, "Verzekerde1", in.invoerBeroepsklasseClient);
        r.waarde("BeroepssoortVerzekerde1", lgBeroepssoortTekst(in.invoerBeroepssoortClient), true);
        if (in.invoerPVIPartner == 1 || in.invoerPVIPartner == 2) {
            r.waarde("Verzekerde2Aan", QStringLiteral("1"), true);
            lgKlasse(r, "Verzekerde2", in.invoerBeroepsklassePartner);
            r.waarde("BeroepssoortVerzekerde2", lgBeroepssoortTekst(in.invoerBeroepssoortPartner), true);
        } else {
            r.waarde("Verzekerde2Aan", QStringLiteral("0"), true);
        }
    } else {
        r.waarde("Aan", QStringLiteral("0"), true);
    }
    r.sluit();
    r.sluit();
    r.open("ProvisieGegevens");
    r.waarde("LevelProvisieNiveau", QStringLiteral("1"));
    r.waarde("LevelAfsluitProvisie", QStringLiteral("1"));
    r.waarde("LevelIncassoProvisie", QStringLiteral("0"));
    r.sluit();
    r.sluit(); // Invoer
    r.sluit(); // IndividueleOfferte
    r.sluit(); // offerte
    r.sluit(); // lg
    return r.tekst();
}

int LandGrisicoBBT::berekenPremie()
{
    uitvoerDirect().uitvoerPremie = 0;
    try {
        if (fVersie.isEmpty())
            fVersie = soap::kindNaam(lgRoep(QStringLiteral("getLCDActualVersion"), {}).resultaat, QStringLiteral("return")).text();
        const soap::EnvelopAntwoordT a = lgRoep(
            QStringLiteral("Calculate_Print_LegalCD_With_XLGO"),
            {soap::WaardeT::xsd(QStringLiteral("anXLGOInput"), verzoekDocument(), QStringLiteral("string"))});
        const QDomElement resultaat = soap::kindNaam(a.resultaat, QStringLiteral("return"));
        if (resultaat.isNull() || resultaat.text().trimmed().toInt() != 0)
            return weiger(kLgOnbekend);
        QDomDocument antwoord;
        antwoord.setContent(soap::kindNaam(a.resultaat, QStringLiteral("anXLGOOutput")).text());
        const QDomElement lg = antwoord.documentElement();
        fVersie = lg.firstChildElement(QStringLiteral("version")).text();
        const QDomElement offerte = lg.firstChildElement(QStringLiteral("offerte"));
        if (offerte.isNull()) {
            const QDomElement fout = lg.firstChildElement(QStringLiteral("Error"));
            return weiger(fout.isNull() ? kLgOnbekend : fout.text());
        }
        QString premie = offerte.firstChildElement(QStringLiteral("IndividueleOfferte"))
                             .firstChildElement(QStringLiteral("Resultaat"))
                             .firstChildElement(QStringLiteral("Premie"))
                             .text()
                             .trimmed();
        bool ok = false;
        const double waarde = premie.toDouble(&ok);
        uitvoerDirect().uitvoerPremie = ok ? waarde : 0.0;
        return 0;
    } catch (const soap::SoapFoutT &e) {
        return weiger(QStringLiteral("De premie van Legal and General kon niet worden berekend.\r") + e.tekst());
    }
}

void registreerLegalGeneralFamilie(BlackboxRegistryT &aRegistry)
{
    aRegistry.registreer<LandGrisicoBBT>();
}
