#include "shell/login/FormRunner.h"


namespace {

class ExecFormRunnerT : public FormRunnerT
{
public:
    int run(QDialog &aForm) override { return aForm.exec(); }
};

ExecFormRunnerT &execRunner()
{
    static ExecFormRunnerT runner;
    return runner;
}

FormRunnerT *&currentRunner()
{
    static FormRunnerT *runner = nullptr;
    return runner;
}

} // namespace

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

ScopedFormRunnerT::ScopedFormRunnerT(HandlerT aHandler)
    : fHandler(std::move(aHandler))
    , fPrevious(SetFormRunner(this))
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
