// One name per demonstration lender across the program, on the shipped data
// in a fresh installation: a calculation stored by an older release under the
// lenders' former names ("Argenta", "ING", "NHP", "Zuiderbank", "Polder Leven")
// opens with the names the product
// database gives them; the lists an adviser picks a lender
// from (the office's intermediary numbers, the rate viewers, the HDN
// companies) name each lender as the product database does and no former
// name; no shipped text names a demonstration lender by a former name; and
// every product of the shipped database that names a lender names its own.

#include "core/base/Dates.h"
#include "model/ModelDossier.h"
#include "model/ModelHuidigeSituatie.h"
#include "model/databases/KantoorDatabase.h"
#include "products/constants/HDNLookups.h"
#include "products/controller/BlackboxController.h"
#include "products/controller/MijDB.h"
#include "products/productdb/BlackBoxDatabaseController.h"
#include "products/records/LenerNamen.h"
#include "shell/office/KantoorController.h"
#include "shell/office/KantoorOpslag.h"
#include "shell/startup/KantoorBeheerStart.h"
#include "tools/rates/RenteBlad.h"
#include "tools/rates/RenteBron.h"
#include "ui/advice/HypotheekWizardController.h"

#include <QDirIterator>
#include <QFile>
#include <QMap>
#include <QRegularExpression>
#include <QSet>

#include "tests/shell/startup/ProgramWizardTest.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

// A former name as a whole word ("ING", not "INGBSH1" or "Woning"; "NHP",
// not the term-life code "NHPNP").
const QRegularExpression kOudeNaam(QStringLiteral("\\b(Argenta|ING|NHP|Zuiderbank|Polder Leven)\\b"));

// Shipped texts that name real companies or the insurers of the product
// modules, none of them a demonstration lender: the credit providers a
// client's running loan may be with, the survival table of the Argenta
// savings insurance module, and the product database (its lenders' rows are
// checked row by row by the products' own test; its insurers "Argenta Life"
// and "ING Bank" are other companies).
const QStringList kAndereBedrijven = {QStringLiteral(":/kredietverstrekkers/kredietverstrekkers.txt"),
                                      QStringLiteral(":/tarvo/tarieven/argenta.tarief"),
                                      QStringLiteral(":/productdb/productdb.sql")};

HSKoopFieldT &koop(NewDossierDataT &aDossier)
{
    return aDossier.HuidigeSituatie.getHuidigeSituatie().HuidigeWoonsituatieClient.getHuidigeWoonsituatie().Koop;
}

class ProgramLenerNamen : public ProgramWizardTest
{
protected:
    ProgramLenerNamen() : ProgramWizardTest(MakeDate(17, 12, 2026) + 0.4) {}
};

TEST_F(ProgramLenerNamen, ACalculationOfAnOlderReleaseOpensWithItsLendersUnderTheProductDatabasesNames)
{
    startMetDossier(QStringLiteral("Oude namen"), QStringLiteral("Bakker"), [](NewDossierDataT &dossier) {
        auto &h = dossier.HuidigeSituatie.getHuidigeSituatie().AlgemeneGegevens.getAnalyseAlgemeen();
        h.ClientGegevens.Achternaam.setValue(QStringLiteral("Bakker"));
        h.ClientGegevens.GeboorteDatum.setValue(MakeDate(3, 3, 1980));
        koop(dossier).Geldverstrekker.setValue(QStringLiteral("Argenta"));
        auto &item = static_cast<HypotheekBerekeningItemDataT &>(dossier.Scenarios.addNew());
        item.Omschrijving.setValue(QStringLiteral("Aankoop Dorpsstraat"));
        item.ArrangementId.setValue(QStringLiteral("KL"));
        item.Taxatieaanvraag.getTaxatie().TaxFinancier.setValue(QStringLiteral("ING"));
        auto &tweede = static_cast<HypotheekBerekeningItemDataT &>(dossier.Scenarios.addNew());
        tweede.Omschrijving.setValue(QStringLiteral("Bankspaarhypotheek"));
        tweede.ArrangementId.setValue(QStringLiteral("ZB"));
        tweede.Taxatieaanvraag.getTaxatie().TaxFinancier.setValue(QStringLiteral("Zuiderbank"));
    });
    openFromBrowse();
    ASSERT_TRUE(wizard);
    NewDossierDataT &dossier = *wizard->GetDossierData();
    EXPECT_EQ(koop(dossier).Geldverstrekker.getValue(), QStringLiteral("Kustlicht"));
    ASSERT_EQ(dossier.Scenarios.getCount(), 2);
    auto &item = static_cast<HypotheekBerekeningItemDataT &>(dossier.Scenarios.getObjects(0));
    EXPECT_EQ(item.Taxatieaanvraag.getTaxatie().TaxFinancier.getValue(), QStringLiteral("Oranjebank"));
    auto &tweede = static_cast<HypotheekBerekeningItemDataT &>(dossier.Scenarios.getObjects(1));
    EXPECT_EQ(tweede.Taxatieaanvraag.getTaxatie().TaxFinancier.getValue(), QStringLiteral("SNS Bank"));
    // The lender the names lead to is the one they led to before.
    EXPECT_EQ(GetHDNMaatschappijGUID(koop(dossier).Geldverstrekker.getValue()), QStringLiteral("86"));
    EXPECT_EQ(GetHDNMaatschappijGUID(tweede.Taxatieaanvraag.getTaxatie().TaxFinancier.getValue()),
              QStringLiteral("167"));
    closeAnalysis();
}

