#include "hdn/exchange/incoming/HDNBerichtProcessor.h"

#include "core/base/Clock.h"
#include "core/base/Exceptions.h"
#include "core/platform/Achtergrond.h"
#include "core/platform/EnvironmentInstellingen.h"
#include "core/platform/Log.h"
#include "core/platform/Voortgang.h"
#include "hdn/exchange/HDNBerichtOmgeving.h"
#include "hdn/exchange/HDNOfferte.h"
#include "hdn/exchange/documents/KestrDbController.h"
#include "hdn/exchange/incoming/HDNBerichtBestanden.h"
#include "hdn/exchange/incoming/HDNBerichtLezer.h"
#include "hdn/exchange/incoming/HDNDossierSlot.h"
#include "hdn/exchange/model/HDNStatusWijziging.h"
#include "model/ModelDossier.h"
#include "model/ModelKantoor.h"
#include "model/databases/HypotheekDatabase.h"
#include "model/databases/KantoorDatabase.h"
#include "persistence/DatabaseConnectie.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>


namespace {

const QString kProcessorBron = QStringLiteral("HDNBerichtProcessor");
// The first line of a file tells an XML message from an EDI one.
constexpr qint64 kEersteRegel = 40;

QString zonderScheiding(const QString &aMap)
{
    QString map = aMap.trimmed();
    while (map.size() > 1 && (map.endsWith(QLatin1Char('/')) || map.endsWith(QLatin1Char('\\'))))
        map.chop(1);
    return map;
}

QString submap(const QString &aMap, const char *aNaam)
{
    return zonderScheiding(aMap) + QLatin1Char('/') + QString::fromLatin1(aNaam) + QLatin1Char('/');
}

// The message files of the in folder, newest first; files of the same time
// by name. Hidden names count: a sender's file is never passed over.
QStringList berichtenNieuwsteEerst(const QString &anIndir)
{
    QFileInfoList lijst = QDir(anIndir).entryInfoList({QStringLiteral("*.xml")},
                                                      QDir::Files | QDir::Hidden | QDir::NoSymLinks, QDir::Name);
    std::stable_sort(lijst.begin(), lijst.end(), [](const QFileInfo &a, const QFileInfo &b) {
        return a.lastModified() > b.lastModified();
    });
    QStringList paden;
    for (const QFileInfo &info : std::as_const(lijst))
        paden << info.absoluteFilePath();
    return paden;
}

} // namespace

// ---- the program's services --------------------------------------------------------------------

HDNBerichtDienstenT HDNBerichtDienstenT::programma()
{
    HDNBerichtDienstenT diensten;
    diensten.database = [] { return &HypotheekDatabaseT::getInstance(); };
    diensten.kantoor = [](const QString &aKantoorId) {
        HDNKantoorInstellingenT instellingen;
        KantoorDatabaseT *database = KantoorDatabaseT::getInstance();
        if (KantoorDataT *kantoor = database ? database->getKantoor(aKantoorId) : nullptr) {
            instellingen.hdnLiteMap = kantoor->HDNLiteMap.getValue();
            instellingen.hdnIndirMap = kantoor->HDNIndirMap.getValue();
            instellingen.hdnNummer = kantoor->HDNnummer.getValue();
            instellingen.bedrijfsnaam = kantoor->bedrijfsnaam.getValue();
        }
        return instellingen;
    };
    diensten.rapportUitvoerMap = [] { return EnvironmentInstellingenObjectT::getInstance().getRapportUitvoerFolder(); };
    diensten.dataMap = [] { return TControllerDB::getDataMap(); };
    diensten.gebruiker = [] { return EnvironmentInstellingenObjectT::getInstance().getGebruikersnaam(); };
    diensten.kestrum = []() -> TKestrDbController & { return TKestrDbController::Instance(); };
    diensten.achtergrond = &VoerUitTerwijlLusDraait;
    return diensten;
}

// ---- the processor -----------------------------------------------------------------------------

HDNBerichtProcessorT::HDNBerichtProcessorT(QString aKantoorId, QString anIndir, ProblemReportT aReport,
                                           HDNBerichtDienstenT aDiensten)
    : fKantoorId(std::move(aKantoorId)), fIndir(std::move(anIndir)), fReport(std::move(aReport)),
      fDiensten(std::move(aDiensten))
{
}

