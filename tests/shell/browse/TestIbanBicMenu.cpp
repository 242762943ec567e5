// The running program's "Hulpberekeningen > IBAN / BIC bepalen": the browse
// window opens the IBAN and BIC dialog modally, where the adviser has the
// bank guessed and the IBAN and BIC made; the dialog shows every text whole.

#include "BrowseTestSupport.h"

#include "pages/inventory/IbanBicDialog.h"
#include "ui/controls/FormRunner.h"
#include "ui/controls/TarvoShowMessage.h"

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

using namespace browsetest;

namespace {

// Every visible widget lies inside the dialog and has room for its text.
void verwachtOnafgesneden(const QDialog &aDialoog)
{
    const QRect binnen = aDialoog.rect();
    for (const QWidget *w : aDialoog.findChildren<QWidget *>()) {
        if (!w->isVisible() || w->isWindow())
            continue;
        const QRect plek(w->mapTo(&aDialoog, QPoint(0, 0)), w->size());
        EXPECT_TRUE(binnen.contains(plek)) << w->objectName().toStdString();
        if (qobject_cast<const QLabel *>(w) || qobject_cast<const QPushButton *>(w) ||
            qobject_cast<const QCheckBox *>(w)) {
            EXPECT_GE(w->width(), w->sizeHint().width()) << w->objectName().toStdString();
        }
    }
    const auto *iban = aDialoog.findChild<QLineEdit *>(QStringLiteral("edtIBAN"));
    ASSERT_NE(iban, nullptr);
    EXPECT_GT(iban->width(),
              iban->fontMetrics().horizontalAdvance(QStringLiteral("NL91ABNA0417164300")));
}

TEST(BrowseIbanBic, TheMenuOpensTheDialogWhichGuessesAndGenerates)
{
    QTemporaryDir dir;
    BrowseDatabaseT db{dir.path()};
    FakeBrowseStoreT store{db};
    BrowseSettingsT settings{dir.path() + QStringLiteral("/user.ini")};
    ScriptedDialogServiceT dialogs;
    BrowseServicesT s;
    s.store = &store;
    s.settings = &settings;
    s.userName = QStringLiteral("adviseur");
    BaseBrowseControllerT controller(s);

    QAction *menu = controller.form()->action(QStringLiteral("H&ulpberekeningen"),
                                              QStringLiteral("IBAN / BIC bepalen"));
    ASSERT_NE(menu, nullptr);
    EXPECT_TRUE(menu->isVisible());
    EXPECT_TRUE(menu->isEnabled());
    // The other calculators of the menu are not this dialog.
    QAction *lineair = controller.form()->action(QStringLiteral("H&ulpberekeningen"),
                                                 QStringLiteral("&Lineaire lening"));
    ASSERT_NE(lineair, nullptr);
    EXPECT_FALSE(lineair->isEnabled());

    int geopend = 0;
    ScopedFormRunnerT runner([&](QDialog &aVenster) {
        ++geopend;
        auto *dialoog = dynamic_cast<TfrmIBANBIC *>(&aVenster);
        EXPECT_NE(dialoog, nullptr);
        if (!dialoog)
            return int(QDialog::Rejected);
        dialoog->show();
        QApplication::processEvents();
        QTest::keyClicks(dialoog->edtrekeningnummer(), QStringLiteral("707123456"));
        dialoog->rekeningnummerVerlaten();
        EXPECT_EQ(dialoog->edtGokBank()->text(), QStringLiteral("ASN BANK N.V."));
        QTest::mouseClick(dialoog->btnGenereer(), Qt::LeftButton);
        EXPECT_EQ(dialoog->edtBIC()->text(), QStringLiteral("SNSBNL2A"));
        EXPECT_TRUE(dialoog->edtIBAN()->text().endsWith(QStringLiteral("SNSB0707123456")));
        QApplication::processEvents();
        verwachtOnafgesneden(*dialoog);
        const QString bestand = qEnvironmentVariable("TARVO_IBANBIC_SCREENSHOT");
        if (!bestand.isEmpty()) {
            EXPECT_TRUE(dialoog->grab().save(bestand));
        }
        QTest::mouseClick(dialoog->btnSluiten(), Qt::LeftButton);
        return dialoog->result();
    });
    menu->trigger();
    EXPECT_EQ(geopend, 1);
    EXPECT_EQ(runner.shown().size(), 1);
    EXPECT_EQ(dialogs.count(), 0);
}

} // namespace
