#pragma once

#include <string>

// Asks the platform store whether a purchase receipt is genuine and pays for `productId`. The service
// credits a top-up only through one; the shipped program has none, since no platform store can be
// reached from here, and tests install their own.
class ReceiptVerifier
{
public:
    virtual ~ReceiptVerifier() = default;
    // True when the receipt proves a completed purchase of the product. Called outside the database's
    // lock: a real verifier waits on the network.
    virtual bool verify(const std::string& receipt, const std::string& productId, bool sandbox) = 0;
};
