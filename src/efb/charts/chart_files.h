#pragma once

#include <string>
#include <string_view>

namespace k40::deck {

inline constexpr char kChartClipFile[] = "collage.jpg";

std::string ChartImagePath(std::string_view file_name);

// Lists the procedures of the two loaded chart airports, each with the user's image of it, if any: KSEA_SID_NAME.png,
// KSEA_STAR_NAME.jpg, KSEA_APP_ILS_16L.bmp.
void ListChartFiles();

}  // namespace k40::deck
