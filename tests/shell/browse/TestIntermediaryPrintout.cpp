// The printed intermediary information: the intermediary's lines with their
// padded labels, the group or "onbekend", an unknown number's message, and
// the head office's history with long information cut into pieces of 75
// characters; printed on landscape pages (to a PDF file here).

#include "shell/browse/IntermediaryPrintout.h"

#include "core/base/Dates.h"
#include "model/ModelBerekeningItem.h"
#include "model/ModelDossier.h"
#include "model/ModelKantoor.h"

#include <QFile>
#include <QPageLayout>
#include <QPrinter>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

const TDateTime kNu = MakeDate(14, 12, 2026) + 0.5;

struct AanvraagT
{
    AanvraagT()
    {
        registerDossierModelClasses();
        dossier.HKTPTPNR.setValue(QStringLiteral("TP-7"));
        HKTPTussenpersoonDataT &tp = kantoor.HKTPTPS.addNew();
        tp.HKTPNummer.setValue(QStringLiteral("tp-7"));
        tp.bedrijfsnaam.setValue(QStringLiteral("Adviesburo Jansen"));
        tp.straatnaam.setValue(QStringLiteral("Dorpsstraat"));
        tp.huisnummer.setValue(QStringLiteral("12"));
        tp.huisnummertoevoeging.setValue(QStringLiteral("a"));
        tp.postcode.setValue(QStringLiteral("1234 AB"));
        tp.plaatsnaam.setValue(QStringLiteral("Delft"));
        tp.telefoon.setValue(QStringLiteral("015-1234567"));
        tp.email.setValue(QStringLiteral("info@jansen.example.nl"));
        kantoor.HKTPTPGRPS.addNew().groepnaam.setValue(QStringLiteral("Noord"));
        kantoor.HKTPTPGRPS.addNew().groepnaam.setValue(QStringLiteral("Zuid"));
    }
    HKTPTussenpersoonDataT &tp() { return kantoor.HKTPTPS.getHKTPTussenpersoon(0); }
    void historie(TDateTime aDatum, const QString &anInfo, int aHK, int aTP)
    {
        auto &item = static_cast<NewDossierHistoryDataT &>(dossier.HistoryHK.addNew());
        item.Datum.setValue(aDatum);
        item.Info.setValue(anInfo);
        item.HKStatus.setValue(aHK);
        item.TPStatus.setValue(aTP);
    }
    QStringList teksten() const
    {
        QStringList result;
        for (const PrintLineT &line : IntermediaryInfoLines(dossier, const_cast<KantoorDataT *>(&kantoor),
                                                            QStringLiteral("J. de Vries"), false, kNu))
            result << line.text;
        return result;
    }
    NewDossierDataT dossier;
    KantoorDataT kantoor;
};

} // namespace

TEST(IntermediaryPrintout, TheIntermediarysLinesFollowTheTitleAndThePrintDate)
{
    AanvraagT a;
    a.tp().HKTPGroepIndex.setValue(1);
    const QList<PrintLineT> lines =
        IntermediaryInfoLines(a.dossier, &a.kantoor, QStringLiteral("J. de Vries"), false, kNu);
    ASSERT_GE(lines.size(), 14);
    EXPECT_EQ(lines.at(0).text, QStringLiteral("Tussenpersoon informatie voor hypotheekaanvraag van J. de Vries"));
    EXPECT_TRUE(lines.at(0).bold);
    EXPECT_EQ(lines.at(1).text, QString());
    EXPECT_EQ(lines.at(2).text, QStringLiteral("Afdrukdatum: 14-12-2026 12:00:00"));
    const QStringList verwacht{
        QStringLiteral("Naam                          :Adviesburo Jansen"),
        QStringLiteral("Adres                         :Dorpsstraat 12 a"),
        QStringLiteral("Postcode + Plaats             :1234 AB Delft"),
        QStringLiteral("Telefoon                      :015-1234567"),
        QStringLiteral("Fax                           :"),
        QStringLiteral("Email                         :info@jansen.example.nl"),
        QStringLiteral("hktpnummer                    :tp-7"),
        QStringLiteral("Ingedeeld in groep            :Zuid"),
    };
    for (int i = 0; i < verwacht.size(); ++i)
        EXPECT_EQ(lines.at(4 + i).text, verwacht.at(i));
    const PrintLineT &kop = lines.at(13);
    EXPECT_EQ(kop.text, QStringLiteral("     Wijzigingsdatum  Hoofdkantoorstatus Tussenpersoonstatus     "
                                       "       Begeleidende informatie"));
    EXPECT_TRUE(kop.bold);
    EXPECT_EQ(kop.pointSize, 8);

    IntermediaryInfoLines(a.dossier, &a.kantoor, QStringLiteral("x"), true, kNu);
    EXPECT_EQ(IntermediaryInfoLines(a.dossier, &a.kantoor, QStringLiteral("J. de Vries"), true, kNu).first().text,
              QStringLiteral("Tussenpersoon informatie voor schadeaanvraag van J. de Vries"));
}

