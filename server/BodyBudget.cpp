#include "BodyBudget.h"

BodyBudget::Hold::~Hold()
{
    m_budget.m_held -= m_taken;
}

bool BodyBudget::Hold::take(int64_t bytes)
{
    if (bytes <= 0) return true;
    int64_t held = m_budget.m_held.load();
    do {
        if (held + bytes > m_budget.m_bytes) return false;
    } while (!m_budget.m_held.compare_exchange_weak(held, held + bytes));
    m_taken += bytes;
    return true;
}
