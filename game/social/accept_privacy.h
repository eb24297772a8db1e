#pragma once
// The privacy policy's link: opens the policy's web page in the player's browser. (Accepting
// the notice is the privacy window's own button.)

#include "engine/scene/component.h"

class AcceptPrivacy : public engine::Component {
 public:
  void GoToPrivacyPolicy();
};
