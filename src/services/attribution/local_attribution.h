/*
 * Keeps the identifiers and the two tracking switches that the rich events depend on. The setters
 * only store values, which are read when an event is sent or a link is built.
 */
#pragma once

#include "services/attribution/attribution.h"
#include "services/event_file.h"

// Writes each rich event to attribution.jsonl. The install is organic unless conversion_data.json in the
// data folder says otherwise. Requests fail while the device is offline.
class LocalAttribution final : public Attribution {
 public:
  static constexpr const char* kFileName = "attribution.jsonl";
  static constexpr const char* kConversionFile = "conversion_data.json";

  void SetAppId(std::string value) override { appId = std::move(value); }
  void SetDeviceId(std::string value) override { deviceId = std::move(value); }
  // The developer key is ignored; only the fact of starting counts.
  void Start(const std::string&) override { hasStarted = true; }
  void StopTracking(bool value) override { isStopped = value; }
  void SetUninstallToken(std::string token) override { uninstallToken = std::move(token); }
  void RequestConversionData(const std::string& callbackObject) override;
  void RequestInviteLink(const std::map<std::string, std::string>& parameters,
                         const std::string& callbackObject) override;
  void SetInviteTemplate(std::string templateId) override { inviteTemplate = std::move(templateId); }
  std::string AttributionId() override;
  void SendRichEvent(std::string_view name, const RichEventValues& values) override;

  // Guards the rich events alone: conversion data and invite links are answered regardless. The
  // switches are independent, so StopTracking(false) resumes without another Start.
  bool IsTracking() const { return hasStarted && !isStopped; }
  const std::string& UninstallToken() const { return uninstallToken; }

 private:
  EventFile file{kFileName};
  // Empty until set, and events carry the values of the moment, so set the ids before sending.
  std::string appId, deviceId, uninstallToken, inviteTemplate;
  bool hasStarted = false;
  bool isStopped = false;
};
