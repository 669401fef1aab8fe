# SPDX-License-Identifier: MIT
# The release that is being built, as CHANGELOG.md states it: its newest
# heading, "## VERSION (YYYY-MM-DD)" or "## VERSION (YYYY-MM-DD, not yet
# released)", gives the date that the man pages and the Debian changelog
# carry. The heading must name the project's version, so that a new version
# cannot be built without its changelog entry.
#   DIGIT_RELEASE_DATE      2026-12-22
#   DIGIT_RELEASE_DATE_RFC  Tue, 22 Dec 2026 00:00:00 +0000 (for the Debian changelog)
#   DIGIT_RELEASE_TYPE      development while "not yet released", else stable
#                           (the AppStream release type)

file(STRINGS "${PROJECT_SOURCE_DIR}/CHANGELOG.md" digit_release_headings REGEX "^## ")
list(GET digit_release_headings 0 digit_release_heading)
if(NOT digit_release_heading MATCHES "^## ([0-9.]+) \\(([0-9][0-9][0-9][0-9])-([0-9][0-9])-([0-9][0-9])[,)]")
  message(FATAL_ERROR "CHANGELOG.md: the newest heading \"${digit_release_heading}\" "
                      "does not read \"## VERSION (YYYY-MM-DD)\"")
endif()
if(NOT CMAKE_MATCH_1 STREQUAL PROJECT_VERSION)
  message(FATAL_ERROR "CHANGELOG.md: the newest heading is of version ${CMAKE_MATCH_1}, "
                      "the project is ${PROJECT_VERSION}: add its entry")
endif()
set(DIGIT_RELEASE_DATE "${CMAKE_MATCH_2}-${CMAKE_MATCH_3}-${CMAKE_MATCH_4}")

# The day of the week by Zeller's congruence (0 = Saturday), for the RFC 2822
# date; CMake can format only the current time, not a given date.
math(EXPR digit_year "${CMAKE_MATCH_2}")
math(EXPR digit_month "1${CMAKE_MATCH_3} - 100")
math(EXPR digit_day "1${CMAKE_MATCH_4} - 100")
set(digit_z_year ${digit_year})
set(digit_z_month ${digit_month})
if(digit_month LESS 3)
  math(EXPR digit_z_year "${digit_year} - 1")
  math(EXPR digit_z_month "${digit_month} + 12")
endif()
math(EXPR digit_weekday "(${digit_day} + (13 * (${digit_z_month} + 1)) / 5 + ${digit_z_year} \
  + ${digit_z_year} / 4 - ${digit_z_year} / 100 + ${digit_z_year} / 400) % 7")
set(digit_weekdays Sat Sun Mon Tue Wed Thu Fri)
set(digit_months Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec)
list(GET digit_weekdays ${digit_weekday} digit_weekday_name)
math(EXPR digit_month_index "${digit_month} - 1")
list(GET digit_months ${digit_month_index} digit_month_name)
set(DIGIT_RELEASE_DATE_RFC
    "${digit_weekday_name}, ${CMAKE_MATCH_4} ${digit_month_name} ${digit_year} 00:00:00 +0000")
# After the date: a match here replaces the date's CMAKE_MATCH_n.
if(digit_release_heading MATCHES "not yet released")
  set(DIGIT_RELEASE_TYPE development)
else()
  set(DIGIT_RELEASE_TYPE stable)
endif()
set_property(DIRECTORY "${PROJECT_SOURCE_DIR}" APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS
             "${PROJECT_SOURCE_DIR}/CHANGELOG.md")
