// The engines' rated N1, in percent, before derates and corrections.
#pragma once

namespace k40::fbw {

double TakeoffN1(bool second_family, double altitude_ft, double static_celsius);
double ClimbN1(bool second_family, double altitude_ft, double total_celsius);

}  // namespace k40::fbw
