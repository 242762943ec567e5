#pragma once

// The incoming HDN messages' tests: the messages lenders and valuers send
// (built here as the HDN client delivers them), a fake HDN client that puts
// them and its envelopes in the in folder, and a fixture with the office's
// folders, the dossier database and the document-status database on SQLite
// or PostgreSQL, a fixed clock and the processor's reports collected.

#include "core/base/Dates.h"
#include "core/platform/EnvironmentInstellingen.h"
#include "hdn/exchange/documents/KestrDbController.h"
#include "hdn/exchange/incoming/HDNBerichtProcessor.h"
#include "tests/hdn/exchange/HDNDossierTestSupport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <optional>

namespace hdn_inkomend_test {

using namespace hdn_test;

// ---- messages ---------------------------------------------------------------------------------

inline QString header(const QString &anAanvraag, const QString &aVerzender = QStringLiteral("Oranjebank"),
                      const QString &anOntvanger = QStringLiteral("123456"),
                      const QString &aBerichtSoort = QString())
{
    QString kop = QStringLiteral("<Header><VerzenderNaam>%1</VerzenderNaam><OntvangerNrHDN>%2</OntvangerNrHDN>"
                                 "<AanvraagVolgNr>%3</AanvraagVolgNr>")
                      .arg(aVerzender, anOntvanger, anAanvraag);
    if (!aBerichtSoort.isEmpty())
        kop += QStringLiteral("<BerichtSoort>%1</BerichtSoort>").arg(aBerichtSoort);
    return kop + QStringLiteral("</Header>");
}

inline QString printDoc(const QByteArray &aInhoud, const QString &aType = QStringLiteral("PDF PDF-file"))
{
    // MIME Base64 as lenders write it: lines of 76 characters.
    QByteArray data = aInhoud.toBase64();
    QByteArray regels;
    for (qsizetype i = 0; i < data.size(); i += 76)
        regels += data.mid(i, 76) + "\r\n";
    return QStringLiteral("<PrintDoc><BestandType>%1</BestandType><EncodedData>%2</EncodedData></PrintDoc>")
        .arg(aType, QString::fromLatin1(regels));
}

// A status message answering an application of aRespons ("AX…"); the
// specification element only when aCode is given.
inline QString statusBericht(const QString &anAanvraag, const QString &aRespons, const std::optional<QString> &aCode,
                             const QString &anUrl = QString())
{
    const QString soort = aRespons.left(2);
    QString status = QStringLiteral("<ResponsOpBerichtSoort>%1</ResponsOpBerichtSoort>").arg(aRespons);
    if (aCode)
        status += QStringLiteral("<%1BerichtStatusSpecificatie><Status%1Bericht>%2</Status%1Bericht>"
                                 "</%1BerichtStatusSpecificatie>")
                      .arg(soort, *aCode);
    if (!anUrl.isEmpty())
        status += QStringLiteral("<URL>%1</URL>").arg(anUrl);
    return QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<StatusMelding>%1<Status>%2</Status>"
                          "</StatusMelding>")
        .arg(header(anAanvraag, QStringLiteral("Oranjebank"), QStringLiteral("123456"),
                    QStringLiteral("SX StatusMelding")),
             status);
}

inline QString offerte(const QString &anAanvraag, const QString &aVerzender, bool anOfferteData,
                       const QList<QByteArray> &somePdfs = {})
{
    QString tekst = QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<Offerte>") +
                    header(anAanvraag, aVerzender, QStringLiteral("123456"), QStringLiteral("OX Offerte"));
    if (anOfferteData)
        tekst += QStringLiteral("<OfferteData><Financier>Oranjebank N.V.</Financier><PlaatsNaam>Amsterdam</PlaatsNaam>"
                                "<KvKNummer>33031431</KvKNummer><Kenmerk>OF-77</Kenmerk>"
                                "<ResponsOpBerichtSoort>AX OfferteAanvraag</ResponsOpBerichtSoort>"
                                "<AcceptatieDt><Dag>16</Dag><Maand>3</Maand><Jaar>2026</Jaar></AcceptatieDt>"
                                "<GeldigheidsDt><Dag>16</Dag><Maand>6</Maand><Jaar>2026</Jaar></GeldigheidsDt>"
                                "</OfferteData>");
    for (const QByteArray &pdf : somePdfs)
        tekst += printDoc(pdf);
    return tekst + QStringLiteral("</Offerte>");
}

