/*
 * Hands the policy's address to OpenLink and ignores whether it opened.
 */
#include "game/social/accept_privacy.h"

#include "engine/scene/world.h"
#include "game/social/all_strings.h"
#include "game/social/open_link.h"

void AcceptPrivacy::GoToPrivacyPolicy() { OpenLink(world(), AllStrings::privacyPolicy()); }
