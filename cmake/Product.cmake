# The product's identity and its addresses: build settings, so that a packager sets them once
# (cmake -DSR_APP_ID=...) and the game, the desktop entry, the metainfo and the icon all follow.
set(SR_PRODUCT_NAME "School Rescue" CACHE STRING "The product's name, as players see it")
set(SR_APP_ID "org.schoolrescue.SchoolRescue" CACHE STRING
    "Reverse-DNS application id: the package identifier, desktop entry, AppStream id and icon name")
set(SR_STORE_WEB_HOST "play.google.com" CACHE STRING
    "Host of the store's web page for the game (https://HOST/store/apps/details?id=SR_APP_ID)")
set(SR_FEEDBACK_EMAIL "feedback@schoolrescue.org" CACHE STRING "Where the feedback mail goes")
set(SR_PRIVACY_POLICY_URL "https://schoolrescue.org/privacy" CACHE STRING
    "The privacy policy's web page")
set(SR_HOMEPAGE_URL "https://schoolrescue.org" CACHE STRING "The game's home page (metainfo)")

if(NOT SR_APP_ID MATCHES "^[A-Za-z][A-Za-z0-9_]*(\\.[A-Za-z][A-Za-z0-9_]*)+$")
  message(FATAL_ERROR "SR_APP_ID must be a reverse-DNS name such as org.example.Game: ${SR_APP_ID}")
endif()
foreach(address SR_PRIVACY_POLICY_URL SR_HOMEPAGE_URL)
  if(NOT ${address} MATCHES "^https?://[^ \"\\\\]+$")
    message(FATAL_ERROR "${address} must be an http or https address: ${${address}}")
  endif()
endforeach()
if(NOT SR_FEEDBACK_EMAIL MATCHES "^[^ ?&:\"\\\\]+@[^ ?&:\"\\\\]+$")
  message(FATAL_ERROR "SR_FEEDBACK_EMAIL must be a plain mail address: ${SR_FEEDBACK_EMAIL}")
endif()
if(NOT SR_STORE_WEB_HOST MATCHES "^[A-Za-z0-9.-]+$")
  message(FATAL_ERROR "SR_STORE_WEB_HOST must be a host name: ${SR_STORE_WEB_HOST}")
endif()
