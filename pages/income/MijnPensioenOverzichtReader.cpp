#include "pages/income/MijnPensioenOverzichtReader.h"

#include "core/base/Exceptions.h"
#include "core/platform/EnvironmentInstellingen.h"
#include "model/ModelZelfstandigInkomen.h"
#include "ui/controls/FormRunner.h"
#include "ui/controls/TarvoShowMessage.h"

#include <QFile>
#include <QHash>
#include <QList>
#include <QXmlStreamReader>

#include <algorithm>
#include <optional>

const QString MijnPensioenOverzichtReaderT::kDomein = QStringLiteral("mijnpensioenoverzicht.nl");
const QString MijnPensioenOverzichtReaderT::kAdresInstelling =
    QStringLiteral("MijnPensioenOverzichtAdres");
const QString MijnPensioenOverzichtReaderT::kStandaardAdres =
    QStringLiteral("https://www.mijnpensioenoverzicht.nl");
const QString MijnPensioenOverzichtReaderT::kGeenUPOs =
    QStringLiteral("Er zijn geen UPO's geimporteerd");
const QString MijnPensioenOverzichtReaderT::kVraagTitel =
    QStringLiteral("Geef de locatie van het MijnPensioenOverzicht-bestand aan");

namespace {

const QString kOverlijden = QStringLiteral("overlijden");
const QString kOverlijdenPartner = QStringLiteral("overlijdenpartner");
const QString kAchttien = QStringLiteral("018");
const QString kWezenWaarschuwing[] = {
    QStringLiteral("      Let op: Voor dit pensioen geldt dat het wezenpensioen een"),
    QStringLiteral("      totaalbedrag is, en niet een bedrag per kind. U moet het "),
    QStringLiteral("      ingevulde bedrag nog delen door het aantal meetellende kinderen"),
};

enum class PensioenSoortT { Ouderdom, Partner, Wezen };

// One entry of the file, its numbers converted.
struct RegelT
{
    PensioenSoortT soort;
    QString sleutel;
    QString uitvoerder;
    // Old age.
    int teBereiken = 0;
    int opgebouwd = 0;
    int van = 0;
    std::optional<int> tot; // none: lifelong
    // Partner and orphan.
    std::optional<int> bedrag;
    bool totOverlijden = false;
    bool vanOverlijdenPartner = false;
    bool tot18 = false;
    bool perKind = false;
};

// Reads and converts the whole file; raises with the reason on any fault.
class BestandLezerT
{
public:
    explicit BestandLezerT(const QString &aFileName) : fNaam(aFileName) {}

    // None when the file lacks "PensioenGegevens" or "Details".
    std::optional<QList<RegelT>> lees()
    {
        QFile file(fNaam);
        if (!file.open(QIODevice::ReadOnly))
            throw ETarvoError(QStringLiteral("Het bestand \"%1\" kan niet worden geopend: %2")
                                  .arg(fNaam, file.errorString()));
        fXml.setDevice(&file);
        bool gevonden = false;
        while (volgendElement()) {
            if (fXml.name() == QLatin1String("PensioenGegevens"))
                gevonden = pensioenGegevens();
            else
                fXml.skipCurrentElement();
        }
        // The rest of the document must be well-formed too.
        while (!fXml.atEnd())
            volgend();
        fout();
        if (!gevonden)
            return std::nullopt;
        return fRegels;
    }

private:
    void fout()
    {
        if (fXml.hasError())
            throw ETarvoError(QStringLiteral("Het bestand \"%1\" is geen geldig XML-bestand "
                                             "(regel %2): %3")
                                  .arg(fNaam)
                                  .arg(fXml.lineNumber())
                                  .arg(fXml.errorString()));
    }

    // The next token; a DTD is refused, so no entity is ever declared.
    QXmlStreamReader::TokenType volgend()
    {
        const QXmlStreamReader::TokenType token = fXml.readNext();
        if (token == QXmlStreamReader::DTD || token == QXmlStreamReader::EntityReference)
            throw ETarvoError(
                QStringLiteral("Het bestand \"%1\" bevat een documenttypedefinitie of entiteit; "
                               "zulke bestanden worden niet gelezen.")
                    .arg(fNaam));
        return token;
    }

