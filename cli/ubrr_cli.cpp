#include "ubrr_cli.h"

#include "command_line.h"
#include "rate_report.h"
#include "report_formats.h"
#include "usage_text.h"
#include "window_listing.h"

#include <algorithm>

namespace ubrr {

int RunCli(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& err,
           char decimalMark) {
    const CommandLine commandLine = ParseCommandLine(arguments);
    if (!commandLine.error.empty()) {
        err << "ubrr: " << commandLine.error << '\n';
        return kExitBadArguments;
    }
    const Request& request = commandLine.request;
    switch (request.output) {
    case OutputKind::Help:
        out << HelpText();
        return kExitSuccess;
    case OutputKind::Version:
        out << VersionText();
        return kExitSuccess;
    case OutputKind::Window:
        WriteWindowListing(out, decimalMark);
        return kExitSuccess;
    default:
        break;
    }

    std::vector<RateReport> reports;
    for (std::uint32_t baud : request.bauds) {
        reports.push_back(ReportRate(request.clockHz, baud, request.frameBits));
    }
    const bool allReachable = std::all_of(reports.begin(), reports.end(), Reachable);
    switch (request.output) {
    case OutputKind::Tsv:
        WriteTsvReport(out, reports);
        break;
    case OutputKind::Json:
        WriteJsonReport(out, reports);
        break;
    case OutputKind::CHeader:
        if (!allReachable) {
            err << "ubrr: " << request.bauds.front()
                << " bit/s: żaden tryb nie osiąga tej prędkości, nagłówka nie utworzono\n";
            return kExitSomeUnreachable;
        }
        WriteCHeader(out, reports.front());
        break;
    default:
        WriteTextReport(out, reports, decimalMark);
        break;
    }
    return allReachable ? kExitSuccess : kExitSomeUnreachable;
}

} // namespace ubrr
