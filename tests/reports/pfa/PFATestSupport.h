#pragma once

// Test support of the personal financial advice: an office with the
// catalogue's chapters, chapter templates built from one-line sources in a
// template folder of the test, a progress window that records its steps and
// presses "Afbreken" when told, and the advice-report generator's services
// without calculations, drawings or database.

#include "tests/analysis/scenarios/ReferentieDossier.h"

#include "analysis/factory/HypotheekCalculator.h"
#include "core/base/Clock.h"
#include "core/base/Dates.h"
#include "core/platform/Voortgang.h"
#include "model/ModelBerekeningItem.h"
#include "model/ModelDossier.h"
#include "model/ModelHuidigeSituatie.h"
#include "model/ModelKantoor.h"
#include "reports/docx/DocxPakket.h"
#include "reports/docx/SjabloonBron.h"
#include "reports/generator/advice/GeneratorMeldingen.h"
#include "reports/pfa/PFAGenerator.h"
#include "reports/pfa/PFATabellen.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QTemporaryDir>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

#include <memory>

namespace pfa_test {

// Records the steps; presses "Afbreken" at the step of that caption.
struct VoortgangVerslagT
{
    QStringList stappen;
    QString afbrekenBij;
    bool open = false;
    int gemaakt = 0;
};

class OpnameVoortgangT : public VoortgangT
{
public:
    explicit OpnameVoortgangT(std::shared_ptr<VoortgangVerslagT> aVerslag) : fVerslag(std::move(aVerslag))
    {
        fVerslag->open = true;
        ++fVerslag->gemaakt;
    }
    ~OpnameVoortgangT() override { fVerslag->open = false; }

    void SetCaption(const QString &aText) override
    {
        fVerslag->stappen << aText;
        if (!fVerslag->afbrekenBij.isEmpty() && aText == fVerslag->afbrekenBij)
            fAfgebroken = true;
    }
    void SetTopTitle(const QString &) override {}
    void StartMain(int aMax) override { max = aMax; }
    void SetMainMax(int) override {}
    void StepMain() override {}
    void StartDetail(int, const QString &) override {}
    void SetDetailMax(int) override {}
    void SetDetailTitle(const QString &) override {}
    void StepDetail() override {}
    void ShowAndRepaint() override {}
    bool Afgebroken() const override { return fAfgebroken; }

    int max = 0;

private:
    std::shared_ptr<VoortgangVerslagT> fVerslag;
    bool fAfgebroken = false;
};

class StilleMeldingenT : public GeneratorMeldingenT
{
public:
    void Waarschuwing(const QString &aTekst) override { teksten << aTekst; }
    void Melding(const QString &aTekst, const QString &) override { teksten << aTekst; }
    QStringList teksten;
};

inline const QByteArray &pfaTestStijlen()
{
    static const QByteArray stijlen =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?><w:styles "
        "xmlns:w=\"http://schemas.openxmlformats.org/wordprocessingml/2006/main\">"
        "<w:style w:type=\"paragraph\" w:styleId=\"Heading1\"><w:name w:val=\"heading 1\"/></w:style></w:styles>";
    return stijlen;
}

// The text of a document's main part, in order, as the reader sees it (the
// no-break space between a euro sign and its amount reads as a space).
inline QString documentTekst(const QString &aDocument)
{
    const QByteArray xml = DocxPakketT::lees(aDocument).deel(QStringLiteral("word/document.xml"));
    QXmlStreamReader lezer(xml);
    QString tekst;
    while (!lezer.atEnd())
        if (lezer.readNext() == QXmlStreamReader::StartElement && lezer.qualifiedName() == QLatin1String("w:t"))
            tekst += lezer.readElementText().replace(QChar(0x00A0), QLatin1Char(' ')) + QLatin1Char('|');
    return tekst;
}

// A run of the personal financial advice in a folder of its own, on the
// reference dossier and an office with every catalogue chapter excluded.
class PFARunTest : public ::testing::Test
{
protected:
    static constexpr const char *kDossier = "D14-PFA";

    PFARunTest()
        : fKlok(DateTimeFromParts(QDate(2024, 3, 5), QTime(14, 7, 9))),
          verslag(std::make_shared<VoortgangVerslagT>()), meldingen(std::make_shared<StilleMeldingenT>())
    {
    }
    static void SetUpTestSuite() { registerDossierModelClasses(); }