    // The next child element of the current element; false at its end.
    bool volgendElement()
    {
        while (!fXml.atEnd()) {
            const QXmlStreamReader::TokenType token = volgend();
            if (token == QXmlStreamReader::StartElement)
                return true;
            if (token == QXmlStreamReader::EndElement)
                return false;
        }
        fout();
        return false;
    }

    // The first "Details" counts, as a search among the children finds it.
    bool pensioenGegevens()
    {
        bool details = false;
        while (volgendElement()) {
            if (!details && fXml.name() == QLatin1String("Details")) {
                details = true;
                detailsLezen();
            } else {
                fXml.skipCurrentElement();
            }
        }
        return details;
    }

    void detailsLezen()
    {
        bool ouderdom = false, partner = false, wezen = false;
        while (volgendElement()) {
            const auto naam = fXml.name();
            if (!ouderdom && naam == QLatin1String("OuderdomsPensioen")) {
                ouderdom = true;
                groep(PensioenSoortT::Ouderdom);
            } else if (!partner && naam == QLatin1String("PartnerPensioen")) {
                partner = true;
                groep(PensioenSoortT::Partner);
            } else if (!wezen && naam == QLatin1String("WezenPensioen")) {
                wezen = true;
                groep(PensioenSoortT::Wezen);
            } else {
                fXml.skipCurrentElement();
            }
        }
        // The walks go group by group: old age, partner, orphans.
        std::stable_sort(fRegels.begin(), fRegels.end(), [](const RegelT &a, const RegelT &b) {
            return int(a.soort) < int(b.soort);
        });
    }

    void groep(PensioenSoortT aSoort)
    {
        while (volgendElement()) {
            const bool aow = fXml.name() == QLatin1String("AOW");
            const QXmlStreamAttributes attributen = fXml.attributes();
            const QString element = fXml.name().toString();
            fXml.skipCurrentElement();
            if (aSoort == PensioenSoortT::Ouderdom && aow)
                continue;
            fRegels << regel(aSoort, element, attributen);
        }
    }

    int getal(const QString &anElement, const QXmlStreamAttributes &someAttributen,
              const QString &anAttribuut, bool eenLeeftijd = false) const
    {
        QString tekst = someAttributen.value(anAttribuut).toString();
        if (eenLeeftijd)
            tekst = MijnPensioenOverzichtReaderT::AgeText(tekst);
        bool ok = false;
        const int waarde = tekst.trimmed().toInt(&ok, 10);
        if (!ok)
            throw ETarvoError(QStringLiteral("Het bestand \"%1\" bevat bij \"%2\" geen geldig getal "
                                             "in \"%3\": \"%4\".")
                                  .arg(fNaam, anElement, anAttribuut, tekst));
        return waarde;
    }

    RegelT regel(PensioenSoortT aSoort, const QString &anElement, const QXmlStreamAttributes &a) const
    {
        RegelT r;
        r.soort = aSoort;
        r.sleutel = a.value(QLatin1String("herkenningsnummer")).toString();
        const QString van = a.value(QLatin1String("van")).toString();
        const QString tot = a.value(QLatin1String("tot")).toString();
        switch (aSoort) {
        case PensioenSoortT::Ouderdom:
            r.uitvoerder = a.value(QLatin1String("pensioenuitvoerder")).toString();
            r.teBereiken = getal(anElement, a, QStringLiteral("tebereiken"));
            r.opgebouwd = getal(anElement, a, QStringLiteral("opgebouwd"));
            r.van = getal(anElement, a, QStringLiteral("van"), true);
            if (MijnPensioenOverzichtReaderT::AgeText(tot) != kOverlijden)
                r.tot = getal(anElement, a, QStringLiteral("tot"), true);
            break;
        case PensioenSoortT::Partner:
            r.totOverlijden = tot == kOverlijden;
            r.vanOverlijdenPartner = van == kOverlijdenPartner;
            if (r.totOverlijden || r.vanOverlijdenPartner)
                r.bedrag = getal(anElement, a, QStringLiteral("bedrag"));
            break;
        case PensioenSoortT::Wezen:
            r.bedrag = getal(anElement, a, QStringLiteral("bedrag"));
            r.tot18 = MijnPensioenOverzichtReaderT::AgeText(tot) == kAchttien;
            r.perKind = a.value(QLatin1String("perkind")) == QLatin1String("true");
            break;
        }
        return r;
    }