HDNBerichtProcessorT::~HDNBerichtProcessorT() = default;

void HDNBerichtProcessorT::meld(const QString &aTekst)
{
    TDebug::Log(aTekst, kProcessorBron);
    if (fReport)
        fReport(aTekst);
}

void HDNBerichtProcessorT::meldEenmaal(const QString &aPad, const QString &aTekst)
{
    const QFileInfo info(aPad);
    const QString sleutel = info.fileName() + QLatin1Char('|') + QString::number(info.size()) + QLatin1Char('|') +
                            QString::number(info.lastModified().toMSecsSinceEpoch());
    if (fGemeld.contains(sleutel)) {
        TDebug::Log(aTekst, kProcessorBron);
        return;
    }
    fGemeld.insert(sleutel);
    meld(aTekst);
}

void HDNBerichtProcessorT::punt(const QString &aPunt, BDEObjectTreeStorageT *aStorage)
{
    if (fDiensten.punt)
        fDiensten.punt(aPunt, aStorage);
}

bool HDNBerichtProcessorT::CheckSettings()
{
    if (fInstellingenGoed)
        return true;
    fKantoor = fDiensten.kantoor ? fDiensten.kantoor(fKantoorId) : HDNKantoorInstellingenT();
    QString probleem;
    const QString hdnMap = zonderScheiding(fKantoor.hdnLiteMap);
    if (hdnMap.isEmpty() || !QFileInfo(hdnMap).isDir()) {
        probleem = HDNProcessorTeksten::kGeenHDNMap;
    } else {
        if (fIndir.isEmpty()) {
            const QString indir = submap(fKantoor.hdnIndirMap, "indir");
            if (!zonderScheiding(fKantoor.hdnIndirMap).isEmpty() && QFileInfo(indir).isDir())
                fIndir = indir;
            else
                probleem = HDNProcessorTeksten::kGeenIndir;
        }
        const QString outdir = HDNClientOutMap(zonderScheiding(hdnMap)) + QLatin1Char('/');
        if (!probleem.isEmpty()) {
        } else if (!QFileInfo(outdir).isDir()) {
            probleem = HDNProcessorTeksten::kGeenOutdir;
        } else {
            fOutdir = outdir;
            if (fKantoor.hdnNummer.trimmed().isEmpty())
                probleem = HDNProcessorTeksten::kGeenHDNNummer;
            else if (fKantoor.bedrijfsnaam.trimmed().isEmpty())
                probleem = HDNProcessorTeksten::kGeenBedrijfsnaam;
        }
    }
    if (!probleem.isEmpty()) {
        meld(probleem);
        return false;
    }
    fEnveloppen = std::make_unique<HDNEnveloppenT>(fIndir, [this](const QString &aTekst) {
        if (fReport)
            fReport(aTekst);
    });
    fInstellingenGoed = true;
    return true;
}

bool HDNBerichtProcessorT::ProcessIndir()
{
    // A stop asked for while this pass runs (before its first message too)
    // ends this pass and no later one.
    struct StopVoorbijT
    {
        bool &stop;
        ~StopVoorbijT() { stop = false; }
    } stopVoorbij{fStop};
    fVerwerkt = 0;
    fWachtend = 0;
    if (!CheckSettings())
        return false;
    const BezigT bezig;
    const bool xx = fEnveloppen->ProcessXXEnvelope();
    ConvertEDI();

    const QStringList berichten = berichtenNieuwsteEerst(fIndir);
    std::unique_ptr<VoortgangT> voortgang = berichten.isEmpty() ? nullptr : MaakAfbreekbaarVoortgangVenster();
    if (voortgang) {
        voortgang->StartMain(int(berichten.size()) + 1);
        voortgang->ShowAndRepaint();
    }
    for (qsizetype i = 0; i < berichten.size(); ++i) {
        if (fStop || (voortgang && voortgang->Afgebroken())) {
            meld(HDNProcessorTeksten::kAfgebroken.arg(berichten.size() - i));
            break;
        }
        const QString &pad = berichten.at(i);
        try {
            ProcessMessage(pad, voortgang.get());
        } catch (...) {
            meld(HDNProcessorTeksten::kFoutBericht + QDir::toNativeSeparators(pad) + QLatin1Char(' ') +
                 ExceptionText(std::current_exception()));
        }
        if (voortgang)
            voortgang->StepMain();
    }
    voortgang.reset();
    fEnveloppen->ProcessSBF();
    return xx;
}

