// The DA templates: the selection the dialog hands back over the kinds of
// the code list, a status text applied as a selection, the boxes writing
// their positions, and templates saved and deleted by name.

#include "pages/hdn/DATemplate.h"

#include "model/ModelAdressen.h"
#include "ui/controls/FormRunner.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <gtest/gtest.h>

namespace da_template_test {

DASoortenDocumentT templateSoorten()
{
    DASoortenDocumentT soorten;
    const char *namen[] = {"Identiteitsbewijs", "Werkgeversverklaring", "Taxatierapport", "Salarisstrook",
                           "Bankafschrift"};
    for (int p = 1; p <= 5; ++p)
        soorten << DASoortDocumentT{p, QStringLiteral("00") + QString::number(p), QString::fromLatin1(namen[p - 1])};
    return soorten;
}

// The office's templates in memory: the rows the database would hold.
class TemplateBronT : public KantoorAdressenBronT
{
public:
    std::vector<std::unique_ptr<MakelaarDataT>> loadMakelaars() override { return {}; }
    std::vector<std::unique_ptr<NotarisDataT>> loadNotarissen() override { return {}; }
    std::vector<std::unique_ptr<InkoopCombinatieDataT>> loadInkoopCombinaties() override { return {}; }
    std::vector<std::unique_ptr<DAtemplateDataT>> loadDAtemplates() override { return {}; }
    void saveMakelaar(bool, MakelaarDataT &) override {}
    void saveNotaris(bool, NotarisDataT &) override {}
    void deleteMakelaar(const MakelaarDataT &) override {}
    void deleteNotaris(const NotarisDataT &) override {}
    void updateInkoopCombinatie(const InkoopCombinatieDataT &) override {}
    void insertDAtemplate(const DAtemplateDataT &anItem) override
    {
        rijen << anItem._DAnaam.getValue() + QLatin1Char('|') + anItem._DAclient.getValue() + QLatin1Char('|') +
                     anItem._DApartner.getValue();
    }
    void deleteDAtemplate(const DAtemplateDataT &anItem) override
    {
        rijen.removeIf([&](const QString &aRij) { return aRij.section(QLatin1Char('|'), 0, 0) == anItem._DAnaam.getValue(); });
    }

    QStringList rijen;
};

class DATemplateTest : public ::testing::Test
{
protected:
    DATemplateTest() { fTemplates.setBron(&fBron); }

    DADocumentDienstenT diensten()
    {
        DADocumentDienstenT d;
        d.soorten = [] { return std::optional<DASoortenDocumentT>(templateSoorten()); };
        d.templates = &fTemplates;
        return d;
    }