    QString fNaam;
    QXmlStreamReader fXml;
    QList<RegelT> fRegels;
};

void pasToe(const RegelT &r, UPODataT &upo, int anEigenaar)
{
    switch (r.soort) {
    case PensioenSoortT::Ouderdom:
        upo.UpoEigenaar.setValue(anEigenaar);
        upo.ImportNote = r.uitvoerder;
        upo.UpoDienstVerband.setValue(r.opgebouwd == r.teBereiken ? 0 : 1);
        upo.UpoLeeftijd.setValue(r.van);
        upo.UpoWerkgever.setValue(r.uitvoerder);
        if (!r.tot) {
            upo.UpoOP.setValue(r.teBereiken);
        } else {
            upo.UpoStartLeeftijdVroegPensioen.setValue(r.van);
            upo.UpoEindLeeftijdVroegPensioen.setValue(*r.tot);
            upo.UpoVroegPensioen.setValue(r.teBereiken);
        }
        break;
    case PensioenSoortT::Partner:
        if (r.totOverlijden)
            upo.UpoNPnaPD.setValue(*r.bedrag);
        if (r.vanOverlijdenPartner)
            upo.UpoNPvoorPD.setValue(*r.bedrag);
        break;
    case PensioenSoortT::Wezen:
        if (r.tot18) {
            upo.upoWP18voorPD.setValue(*r.bedrag);
            upo.upoWP18NaPD.setValue(*r.bedrag);
        } else {
            upo.upoWPvoorPD.setValue(*r.bedrag);
            upo.upoWPNaPD.setValue(*r.bedrag);
        }
        if (!r.perKind)
            for (const QString &regel : kWezenWaarschuwing)
                upo.ImportNote += QLatin1Char('\r') + regel;
        break;
    }
}

} // namespace

QString MijnPensioenOverzichtReaderT::SiteAdres()
{
    const QString adres =
        EnvironmentInstellingenObjectT::getInstance().readString(kAdresInstelling, true).trimmed();
    return adres.isEmpty() ? kStandaardAdres : adres;
}

QString MijnPensioenOverzichtReaderT::AgeText(const QString &aText)
{
    return aText.size() == 4 || aText.size() == 5 ? aText.right(3) : aText;
}

QString MijnPensioenOverzichtReaderT::AskFileName() const
{
    OpenFileRequestT vraag;
    vraag.caption = kVraagTitel;
    // The dialog starts in the user's temporary folder.
    vraag.folder = QStringLiteral("%Temp%");
    vraag.filter = QStringLiteral("text files (*.xml)");
    return GetFormRunner().openFileName(vraag);
}

UPODataT &MijnPensioenOverzichtReaderT::FindOrAddStatement(const QString &aKey,
                                                          UPOArrayFieldT &aList)
{
    if (!aKey.isEmpty())
        for (int i = aList.getCount() - 1; i >= 0; --i)
            if (aList.getUPO(i).Herkenningsnummer == aKey)
                return aList.getUPO(i);
    auto &upo = static_cast<UPODataT &>(aList.addNew());
    upo.Herkenningsnummer = aKey;
    return upo;
}

QString MijnPensioenOverzichtReaderT::SummaryText(const UPOArrayFieldT &aList)
{
    QString tekst;
    for (int i = 0; i < aList.getCount(); ++i)
        if (!aList.getUPO(i).ImportNote.isEmpty())
            tekst += aList.getUPO(i).ImportNote + QLatin1Char('\r');
    return tekst.isEmpty() ? kGeenUPOs : tekst;
}

bool MijnPensioenOverzichtReaderT::ReadFile(const QString &aFileName, UPOArrayFieldT &aList,
                                            int anEigenaar) const
{
    const std::optional<QList<RegelT>> regels = BestandLezerT(aFileName).lees();
    if (!regels)
        return false;
    for (const RegelT &regel : *regels)
        pasToe(regel, FindOrAddStatement(regel.sleutel, aList), anEigenaar);
    return MessageBoxEx(SummaryText(aList), QStringLiteral("Geimporteerde UPO's van ") + kDomein,
                        MB_OKCANCEL) == IDOK;
}
