#pragma once

// The engine scene that the game boots in.
inline constexpr const char* kBootScene = "Boot";

// Registers every engine scene, screen and template of the game under its name.
void RegisterContent();

// One for each folder here.
void RegisterStartupContent();
void RegisterWidgetContent();
void RegisterPlatformContent();
void RegisterBoardContent();
void RegisterPlayContent();
void RegisterMetaContent();
void RegisterMonetisationContent();
void RegisterSocialContent();
void RegisterAutomationContent();
// Only a run with --editor has this.
void RegisterEditorContent();
