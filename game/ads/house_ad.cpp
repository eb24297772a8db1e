/*
 * Fills in the house ad's texts for one of two languages.
 */
#include "game/ads/house_ad.h"

engine::ads::AdCreative HouseAd(bool english) {
  engine::ads::AdCreative ad;
  if (english) {
    ad.title = "School Rescue";
    ad.tagline = "Muscle-bound animals took over the school. One girl, one sword, two spells.";
    ad.call_to_action = "Play now";
    return ad;  // the chrome texts are English by default
  }
  // This branch also sets the badge, countdown and button texts, because they default to English;
  // one left out would stay English.
  ad.title = "Спасение школы";
  ad.tagline = "Школу захватили мускулистые звери. Одна девочка, один меч, два заклинания.";
  ad.call_to_action = "Играть";
  ad.badge = "Реклама";
  ad.reward_in = "Награда через ";
  ad.skip_in = "Пропуск через ";
  ad.seconds = " с";
  ad.skip = "Пропустить";
  ad.close = "Закрыть";
  ad.close_early = "Закрыть без награды";
  return ad;
}
