// Both documents of the reporting tab for a couple whose birthdays fall in
// the middle of a month late in the year, made from the browse window as the
// adviser makes them: the state-pension date every table prints is the day
// each reaches the state-pension age (67 years and 3 months from 7 November
// 1996 is 7 February 2064, from 22 November 1994 22 February 2062), the
// advice report's overview of the state pension's year is that of the
// client's AOW date, and the student loan's line of the maximum shows the
// monthly charge it multiplies to the cent.

#include "calculation/engine/Instellingen.h"
#include "core/base/Dates.h"
#include "model/ModelDossier.h"
#include "model/ModelHuidigeSituatie.h"
#include "model/ModelInkomen.h"
#include "model/ModelVerplichtingen.h"
#include "tests/analysis/scenarios/ReferentieDossier.h"
#include "tests/reports/framework/DocxTestSupport.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>

#include <memory>

#include "tests/shell/startup/PFADocumentWalk.h"
#include "tests/shell/startup/ProgramWizardTest.h"

#include <gtest/gtest.h>

namespace {

const TDateTime kClientGeboren = MakeDate(7, 11, 1996);
const TDateTime kPartnerGeboren = MakeDate(22, 11, 1994);
constexpr double kDUOMaandlast = 137.28;

// The reference couple buying, born in November, the client repaying a
// DUO student loan of € 137,28 a month as typed from its statement.
const NewDossierDataT &stelGeborenInNovember()
{
    static const std::unique_ptr<NewDossierDataT> dossier = [] {
        auto d = std::make_unique<NewDossierDataT>();
        d->assign(referentie::referentieAdviesDossier());
        d->HypotheekId.setValue(QStringLiteral("NOVEMBER"));
        HuidigeSituatieDataT &huidig = d->HuidigeSituatie.getHuidigeSituatie();
        AnalyseAlgemeenDataT &algemeen = huidig.AlgemeneGegevens.getAnalyseAlgemeen();
        algemeen.ClientGegevens.GeboorteDatum.setValue(kClientGeboren);
        algemeen.PartnerGegevens.GeboorteDatum.setValue(kPartnerGeboren);
        AnalyseInkomenDataT &inkomen = huidig.InkomenGegevens.getObject();
        VerplichtingBKRDataT &duo = inkomen.Verplichtingen.addNew();
        duo.Soort.setValue(7);
        duo.Contractant.setValue(0);
        duo.NaamVerstrekker.setValue(QStringLiteral("DUO"));
        duo.UitstaandSaldo.setValue(21000.0);
        duo.Limiet.setValue(21000.0);
        duo.Maandtermijn.setValue(kDUOMaandlast);
        duo.Rente.setValue(2.29);
        duo.StudieAflossysteem.setValue(1);
        duo.Ingangsdatum.setValue(MakeDate(1, 9, 2019));
        inkomen.SpecInkomenClient.VerplichtingenOverig.setValue(true);
        return d;
    }();
    return *dossier;
}

class ProgramDocumentenAOWDatum : public ProgramWizardTest
{
protected:
    ProgramDocumentenAOWDatum() : ProgramWizardTest(referentie::referentieVandaag() + 0.4) {}

    void SetUp() override
    {
        KantoorDatabaseT *kantoren = KantoorDatabaseT::getInstance();
        ASSERT_NE(kantoren, nullptr);
        ASSERT_NE(kantoren->getKantoorData(), nullptr);
        services.startProductBuild();
        services.waitForProductBuild();
        startMetDossier(QStringLiteral("November"), QStringLiteral("November"), [](NewDossierDataT &aDossier) {
            const QString id = aDossier.HypotheekId.getValue();
            const QString kantoor = aDossier.TPKantoorId.getValue();
            aDossier.assign(stelGeborenInNovember());
            aDossier.HypotheekId.setValue(id);
            aDossier.TPKantoorId.setValue(kantoor);
        });
    }

