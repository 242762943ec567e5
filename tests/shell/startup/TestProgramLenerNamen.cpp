// One name per demonstration lender across the program, on the shipped data
// in a fresh installation: a calculation stored by an older release under the
// lenders' former names ("Argenta", "ING", "NHP") opens with the names the product
// database gives them; the lists an adviser picks a lender
// from (the office's intermediary numbers, the rate viewers, the HDN
// companies) name each lender as the product database does and no former
// name; and no shipped text names a demonstration lender by a former name.

#include "core/base/Dates.h"
#include "model/ModelDossier.h"
#include "model/ModelHuidigeSituatie.h"
#include "model/databases/KantoorDatabase.h"
#include "products/constants/HDNLookups.h"
#include "products/controller/BlackboxController.h"
#include "products/controller/MijDB.h"
#include "products/records/LenerNamen.h"
#include "shell/office/KantoorController.h"
#include "shell/office/KantoorOpslag.h"
#include "shell/startup/KantoorBeheerStart.h"
#include "tools/rates/RenteBlad.h"
#include "tools/rates/RenteBron.h"
#include "ui/advice/HypotheekWizardController.h"

#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>

#include "tests/shell/startup/ProgramWizardTest.h"

#include <gtest/gtest.h>

namespace {

// A former name as a whole word ("ING", not "INGBSH1" or "Woning"; "NHP",
// not the term-life code "NHPNP").
const QRegularExpression kOudeNaam(QStringLiteral("\\b(Argenta|ING|NHP)\\b"));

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
    });
    openFromBrowse();
    ASSERT_TRUE(wizard);
    NewDossierDataT &dossier = *wizard->GetDossierData();
    EXPECT_EQ(koop(dossier).Geldverstrekker.getValue(), QStringLiteral("Kustlicht"));
    auto &item = static_cast<HypotheekBerekeningItemDataT &>(dossier.Scenarios.getObjects(0));
    EXPECT_EQ(item.Taxatieaanvraag.getTaxatie().TaxFinancier.getValue(), QStringLiteral("Oranjebank"));
    // The lender the names lead to is the one they led to before.
    EXPECT_EQ(GetHDNMaatschappijGUID(koop(dossier).Geldverstrekker.getValue()), QStringLiteral("86"));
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

} // namespace
