#pragma once

// The road the program tests of a loan part's own investment account share:
// a copy of the product database that offers the account (and whatever
// else a test adds, such as a demonstration questionnaire), then a purchase
// at the Kerkstraat whose loan part 1 ("KLANN") carries the account, opened
// from the browse window.

#include "core/base/Dates.h"
#include "model/ModelBeleggingsrekening.h"
#include "model/ModelBerekeningItem.h"
#include "model/ModelDossier.h"
#include "model/ModelHypConstructie.h"
#include "products/productdb/ProductDb.h"
#include "products/productdb/ProductDbInstaller.h"

#include <QStringList>
#include <QTemporaryDir>

#include <functional>
#include <string>

#include "tests/shell/startup/ConstructieWalk.h"
#include "tests/shell/startup/ProgramWizardTest.h"

#include <gtest/gtest.h>
#include <optional>

class RekeningProgramTest : public ProgramWizardTest
{
protected:
    RekeningProgramTest() : ProgramWizardTest(MakeDate(26, 6, 2026) + 0.4) {}

    // aProduct: the account's code, offered as product aNaam of lender
    // aMaatschappij; someSql: further changes of the product database;
    // aVul: further data of the calculation.
    void start(const QString &aProduct, const QString &aNaam, int aMaatschappij, const QStringList &someSql = {},
               std::function<void(HypotheekBerekeningItemDataT &)> aVul = {})
    {
        ASSERT_TRUE(fData.isValid());
        const QString pad = ProductDbInstallerT::install(fData.path() + QStringLiteral("/"));
        QStringList sql{QStringLiteral("UPDATE Lening SET BeleggingNietToestaan = 0 WHERE GUID = 'KLANN'"),
                        QStringLiteral("DELETE FROM Beleggingrekening WHERE code = '%1'").arg(aProduct),
                        QStringLiteral("INSERT INTO Beleggingrekening (code, Naam, MaatschappijID, "
                                       "isStandaardRekening, heeftfondsen) VALUES ('%1', '%2', %3, 0, 0)")
                            .arg(aProduct, aNaam)
                            .arg(aMaatschappij)};
        constructie_walk::wijzigProductDb(pad, sql + someSql);
        fPad.emplace(pad);
        startMetDossier(QStringLiteral("Aankoop De Vries"), QStringLiteral("De Vries"),
                        [aProduct, aVul](NewDossierDataT &dossier) {
                            HypotheekBerekeningItemDataT &item = constructie_walk::vulAankoopKerkstraat(dossier);
                            LeningdeelArrayFieldT &delen = item.HypotheekConstructie.getHypConstructie().LeningDelen;
                            while (delen.getCount() < 5)
                                delen.addNew();
                            delen.getItems(0).Arrangement.setValue(QStringLiteral("KLANN"));
                            delen.getItems(0).BelegingsRekening.getBeleggingsrekening().Product.setValue(aProduct);
                            if (aVul)
                                aVul(item);
                        });
    }
    void TearDown() override
    {
        ProgramWizardTest::TearDown();
        fPad.reset();
    }

    std::string meldingen() const { return dialogs.texts().join('|').toStdString(); }

    BeleggingsrekeningDataT &rekening()
    {
        return wizard->GetBerekeningItem()
            ->HypotheekConstructie.getHypConstructie()
            .LeningDelen.getItems(0)
            .BelegingsRekening.getBeleggingsrekening();
    }

private:
    QTemporaryDir fData;
    std::optional<ScopedProductDbPadT> fPad;
};