TEST(IntermediaryPrintout, AGroupIndexOutsideTheGroupsPrintsOnbekend)
{
    const struct
    {
        int index;
        const char *groep;
    } cases[] = {{0, "Noord"}, {1, "Zuid"}, {2, "onbekend"}, {-1, "onbekend"}};
    for (const auto &c : cases) {
        AanvraagT a;
        a.tp().HKTPGroepIndex.setValue(c.index);
        EXPECT_EQ(a.teksten().at(11), QStringLiteral("Ingedeeld in groep            :") + QString::fromUtf8(c.groep))
            << c.index;
    }
}

TEST(IntermediaryPrintout, AnUnknownIntermediaryNumberPrintsItsMessage)
{
    AanvraagT a;
    a.dossier.HKTPTPNR.setValue(QStringLiteral("TP-9"));
    const QStringList teksten = a.teksten();
    EXPECT_EQ(teksten.at(4), QStringLiteral("Het tussenpersoonnummer (HKTPNUMMER) \"TP-9\" is onbekend."));
    EXPECT_EQ(teksten.at(5), QString());
    KantoorDataT *geenKantoor = nullptr;
    EXPECT_EQ(IntermediaryInfoLines(a.dossier, geenKantoor, QString(), false, kNu).at(4).text, teksten.at(4));
}

TEST(IntermediaryPrintout, LongInformationPrintsInPiecesOf75BehindTheStatuses)
{
    AanvraagT a;
    const QString lang = QString(75, QLatin1Char('a')) + QString(75, QLatin1Char('b')) + QString(50, QLatin1Char('c'));
    // Added newest first: the printout goes oldest first.
    a.historie(MakeDate(3, 2, 2026) + 0.5, lang, 4, 3);
    a.historie(MakeDate(1, 2, 2026), QStringLiteral("\r\nEerste regel\r\n\r\nTweede"), 1, 1);
    a.historie(MakeDate(2, 2, 2026), QString(), 2, 0);
    const QStringList teksten = a.teksten();
    const int kop = int(teksten.indexOf(QStringLiteral("     Wijzigingsdatum  Hoofdkantoorstatus Tussenpersoonstatus     "
                                                      "       Begeleidende informatie")));
    ASSERT_GE(kop, 0);
    const QString achter(65, QLatin1Char(' '));
    const auto sp = [](int n) { return QString(n, QLatin1Char(' ')); };
    const QStringList verwacht{
        sp(10) + QStringLiteral("01-02-2026") + sp(11) + QStringLiteral("Ontvangen") + sp(11) +
            QStringLiteral("Verstuurd") + sp(5) + QStringLiteral("Eerste regel"),
        achter + QStringLiteral("Tweede"),
        sp(10) + QStringLiteral("02-02-2026") + sp(6) + QStringLiteral("In Behandeling") + sp(20),
        sp(1) + QStringLiteral("03-02-2026 12:00:00") + sp(6) + QStringLiteral("Offerte Gereed") + sp(6) +
            QStringLiteral("Offerte binnen") + sp(5) + QString(75, QLatin1Char('a')),
        achter + QString(75, QLatin1Char('b')),
        achter + QString(50, QLatin1Char('c')),
    };
    EXPECT_EQ(teksten.mid(kop + 1), verwacht);
}

TEST(IntermediaryPrintout, WidthsCutWhatIsLonger)
{
    EXPECT_EQ(RightAligned(QStringLiteral("Tussenpersoonstatus"), 20), QStringLiteral(" Tussenpersoonstatus"));
    EXPECT_EQ(RightAligned(QStringLiteral("Een status van meer dan twintig tekens"), 20), QStringLiteral("Een status van meer "));
    EXPECT_EQ(LeftAligned(QStringLiteral("Naam"), 6), QStringLiteral("Naam  "));
    EXPECT_EQ(LeftAligned(QString(31, QLatin1Char('x')), 30), QString(30, QLatin1Char('x')));
}

TEST(IntermediaryPrintout, PrintsLandscapeAndPutsThePrinterBack)
{
    AanvraagT a;
    for (int i = 0; i < 60; ++i)
        a.historie(MakeDate(1, 1, 2026) + i, QStringLiteral("regel %1").arg(i), 2, 1);
    QTemporaryDir map;
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(map.filePath(QStringLiteral("tp.pdf")));
    printer.setPageOrientation(QPageLayout::Portrait);
    PrintLines(printer, IntermediaryInfoLines(a.dossier, &a.kantoor, QStringLiteral("J. de Vries"), false, kNu));
    EXPECT_EQ(printer.pageLayout().orientation(), QPageLayout::Portrait) << "put back";
    QFile pdf(map.filePath(QStringLiteral("tp.pdf")));
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
    const QByteArray inhoud = pdf.readAll();
    EXPECT_TRUE(inhoud.startsWith("%PDF"));
    EXPECT_GE(inhoud.count("/Type /Page\n") + inhoud.count("/Type /Page\r") + inhoud.count("/Type /Page "), 2)
        << "75 lines do not fit on one landscape page";
}