inline QString taxatieRapport(const QString &anAanvraag, bool anOpdrachtnemer, bool anOordeel,
                              const QByteArray &aRapport = QByteArrayLiteral("%PDF rapport"))
{
    QString tekst = QStringLiteral("<TaxatieRapport>") + header(anAanvraag, QStringLiteral("Taxatiehuis")) +
                    QStringLiteral("<Bijlagen>") + printDoc(aRapport) + QStringLiteral("</Bijlagen>");
    if (anOpdrachtnemer)
        tekst += QStringLiteral("<Opdrachtnemer><TaxatieDt><Dag>2</Dag><Maand>3</Maand><Jaar>2026</Jaar></TaxatieDt>"
                                "</Opdrachtnemer>");
    if (anOordeel)
        tekst += QStringLiteral("<WaardeOordeel><Courantheid>02 Goed</Courantheid></WaardeOordeel>");
    return tekst + QStringLiteral("</TaxatieRapport>");
}

// A document message for one document of a kind ("123 Loonstrook") of a
// party ("client" or "partner").
inline QString documentBericht(const QString &anAanvraag, const QString &aSoort, const QString &aPartij,
                               const QList<QByteArray> &somePdfs)
{
    QString tekst = QStringLiteral("<DocumentBericht>") + header(anAanvraag) +
                    QStringLiteral("<DocumentData><Kenmerk>DK-9</Kenmerk></DocumentData>"
                                   "<DocumentKenmerk><SoortDocument>%1</SoortDocument>"
                                   "<SoortDocumentOmschr>%2</SoortDocumentOmschr><DocumentMijNr>M4</DocumentMijNr>"
                                   "<RedenAanleveringDocument>01 Beoordeling</RedenAanleveringDocument>"
                                   "<Hypotheekgever><RefPartijNAWData IDREF=\"%3\"/></Hypotheekgever>"
                                   "</DocumentKenmerk>"
                                   "<PartijNAWData ID=\"%3\"><VoorLetters>A.</VoorLetters><AchterNaam>Visser"
                                   "</AchterNaam><Geslacht>V vrouwelijk</Geslacht></PartijNAWData>")
                        .arg(aSoort, aSoort.mid(4), aPartij);
    for (const QByteArray &pdf : somePdfs)
        tekst += printDoc(pdf);
    return tekst + QStringLiteral("</DocumentBericht>");
}

struct DADocT
{
    QString soort;  // "003 Werkgeversverklaring"
    QString status; // "01 Aan te leveren"
    QString partij; // "client"; empty: no "Hypotheekgever"
    bool uiterste = true;
};

struct DAPartijDataT
{
    QString id;
    QString achternaam;
    QString geslacht = QStringLiteral("M mannelijk");
};