void HDNBerichtProcessorT::ConvertEDI()
{
    if (!CheckSettings())
        return;
    const BezigT bezig;
    const QFileInfoList bestanden =
        QDir(fIndir).entryInfoList(QDir::Files | QDir::Hidden | QDir::NoSymLinks, QDir::Name);
    for (const QFileInfo &info : bestanden) {
        try {
            ConvertEDIFile(info.absoluteFilePath(), info.fileName());
        } catch (...) {
            meld(HDNProcessorTeksten::kFoutEDI + ExceptionText(std::current_exception()));
        }
    }
}

bool HDNBerichtProcessorT::ConvertEDIFile(const QString &aPad, const QString &aNaam)
{
    if (aNaam.toUpper().endsWith(QLatin1String(".XML")))
        return true;
    QFile bestand(aPad);
    if (!bestand.open(QIODevice::ReadOnly))
        throw ETarvoError(QStringLiteral("Het bestand %1 kan niet worden gelezen: %2")
                              .arg(QDir::toNativeSeparators(aPad), bestand.errorString()));
    const QString regel = QString::fromLatin1(bestand.readLine(kEersteRegel + 1)).left(int(kEersteRegel));
    bestand.close();
    if (regel.contains(QLatin1String("[HE]")))
        return false; // an EDI message: left for the HDN software's own tools
    if (!regel.contains(QLatin1String("?xml")))
        return false;
    if (!QFile::rename(aPad, aPad + QStringLiteral(".xml")))
        throw ETarvoError(QStringLiteral("Het bestand %1 kan niet worden hernoemd naar %1.xml")
                              .arg(QDir::toNativeSeparators(aPad)));
    return true;
}

bool HDNBerichtProcessorT::OpenDossier(QString &aAanvraagNr)
{
    HypotheekDatabaseT *database = fDiensten.database ? fDiensten.database() : nullptr;
    if (!database)
        throw ETarvoError(QStringLiteral("De dossierdatabase is niet beschikbaar"));
    const SQLRowSetPtr eigen = database->directeVerbinding().session().select(
        QStringLiteral("SELECT hypotheekId FROM Hypotheek WHERE hypotheekId = ?"), {aAanvraagNr});
    if (eigen && !eigen->rows.empty())
        return true;
    const QString dossier = database->store().findHypotheekIdByVolgnummer(aAanvraagNr);
    if (dossier.isEmpty())
        return false;
    aAanvraagNr = dossier;
    return true;
}

void HDNBerichtProcessorT::ProcessMessage(const QString &aPad, VoortgangT *aVoortgang)
{
    try {
        verwerk(aPad, aVoortgang);
    } catch (...) {
        const QString reden = ExceptionText(std::current_exception());
        TDebug::Log(QLatin1Char('[') + aPad + QStringLiteral("] ") + reden, kProcessorBron);
        meldEenmaal(aPad, HDNProcessorTeksten::kNietVerwerkt.arg(QFileInfo(aPad).fileName(), reden));
    }
}

HDNGelezenT HDNBerichtProcessorT::lees(const QString &aPad)
{
    if (!fDiensten.achtergrond)
        return LeesHDNBericht(aPad, fKantoor.hdnNummer);
    HDNGelezenT gelezen;
    const QString nummer = fKantoor.hdnNummer;
    if (!fDiensten.achtergrond([&gelezen, &aPad, &nummer] { gelezen = LeesHDNBericht(aPad, nummer); }))
        fStop = true; // the program is stopping: this message still, then no more
    return gelezen;
}

