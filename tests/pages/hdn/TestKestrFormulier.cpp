// The DA form: its rows from the client's and the partner's status texts,
// "Samenstellen" merging the templates' choice into the statuses, the
// explanation a rejection needs (05, 07 and 08; a refused note puts the row
// back) and "Versturen" writing every row's status and explanation back.

#include "pages/hdn/KestrFormulier.h"

#include "ui/controls/FormRunner.h"
#include "ui/controls/TarvoShowMessage.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <gtest/gtest.h>

namespace kestr_formulier_test {

DASoortenDocumentT formulierSoorten()
{
    DASoortenDocumentT soorten;
    const char *namen[] = {"Identiteitsbewijs", "Werkgeversverklaring", "Taxatierapport", "Salarisstrook"};
    for (int p = 1; p <= 4; ++p)
        soorten << DASoortDocumentT{p, QStringLiteral("00") + QString::number(p), QString::fromLatin1(namen[p - 1])};
    return soorten;
}

class KestrFormulierTest : public ::testing::Test
{
protected:
    KestrFormulierTest() : fToelichtingen(LegeDANummerLijst()), fPaden(LegeDANummerLijst())
    {
        fDiensten.soorten = [] { return std::optional<DASoortenDocumentT>(formulierSoorten()); };
        fDiensten.openDocument = [this](const QString &aPad) {
            fGeopend << aPad;
            return true;
        };
    }

    // The form with its rows built, as Execute shows it.
    std::unique_ptr<TfrmKestr> formulier(const QString &aClient, const QString &aPartner)
    {
        auto venster = std::make_unique<TfrmKestr>(fDiensten, fToelichtingen, fPaden);
        venster->zetTeksten(aClient, aPartner);
        venster->BuildRows();
        return venster;
    }
    static QStringList beschrijf(const TfrmKestr &aVenster)
    {
        QStringList regels;
        for (TFramKestr *rij : aVenster.rijen())
            regels << rij->objectName() + QLatin1Char('|') + rij->lblMain()->text() + QLatin1Char('|') +
                          (rij->lbStatus()->isHidden() ? QString() : rij->lbStatus()->currentText());
        return regels;
    }