    void SetUp() override
    {
        ASSERT_TRUE(fMap.isValid());
        sjablonen = fMap.path() + QStringLiteral("/sjablonen");
        uitvoer = fMap.path() + QStringLiteral("/uitvoer");
        QDir().mkpath(sjablonen + QStringLiteral("/PFANew"));
        dossier = referentie::kopieReferentieDossier();
        dossier->HypotheekId.setValue(QString::fromLatin1(kDossier));
        PFAGeneratorT::InitChapterSettings(kantoor, false);

        diensten.kantoor = [this] { return &kantoor; };
        diensten.bewaarKantoor = [this](KantoorDataT &) { ++opgeslagen; };
        diensten.sjabloonMap = [this] { return sjablonen; };
        diensten.uitvoerMap = [this] { return uitvoer; };
        // Only the test's own templates: a missing one stays missing.
        diensten.installeerSjabloon = [](const QString &, const QString &) {};
        diensten.maakVoortgang = [this]() -> std::unique_ptr<VoortgangT> {
            return std::make_unique<OpnameVoortgangT>(verslag);
        };
        diensten.verwerkGebeurtenissen = [this] { ++gebeurtenissen; };
        diensten.bewaarWerkbestanden = [this] { return bewaren; };
        diensten.generator.Meldingen = meldingen;
        diensten.generator.Logo = [] {
            QImage logo(30, 20, QImage::Format_RGB32);
            logo.fill(Qt::darkBlue);
            return logo;
        };
        diensten.generator.MaakCalculator = [](const HuidigeSituatieFieldT &s, const NewDossierDataT *d,
                                               const HypotheekBerekeningItemDataT *i) {
            return std::make_unique<HypotheekCalculatorT>(s, d, i);
        };
        diensten.generator.Bereken = [](HypotheekCalculatorT &, int) {};
        diensten.generator.PlaatsTijdlijn = [](ReportT &, const QString &, const HuidigeSituatieFieldT &,
                                               const HypotheekBerekeningItemDataT *) {};
        diensten.generator.Kantoor = [](const QString &) -> KantoorDataT * { return nullptr; };
        diensten.generator.ArrangementBekend = [](const QString &) { return true; };
        diensten.generator.ReferentieCode = [] { return QStringLiteral("TEST"); };
    }

    // A chapter template in the folder: its heading (and the base templates'
    // marks) built from a source of one line.
    void sjabloon(const QString &aNaam, const QString &aBron)
    {
        SjabloonBronT::Bouw(aBron, pfaTestStijlen(), QByteArray())
            .schrijf(sjablonen + QStringLiteral("/PFANew/") + aNaam + QStringLiteral(".dotx"));
    }
    void basisSjablonen()
    {
        sjabloon(PFATeksten::kBasis, QStringLiteral("= BASIS VOLLEDIG"));
        sjabloon(PFATeksten::kBasisLeeg, QStringLiteral("BASIS LEEG"));
    }
    // The chapter's template with its name as heading.
    void hoofdstukSjabloon(int anId)
    {
        const QString naam = hoofdstuk(anId).FileNaam.getValue();
        sjabloon(naam, QStringLiteral("== ") + naam);
    }
    PFAChapterDataT &hoofdstuk(int anId)
    {
        PFAChapterDataT *h = kantoor.PFAChapter.findById(anId);
        EXPECT_NE(h, nullptr) << anId;
        return *h;
    }
    void neemMee(std::initializer_list<int> someIds)
    {
        for (const int id : someIds)
            hoofdstuk(id).Mee.setValue(true);
    }

    PFAUitkomstT maak(const QString &aNaam = QString())
    {
        return PFAGeneratorT::Generate(nullptr, dossier->HuidigeSituatie, &referentie::referentieAdvies(*dossier),
                                       aNaam, diensten);
    }

    QString dossierMap() const { return uitvoer + QLatin1Char('/') + QString::fromLatin1(kDossier); }
    QStringList documenten() const
    {
        return QDir(dossierMap()).entryList({QStringLiteral("*.docx")}, QDir::Files, QDir::Name);
    }
    bool werkbestandenWeg() const
    {
        for (const char *naam : {"docvar.xml", "bookmark.txt", "missingdoc.txt", "docbookmark.txt"})
            if (QFileInfo::exists(dossierMap() + QLatin1Char('/') + QLatin1String(naam)))
                return false;
        return QDir(dossierMap() + QStringLiteral("/pfa_temp")).entryList(QDir::Files).isEmpty();
    }
    QString leesKopie(const QString &aNaam) const
    {
        QFile f(dossierMap() + QStringLiteral("/D4DR/") + aNaam);
        return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
    }

    QTemporaryDir fMap;
    ScopedClockOverrideT fKlok;
    QString sjablonen;
    QString uitvoer;
    KantoorDataT kantoor;
    std::unique_ptr<NewDossierDataT> dossier;
    std::shared_ptr<VoortgangVerslagT> verslag;
    std::shared_ptr<StilleMeldingenT> meldingen;
    PFADienstenT diensten;
    int opgeslagen = 0;
    int gebeurtenissen = 0;
    bool bewaren = false;
};

} // namespace pfa_test
