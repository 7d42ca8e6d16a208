#pragma once

#include "core/MotherSide.h"

// Receives the mother's side when her sheet closes (Done or Cancel).
class MotherSideDelegate {
public:
    virtual ~MotherSideDelegate() = default;
    virtual void finishPassingMotherSide(const MotherSide& side) = 0;
};
