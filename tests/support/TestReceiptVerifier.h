#pragma once

#include "ReceiptVerifier.h"

#include <atomic>
#include <string>

// Stands for the platform store in tests: a receipt is genuine when it starts with "receipt-", whatever the
// product; every call is counted.
class TestReceiptVerifier : public ReceiptVerifier
{
public:
    static constexpr const char* kGenuinePrefix = "receipt-";

    bool verify(const std::string& receipt, const std::string&, bool) override
    {
        ++calls;
        return receipt.rfind(kGenuinePrefix, 0) == 0;
    }

    std::atomic<int> calls{0};
};
