#include "nearest_standard_rate.h"

#include "rate_error.h"

#include <algorithm>
#include <iterator>

namespace ubrr {

std::vector<std::uint32_t> StandardRates() {
    return {300,   600,   1200,  2400,   4800,   9600,   14400,  19200,  28800,
            38400, 57600, 76800, 115200, 230400, 250000, 500000, 1000000};
}

std::vector<std::uint32_t> DecodeStandardRates() {
    // Beyond the default rates, where each comes from.
    const std::uint32_t more[] = {
        110,     // the Teletype's rate, the lowest of the classic PC/termios list
        150,     // termios B150
        31250,   // MIDI
        56000,   // modems; the nRF52 tables' Baud56000
        74880,   // the ESP8266's boot ROM at 26 MHz
        128000,  // Windows' CBR_128000
        256000,  // Windows' CBR_256000
        460800,  // termios B460800, USB-serial adapters, the nRF52 tables
        921600,  // termios B921600, USB-serial adapters, the nRF52 tables
        1500000, // termios B1500000, ESP32 and FTDI adapters
        2000000, // termios B2000000
        3000000, // termios B3000000, the FT232R's fastest
    };
    std::vector<std::uint32_t> rates = StandardRates();
    rates.insert(rates.end(), std::begin(more), std::end(more));
    std::sort(rates.begin(), rates.end());
    rates.erase(std::unique(rates.begin(), rates.end()), rates.end());
    return rates;
}

StandardRateMatch NearestStandardRate(const Fraction& actualRate) {
    StandardRateMatch nearest;
    for (const std::uint32_t rate : DecodeStandardRates()) {
        const Fraction error = RateErrorPercent(actualRate, rate);
        if (nearest.rate == 0 || CompareMagnitudes(error, nearest.errorPercent) < 0) {
            nearest = StandardRateMatch{rate, error};
        }
    }
    return nearest;
}

} // namespace ubrr