    DADocumentDienstenT fDiensten;
    QStringList fToelichtingen;
    QStringList fPaden;
    QStringList fGeopend;
    ScriptedDialogServiceT dialogs;
};

TEST_F(KestrFormulierTest, TheRowsFollowTheStatusTexts)
{
    auto leeg = formulier(QString(), QString());
    ASSERT_EQ(leeg->rijen().size(), 1);
    EXPECT_EQ(leeg->rijen()[0]->lblMain()->text(), KestrFormulierTeksten::kGeenBericht);
    EXPECT_EQ(leeg->rijen()[0]->beeld(), DAStatusBeeldT::LetOp);
    EXPECT_TRUE(formulier(QStringLiteral("000"), QStringLiteral("0"))->rijen().isEmpty());

    auto venster = formulier(QStringLiteral("0300"), QStringLiteral("1"));
    EXPECT_EQ(beschrijf(*venster), (QStringList{QStringLiteral("X0|Cliënt documenten benodigd:|"),
                                                QStringLiteral("C2|002 - Werkgeversverklaring|03 - Ontvangen"),
                                                QStringLiteral("X2||"),
                                                QStringLiteral("X3|Partner documenten benodigd:|"),
                                                QStringLiteral("P1|001 - Identiteitsbewijs|01 - Aan te leveren")}));
    EXPECT_EQ(venster->rij(QStringLiteral("C2"))->beeld(), DAStatusBeeldT::Bezig);
    EXPECT_FALSE(venster->rij(QStringLiteral("X2"))->lblSub()->isHidden());
    // "Aan te leveren" without a received document shows no image and no "Open document".
    EXPECT_EQ(venster->rij(QStringLiteral("P1"))->beeld(), DAStatusBeeldT::Geen);
    EXPECT_TRUE(venster->rij(QStringLiteral("P1"))->btnOpenDoc()->isHidden());
}

TEST_F(KestrFormulierTest, AReceivedDocumentDrawsAttentionAndOpensAndRejectedStatusesKeepTheirEntry)
{
    fPaden[1001] = QStringLiteral("/dossiers/H17/HDN/paspoort.pdf");
    fToelichtingen[3] = QStringLiteral("Onleesbaar");
    auto venster = formulier(QStringLiteral("0058"), QStringLiteral("1"));
    TFramKestr *ontvangen = venster->rij(QStringLiteral("P1"));
    EXPECT_EQ(ontvangen->beeld(), DAStatusBeeldT::LetOp);
    ASSERT_FALSE(ontvangen->btnOpenDoc()->isHidden());
    ontvangen->btnOpenDoc()->click();
    EXPECT_EQ(fGeopend, QStringList{fPaden[1001]});

    TFramKestr *afgewezen = venster->rij(QStringLiteral("C3"));
    EXPECT_EQ(afgewezen->lbStatus()->currentText(), QStringLiteral("05 - Afgewezen (zie toelichting)"));
    EXPECT_EQ(afgewezen->beeld(), DAStatusBeeldT::Afgekeurd);
    EXPECT_FALSE(afgewezen->btnStatusOmschrijving()->isHidden());
    EXPECT_EQ(afgewezen->btnStatusOmschrijving()->toolTip(), QStringLiteral("Onleesbaar"));
    TFramKestr *vervallen = venster->rij(QStringLiteral("C4"));
    EXPECT_EQ(vervallen->lbStatus()->currentText(), QStringLiteral("08 - Vervallen"));
    EXPECT_FALSE(vervallen->btnStatusOmschrijving()->isHidden());

    venster->btnVersturenClick();
    EXPECT_EQ(venster->statusClient(), QStringLiteral("0058"));
}

TEST_F(KestrFormulierTest, ARejectionWithoutExplanationIsRefusedAndTheRowGoesBack)
{
    auto venster = formulier(QStringLiteral("0030"), QString());
    TFramKestr *rij = venster->rij(QStringLiteral("C3"));
    ASSERT_NE(rij, nullptr);
    {
        ScopedFormRunnerT runner([](QDialog &aVenster) {
            EXPECT_EQ(aVenster.objectName(), QStringLiteral("frmDAstatustoelichting"));
            return int(QDialog::Rejected);
        });
        rij->lbStatus()->setCurrentText(QStringLiteral("07 - Afgekeurd"));
        EXPECT_EQ(runner.shown(), QStringList{QStringLiteral("frmDAstatustoelichting")});
    }
    EXPECT_EQ(dialogs.texts(), QStringList{KestrFormulierTeksten::kToelichtingVerplicht});
    EXPECT_EQ(rij->lbStatus()->currentText(), QStringLiteral("03 - Ontvangen"));
    EXPECT_EQ(rij->beeld(), DAStatusBeeldT::Bezig);
    EXPECT_TRUE(rij->btnStatusOmschrijving()->isHidden());

    // With an explanation the rejection stays, and goes back with "Versturen".
    {
        ScopedFormRunnerT runner([](QDialog &aVenster) {
            static_cast<TfrmDAstatustoelichting &>(aVenster).edtDAstatustoelichting()->setText(
                QStringLiteral("Handtekening ontbreekt"));
            return int(QDialog::Accepted);
        });
        rij->lbStatus()->setCurrentText(QStringLiteral("05 - Afgewezen (zie toelichting)"));
    }
    EXPECT_EQ(rij->beeld(), DAStatusBeeldT::Afgekeurd);
    venster->btnVersturenClick();
    EXPECT_EQ(venster->statusClient(), QStringLiteral("0050"));
    EXPECT_EQ(fToelichtingen[3], QStringLiteral("Handtekening ontbreekt"));
    EXPECT_EQ(dialogs.count(), 1);
}

TEST_F(KestrFormulierTest, SamenstellenMergesTheChoiceAndVersturenWritesTheStatuses)
{
    QString client = QStringLiteral("0420");
    QString partner;
    QStringList getoond;
    ScopedFormRunnerT runner([&](QDialog &aVenster) {
        getoond << aVenster.objectName();
        if (auto *templates = qobject_cast<TfrmDaTemplate *>(&aVenster)) {
            templates->box(QStringLiteral("C3"))->click();
            templates->box(QStringLiteral("C4"))->click();
            return int(QDialog::Accepted);
        }
        auto &venster = static_cast<TfrmKestr &>(aVenster);
        venster.btnDAbericht()->click();
        EXPECT_EQ(venster.statusClient(), QStringLiteral("0401"));
        // The row counter runs on over the rebuilt rows.
        EXPECT_EQ(beschrijf(venster), (QStringList{QStringLiteral("X3|Cliënt documenten benodigd:|"),
                                                   QStringLiteral("C2|002 - Werkgeversverklaring|04 - Akkoord"),
                                                   QStringLiteral("C4|004 - Salarisstrook|01 - Aan te leveren")}));
        venster.rij(QStringLiteral("C4"))->lbStatus()->setCurrentText(QStringLiteral("04 - Akkoord"));
        venster.btnVersturen()->click();
        return venster.result();
    });
    EXPECT_TRUE(TfrmKestr::Execute(client, partner, fToelichtingen, fPaden, fDiensten));
    EXPECT_EQ(getoond, (QStringList{QStringLiteral("frmKestr"), QStringLiteral("frmDaTemplate")}));
    EXPECT_EQ(client, QStringLiteral("0404"));
    EXPECT_EQ(partner, QString());
}

TEST_F(KestrFormulierTest, AnnulerenHandsBackTheTextsAsTheyStoodAndWithoutTheCodeListNoRows)
{
    QString client = QStringLiteral("0030");
    QString partner = QStringLiteral("1");
    ScopedFormRunnerT runner([](QDialog &aVenster) {
        auto &venster = static_cast<TfrmKestr &>(aVenster);
        venster.rij(QStringLiteral("C3"))->lbStatus()->setCurrentText(QStringLiteral("04 - Akkoord"));
        return int(QDialog::Rejected);
    });
    EXPECT_FALSE(TfrmKestr::Execute(client, partner, fToelichtingen, fPaden, fDiensten));
    EXPECT_EQ(client, QStringLiteral("0030"));
    EXPECT_EQ(partner, QStringLiteral("1"));

    fDiensten.soorten = [] { return std::optional<DASoortenDocumentT>(); };
    EXPECT_TRUE(formulier(QStringLiteral("0030"), QString())->rijen().isEmpty());
}

} // namespace kestr_formulier_test
