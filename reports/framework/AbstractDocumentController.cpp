#include "reports/framework/AbstractDocumentController.h"

void AbstractDocumentControllerT::Lock(const QString &aDocument)
{
    Q_UNUSED(aDocument);
}

void AbstractDocumentControllerT::SaveDescription() {}

std::unique_ptr<AbstractDocumentControllerT> AbstractApplicationControllerT::OpenDocument(const QString &aTemplate)
{
    Q_UNUSED(aTemplate);
    return nullptr;
}
