#pragma once

#include "platform/DataSet.h"
#include "platform/Report.h"

namespace tarquil {

/// The report of the accounts that a run wrote: one line for each row that the listing data set shows.
class TListado : public Report {
public:
    TListado(QObject* aOwner, DataSet& pCdsReporte) : Report(aOwner), cdsReporte(pCdsReporte) {}

    /// The companies; the report is headed by the current one.
    QPointer<DataSet> QryGnEmpre;

    ReportDocument prepare() override;

private:
    ReportPage BandasFijas();

    DataSet& cdsReporte;
};

} // namespace tarquil