    // Both documents as the client gets them: the personal advice with
    // every chapter and the advice report beside it, each paragraph a line.
    void maakDocumenten()
    {
        openFromBrowse();
        pickAndGoForward(DossierNode::kAdviesItem);
        dialogs.clear();
        const QString pfa = pfa_document::maakPFA(*this);
        ASSERT_FALSE(pfa.isEmpty()) << dialogs.texts().join('|').toStdString();
        const QString advies = pfa_document::gemaaktDocument(*this, QStringLiteral(" Adviesrapport.docx"));
        ASSERT_FALSE(advies.isEmpty()) << dialogs.texts().join('|').toStdString();
        if (const QString bewaren = qEnvironmentVariable("TARVO_PDF_BEWAREN"); !bewaren.isEmpty()) {
            QFile::copy(pfa, QDir(bewaren).filePath(QStringLiteral("November-pfa.docx")));
            QFile::copy(advies, QDir(bewaren).filePath(QStringLiteral("November-advies.docx")));
        }
        fPfa = pfa_document::alineas(docx_test::deel(pfa, QStringLiteral("word/document.xml")));
        fAdvies = pfa_document::alineas(docx_test::deel(advies, QStringLiteral("word/document.xml")));
        closeAnalysis();
    }

    VerscheeptProductDbT fVerscheept;
    AOWJaarPensioenVanHetProgrammaT fAOWJaarPensioen;
    QStringList fPfa;
    QStringList fAdvies;
};

TEST_F(ProgramDocumentenAOWDatum, EveryStatePensionDateIsTheDayOfReachingTheAgeAndItsYearTheOverviews)
{
    // The settings' state-pension age for both: 67 years and 3 months.
    const InstellingenObjectT &cijfers = InstellingenObjectT::getInstance();
    ASSERT_EQ(DateToText(cijfers.getAOWDatum(kClientGeboren)), QStringLiteral("07-02-2064"));
    ASSERT_EQ(DateToText(cijfers.getAOWDatum(kPartnerGeboren)), QStringLiteral("22-02-2062"));
    ASSERT_NO_FATAL_FAILURE(maakDocumenten());

    // The survivors' tables name each survivor's own date: the partner's
    // when the client dies, the client's when the partner dies.
    QStringList datums;
    static const QRegularExpression aowDatum(QStringLiteral("^Per jaar vanaf de AOW-datum \\((.+)\\)$"));
    for (const QString &a : fAdvies)
        if (const QRegularExpressionMatch m = aowDatum.match(a); m.hasMatch())
            datums << m.captured(1);
    EXPECT_EQ(datums.join('|').toStdString(), "22-02-2062|07-02-2064");

    // The state pension's year in the advice report is that of the client's
    // AOW date, three months after his 67th birthday in 2063.
    static const QRegularExpression aowJaar(QStringLiteral("^Samenstelling inkomen ([0-9]{4})$"));
    QStringList jaren;
    for (const QString &a : fAdvies)
        if (const QRegularExpressionMatch m = aowJaar.match(a); m.hasMatch())
            jaren << m.captured(1);
    ASSERT_FALSE(jaren.isEmpty()) << "the advice report shows the state pension's year";
    for (const QString &j : jaren)
        EXPECT_EQ(j.toStdString(), "2064");

    // The student loan's line adds up: € 137,28 × 12 × 1,30 = € 2.141,57,
    // in whole euros € 2.142.
    for (const QStringList *doc : {&fPfa, &fAdvies}) {
        const char *waar = doc == &fPfa ? "personal advice" : "advice report";
        QStringList regels;
        for (const QString &a : *doc)
            if (a.startsWith(QLatin1String("Studieschuld (")))
                regels << a;
        ASSERT_FALSE(regels.isEmpty()) << waar;
        for (const QString &r : regels)
            EXPECT_EQ(r.toStdString(), "Studieschuld (€ 137,28 per maand × 12 × 1,30):€ 2.142,-") << waar;
    }
}

} // namespace
