#include "crystal_report.h"

#include "crystal_frequencies.h"

#include <algorithm>

namespace ubrr {
namespace {

CrystalReport ReportCrystal(const CrystalQuestion& question, std::uint32_t clockHz) {
    CrystalReport crystal;
    crystal.clockHz = clockHz;
    for (const std::uint32_t rate : question.rates) {
        crystal.rates.push_back(
            ReportRate(RateQuestion{question.family, clockHz, rate, question.tolerance, false,
                                    question.clockErrorPercent}));
        const ModeReport& mode = RecommendedMode(crystal.rates.back());
        crystal.worst = std::max(crystal.worst, mode.verdict);
        if (CompareMagnitudes(mode.errorPercent, crystal.largestErrorPercent) > 0) {
            crystal.largestErrorPercent = mode.errorPercent;
        }
    }
    return crystal;
}

bool WithinMaxError(const CrystalReport& crystal, const std::optional<Fraction>& maxErrorPercent) {
    return !maxErrorPercent ||
           CompareMagnitudes(crystal.largestErrorPercent, *maxErrorPercent) <= 0;
}

bool BetterCrystal(const CrystalReport& a, const CrystalReport& b) {
    if (a.worst != b.worst) {
        return a.worst < b.worst;
    }
    const int errors = CompareMagnitudes(a.largestErrorPercent, b.largestErrorPercent);
    return errors != 0 ? errors < 0 : a.clockHz < b.clockHz;
}

} // namespace

CrystalAnswer FindCrystals(const CrystalQuestion& question) {
    const std::vector<std::uint32_t>& sold = SoldCrystalFrequencies();
    const std::uint32_t mostHz = question.mostHz != 0 ? question.mostHz : sold.back();
    CrystalAnswer answer;
    answer.mostHz = mostHz;
    for (const std::uint32_t clockHz : sold) {
        if (clockHz < question.fewestHz || clockHz > mostHz) {
            continue;
        }
        CrystalReport crystal = ReportCrystal(question, clockHz);
        if (WithinMaxError(crystal, question.maxErrorPercent)) {
            answer.crystals.push_back(std::move(crystal));
        }
    }
    std::stable_sort(answer.crystals.begin(), answer.crystals.end(), BetterCrystal);
    for (std::size_t mode = 0; mode < question.family->facts().modes.size(); ++mode) {
        answer.exactClocks.push_back(ExactClocks(question.rates, *question.family, mode,
                                                 question.tolerance.frameBits, question.fewestHz,
                                                 mostHz, question.exactClockEnds));
    }
    return answer;
}

} // namespace ubrr
