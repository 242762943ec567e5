#pragma once

// The promotion window: borderless, a top panel with a stretched picture and
// the drop-down button "Sluiten" ("Sluiten", "Sluiten en niet meer tonen"),
// and the promotion page below it. The page is shown without scripts
// (QTextBrowser); its links open in the desktop browser, http(s) only.

#include "core/base/Types.h"

#include <QDialog>
#include <QElapsedTimer>

#include <functional>
#include <memory>

class IPromoData;
class QFrame;
class QLabel;
class QTextBrowser;
class QTimer;
class QToolButton;
class TPromoLocalSettings;
class TPromoSettings;
struct PromotieServicesT;

class TfrmPromo : public QDialog
{
    Q_OBJECT
public:
    static constexpr int kIdleTickMs = 250;

    TfrmPromo(const TPromoSettings &aSettings, const QString &aPrefix, const PromotieServicesT &aServices,
              QWidget *aParent = nullptr);
    ~TfrmPromo() override;

    // The user did not turn this promotion off (checked after the local
    // settings were read).
    bool mayShow() const;
    // Caption, size and place, the images, the page and event 0.
    void prepare();

    // "Sluiten" and "Sluiten en niet meer tonen".
    void sluiten();
    void sluitenEnNietMeerTonen();

    // The idle bookkeeping: the longest time without the user's keyboard or
    // mouse input so far (milliseconds).
    void idleTick();
    qint64 longestIdleMs() const { return fLongestIdleMs; }

    QToolButton *btnSluiten() const { return fSluiten; }
    QTextBrowser *browser() const { return fBrowser; }
    QLabel *image() const { return fImage; }
    TPromoLocalSettings &localSettings() { return *fLocal; }

protected:
    bool eventFilter(QObject *aWatched, QEvent *anEvent) override;

private:
    void close(bool aTurnOff);
    void navigate(const QString &anAddress);
    void send(int aCode, const QString &aParameters);
    qint64 milliseconds() const;

    const TPromoSettings &fSettings;
    const PromotieServicesT &fServices;
    QString fPrefix;
    std::unique_ptr<TPromoLocalSettings> fLocal;
    std::unique_ptr<IPromoData> fStatistiek;
    QFrame *fTop = nullptr;
    QLabel *fImage = nullptr;
    QToolButton *fSluiten = nullptr;
    QTextBrowser *fBrowser = nullptr;
    QTimer *fIdleTimer = nullptr;
    QElapsedTimer fSteady;
    qint64 fLastInputMs = 0;
    qint64 fLongestIdleMs = 0;
    TDateTime fShownAt = 0;
};
