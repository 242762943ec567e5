#include "core/catalogue/ProductValuesSource.h"

#include <mutex>

namespace {

std::mutex gSourceMutex;

std::shared_ptr<const ProductValuesSourceT> &installedSource()
{
    static std::shared_ptr<const ProductValuesSourceT> source;
    return source;
}

} // namespace

double DefaultProductValuesSourceT::waarde(int, double aDefault) const
{
    return aDefault;
}

std::shared_ptr<const ProductValuesSourceT> ProductValuesSourceT::current()
{
    std::lock_guard<std::mutex> lock(gSourceMutex);
    if (!installedSource())
        installedSource() = std::make_shared<DefaultProductValuesSourceT>();
    return installedSource();
}

void ProductValuesSourceT::setCurrent(std::shared_ptr<const ProductValuesSourceT> aSource)
{
    std::lock_guard<std::mutex> lock(gSourceMutex);
    installedSource() = std::move(aSource);
}
