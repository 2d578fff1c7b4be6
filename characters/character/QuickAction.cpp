/*
 * Lenient text parsing: unmatched input falls back to a default value instead of reporting an
 * error.
 */
#include "characters/character/QuickAction.h"

#include <cctype>
#include <cstdint>
#include <limits>

int QuickAction::FilterClothingID(const std::string& text) {
    std::int64_t value = 0;
    bool any = false;
    for (char c : text) {
        if (c < '0' || c > '9')
            continue;
        any = true;
        value = value * 10 + (c - '0');
        // Checked after each digit, so the 64-bit value stops growing long before it could
        // overflow. A minus sign is skipped like any other non-digit: "-5" gives 5.
        if (value > std::numeric_limits<std::int32_t>::max())
            return 0;
    }
    return any ? static_cast<int>(value) : 0;
}

CustomType QuickAction::ConvertStringToItemType(const std::string& text) {
    // Tested before the slot names, so "emo" wins even when a slot name also occurs in the text.
    if (text.find("emo") != std::string::npos)
        return CustomType::Emotion;
    for (int i = 0; i <= static_cast<int>(CustomType::BodySize); ++i) {
        const CustomType type = static_cast<CustomType>(i);
        if (text.find(CustomTypeName(type)) != std::string::npos)
            return type;
    }
    return CustomType::Backpack;
}

UnlockBy QuickAction::ConvertStringToUnlockBy(const std::string& text) {
    std::string compact;
    for (char c : text)
        if (!std::isspace(static_cast<unsigned char>(c)))
            compact += c;
    if (compact == "ADS")
        return UnlockBy::Ads;
    if (compact == "COIN")
        return UnlockBy::Gold;
    return UnlockBy::Free;
}
