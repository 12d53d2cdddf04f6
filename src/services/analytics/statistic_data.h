// The analytics part of the player record: who the player is to the servers, when the game was installed, and what
// the attribution service has been told. A field's name is its key in the save.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/json/record.h"

namespace bw::Core {

// The conversion data, under the attribution service's own keys.
struct AppsFlyerAttribution {
  std::string adgroup_id, retargeting_conversion_type;
  bool is_fb = false, is_first_launch = false, iscache = false;
  std::string click_time, match_type, adset, af_channel;
  bool is_paid = false;
  std::string campaign_id, install_time, media_source, agency, af_siteid, af_status, ad_id;
  std::string af_sub1, af_sub2, af_sub3, af_sub4, af_sub5, adset_id, campaign, http_referrer;
  bool is_mobile_data_terms_signed = false;
  std::string adgroup, af_message;

  BW_RECORD(adgroup_id, retargeting_conversion_type, is_fb, is_first_launch, iscache, click_time, match_type, adset,
            af_channel, is_paid, campaign_id, install_time, media_source, agency, af_siteid, af_status, ad_id, af_sub1,
            af_sub2, af_sub3, af_sub4, af_sub5, adset_id, campaign, http_referrer, is_mobile_data_terms_signed, adgroup,
            af_message);
};

struct UserAppsFlyerData {
  int sendCountBankShow = 0, sendCountBankOpen = 0, sendCountBankMore = 0;
  int lastSendLtValue = -1;  // the last day since install whose login was reported
  int sendCountSkip = 0;
  std::vector<std::string> skippedScenarioId;
  AppsFlyerAttribution attribution;
  OrderedMap<int, std::string> events;  // by id, until the service confirms them

  BW_RECORD(sendCountBankShow, sendCountBankOpen, sendCountBankMore, With<OrNone>("lastSendLtValue", lastSendLtValue),
            sendCountSkip, skippedScenarioId, attribution, events);
};

struct UserFirebaseData {
  int lastSendLtValue = -1;
  std::vector<int> sentRevenueValues;

  BW_RECORD(With<OrNone>("lastSendLtValue", lastSendLtValue), sentRevenueValues);
};

struct StatisticData {
  std::string UserId;
  std::string deviceId;
  int installVersion = 0, installSoftVersion = 0;
  std::int64_t installTime = 0;  // Unix seconds
  std::int64_t ltv = 0;
  int transactions = 0;  // real-money purchases, as the ad placements count them
  int transactionHard = 0;
  float averagePurchaseValue = 0;
  int maxPurchaseValue = 0, maxPurchaseValueCount = 0, lastPurchaseMoneyRewardValue = 0;
  std::int64_t lastPurchaseTime = 0;
  OrderedMap<int, int> pricesCount;
  int rateUsShowCount = 0;
  UserAppsFlyerData AppsFlyerData;
  UserFirebaseData FirebaseData;
  int notificationSendCount = 0;
  std::int64_t lastActivityTime = 0;  // Unix seconds
  int lastEnterDay = 0, enterDayCountWithoutPurchase = 0;
  int lastPurchaseDay = 0, purchaseDayCountWithoutMaxValuePurchase = 0;
  // Summaries that travel in the header of every analytics record. Their owners keep them current.
  std::string StatsString, EquipString, CurrencyString;

  BW_RECORD(UserId, deviceId, installVersion, installSoftVersion, installTime, ltv, transactions, transactionHard,
            averagePurchaseValue, maxPurchaseValue, maxPurchaseValueCount, lastPurchaseMoneyRewardValue,
            lastPurchaseTime, pricesCount, rateUsShowCount, AppsFlyerData, FirebaseData, notificationSendCount,
            lastActivityTime, lastEnterDay, enterDayCountWithoutPurchase, lastPurchaseDay,
            purchaseDayCountWithoutMaxValuePurchase, StatsString, EquipString, CurrencyString);
};

}  // namespace bw::Core
