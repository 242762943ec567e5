// The upload form for scanned credit documents: a fixed request from the
// credit-check page or a search from the browse window, the request's data
// as the adviser reads them (the advice amount of the stored fingerprint
// whatever its length) and one upload per document button with its check
// mark only after the firm took the file.

#include "pages/mortgage/advicefee/EDRUploadForm.h"

#include "calculation/engine/FormatBedrag.h"
#include "core/base/Dates.h"
#include "core/base/Exceptions.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

#include <gtest/gtest.h>

namespace {

TEST(EDRUploadTeksten, TheAdviceAmountIsReadUpToItsSemicolon)
{
    const struct
    {
        const char *data;
        double bedrag;
    } gevallen[] = {
        {"advies=1250;PostcodeNr1=1234ab;", 1250.0},
        {"advies=125000;PostcodeNr1=1234ab;", 125000.0}, // more than six characters
        {"advies=1250,50;", 1250.5},
        {"advies=99.5;", 99.5},
        {"kosten=3;advies=800;", 800.0},
        {"advies=;", 0.0},
        {"advies=abc;", 0.0},
        {"PostcodeNr1=1234ab;", 0.0},
        {"", 0.0},
    };
    for (const auto &g : gevallen)
        EXPECT_DOUBLE_EQ(edr_upload::Factuurbedrag(QString::fromLatin1(g.data)), g.bedrag) << g.data;
}

TEST(EDRUploadTeksten, AddressAndBirthDateAsShown)
{
    EDRAanvraagGegevensT g;
    g.straat = QStringLiteral("Dorpsstraat");
    g.huisnummer = QStringLiteral("12");
    g.toevoeging = QStringLiteral("a");
    g.postcode = QStringLiteral("1234ab");
    g.plaats = QStringLiteral("Utrecht");
    EXPECT_EQ(edr_upload::AdresTekst(g), QStringLiteral("Dorpsstraat 12a, 1234AB  UTRECHT"));
    EXPECT_EQ(edr_upload::GeboortedatumTekst(MakeDate(12, 6, 1980)), QStringLiteral("12 jun 1980"));
    EXPECT_EQ(edr_upload::GeboortedatumTekst(0.0), QStringLiteral("<onbekend>"));
    EXPECT_EQ(edr_upload::GeboortedatumTekst(1.0), QStringLiteral("<onbekend>"));
}

// The form on scripted services: what it asked and said.
class EDRUploadFormTest : public ::testing::Test
{
protected:
    EDRUploadFormTest()
    {
        fGegevens.naam = QStringLiteral("Jansen");
        fGegevens.omschrijving = QStringLiteral("Krediet Jansen");
        fGegevens.termijnen = 24;
        fGegevens.termijnBedrag = 114.58;
        fGegevens.creditcheckData = QStringLiteral("advies=125000;PostcodeNr1=1234ab;");
        fGegevens.straat = QStringLiteral("Dorpsstraat");
        fGegevens.huisnummer = QStringLiteral("12");
        fGegevens.postcode = QStringLiteral("1234ab");
        fGegevens.plaats = QStringLiteral("Utrecht");
    }

    EDRUploadDienstenT diensten()
    {
        EDRUploadDienstenT d;
        d.zoek = [this](const QString &aNaam) {
            fGevraagd << QStringLiteral("zoek ") + aNaam;
            if (fDatabaseWeg)
                throw ETarvoError(QStringLiteral("De dossierdatabase kan niet worden gelezen: weg"));
            return fRijen;
        };
        d.haal = [this](int aReferentie) -> std::optional<EDRAanvraagGegevensT> {
            fGevraagd << QStringLiteral("haal %1").arg(aReferentie);
            if (fDatabaseWeg)
                throw ETarvoError(QStringLiteral("De dossierdatabase kan niet worden gelezen: weg"));
            if (aReferentie != 4711 && aReferentie != 4712)
                return std::nullopt;
            return fGegevens;
        };
        d.upload = [this](int aReferentie, int aSoort, const QString &aBestand) {
            fGevraagd << QStringLiteral("upload %1 %2 %3").arg(aReferentie).arg(aSoort).arg(aBestand);
            return !aBestand.isEmpty();
        };
        d.kiesBestand = [this](const QString &aTitel) {
            fTitels << aTitel;
            return fBestand;
        };
        d.melding = [this](const QString &aTekst) { fMeldingen << aTekst; };
        return d;
    }

