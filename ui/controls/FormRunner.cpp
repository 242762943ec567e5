#include "ui/controls/FormRunner.h"
#include "ui/controls/SchermRuimte.h"

#include <QFileDialog>
#include <QGuiApplication>
#include <QScreen>

namespace {

class ExecFormRunnerT : public FormRunnerT
{
public:
    int run(QDialog &aForm) override
    {
        PasGrootteAanScherm(aForm);
        return aForm.exec();
    }
};

ExecFormRunnerT &execRunner()
{
    static ExecFormRunnerT runner;
    return runner;
}

} // namespace

void PasGrootteAanScherm(QWidget &aVenster)
{
    const QScreen *scherm = aVenster.screen() != nullptr ? aVenster.screen() : QGuiApplication::primaryScreen();
    if (scherm == nullptr || aVenster.isMaximized() || aVenster.isFullScreen())
        return;
    const QSize ruimte = scherm->availableGeometry().size().shrunkBy(KaderVan(aVenster));
    const QSize passend = aVenster.size().boundedTo(ruimte).expandedTo(aVenster.minimumSize());
    if (passend != aVenster.size())
        aVenster.resize(passend);
}

namespace {

FormRunnerT *&currentRunner()
{
    static FormRunnerT *runner = nullptr;
    return runner;
}

} // namespace

QString FormRunnerT::openFileName(const OpenFileRequestT &aRequest)
{
    return QFileDialog::getOpenFileName(aRequest.parent, aRequest.caption, aRequest.folder,
                                        aRequest.filter);
}

FormRunnerT &GetFormRunner()
{
    FormRunnerT *runner = currentRunner();
    return runner ? *runner : execRunner();
}

FormRunnerT *SetFormRunner(FormRunnerT *aRunner)
{
    FormRunnerT *previous = currentRunner();
    currentRunner() = aRunner;
    return previous;
}

ScopedFormRunnerT::ScopedFormRunnerT(HandlerT aHandler, OpenFileHandlerT anOpenFileHandler)
    : fHandler(std::move(aHandler)), fOpenFileHandler(std::move(anOpenFileHandler)),
      fPrevious(SetFormRunner(this))
{
}

ScopedFormRunnerT::~ScopedFormRunnerT()
{
    SetFormRunner(fPrevious);
}

int ScopedFormRunnerT::run(QDialog &aForm)
{
    fShown << aForm.objectName();
    return fHandler ? fHandler(aForm) : int(QDialog::Rejected);
}

QString ScopedFormRunnerT::openFileName(const OpenFileRequestT &aRequest)
{
    fFileQuestions << aRequest.caption;
    return fOpenFileHandler ? fOpenFileHandler(aRequest) : QString();
}
