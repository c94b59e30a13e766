#pragma once

#include <cstdint>
#include <string>

// The small value types the advertising SDK hands back and forth.
namespace glumo {

// What is asked of the network with a load; the game always sends an empty request.
struct AdRequest {
    std::string keywords;  // targeting words, space separated; empty for none
};

// Why a load failed, as the network reports it.
struct AdError {
    int code = 0;
    std::string message;
    // The error as one line of text for the log.
    [[nodiscard]] std::string ToString() const { return "Code " + std::to_string(code) + ": " + message; }
};

// Which network answered a load, for diagnostics only.
struct ResponseInfo {
    std::string responseId;
    std::string adapter;
    // The information as one line of text for the log.
    [[nodiscard]] std::string ToString() const {
        return "{ResponseId: " + responseId + ", Adapter: " + adapter + "}";
    }
};

// Money an advert earned, in micros of the currency.
struct AdValue {
    std::int64_t value = 0;
    std::string currencyCode;
};

// What a rewarded advert grants once watched to the end.
struct Reward {
    std::string type;
    double amount = 0.0;
};

// Answer to the SDK's initialisation; the game ignores its content.
struct InitializationStatus {
    bool ready = true;
};

// Size of a banner in density-independent pixels.
struct AdSize {
    int width = 0;
    int height = 0;
    // The standard phone banner.
    static constexpr AdSize Banner() { return AdSize{320, 50}; }
};

// Where on the screen a banner sits, centred along that edge.
enum class AdPosition { Top, Bottom };

}  // namespace glumo