    static QPushButton *knop(QWidget &aForm, const QString &aNaam)
    {
        auto *k = aForm.findChild<QPushButton *>(aNaam);
        EXPECT_NE(k, nullptr) << aNaam.toStdString();
        return k;
    }
    static bool zichtbaar(QWidget &aForm, const char *aNaam)
    {
        auto *w = aForm.findChild<QWidget *>(QString::fromLatin1(aNaam));
        return w && !w->isHidden();
    }

    EDRAanvraagGegevensT fGegevens;
    std::vector<EDRAanvraagRijT> fRijen;
    bool fDatabaseWeg = false;
    QString fBestand;
    QStringList fGevraagd;
    QStringList fTitels;
    QStringList fMeldingen;
};

TEST_F(EDRUploadFormTest, FromTheCreditCheckPageTheRequestIsFixedAndFetchedOnShowing)
{
    TfrmEDRUploaden form(diensten());
    form.zetReferentie(4711);
    EXPECT_EQ(form.referentienummer()->text(), QStringLiteral("4711"));
    for (QWidget *w : std::initializer_list<QWidget *>{form.referentienummer(), form.klantnaam(),
                                                       knop(form, QStringLiteral("btnZoek")),
                                                       knop(form, QStringLiteral("btnHaalOp"))})
        EXPECT_FALSE(w->isEnabled()) << w->objectName().toStdString();
    EXPECT_TRUE(fGevraagd.isEmpty());

    form.show();
    EXPECT_EQ(fGevraagd, QStringList{QStringLiteral("haal 4711")});
    EXPECT_TRUE(fMeldingen.isEmpty());
    EXPECT_FALSE(form.gegevens()->isHidden());
    EXPECT_EQ(form.waarde(QStringLiteral("Achternaam")), QStringLiteral("Jansen"));
    EXPECT_EQ(form.waarde(QStringLiteral("Adres")), QStringLiteral("Dorpsstraat 12, 1234AB  UTRECHT"));
    EXPECT_EQ(form.waarde(QStringLiteral("Omschrijving")), QStringLiteral("Krediet Jansen"));
    EXPECT_EQ(form.waarde(QStringLiteral("Termijnen")), QStringLiteral("24 maanden"));
    EXPECT_EQ(form.waarde(QStringLiteral("Termijnbedrag")), FormatBedragCenten(114.58));
    // The fingerprint's advice of six digits is read whole.
    EXPECT_EQ(form.waarde(QStringLiteral("Factuurbedrag")), FormatBedragCenten(125000.0));
    EXPECT_EQ(form.waarde(QStringLiteral("Geboortedatum")), QStringLiteral("<onbekend>"));
}

TEST_F(EDRUploadFormTest, FromTheBrowseWindowNothingIsFetchedUntilAsked)
{
    TfrmEDRUploaden form(diensten());
    form.zetReferentie(-1);
    form.show();
    EXPECT_TRUE(form.referentienummer()->isEnabled());
    EXPECT_TRUE(form.klantnaam()->isEnabled());
    EXPECT_TRUE(fGevraagd.isEmpty());
    EXPECT_TRUE(form.gegevens()->isHidden());

    knop(form, QStringLiteral("btnHaalOp"))->click();
    EXPECT_EQ(fMeldingen, QStringList{QStringLiteral("Referentienummer niet opgegeven")});
    EXPECT_TRUE(fGevraagd.isEmpty());

    form.referentienummer()->setText(QStringLiteral("999"));
    knop(form, QStringLiteral("btnHaalOp"))->click();
    EXPECT_EQ(fMeldingen.last(), QStringLiteral("Referentienummer niet gevonden."));
    EXPECT_TRUE(form.gegevens()->isHidden());

    // Only digits go into the reference field.
    form.referentienummer()->clear();
    QTest::keyClicks(form.referentienummer(), QStringLiteral("4a7"));
    EXPECT_EQ(form.referentienummer()->text(), QStringLiteral("47"));
}

TEST_F(EDRUploadFormTest, ASearchListsEveryRequestAndTheChosenOneIsFetched)
{
    TfrmEDRUploaden form(diensten());
    form.zetReferentie(-1);
    knop(form, QStringLiteral("btnZoek"))->click(); // no name: nothing happens
    EXPECT_TRUE(fGevraagd.isEmpty());

    form.klantnaam()->setText(QStringLiteral("Pietersen"));
    knop(form, QStringLiteral("btnZoek"))->click();
    EXPECT_EQ(fMeldingen, QStringList{QStringLiteral("Geen klanten gevonden.")});

    fRijen = {{4711, QStringLiteral("Jansen"), QStringLiteral("Aankoop")},
              {4712, QStringLiteral("Jansen"), QStringLiteral("Verbouwing")}};
    QStringList rijenGezien;
    form.toonZoekresultaat = [&](TfrmEDRzoekresultaat &aDialoog) {
        QTableWidget *grid = aDialoog.grid();
        EXPECT_EQ(aDialoog.windowTitle(), QStringLiteral("Zoekresultaten"));
        EXPECT_EQ(grid->horizontalHeaderItem(2)->text(), QStringLiteral("Referentienummer"));
        for (int r = 0; r < grid->rowCount(); ++r)
            rijenGezien << grid->item(r, 0)->text() + QLatin1Char('|') + grid->item(r, 1)->text() + QLatin1Char('|')
                               + grid->item(r, 2)->text();
        grid->selectRow(1);
        return aDialoog.referentie();
    };
    form.klantnaam()->setText(QStringLiteral("jans"));
    knop(form, QStringLiteral("btnZoek"))->click();
    EXPECT_EQ(rijenGezien, (QStringList{QStringLiteral("Jansen|Aankoop|4711"), QStringLiteral("Jansen|Verbouwing|4712")}));
    EXPECT_EQ(form.referentienummer()->text(), QStringLiteral("4712"));
    EXPECT_EQ(fGevraagd.last(), QStringLiteral("haal 4712"));
    EXPECT_FALSE(form.gegevens()->isHidden());

    // Cancelled: the reference and the data stay.
    form.toonZoekresultaat = [](TfrmEDRzoekresultaat &) { return 0; };
    knop(form, QStringLiteral("btnZoek"))->click();
    EXPECT_EQ(form.referentienummer()->text(), QStringLiteral("4712"));
}

TEST_F(EDRUploadFormTest, ADatabaseThatCannotBeReadIsSaidAndNothingShown)
{
    fDatabaseWeg = true;
    TfrmEDRUploaden form(diensten());
    form.referentienummer()->setText(QStringLiteral("4711"));
    knop(form, QStringLiteral("btnHaalOp"))->click();
    form.klantnaam()->setText(QStringLiteral("jans"));
    knop(form, QStringLiteral("btnZoek"))->click();
    EXPECT_EQ(fMeldingen, QStringList(2, QStringLiteral("De dossierdatabase kan niet worden gelezen: weg")));
    EXPECT_TRUE(form.gegevens()->isHidden());
}

TEST_F(EDRUploadFormTest, EachButtonSendsItsKindAndOnlyATakenFileGetsItsCheckMark)
{
    TfrmEDRUploaden form(diensten());
    form.zetReferentie(4711);
    form.show();
    const struct
    {
        const char *knop;
        int soort;
        const char *titel;
        const char *vinkje;
    } knoppen[] = {
        {"btnUpload2", 2, "Selecteer de kopie van het bewijs van inkomen.", "imgInk"},
        {"btnUpload1", 1, "Selecteer de kopie van het legitimatie.", "imgLegi"},
        {"btnUpload3", 3, "Selecteer de kopie van de getekende Opdracht Dienstverlening.", "imgodv"},
        {"btnUpload4", 4, "Selecteer de kopie van de risicoprofiel.", "imgRis"},
        {"btnUpload5", 5, "Selecteer de kopie van de getekende algemene voorwaarden.", "imgAV"},
    };
    for (const auto &k : knoppen) {
        // A cancelled choice still asks the client, which refuses it.
        fBestand.clear();
        knop(form, QString::fromLatin1(k.knop))->click();
        EXPECT_EQ(fTitels.last(), QString::fromUtf8(k.titel));
        EXPECT_EQ(fGevraagd.last(), QStringLiteral("upload 4711 %1 ").arg(k.soort));
        EXPECT_FALSE(zichtbaar(form, k.vinkje)) << k.vinkje;

        fBestand = QStringLiteral("/tmp/scan.pdf");
        knop(form, QString::fromLatin1(k.knop))->click();
        EXPECT_EQ(fGevraagd.last(), QStringLiteral("upload 4711 %1 /tmp/scan.pdf").arg(k.soort));
        EXPECT_TRUE(zichtbaar(form, k.vinkje)) << k.vinkje;
    }
    // Fetching again hides the marks.
    form.HaalOp();
    for (const auto &k : knoppen)
        EXPECT_FALSE(zichtbaar(form, k.vinkje)) << k.vinkje;
}

} // namespace
