# The build settings are pasted into C strings, so each is checked for its
# form before it is.

# An ad unit identifier: the network's prefix, the 16-digit publisher number,
# a slash and the 10-digit unit number. Anything else (a quote above all)
# would not reach the client as given. Both units belong to one account, so
# when both are set they carry one publisher number.
function(check_ad_unit setting value publisher_out)
  set(${publisher_out} "" PARENT_SCOPE)
  if("${value}" STREQUAL "")
    return()
  endif()
  string(REPEAT "[0-9]" 16 publisher)
  string(REPEAT "[0-9]" 10 unit)
  if(NOT "${value}" MATCHES "^[a-z][a-z-]*-(${publisher})/${unit}$")
    message(FATAL_ERROR "${setting} is not an ad unit identifier (prefix-<16 digits>/<10 digits>): ${value}")
  endif()
  set(${publisher_out} "${CMAKE_MATCH_1}" PARENT_SCOPE)
endfunction()

function(check_ad_units banner interstitial)
  check_ad_unit(MIRTLECOVE_BANNER_ID "${banner}" a)
  check_ad_unit(MIRTLECOVE_INTERSTITIAL_ID "${interstitial}" b)
  if(NOT a STREQUAL "" AND NOT b STREQUAL "" AND NOT a STREQUAL b)
    message(FATAL_ERROR "MIRTLECOVE_BANNER_ID and MIRTLECOVE_INTERSTITIAL_ID carry two publisher numbers: ${a} and ${b}")
  endif()
endfunction()

# The store link's scheme and host (and port): the app adds the path.
function(check_store_origin origin)
  if(NOT "${origin}" MATCHES "^https?://[A-Za-z0-9]([A-Za-z0-9.-]*[A-Za-z0-9])?(:[0-9]+)?$")
    message(FATAL_ERROR "MIRTLECOVE_STORE_ORIGIN is not a scheme and host (https://host): ${origin}")
  endif()
endfunction()