    TemplateBronT fBron;
    DAtemplatesArrayT fTemplates;
};

TEST_F(DATemplateTest, OpenedWithoutSelectionEveryKindComesBackNotNeeded)
{
    ScopedFormRunnerT runner([](QDialog &aVenster) {
        auto &venster = static_cast<TfrmDaTemplate &>(aVenster);
        EXPECT_EQ(venster.rijen().size(), 5);
        EXPECT_EQ(venster.rijen()[1]->lblMain()->text(), QStringLiteral("002 - Werkgeversverklaring"));
        EXPECT_EQ(venster.rijen()[1]->cbClient()->objectName(), QStringLiteral("C2"));
        EXPECT_EQ(venster.rijen()[4]->cbPartner()->objectName(), QStringLiteral("P5"));
        EXPECT_EQ(venster.cbDAtemplates()->currentText(), QStringLiteral("Nieuw"));
        EXPECT_FALSE(venster.btnDAtemplateBewaar()->isEnabled());
        EXPECT_FALSE(venster.btnDAtemplateVerwijder()->isEnabled());
        return int(QDialog::Accepted);
    });
    QString client;
    QString partner;
    EXPECT_TRUE(TfrmDaTemplate::Execute(client, partner, diensten()));
    EXPECT_EQ(client, QStringLiteral("00000"));
    EXPECT_EQ(partner, QStringLiteral("00000"));
    EXPECT_EQ(runner.shown(), QStringList{QStringLiteral("frmDaTemplate")});
}

TEST_F(DATemplateTest, AStatusTextOpensAsASelectionAndABoxWritesItsPosition)
{
    ScopedFormRunnerT runner([](QDialog &aVenster) {
        auto &venster = static_cast<TfrmDaTemplate &>(aVenster);
        EXPECT_TRUE(venster.box(QStringLiteral("C2"))->isChecked());
        EXPECT_FALSE(venster.box(QStringLiteral("C1"))->isChecked());
        EXPECT_EQ(venster.werkClient(), QStringLiteral("0100"));
        EXPECT_EQ(venster.werkPartner(), QString());
        EXPECT_TRUE(venster.btnDAtemplateBewaar()->isEnabled());
        EXPECT_FALSE(venster.btnDAtemplateVerwijder()->isEnabled());
        venster.box(QStringLiteral("P3"))->click();
        EXPECT_EQ(venster.werkPartner(), QStringLiteral("001"));
        return int(QDialog::Rejected);
    });
    QString client = QStringLiteral("0400");
    QString partner;
    // Cancelled: the working texts still come back.
    EXPECT_FALSE(TfrmDaTemplate::Execute(client, partner, diensten()));
    EXPECT_EQ(client, QStringLiteral("0100"));
    EXPECT_EQ(partner, QStringLiteral("001"));
}

TEST_F(DATemplateTest, TemplatesAreSavedAndChosenByNameAndDeletingRemovesTheName)
{
    QStringList namen = {QStringLiteral("Starter"), QStringLiteral("Starter")};
    ScopedFormRunnerT runner([&](QDialog &aVenster) {
        if (auto *naam = qobject_cast<TfrmDAtempletenaam *>(&aVenster)) {
            EXPECT_EQ(naam->edtDAtemplatenaam()->text(), QStringLiteral("Custom"));
            naam->edtDAtemplatenaam()->setText(namen.takeFirst());
            return int(QDialog::Accepted);
        }
        auto &venster = static_cast<TfrmDaTemplate &>(aVenster);
        venster.box(QStringLiteral("C1"))->click();
        venster.btnDAtemplateBewaarClick();
        venster.box(QStringLiteral("P4"))->click();
        venster.btnDAtemplateBewaarClick();
        // The first of the name is selected, with the buttons of a fresh list.
        EXPECT_EQ(venster.cbDAtemplates()->count(), 3);
        EXPECT_EQ(venster.cbDAtemplates()->currentIndex(), 1);
        EXPECT_FALSE(venster.btnDAtemplateBewaar()->isEnabled());

        // "Nieuw" clears the boxes of a dialog opened without selection.
        venster.cbDAtemplates()->setCurrentIndex(0);
        EXPECT_FALSE(venster.box(QStringLiteral("C1"))->isChecked());
        EXPECT_TRUE(venster.btnDAtemplateBewaar()->isEnabled());
        // Choosing the second applies it.
        venster.cbDAtemplates()->setCurrentIndex(2);
        EXPECT_TRUE(venster.box(QStringLiteral("C1"))->isChecked());
        EXPECT_TRUE(venster.box(QStringLiteral("P4"))->isChecked());
        EXPECT_TRUE(venster.btnDAtemplateVerwijder()->isEnabled());
        EXPECT_FALSE(venster.btnDAtemplateBewaar()->isEnabled());
        EXPECT_EQ(venster.werkPartner(), QStringLiteral("00010"));

        venster.btnDAtemplateVerwijderClick();
        EXPECT_EQ(venster.cbDAtemplates()->count(), 1);
        EXPECT_FALSE(venster.box(QStringLiteral("P4"))->isChecked());
        return int(QDialog::Accepted);
    });
    QString client;
    QString partner;
    EXPECT_TRUE(TfrmDaTemplate::Execute(client, partner, diensten()));
    EXPECT_TRUE(fBron.rijen.isEmpty());
    EXPECT_EQ(fTemplates.getCount(), 0);
    EXPECT_EQ(client, QStringLiteral("00000"));
}

TEST_F(DATemplateTest, WithoutTheCodeListNoRowsAndEmptyTexts)
{
    DADocumentDienstenT d = diensten();
    d.soorten = [] { return std::optional<DASoortenDocumentT>(); };
    ScopedFormRunnerT runner([](QDialog &aVenster) {
        EXPECT_TRUE(static_cast<TfrmDaTemplate &>(aVenster).rijen().isEmpty());
        return int(QDialog::Accepted);
    });
    QString client;
    QString partner;
    EXPECT_TRUE(TfrmDaTemplate::Execute(client, partner, d));
    EXPECT_EQ(client, QString());
    EXPECT_EQ(partner, QString());
}

} // namespace da_template_test