void HDNBerichtProcessorT::verwerk(const QString &aPad, VoortgangT *aVoortgang)
{
    const QString naam = QFileInfo(aPad).fileName();
    HDNGelezenT gelezen = lees(aPad);
    switch (gelezen.uitkomst) {
    case HDNGelezenT::UitkomstT::Apart: {
        const QString apartMap = QDir(fDiensten.dataMap ? fDiensten.dataMap() : QString())
                                     .filePath(HDNBestandTeksten::kApartMap);
        try {
            ZetApart(aPad, apartMap, gelezen.reden, Now());
        } catch (const ETarvoError &fout) {
            meldEenmaal(aPad, HDNProcessorTeksten::kNietVerwerkt.arg(naam, gelezen.reden + QStringLiteral("; apart zetten is mislukt: ") +
                                                          fout.message()));
            return;
        }
        meld(HDNProcessorTeksten::kApartGezet.arg(naam, gelezen.reden));
        return;
    }
    case HDNGelezenT::UitkomstT::AndereSoort:
    case HDNGelezenT::UitkomstT::NietTeLezen:
        meldEenmaal(aPad, HDNProcessorTeksten::kNietVerwerkt.arg(naam, gelezen.reden));
        return;
    case HDNGelezenT::UitkomstT::Bericht:
        break;
    }

    HDNBerichtT &bericht = gelezen.bericht;
    if (aVoortgang && !bericht.soort->caption.isEmpty())
        aVoortgang->SetCaption(bericht.soort->caption);
    QString aanvraag = bericht.verwerking.aanvraagNr;
    bool afgerond = false;
    // A request is kept even while its dossier is unknown: stored again,
    // replacing itself, on every pass until the dossier is found.
    if (bericht.verwerking.documentAanvraag)
        fDiensten.kestrum().SaveDABericht(bericht.document, aanvraag, afgerond);
    if (!OpenDossier(aanvraag)) {
        meldEenmaal(aPad, HDNProcessorTeksten::kNietVerwerkt.arg(naam, QStringLiteral("er is geen dossier met aanvraagnummer ") + aanvraag));
        return;
    }
    pasToe(bericht, aanvraag, afgerond);
}

void HDNBerichtProcessorT::pasToe(HDNBerichtT &aBericht, const QString &aHypotheekId, bool anAfgerond)
{
    const HDNVerwerkingT &verwerking = aBericht.verwerking;
    const QString uitvoer = fDiensten.rapportUitvoerMap ? fDiensten.rapportUitvoerMap() : QString();
    // The folders first: a folder that cannot be made stops the message
    // before anything changed.
    const QString hdnMap = GetDossierHDNDir(uitvoer, aHypotheekId);
    HDNContextT context;
    context.document = aBericht.naam;
    context.bijlageMap = QDir(uitvoer).filePath(aHypotheekId) + QLatin1Char('/');
    context.afgerond = anAfgerond;
    for (const HDNBijlageT &bijlage : verwerking.bijlagen) {
        SaveDocument(bijlage.inhoud, context.bijlageMap, verwerking.verzender, verwerking.bijlageSoort, bijlage.type,
                     [this] { punt(QStringLiteral("bijlage")); });
        context.bijlagenOpgeslagen = true;
    }

    const SlotUitkomstT uitkomst = BewerkOnderSlot(
        *fDiensten.database(), aHypotheekId, fDiensten.gebruiker ? fDiensten.gebruiker() : QString(),
        [&](NewDossierDataT &aDossier) {
            // Recorded by an earlier pass that ended before filing it.
            if (HeeftBerichtHash(aDossier, aBericht.hash))
                return false;
            HDNStatusHistoryItemDataT &rij = verwerking.pasToe(aDossier, context);
            rij.BerichtHash.setValue(aBericht.hash);
            return true;
        },
        [this](BDEObjectTreeStorageT &aStorage) { punt(QStringLiteral("opslaan"), &aStorage); });
    switch (uitkomst) {
    case SlotUitkomstT::InGebruik:
        TDebug::Log(QStringLiteral("%1: dossier %2 is in gebruik; volgende keer opnieuw").arg(aBericht.naam, aHypotheekId),
                    kProcessorBron);
        ++fWachtend;
        return;
    case SlotUitkomstT::Onbekend:
        meldEenmaal(aBericht.pad,
                    HDNProcessorTeksten::kNietVerwerkt.arg(aBericht.naam, QStringLiteral("het dossier %1 bestaat niet meer").arg(aHypotheekId)));
        return;
    case SlotUitkomstT::Bewerkt:
    case SlotUitkomstT::Ongewijzigd:
        break;
    }
    punt(QStringLiteral("opgeslagen"));
    ArchiveerBericht(aBericht.pad, hdnMap, verwerking.archivering, Now());
    if (uitkomst == SlotUitkomstT::Bewerkt)
        ++fVerwerkt;
}