TEST_F(ProgramLenerNamen, TheListsAndTheShippedTextsNameEachLenderAsTheProductDatabaseDoes)
{
    startZonderDossier();
    BlackboxControllerT &controller = TMijDB::Instance().Controller();
    const QList<MaatschappijLijstItemT> geldverstrekkers = controller.GetGeldverstrekkers();
    ASSERT_FALSE(geldverstrekkers.isEmpty());

    // The office's list of lenders for an intermediary number: every lender
    // of the product database under the name the product layer lists it by
    // (the send finds a number typed under it).
    KantoorDatabaseT *database = KantoorDatabaseT::getInstance();
    ASSERT_NE(database, nullptr);
    KantoorDatabaseOpslagT opslag(*database);
    const KantoorBeheerDienstenT diensten = ProgramKantoorDiensten(opslag);
    ASSERT_TRUE(diensten.geldverstrekkers);
    const QStringList kantoorLijst = KantoorControllerT::maatschappijen(diensten.geldverstrekkers());
    for (const MaatschappijLijstItemT &item : geldverstrekkers) {
        ASSERT_TRUE(item.maatschappij);
        if (item.id == 0 || item.id == 6 || item.id == 900)
            continue;
        EXPECT_TRUE(kantoorLijst.contains(item.naam)) << item.naam.toStdString();
    }
    for (const char *naam : {"Kustlicht", "Oranjebank", "Noorderlicht", "Veluwe"})
        EXPECT_TRUE(kantoorLijst.contains(QString::fromUtf8(naam))) << naam;

    // The rate viewer's arrangements and the HDN companies.
    QStringList renteLijst;
    for (const ArrangementKeuzeT &a : RenteArrangementen(RenteBronT::programma()))
        renteLijst << a.naam;
    EXPECT_TRUE(renteLijst.contains(QStringLiteral("Kustlicht")));
    EXPECT_TRUE(renteLijst.contains(QStringLiteral("Oranjebank")));
    const QStringList hdnLijst = GetHDNMaatschappijen();
    EXPECT_TRUE(hdnLijst.contains(QStringLiteral("Kustlicht")));
    EXPECT_TRUE(hdnLijst.contains(QStringLiteral("Oranjebank")));
    for (const QStringList &lijst : {kantoorLijst, renteLijst, hdnLijst})
        for (const QString &naam : lijst)
            EXPECT_FALSE(IsOudeLenerNaam(naam) || kOudeNaam.match(naam).hasMatch()) << naam.toStdString();

    // Every shipped text of the program's resources.
    int gelezen = 0;
    const QStringList soorten = {QStringLiteral("sql"), QStringLiteral("txt"), QStringLiteral("ini"),
                                 QStringLiteral("xml"), QStringLiteral("sjabloon"), QStringLiteral("tarief"),
                                 QStringLiteral("html"), QStringLiteral("tabel")};
    for (QDirIterator it(QStringLiteral(":/"), QDirIterator::Subdirectories); it.hasNext();) {
        const QString pad = it.next();
        if (!soorten.contains(QFileInfo(pad).suffix().toLower()) || kAndereBedrijven.contains(pad))
            continue;
        QFile bestand(pad);
        ASSERT_TRUE(bestand.open(QIODevice::ReadOnly)) << pad.toStdString();
        const QString tekst = QString::fromUtf8(bestand.readAll());
        ++gelezen;
        const QRegularExpressionMatch treffer = kOudeNaam.match(tekst);
        EXPECT_FALSE(treffer.hasMatch()) << pad.toStdString() << ": "
                                         << tekst.mid(std::max<qsizetype>(0, treffer.capturedStart() - 60), 120)
                                                .toStdString();
    }
    EXPECT_GE(gelezen, 10) << "the shipped texts were read";
    // The code list of the HDN receivers names each lender as the database.
    QFile codelijst(QStringLiteral(":/kestrum/HDNkeuzelijstOntvangerCodeType.sql"));
    ASSERT_TRUE(codelijst.open(QIODevice::ReadOnly));
    const QString codes = QString::fromUtf8(codelijst.readAll());
    for (const MaatschappijLijstItemT &item : geldverstrekkers) {
        if (!item.maatschappij || item.maatschappij->HDNOntvangercode.isEmpty())
            continue;
        const QString rij = QStringLiteral("VALUES ('%1', '%2')")
                                .arg(item.maatschappij->HDNOntvangercode,
                                     QString(item.maatschappij->Naam).replace(QLatin1Char('\''), QStringLiteral("''")));
        EXPECT_TRUE(codes.contains(rij)) << rij.toStdString();
    }
}

