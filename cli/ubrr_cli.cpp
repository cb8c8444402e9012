#include "ubrr_cli.h"

#include "atomic_file.h"
#include "command_line.h"
#include "family_list.h"
#include "quoted_argument.h"
#include "rate_hint.h"
#include "rate_report.h"
#include "report_formats.h"
#include "usage_text.h"
#include "window_listing.h"

#include <algorithm>
#include <optional>
#include <sstream>

namespace ubrr {
namespace {

void WriteReports(std::ostream& out, const Request& request, const std::vector<RateReport>& reports,
                  char decimalMark) {
    switch (request.output) {
    case OutputKind::Tsv:
        WriteTsvReport(out, reports);
        break;
    case OutputKind::Json:
        WriteJsonReport(out, reports);
        break;
    case OutputKind::CHeader:
        WriteCHeader(out, reports.front(), request.headerPrefix);
        break;
    default:
        WriteTextReport(out, reports, decimalMark, request.wide);
        break;
    }
}

} // namespace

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
    case OutputKind::FamilyList:
        WriteFamilyList(out);
        return kExitSuccess;
    default:
        break;
    }

    if (const std::optional<std::string> warning = ImplausibleRateWarning(request)) {
        err << "ubrr: " << *warning << '\n';
    }
    std::vector<RateReport> reports;
    for (std::uint32_t baud : request.bauds) {
        reports.push_back(ReportRate(
            RateQuestion{request.family, request.clockHz, baud, request.tolerance, request.sync}));
    }
    const int exitCode = std::all_of(reports.begin(), reports.end(), Usable)
                             ? kExitSuccess
                             : kExitSomeOutOfTolerance;
    if (request.output == OutputKind::CHeader && exitCode != kExitSuccess) {
        // The header stops the build itself; this says why the run failed.
        err << "ubrr: " << request.bauds.front()
            << " bit/s: żaden tryb nie mieści się w tolerancji, nagłówek zawiera #error\n";
    }
    if (request.outputPath.empty()) {
        WriteReports(out, request, reports, decimalMark);
        return exitCode;
    }
    std::ostringstream contents;
    WriteReports(contents, request, reports, decimalMark);
    if (!WriteFileAtomically(request.outputPath, contents.str())) {
        err << "ubrr: nie można zapisać pliku " << QuotedArgument(request.outputPath) << '\n';
        return kExitWriteFailed;
    }
    return exitCode;
}

} // namespace ubrr
