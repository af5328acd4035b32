#pragma once

#include "platform/DataSet.h"
#include "platform/Report.h"

namespace tarquil {

/// The report of the accounts that a run wrote: one line for each row that the listing data set shows, headed by the
/// company among that data set's attributes.
class TListado : public Report {
public:
    TListado(QObject* aOwner, DataSet& pCdsReporte) : Report(aOwner), cdsReporte(pCdsReporte) {}

    ReportDocument prepare() override;

private:
    ReportPage BandasFijas();

    DataSet& cdsReporte;
};

} // namespace tarquil
