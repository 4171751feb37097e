#pragma once
// The coupon popup "ComName" (coupon.json), opened from the settings popup
// by its operation "Open". The player types a code into its CouponField
// "code_field" and confirms ("CuponEditClick", also Enter in the field).
// The fixed code pays once per installation; today's code (from the phone's
// local date) followed by "#", "#1", "#2" or "#3" pays once per code text.
// A used code is marked in the plain preference store under the code text.
#include <string>

#include "engine/node.h"

class CouponField;

class ComName : public eng::Behaviour {
public:
    static constexpr const char* kFixedCode = "TAKOYAKI";

    void Attached() override;  // registers Open, Close and CuponEditClick
    void Shown() override;

    void Open();
    void Close();
    void CuponEditClick();
    // The same check for a given text (the confirm passes the field's text).
    void CuponEdit(const std::string& text);

    static std::string GetTodayCode();
    static std::string GetChar(const std::string& c);

private:
    CouponField* Field();
};

// Class-wide "ComName.GetTodayCode" and "ComName.GetChar" for the console.
void RegisterComNameOperations();

// The present popup: its "txt" names a code when shown.
class PresentPop : public eng::Behaviour {
public:
    void Attached() override;  // registers Hide
    void Shown() override;
};
