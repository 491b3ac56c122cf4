#pragma once
// The service components of the screen, beside the game controller: the
// sign-in gate, the shop with its validator, and advertising. They share
// nothing with the game; the program makes them next to it.

#include "core/platform.h"
#include "core/scheduler.h"
#include "services/ads_work.h"
#include "services/google_singin.h"
#include "services/service_api.h"
#include "services/settings.h"
#include "services/shop_mngr.h"

namespace ravi::services {

struct components {
    // The scheduler is the screen's one scheduler (the controller's).
    components(platform& p, scheduler& s, service_platform& sp, const deploy_settings& settings)
        : google(p, s, sp.sign_in, settings), validator(p, settings), shop(p, sp.store, validator, settings),
          ads(p, sp.ads, settings) {}

    // Every component's start, as the screen comes up.
    void start() {
        google.start();
        validator.start(shop);
        shop.start();
        ads.start();
    }

    google_singin google;
    CheckIABValidate validator;
    shop_mngr shop;
    ads_work ads;
};

}  // namespace ravi::services
