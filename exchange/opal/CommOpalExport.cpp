#include "exchange/opal/CommOpalExport.h"

#include "core/base/Dates.h"
#include "core/platform/EnvironmentInstellingen.h"
#include "model/ModelBeleggingsrekening.h"
#include "model/ModelBerekeningItem.h"
#include "model/ModelDossier.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cmath>

namespace {

// The most cash flows a project file may hold before it is refused.
constexpr int kMaxKasstromen = 500;

const QString kGeenProjectdata = QStringLiteral("Geen projectdata beschikbaar");
const QString kVerkeerdeVersie = QStringLiteral("wrong xml versionprojectdata.xml");
const QString kBelastingAan =
    QStringLiteral("In Opal moet de \"Belasting ten laste van vermogen\" zijn uitgeschakeld");
const QString kGeindexeerd = QStringLiteral("In Opal mogen de kasstromen niet zijn ge\u00efndexeerd");
const QString kInflatieAan = QStringLiteral("In Opal moet de \"Prijsinflatie\" zijn uitgeschakeld");
const QString kGeenResultaten = QStringLiteral("Geen portfolioresultdata beschikbaar");

QString ongeldigBestand(const QString &aNaam, const QString &aElement)
{
    return QStringLiteral("Het bestand %1 van Opal bevat bij \"%2\" geen geldig getal en is apart gezet; "
                          "er is niets overgenomen.")
        .arg(aNaam, aElement);
}

// What a project file says, read whole before anything is applied.
struct OpalProjectT
{
    bool heeftDoelen = false;
    int doeljaar = 0;
    bool heeftStartkapitaal = false;
    double startkapitaal = 0.0;
    std::vector<OpalMutatieT> kasstromen;
};

// Reads the checked parts of a project; the element whose number is bad
// otherwise.
std::optional<QString> leesProject(const QDomElement &aProject, OpalProjectT &aUit)
{
    const QDomElement start = OpalKind(aProject, QStringLiteral("CapitalStartValue"));
    aUit.heeftStartkapitaal = !TCommOpalExport::ReadTextNode(start).trimmed().isEmpty();
    const auto startkapitaal = TCommOpalExport::ReadFloatNode(start);
    if (!startkapitaal)
        return QStringLiteral("CapitalStartValue");
    aUit.startkapitaal = *startkapitaal;
    const QDomElement doelen = OpalKind(aProject, QStringLiteral("Objectives"));
    aUit.heeftDoelen = !doelen.isNull();
    if (aUit.heeftDoelen) {
        const auto jaar = TCommOpalExport::ReadIntegerNode(OpalKind(doelen, QStringLiteral("TargetYear")));
        if (!jaar)
            return QStringLiteral("TargetYear");
        aUit.doeljaar = *jaar;
    }
    const QDomElement kasstromen = OpalKind(aProject, QStringLiteral("CashFlows"));
    int aantal = 0;
    for (QDomElement k = kasstromen.firstChildElement(); !k.isNull(); k = k.nextSiblingElement()) {
        if (++aantal > kMaxKasstromen)
            return QStringLiteral("CashFlows");
        const auto waarde = TCommOpalExport::ReadFloatNode(OpalKind(k, QStringLiteral("Value")));
        if (!waarde)
            return QStringLiteral("Value");
        const auto van = TCommOpalExport::ReadIntegerNode(OpalKind(k, QStringLiteral("StartPeriod")));
        const auto tot = TCommOpalExport::ReadIntegerNode(OpalKind(k, QStringLiteral("EndPeriod")));
        if (!van || *van < 1 || *van > 9999)
            return QStringLiteral("StartPeriod");
        if (!tot || *tot < 1 || *tot > 9999)
            return QStringLiteral("EndPeriod");
        OpalMutatieT m;
        m.omschrijving = TCommOpalExport::ReadTextNode(OpalKind(k, QStringLiteral("Description")));
        m.opname = !(*waarde > 0.0);
        m.begin = MakeDate(1, 1, *van);
        m.eind = MakeDate(31, 12, *tot);
        m.termijn = 5;
        m.bedrag = std::fabs(*waarde);
        aUit.kasstromen.push_back(m);
    }
    return std::nullopt;
}

void vervangStortingen(BeleggingsrekeningDataT &aRekening, const std::vector<OpalMutatieT> &aMutaties)
{
    ExtraStortingenFieldT &lijst = aRekening.ExtraStortingen;
    lijst.clear();
    for (const OpalMutatieT &m : aMutaties) {
        ExtraStortingDataT &item = lijst.addNew();
        item.Omschrijving.setValue(m.omschrijving);
        item.OpnameStorting.setValue(m.opname ? 1 : 0);
        if (m.begin >= 1.0)
            item.BeginDatum.setValue(m.begin);
        if (m.eind >= 1.0)
            item.EindDatum.setValue(m.eind);
        item.Bedrag.setValue(m.bedrag);
        item.Termijn.setValue(static_cast<TermijnT>(m.termijn));
    }
}

// The bytes of an Opal file when they are a well-formed document.
std::optional<QByteArray> leesbareInhoud(const QString &aPad)
{
    QFile bestand(aPad);
    if (QFileInfo(aPad).size() > OpalBestanden::kMaxBestandsGrootte || !bestand.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QByteArray inhoud = bestand.readAll();
    QDomDocument controle;
    if (!controle.setContent(inhoud))
        return std::nullopt;
    return inhoud;
}

} // namespace

void OpalPasInlegAan(OpalInlegT &anInleg, double aStartkapitaal, double anOpgeslagenVrijVermogen)
{
    double &e = anInleg.eigenWoningReserve;
    double &v = anInleg.vrijVermogen;
    const double s = aStartkapitaal;
    if (e + v < s) {
        v += s - (e + v);
    } else if (e + v > s) {
        const double d = (e + v) - s;
        if (anOpgeslagenVrijVermogen >= d) {
            v -= d;
        } else if (e > 0.0 && e > s) {
            v = 0.0;
            e = s;
        } else if (e > 0.0) {
            v = s - e;
        } else {
            v = s;
            e = 0.0;
        }
    }
}

TCommOpalExport::TCommOpalExport(OpalMapT aMap) : fMap(std::move(aMap)) {}

bool TCommOpalExport::IsSupportedVersion(const QDomElement &aNode)
{
    return !aNode.isNull() && aNode.text() == OpalBestanden::kVersie;
}

std::optional<double> TCommOpalExport::ReadFloatNode(const QDomElement &aNode)
{
    return aNode.isNull() ? 0.0 : OpalTekst::leesGetal(aNode.text());
}

std::optional<int> TCommOpalExport::ReadIntegerNode(const QDomElement &aNode)
{
    const QString tekst = aNode.isNull() ? QString() : aNode.text().trimmed();
    if (tekst.isEmpty())
        return 0;
    bool ok = false;
    const int waarde = tekst.toInt(&ok);
    return ok ? std::optional<int>(waarde) : std::nullopt;
}

QString TCommOpalExport::ReadTextNode(const QDomElement &aNode)
{
    return aNode.isNull() ? QString() : aNode.text();
}

void TCommOpalExport::ReadProjectData(OpalInlegT &anInleg, const HypotheekBerekeningItemDataT &aBerekening,
                                      QString &aMelding, BeleggingsrekeningDataT &aRekening)
{
    aMelding.clear();
    const QString pad = fMap.bestand(OpalBestanden::kProjectBestand);
    if (pad.isEmpty()) {
        aMelding = fMap.getFout();
        return;
    }
    if (!QFile::exists(pad)) {
        aMelding = kGeenProjectdata + QStringLiteral("\n\r") + pad;
        return;
    }
    QDomDocument document;
    if (!LaadOpalBestand(pad, document, aMelding))
        return;
    const QDomElement project = document.documentElement();
    if (project.tagName() != QLatin1String("Project") ||
        !IsSupportedVersion(OpalKind(project, QStringLiteral("Version")))) {
        aMelding = kVerkeerdeVersie;
        StoreResults(aRekening);
        return;
    }
    // The switches Opal must have off; the deposits stay as they were.
    const QDomElement belasting = OpalKind(project, QStringLiteral("TaxSettings"));
    if (!belasting.isNull() && ReadTextNode(OpalKind(belasting, QStringLiteral("UseTax"))) != QLatin1String("0")) {
        aMelding = kBelastingAan;
        return;
    }
    const QDomElement kasstromen = OpalKind(project, QStringLiteral("CashFlows"));
    for (QDomElement k = kasstromen.firstChildElement(); !k.isNull(); k = k.nextSiblingElement())
        if (ReadTextNode(OpalKind(k, QStringLiteral("Indexation"))) != QLatin1String("0")) {
            aMelding = kGeindexeerd;
            return;
        }
    const QDomElement doelen = OpalKind(project, QStringLiteral("Objectives"));
    if (!doelen.isNull() && ReadTextNode(OpalKind(doelen, QStringLiteral("InflationType"))) != QLatin1String("-1")) {
        aMelding = kInflatieAan;
        return;
    }
    OpalProjectT gelezen;
    if (const auto fout = leesProject(project, gelezen)) {
        ZetOpalBestandApart(pad);
        aMelding = ongeldigBestand(OpalBestanden::kProjectBestand, *fout);
        return;
    }
    // Read whole: apply.
    if (gelezen.heeftDoelen) {
        const TDateTime ingang = aBerekening.Ingangsdatum.getValue();
        aRekening.Looptijd.setValue(gelezen.doeljaar == 0 ? 0
                                                          : gelezen.doeljaar - (ingang >= 1.0 ? YearOfDate(ingang) : 0));
    }
    std::vector<OpalMutatieT> stortingen;
    OpalMutatieT eerste;
    eerste.omschrijving = QStringLiteral("Eerste inleg");
    eerste.begin = aRekening.IngangsDatum.getValue();
    eerste.bedrag = gelezen.startkapitaal;
    eerste.termijn = 0;
    stortingen.push_back(eerste);
    if (gelezen.heeftStartkapitaal)
        OpalPasInlegAan(anInleg, gelezen.startkapitaal, aRekening.OpalInlegVVM.getValue());
    stortingen.insert(stortingen.end(), gelezen.kasstromen.begin(), gelezen.kasstromen.end());
    vervangStortingen(aRekening, stortingen);
    StoreResults(aRekening);
}

void TCommOpalExport::StoreResults(BeleggingsrekeningDataT &aRekening)
{
    if (!fMap.isGeldig())
        return;
    for (const QString &rapport : OpalBestanden::kRapporten) {
        const QString bron = fMap.bestand(rapport);
        const QFileInfo info(bron);
        // Only a plain file of Opal's is copied, never what a link points to.
        if (!info.exists() || info.isSymLink() || !info.isFile())
            continue;
        const QString doel = fMap.rapportKopie(rapport);
        QFile::remove(doel);
        QFile::copy(bron, doel);
    }
    if (const auto project = leesbareInhoud(fMap.bestand(OpalBestanden::kProjectBestand)))
        aRekening.OpalProjectData.setValue(OpalTekst::naarBase64(*project));
    if (const auto resultaten = leesbareInhoud(fMap.bestand(OpalBestanden::kResultatenBestand)))
        aRekening.OpalResultData.setValue(OpalTekst::naarBase64(*resultaten));
}

OpalResultatenT TCommOpalExport::leesResultaten(const BeleggingsrekeningDataT &aRekening, QString &aMelding)
{
    aMelding.clear();
    OpalResultatenT uit;
    const QString pad = fMap.bestand(OpalBestanden::kResultatenBestand);
    if (pad.isEmpty()) {
        aMelding = fMap.getFout();
        return uit;
    }
    if (!fResultaten) {
        if (!QFile::exists(pad) && !aRekening.OpalResultData.getValue().isEmpty()) {
            QDomDocument kopie;
            const auto xml = OpalTekst::uitBase64(aRekening.OpalResultData.getValue());
            if (xml && kopie.setContent(*xml))
                SchrijfOpalBestand(pad, kopie);
        }
        if (!QFile::exists(pad)) {
            aMelding = kGeenResultaten + QStringLiteral("\n\r") + pad;
            return uit;
        }
        QDomDocument document;
        if (!LaadOpalBestand(pad, document, aMelding))
            return uit;
        fResultaten = std::move(document);
    }
    const QDomElement resultaten = fResultaten->documentElement();
    if (resultaten.tagName() != QLatin1String("Results") ||
        !IsSupportedVersion(OpalKind(resultaten, QStringLiteral("Version"))))
        return uit;
    const QDomElement portefeuille = OpalKind(resultaten, QStringLiteral("SelectedPortfolio"));
    if (!portefeuille.isNull()) {
        uit.profiel = ReadTextNode(OpalKind(portefeuille, QStringLiteral("PortfolioName")));
        const QDomElement uitvoering = OpalKind(resultaten, QStringLiteral("SelectedImplementation"));
        if (!uitvoering.isNull())
            uit.profiel = ReadTextNode(OpalKind(uitvoering, QStringLiteral("ImplementationProfileName")));
    }
    const QDomElement waarden = OpalKind(resultaten, QStringLiteral("ExpectedCapitalValues"));
    for (QDomElement w = waarden.firstChildElement(); !w.isNull(); w = w.nextSiblingElement()) {
        if (uit.verwachtKapitaal.size() == std::tuple_size_v<PortefeuilleTabelT>)
            break; // the table holds 99 years; the rest is left out
        const auto waarde = ReadFloatNode(OpalKind(w, QStringLiteral("Value")));
        if (!waarde) {
            fResultaten.reset();
            ZetOpalBestandApart(pad);
            aMelding = ongeldigBestand(OpalBestanden::kResultatenBestand, QStringLiteral("Value"));
            return OpalResultatenT{};
        }
        uit.verwachtKapitaal.push_back(*waarde);
    }
    const QDomElement doel = OpalKind(resultaten, QStringLiteral("CapitalObjective"));
    if (!doel.isNull()) {
        const auto einddoel = ReadFloatNode(OpalKind(doel, QStringLiteral("ExpectedCapital")));
        if (!einddoel) {
            fResultaten.reset();
            ZetOpalBestandApart(pad);
            aMelding = ongeldigBestand(OpalBestanden::kResultatenBestand, QStringLiteral("ExpectedCapital"));
            return OpalResultatenT{};
        }
        uit.einddoel = *einddoel;
    }
    uit.gelezen = true;
    return uit;
}

OpalResultatenT TCommOpalExport::ReadPortfolioResults(PortefeuilleTabelT &aTabel,
                                                      const BeleggingsrekeningDataT &aRekening, QString &aMelding)
{
    OpalResultatenT uit = leesResultaten(aRekening, aMelding);
    std::copy(uit.verwachtKapitaal.begin(), uit.verwachtKapitaal.end(), aTabel.begin());
    return uit;
}

OpalResultatenT TCommOpalExport::ReadPortfolioResults(BeleggingsrekeningDataT &aRekening, QString &aMelding)
{
    OpalResultatenT uit = leesResultaten(aRekening, aMelding);
    if (uit.profiel)
        aRekening.OpalProfiel.setValue(*uit.profiel);
    if (uit.einddoel)
        aRekening.Einddoel.setValue(*uit.einddoel);
    return uit;
}

OpalMapT OpalMapVanRekening(const BeleggingsrekeningDataT &aRekening)
{
    const DataObjectT *object = &aRekening;
    while (object != nullptr) {
        if (const auto *dossier = dynamic_cast<const NewDossierDataT *>(object))
            return OpalMapT(EnvironmentInstellingenObjectT::getInstance().getRapportUitvoerFolder(),
                            dossier->HypotheekId.getValue());
        const DataContainerFieldT *veld = object->getOwnerField();
        object = veld != nullptr ? veld->getOwnerObject() : nullptr;
    }
    return OpalMapT();
}

FactoryExtensions::PortefeuilleLezerT OpalPortefeuilleLezer()
{
    return [](const BeleggingsrekeningDataT &aRekening, PortefeuilleTabelT &aTabel) {
        const OpalMapT map = OpalMapVanRekening(aRekening);
        if (!map.isGeldig())
            return;
        QString melding;
        TCommOpalExport(map).ReadPortfolioResults(aTabel, aRekening, melding);
    };
}
