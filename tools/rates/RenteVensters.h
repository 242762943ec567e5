#pragma once

#include "core/base/Types.h"
#include "tools/rates/RenteBlad.h"
#include "tools/rates/RenteOpmaak.h"
#include "tools/rates/RenteVergelijking.h"

#include <QWidget>
#include <functional>
#include <memory>

class QComboBox;
class QLabel;
class QListWidget;
class QPushButton;
class QRadioButton;
class QSplitter;
class QTextBrowser;
struct RenteBronT;

// The rate windows stand alone: no owner, so each has its own taskbar
// button; closing hides the window and deletes its temporary pages.

// A browser for the rate pages: shows a written page, runs no scripts and
// follows no link other than an anchor on the page itself.
QTextBrowser *MaakRenteBrowser(QWidget *aOuder);

// The current rates ("Actuele rentetarieven - weergave") or the announced
// rates ("AANGEKONDIGDE rentetarieven - weergave"): an arrangement, its
// ticked loan products and their sheet.
class TfrmRenteTarieven : public QWidget
{
public:
    using NuT = std::function<TDateTime()>;
    TfrmRenteTarieven(RenteBladSoortT aSoort, RenteBronT &aBron, NuT aNu = {});

    // Picks an arrangement of the list and fills the product list.
    void lbarrangementenClick(int aRij);
    // Builds and shows the sheet of the ticked products.
    void lbLeningenClick();
    // Copies the page shown to a file of the adviser's choosing.
    bool bewaarAls(const QString &aBestand);
    void btnSaveClick();
    void btnPrintClick();
    void btnCloseClick();

    const QString &laatstePagina() const { return fPagina; }

    QLabel *lblToelichting = nullptr;
    QLabel *lblGeenWijzigingen = nullptr;
    QWidget *pnlBoven = nullptr;
    QSplitter *splitBoven = nullptr;
    QListWidget *lbarrangementen = nullptr;
    QListWidget *clbLeningen = nullptr;
    QWidget *pnlBlad = nullptr;
    QTextBrowser *WebBrowser1 = nullptr;
    QPushButton *btnSave = nullptr;
    QPushButton *btnPrint = nullptr;
    QPushButton *btnClose = nullptr;

protected:
    void closeEvent(QCloseEvent *anEvent) override;

private:
    void toon(const QString &aBestand);

    RenteBladSoortT fSoort;
    RenteBronT &fBron;
    NuT fNu;
    QList<ArrangementKeuzeT> fArrangementen;
    QList<RenteProductT> fProducten;
    RentePaginaBestandenT fBestanden;
    QString fPagina;
};

// "Rentetarief vergelijking": the lowest rates per band and period.
class TfrmVergelijkRentes : public QWidget
{
public:
    using NuT = std::function<TDateTime()>;
    TfrmVergelijkRentes(RenteBronT &aBron, NuT aNu = {});

    void btnRefreshClick();
    bool bewaarAls(const QString &aBestand);
    void btnSaveClick();
    void btnPrintClick();
    void btnCloseClick();

    const QString &laatstePagina() const { return fPagina; }

    QComboBox *cmbTop = nullptr;
    QComboBox *cmbLeningtype = nullptr;
    QRadioButton *rbMW = nullptr;
    QRadioButton *rgNHG = nullptr;
    QPushButton *btnRefresh = nullptr;
    QTextBrowser *WebBrowser1 = nullptr;
    QPushButton *btnSave = nullptr;
    QPushButton *btnPrint = nullptr;
    QPushButton *btnClose = nullptr;

protected:
    void closeEvent(QCloseEvent *anEvent) override;

private:
    RenteVergelijkingT fVergelijking;
    NuT fNu;
    RentePaginaBestandenT fBestanden;
    QString fPagina;
};

// The menu commands of the browse window's and the advice wizard's rate
// menus. The three page windows are one per program run.
namespace RenteMenu {
void ToonRenteTarieven();
void ToonAangekondigdeRentes();
void ToonRenteVergelijking();
// Modal, a new window each time.
void ToonRenteGrafiek();

// The windows made so far (none before first use): for the walks.
TfrmRenteTarieven *RenteTarievenVenster();
TfrmRenteTarieven *AangekondigdeRentesVenster();
TfrmVergelijkRentes *RenteVergelijkingVenster();
} // namespace RenteMenu
