// PDF application forms: the shipped demonstration form filled through the
// OpenXML back end (document variables to fields by name) and read back
// through qpdf; names the form lacks are skipped, a damaged form writes
// nothing.

#include "core/base/Exceptions.h"
#include "reports/docx/PdfFormulier.h"
#include "reports/docx/Sjablonen.h"
#include "reports/framework/ReportMedium.h"
#include "ui/controls/TarvoShowMessage.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

const QString kAovFormulier = QStringLiteral("formulieren/aov-aanvraag.pdf");

class PdfFormulier : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(map.isValid());
        formulier = InstalleerSjabloon(map.filePath(QStringLiteral("template")), kAovFormulier);
        ASSERT_TRUE(QFile::exists(formulier)) << "the form is shipped and installed like the templates";
        uit = map.filePath(QStringLiteral("aanvraag.pdf"));
    }
    // Fills aFormulier through a report on the OpenXML medium, as a
    // generator does.
    void vul(const QString &aFormulier, const std::vector<std::pair<QString, QVariant>> &aVariabelen)
    {
        OpenXMLReportMediumT medium(QStringLiteral("HYP1"), map.path());
        const std::unique_ptr<ReportT> report = medium.NewReport(aFormulier);
        ASSERT_TRUE(report->HasDocument());
        for (const auto &[naam, waarde] : aVariabelen)
            report->SetVariable(naam, waarde);
        report->SetOutputFile(uit);
        report->SaveDescription();
        report->GeneratePdf();
    }

    QTemporaryDir map;
    ScriptedDialogServiceT dialogen;
    QString formulier;
    QString uit;
};

TEST_F(PdfFormulier, TheDemonstrationFormIsFilledByNameAndReadsBack)
{
    const std::map<QString, QString> leeg = PdfFormulierT::Velden(formulier);
    EXPECT_EQ(leeg.at(QStringLiteral("aovVN_geslacht_man")), QStringLiteral("/Off"));
    EXPECT_TRUE(leeg.at(QStringLiteral("aovVN_achternaam")).isEmpty());

    vul(formulier, {{QStringLiteral("aovVN_achternaam"), QStringLiteral("Jansen")},
                    {QStringLiteral("TP_nummer"), QStringLiteral("TP-4711")},
                    {QStringLiteral("aovVN_geslacht_man"), true},
                    {QStringLiteral("aovVN_geslacht_vrouw"), false},
                    {QStringLiteral("GeenVeld"), QStringLiteral("x")}});
    EXPECT_TRUE(dialogen.texts().isEmpty()) << "an unknown name is skipped, never fatal";
    const std::map<QString, QString> velden = PdfFormulierT::Velden(uit);
    EXPECT_EQ(velden.at(QStringLiteral("aovVN_achternaam")), QStringLiteral("Jansen"));
    EXPECT_EQ(velden.at(QStringLiteral("TP_nummer")), QStringLiteral("TP-4711"));
    EXPECT_EQ(velden.at(QStringLiteral("aovVN_geslacht_man")), QStringLiteral("/Yes"));
    EXPECT_EQ(velden.at(QStringLiteral("aovVN_geslacht_vrouw")), QStringLiteral("/Off"));
    EXPECT_EQ(velden.count(QStringLiteral("GeenVeld")), 0u);
    QFile pdf(uit);
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
    EXPECT_TRUE(pdf.readAll().contains("/AP")) << "the filled fields have appearances";
}

TEST_F(PdfFormulier, BothShippedFormsCarryTheFieldsOfTheirVariableSets)
{
    const struct
    {
        const char *naam;
        size_t velden;
        const char *tekst;
        const char *vinkje;
    } formulieren[] = {{"formulieren/aov-aanvraag.pdf", 55, "aovVG_bedrag", "aovVG_wachttijd30"},
                       {"formulieren/orv-aanvraag.pdf", 129, "VG_premie", "verpanding_ja"}};
    for (const auto &f : formulieren) {
        SCOPED_TRACE(f.naam);
        const QString pad = InstalleerSjabloon(map.filePath(QStringLiteral("template")), QString::fromLatin1(f.naam));
        const std::map<QString, QString> leeg = PdfFormulierT::Velden(pad);
        EXPECT_EQ(leeg.size(), f.velden);
        EXPECT_EQ(leeg.count(QStringLiteral("TP_email")), 1u) << "the adviser's fields";
        EXPECT_TRUE(PdfFormulierT::Vul(pad, uit,
                                       {{QString::fromLatin1(f.tekst), QStringLiteral("12.345,00")},
                                        {QString::fromLatin1(f.vinkje), QStringLiteral("True")}})
                        .isEmpty());
        const std::map<QString, QString> velden = PdfFormulierT::Velden(uit);
        EXPECT_EQ(velden.at(QString::fromLatin1(f.tekst)), QStringLiteral("12.345,00"));
        EXPECT_EQ(velden.at(QString::fromLatin1(f.vinkje)), QStringLiteral("/Yes"));
    }
}

TEST_F(PdfFormulier, YesAndTrueTickACheckBoxAndTheSkippedNamesAreAnswered)
{
    const QStringList overgeslagen =
        PdfFormulierT::Vul(formulier, uit,
                           {{QStringLiteral("aovVN_geslacht_man"), QStringLiteral("Yes")},
                            {QStringLiteral("aovVN_geslacht_vrouw"), QStringLiteral("Nee")},
                            {QStringLiteral("Onbekend"), QStringLiteral("1")}});
    EXPECT_EQ(overgeslagen, QStringList{QStringLiteral("Onbekend")});
    const std::map<QString, QString> velden = PdfFormulierT::Velden(uit);
    EXPECT_EQ(velden.at(QStringLiteral("aovVN_geslacht_man")), QStringLiteral("/Yes"));
    EXPECT_EQ(velden.at(QStringLiteral("aovVN_geslacht_vrouw")), QStringLiteral("/Off"));
}

TEST_F(PdfFormulier, ADamagedFormEndsWithTheReasonAndNoOutput)
{
    const QString kapot = map.filePath(QStringLiteral("kapot.pdf"));
    QFile f(kapot);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("%PDF-1.7\nniets bruikbaars hier\n");
    f.close();
    try {
        vul(kapot, {{QStringLiteral("TP_nummer"), QStringLiteral("1")}});
        ADD_FAILURE() << "no error";
    } catch (const ETarvoError &e) {
        EXPECT_TRUE(e.message().startsWith(QStringLiteral("OpenXML fout: "))) << e.message().toStdString();
    }
    ASSERT_EQ(dialogen.count(), 1);
    EXPECT_TRUE(dialogen.texts().front().startsWith(QStringLiteral("OpenXML fout: ")));
    EXPECT_FALSE(QFile::exists(uit));
}

} // namespace