// A document request; anIndeling places the parties: "eind" after the
// documents, "tussen" between them.
inline QString documentAanvraag(const QString &anAanvraag, const QList<DADocT> &someDocs,
                                const QList<DAPartijDataT> &somePartijen, const QString &aPakketVersie = "4.2",
                                const QString &anIndeling = QStringLiteral("eind"))
{
    QString kop = QStringLiteral("<Header><VerzenderNrHDN>8811</VerzenderNrHDN><VerzenderNaam>Oranjebank"
                                 "</VerzenderNaam><OntvangerNrHDN>123456</OntvangerNrHDN><OntvangerNaam>Adviesbureau"
                                 "</OntvangerNaam><BerichtSoort>DA DocumentAanvraag</BerichtSoort><AanvraagVolgNr>%1"
                                 "</AanvraagVolgNr><AanvraagVersie>2</AanvraagVersie><PakketNaam>Bankpakket"
                                 "</PakketNaam>")
                      .arg(anAanvraag);
    if (!aPakketVersie.isEmpty())
        kop += QStringLiteral("<PakketVersie>%1</PakketVersie>").arg(aPakketVersie);
    kop += QStringLiteral("<Valuta>EUR</Valuta><VerzendDt><Dag>1</Dag><Maand>3</Maand><Jaar>2026</Jaar></VerzendDt>"
                          "<VerzendTijd><Uur>9</Uur><Minuten>15</Minuten><Seconden>30</Seconden></VerzendTijd>"
                          "</Header>");
    QStringList documenten;
    for (const DADocT &d : someDocs) {
        QString doc = QStringLiteral("<DocumentKenmerk><SoortDocument>%1</SoortDocument><SoortDocumentOmschr>%2"
                                     "</SoortDocumentOmschr><DocumentStatus>%3</DocumentStatus>"
                                     "<DocumentStatusOmschr>%4</DocumentStatusOmschr>")
                          .arg(d.soort, d.soort.mid(4), d.status, d.status.mid(3));
        if (!d.partij.isEmpty())
            doc += QStringLiteral("<Hypotheekgever><RefPartijNAWData IDREF=\"%1\"/><GeboorteDt><Dag>4</Dag><Maand>5"
                                  "</Maand><Jaar>1980</Jaar></GeboorteDt></Hypotheekgever>")
                       .arg(d.partij);
        doc += QStringLiteral("<DocumentStatusDt><Dag>1</Dag><Maand>3</Maand><Jaar>2026</Jaar></DocumentStatusDt>"
                              "<DocumentStatusTijd><Uur>9</Uur><Minuten>0</Minuten><Seconden>0</Seconden>"
                              "</DocumentStatusTijd>");
        if (d.uiterste)
            doc += QStringLiteral("<UitersteAanleverDt><Dag>31</Dag><Maand>3</Maand><Jaar>2026</Jaar>"
                                  "</UitersteAanleverDt>");
        documenten << doc + QStringLiteral("</DocumentKenmerk>");
    }
    QStringList partijen;
    for (const DAPartijDataT &p : somePartijen)
        partijen << QStringLiteral("<PartijNAWData ID=\"%1\"><AchterNaam>%2</AchterNaam><VoorLetters>J</VoorLetters>"
                                   "<Geslacht>%3</Geslacht></PartijNAWData>")
                        .arg(p.id, p.achternaam, p.geslacht);
    QString lijf;
    if (anIndeling == QLatin1String("tussen") && !documenten.isEmpty()) {
        lijf = documenten.first() + partijen.join(QString()) + documenten.mid(1).join(QString());
    } else {
        lijf = documenten.join(QString()) + partijen.join(QString());
    }
    return QStringLiteral("<DocumentAanvraagBericht>") + kop +
           QStringLiteral("<DocumentData><Kenmerk>DA-1</Kenmerk></DocumentData>") + lijf +
           QStringLiteral("</DocumentAanvraagBericht>");
}

// ---- the fake HDN client ----------------------------------------------------------------------

// Delivers files into the in folder as the HDN communication software does,
// each with the moment it says (the processor takes the newest first).
class HDNClientNepT
{
public:
    explicit HDNClientNepT(QString anIndir) : fIndir(std::move(anIndir)) {}

    QString lever(const QString &aNaam, const QByteArray &aInhoud, const QDateTime &aMoment = {})
    {
        const QString pad = QDir(fIndir).filePath(aNaam);
        QFile bestand(pad);
        if (!bestand.open(QIODevice::WriteOnly | QIODevice::Truncate))
            ADD_FAILURE() << "cannot write " << pad.toStdString();
        bestand.write(aInhoud);
        bestand.close();
        zetTijd(pad, aMoment.isValid() ? aMoment : QDateTime(QDate(2026, 3, 2), QTime(9, 0, fVolgende++)));
        return pad;
    }
    QString lever(const QString &aNaam, const QString &aTekst, const QDateTime &aMoment = {})
    {
        return lever(aNaam, aTekst.toUtf8(), aMoment);
    }
    // An envelope listing these lines ("DEST=0" first, as the client writes it).
    QString envelop(const QString &aNaam, const QStringList &someRegels, const QDateTime &aMoment = {})
    {
        QByteArray inhoud = "DEST=0\r\n";
        for (const QString &regel : someRegels)
            inhoud += regel.toUtf8() + "\r\n";
        return lever(aNaam, inhoud, aMoment);
    }
    // "BERICHT1=<in folder>/<name>".
    QString regel(const QString &aNaam, int anIndex = 1) const
    {
        return QStringLiteral("BERICHT%1=").arg(anIndex) + QDir(fIndir).filePath(aNaam);
    }
    static void zetTijd(const QString &aPad, const QDateTime &aMoment)
    {
        QFile bestand(aPad);
        if (bestand.open(QIODevice::ReadWrite))
            bestand.setFileTime(aMoment, QFileDevice::FileModificationTime);
    }
    const QString &indir() const { return fIndir; }

private:
    QString fIndir;
    int fVolgende = 0;
};