// The product database's own file: "Zuiderbank" and "Polder Leven" were
// lenders 167's and 320's names and are no other company's, so neither is
// left in a row or a comment. The one exception is the logo file of lender
// 167 ("Zuiderbank.bmp"): a file name, never shown, that an installation's
// logo folder keeps its picture under.
TEST_F(ProgramLenerNamen, TheProductDatabaseNamesNoLenderByAFormerNameOfItsOwn)
{
    QFile sql(QStringLiteral(":/productdb/productdb.sql"));
    ASSERT_TRUE(sql.open(QIODevice::ReadOnly));
    const QString tekst = QString::fromUtf8(sql.readAll());
    const QRegularExpression oud(QStringLiteral("\\b(Zuiderbank|Polder Leven)\\b(?!\\.bmp)"));
    for (auto it = oud.globalMatch(tekst); it.hasNext();) {
        const QRegularExpressionMatch treffer = it.next();
        ADD_FAILURE() << tekst.mid(std::max<qsizetype>(0, treffer.capturedStart() - 60), 120).toStdString();
    }
    EXPECT_TRUE(tekst.contains(QStringLiteral("'SNS Bank Hypotheek'")));
}

// Every product of the shipped database whose name begins with a lender's
// name, or with a former one, begins with its own lender's: the name the
// database gives the lender, the name it is listed by or its first word
// ("SNS" of "SNS Bank"). The rows of the program's product modules carry
// the module's own name, which may name the maker of a label's product
// ("Kustlicht Spaarverzekering" of Woonlife) or the plan's brand; they are
// the modules' concern, not this test's.
TEST_F(ProgramLenerNamen, EveryProductThatNamesALenderNamesItsOwn)
{
    startZonderDossier();
    BlackboxControllerT &controller = TMijDB::Instance().Controller();
    QSet<QString> moduleCodes;
    for (const VerzekeringModuleInfoT &module : controller.registry().modules())
        moduleCodes << module.code.toUpper();
    ASSERT_FALSE(moduleCodes.isEmpty());

    productdb::TControllerDB reader(QStringLiteral("LenerNamenWalk"), true, controller.db());
    QMap<int, QStringList> namen;
    QSet<QString> lenerWoorden = {QStringLiteral("argenta"), QStringLiteral("ing"), QStringLiteral("nhp"),
                                  QStringLiteral("zuiderbank"), QStringLiteral("polder")};
    for (auto rs = reader.OpenQuery(QStringLiteral("SELECT GUID, Naam, DisplayNaam FROM Maatschappij")); !rs->Eof();
         rs->Next())
        for (const QString &naam :
             {rs->textValue(QStringLiteral("Naam")), rs->textValue(QStringLiteral("DisplayNaam"))}) {
            if (naam.trimmed().isEmpty())
                continue;
            const QString eerste = naam.section(QLatin1Char(' '), 0, 0, QString::SectionSkipEmpty);
            namen[rs->intValue(QStringLiteral("GUID"))] << naam << eerste;
            lenerWoorden << eerste.toLower();
        }
    const auto begintMet = [](const QString &aTekst, const QString &aNaam) {
        return aTekst.compare(aNaam, Qt::CaseInsensitive) == 0 ||
               aTekst.startsWith(aNaam + QLatin1Char(' '), Qt::CaseInsensitive);
    };

    const char *const kVragen[] = {
        "SELECT GUID AS code, LeningMaatschappijID AS mij, Naam AS tekst FROM Arrangement",
        "SELECT GUID AS code, LeningMaatschappijID AS mij, HDNProductnaam AS tekst FROM Arrangement",
        "SELECT GUID AS code, MaatschappijGUID AS mij, naam AS tekst FROM Lening",
        "SELECT code, MaatschappijID AS mij, Naam AS tekst FROM Verzekering",
        "SELECT code, MaatschappijID AS mij, Naam AS tekst FROM Beleggingrekening",
    };
    QStringList gelezen;
    for (const char *vraag : kVragen)
        for (auto rs = reader.OpenQuery(QString::fromLatin1(vraag)); !rs->Eof(); rs->Next()) {
            const QString code = rs->textValue(QStringLiteral("code"));
            const int mij = rs->intValue(QStringLiteral("mij"));
            const QString tekst = rs->textValue(QStringLiteral("tekst")).trimmed();
            // The general and free-input products of ids 0 and 6 belong to no lender.
            if (mij == 0 || mij == 6 || moduleCodes.contains(code.toUpper()))
                continue;
            gelezen << code;
            if (!lenerWoorden.contains(tekst.section(QLatin1Char(' '), 0, 0).toLower()))
                continue;
            const QStringList eigen = namen.value(mij);
            EXPECT_TRUE(std::any_of(eigen.begin(), eigen.end(),
                                    [&](const QString &naam) { return begintMet(tekst, naam); }))
                << code.toStdString() << " of " << mij << ": " << tekst.toStdString();
        }
    // The demonstration products were among them, not taken for a module's.
    for (const char *code : {"ZB", "ZBBSP", "ZBBSR", "PLRIS", "PLSPAAR", "KLANN", "OBAN", "NRANN", "KLBR"})
        EXPECT_TRUE(gelezen.contains(QString::fromLatin1(code))) << code;
}

} // namespace