// ---- the fixture ------------------------------------------------------------------------------

// 2 March 2026, 10:00.
inline const QDateTime kInkomendNu(QDate(2026, 3, 2), QTime(10, 0, 0));
inline const QString kKantoorHDNNummer = QStringLiteral("123456");

class HDNInkomendFixtureT : public HDNDossierFixtureT
{
protected:
    HDNInkomendFixtureT() : HDNDossierFixtureT(DateTimeFromQDateTime(kInkomendNu)) {}

    void SetUp() override
    {
        HDNDossierFixtureT::SetUp();
        if (IsSkipped())
            return;
        EnvironmentInstellingenObjectT::getInstance().setGebruikersnaam(QStringLiteral("Verwerker"));
        for (const char *map : {"hdn/outdir", "hdnin/indir", "rapport", "data"})
            QDir().mkpath(path(map));
        fKantoor.hdnLiteMap = path("hdn");
        fKantoor.hdnIndirMap = path("hdnin");
        fKantoor.hdnNummer = kKantoorHDNNummer;
        fKantoor.bedrijfsnaam = QStringLiteral("Adviesbureau De Toekomst");
        fClient = std::make_unique<HDNClientNepT>(indir());
    }
    void TearDown() override
    {
        fProcessor.reset();
        fKestrum.reset();
        EnvironmentInstellingenObjectT::getInstance().setGebruikersnaam(QString());
        HDNDossierFixtureT::TearDown();
    }

    HDNBerichtDienstenT diensten()
    {
        HDNBerichtDienstenT d;
        d.database = [this] { return &db(); };
        d.kantoor = [this](const QString &) { return fKantoor; };
        d.rapportUitvoerMap = [this] { return path("rapport"); };
        d.dataMap = [this] { return path("data"); };
        d.gebruiker = [] { return QStringLiteral("Verwerker"); };
        d.kestrum = [this]() -> TKestrDbController & { return kestrum(); };
        d.punt = [this](const QString &aPunt, BDEObjectTreeStorageT *aStorage) {
            if (fPunt)
                fPunt(aPunt, aStorage);
        };
        return d;
    }
    HDNBerichtProcessorT &processor()
    {
        if (!fProcessor)
            fProcessor = std::make_unique<HDNBerichtProcessorT>(
                QString(), QString(), [this](const QString &aTekst) { fMeldingen << aTekst; }, diensten());
        return *fProcessor;
    }
    TKestrDbController &kestrum()
    {
        if (!fKestrum) {
            if (!fKestrumProfiel)
                fKestrumProfiel = profiel(QStringLiteral("Kestrum"));
            fKestrum = std::make_unique<TKestrDbController>(*fKestrumProfiel, QStringLiteral("Tarvo"),
                                                            QStringLiteral("26.1.0.7"));
        }
        return *fKestrum;
    }
    // One pass; gives the software-error flag.
    bool ronde() { return processor().ProcessIndir(); }

    QString indir() const { return path("hdnin/indir"); }
    QString hdnMap(const QString &anId) const { return path("rapport/") + anId + QStringLiteral("/HDN"); }
    QString bijlageMap(const QString &anId) const { return path("rapport/") + anId; }
    QString apartMap() const { return path("data/HDN apart"); }
    QStringList bestanden(const QString &aMap) const
    {
        return QDir(aMap).entryList(QDir::Files | QDir::Hidden, QDir::Name);
    }

    // A dossier with one calculation; aVul fills it first. Gives its key.
    QString dossierMet(const std::function<void(NewDossierDataT &)> &aVul = {})
    {
        return bewaar([&](NewDossierDataT &d) {
            d.BrowseOnlyNaamClient.setValue(QStringLiteral("Jansen"));
            if (aVul)
                aVul(d);
        });
    }
    // The dossier as stored now, read by a new database object.
    std::unique_ptr<BDEObjectTreeStorageT> opgeslagen(const QString &anId) { return leesOpnieuw(anId); }

    HDNKantoorInstellingenT fKantoor;
    std::unique_ptr<HDNClientNepT> fClient;
    std::unique_ptr<HDNBerichtProcessorT> fProcessor;
    std::unique_ptr<TKestrDbController> fKestrum;
    std::optional<DatabaseProfileT> fKestrumProfiel;
    QStringList fMeldingen;
    std::function<void(const QString &, BDEObjectTreeStorageT *)> fPunt;
};

} // namespace hdn_inkomend_test
